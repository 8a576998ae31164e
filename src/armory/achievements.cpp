/*
 * Turns newly reached kill tiers and boss victories into crystals and tells the player about them.
 * pay_achievements compares the reached marks in the shared globals with the rewarded ones, adds
 * the crystals, writes them through SaveFile and creates a banner. From there the banner runs
 * alone, its frame counter deciding when it moves, rests and is destroyed.
 */
#include "armory/achievements.h"

#include "assets/assets.h"
#include "platform/canvas.h"
#include "platform/world.h"
#include "shared/globals.h"
#include "shared/progress.h"
#include "shared/save_schema.h"
#include "shared/text.h"

namespace armory {

namespace {
constexpr int reward = 3;
constexpr double banner_depth = -50;
}  // namespace

void ach_window::on_create() {
    sprite_index = spr::spr_ach_window;
    image_speed = 0;
    image_xscale = image_yscale = 2;
    depth = banner_depth;
    y = start_y;
}

void ach_window::on_step() {
    ++t;
    // Frames 1 to 70 move it down 175 pixels, from -190 to -15; it rests through frame 340, and
    // frames 341 to 410 take it back to -190, where it is destroyed.
    if (t <= slide_frames) y += speed;
    else if (t > slide_frames + rest_frames) y -= speed;
    if (t >= 2 * slide_frames + rest_frames) destroy();
}

void ach_window::on_draw(platform::Canvas& canvas) {
    draw_self(canvas);
    platform::TextStyle s{fnt::font0, platform::c_yellow, 1, platform::HAlign::center, platform::VAlign::top};
    canvas.draw_text(x + 50, y + 70 - 12, txt1 + "  " + txt2, s);
    canvas.draw_text(x + 50, y + 110 - 12, txt3, s);
}

void ach_window::dump_fields(platform::FieldSink& out) const {
    out.field("txt1", txt1);
    out.field("txt2", txt2);
    out.field("txt3", txt3);
    out.field("t", t);
}

void pay_achievements(platform::World& world) {
    shared::Globals& g = shared::globals();
    auto banner = [&](std::string txt1, std::string txt2) {
        auto& b = world.create<ach_window>(360, ach_window::start_y);
        b.txt1 = std::move(txt1);
        b.txt2 = std::move(txt2);
    };
    if (g.ach_t > g.ach_c) {
        banner("Creeps killed: " + shared::whole(shared::ach_txt(g.ach_t)),
               "Next: " + shared::whole(shared::ach_txt(g.ach_t + 1)));
        // Pays for each tier passed since the last reward: from tier 2 to tier 5 is 9 crystals.
        g.pl_cry += reward * (g.ach_t - g.ach_c);
        shared::SaveFile::open(world).set(shared::key::pl_cry, g.pl_cry);
    }
    // Moves the mark up to what was reached, so a second call with the same globals pays nothing.
    g.ach_c = g.ach_t;
    if (g.boss_ach_t > g.boss_ach) {
        const int boss = g.boss_ach_t;
        // From boss 10 on there is no next name to look up, hence the fixed text.
        banner(std::string(shared::ach2_txt(boss)) + " killed",
               boss >= 10 ? std::string("Next: N/A") : "Next: " + std::string(shared::ach2_txt(boss + 1)));
        g.pl_cry += reward;
        g.boss_ach = g.boss_ach_t;
        auto save = shared::SaveFile::open(world);
        save.set(shared::key::pl_cry, g.pl_cry);
        save.set(shared::key::boss_ach, g.boss_ach);
    }
}

}  // namespace armory
