#pragma once
// The dollars and crystals across the top of the armory's screens, with a falling text for
// each change.
#include <string>

#include "platform/canvas.h"
#include "platform/instance.h"
#include "platform/world.h"

namespace shared {

// The currency header: dollars and crystals, and a falling change text for each that moved
// since the baseline `dol_t`, `cry_t`, which then takes the values drawn.
void draw_currency_header(platform::Canvas& canvas, platform::World& world, double& dol_t, double& cry_t);
// A falling change text for the currency header.
void write_down(platform::World& world, std::string text, double x, double y, platform::Colour colour);

// A falling change text of the header.
class obj_text_down : public platform::Instance {
    LH_OBJECT(obj_text_down, platform::Instance)
public:
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;
    std::string txt;
    platform::Colour c_m = platform::c_white;

    static constexpr int lifetime = 90;
};

}  // namespace shared
