#pragma once
// The loading screen room8: a bar that runs the screen's clock, a pulsing scanner, the
// warm-up of the mission's pictures and a tip (tips.h). It writes no file.
#include <span>
#include <string_view>
#include <vector>

#include "platform/instance.h"
#include "platform/world.h"

namespace frontend {

// The bar, and the screen's clock `perc`: −30 at creation, one more every step, so that in
// the screen's n-th frame it is n − 30. At 200 the mission room is entered.
class load_baric : public platform::Instance {
    LH_OBJECT(load_baric, platform::Instance)
public:
    void on_step() override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;

    // The bar grows in four steps: the width of its picture drawn at a clock value.
    static int part_width(int perc);

    int perc = -30;
};

// A picture whose opacity falls for 50 frames and rises for 50, for as long as the screen lasts.
class load_fg : public platform::Instance {
    LH_OBJECT(load_fg, platform::Instance)
public:
    void on_create() override;
    void on_step() override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;

    int dir = 1;  // 1 fading, 0 brightening
    int counter = 0;
};

// Empties video memory when it is made, then draws the mission's pictures once each: the
// bosses' at clock 130, the creature kinds' at 180. It draws first and covers its one-frame
// drawings with the screen's backdrop, so they are never seen.
class loader : public platform::Instance {
    LH_OBJECT(loader, platform::Instance)
public:
    void on_create() override;
    void on_draw(platform::Canvas& canvas) override;
};

// The pictures the warm-up draws for one enemy: the ones its object shows while walking,
// attacking, standing and dying (each once), then its further pictures.
// Role pictures are drawn at the size the enemy shows them at.
struct WarmPicture {
    platform::SpriteId sprite = platform::no_asset;
    double scale = 1;
};
std::vector<WarmPicture> kind_pictures(const platform::World& world, int creature_type);
std::vector<WarmPicture> boss_pictures(const platform::World& world, int boss_index);
// The bosses whose pictures the warm-up draws for a mission, in the order it draws them.
std::vector<int> warmed_bosses(int mission);

// Draws every frame of each picture of a creature kind (1..14) once at (0, 0).
void load_spr_cre(platform::Canvas& canvas, const platform::World& world, int creature_type);

platform::RoomDef room8_def();

}  // namespace frontend
