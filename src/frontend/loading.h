#pragma once
// The loading screen room8: a bar that runs the screen's clock, a pulsing scanner, the
// warm-up of the mission's pictures and a tip (tips.h). It writes no file.
#include <cstddef>
#include <span>
#include <string_view>
#include <utility>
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
// In most other frames it uploads the pictures every mission shows (mission_pictures) a few at
// a time, so that the mission's first frames, shots and banners find them ready. The room's
// table hands them, and the warm-up's, to the painting workers first (screen_pictures.h).
class loader : public platform::Instance {
    LH_OBJECT(loader, platform::Instance)
public:
    void on_create() override;
    void on_draw(platform::Canvas& canvas) override;

    // Painting ahead stops for the frame once this much time has gone, so the bar keeps moving,
    // and rests in the frames just before each enemy warm-up, so that the display has caught up
    // and that frame is drawn for real.
    static constexpr double ahead_budget_ms = 8;
    static constexpr int ahead_rest = 5;
    // Nor does it paint ahead in the screen's first frames, so that the screen opens at once
    // (the first may be one the display skips).
    static constexpr int opening_frames = 2;

private:
    void paint_ahead(platform::Canvas& canvas);

    std::vector<std::pair<platform::SpriteId, int>> ahead_;  // sprite and frame, in order
    std::size_t ahead_done_ = 0;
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

// The pictures a mission (1..48) shows besides its enemies, those of its first frame first:
// its backdrop, the HUD and weapon row, its mode's castle or egg, the banners, shots and blasts,
// and the effects every creature shares. Outside 1..48, none.
std::vector<platform::SpriteId> mission_pictures(const platform::World& world, int mission);

// Draws every frame of each picture of a creature kind (1..14) once at (0, 0).
void load_spr_cre(platform::Canvas& canvas, const platform::World& world, int creature_type);

platform::RoomDef room8_def();

}  // namespace frontend
