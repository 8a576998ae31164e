/*
 * Runs the strip of mission pages. On creation chp_main reads the save, picks the opening view
 * top, and creates a lock for each closed page and a button for each mission. Its y is the view
 * top: a press stores xtemp, steps move y, a release starts a path on it, and each step copies y
 * to the view. cango blocks drags during a glide, en while a dialog from page_unlock.cpp is open.
 * Pages only draw, with texts from mission_row; a released button stores its mission and leaves
 * for the loading room.
 */
#include "frontend/mission_select.h"

#include <algorithm>
#include <cmath>

#include "assets/assets.h"
#include "frontend/page_unlock.h"
#include "platform/canvas.h"
#include "shared/globals.h"
#include "shared/hand_over.h"
#include "shared/progress.h"
#include "shared/rooms.h"
#include "shared/save_keys.h"
#include "shared/save_schema.h"
#include "shared/sound.h"
#include "shared/text.h"

namespace frontend {

namespace {

using platform::TextStyle;

// Larger depths lie further back. The pages at -1 paint over the buttons at 0, which lets chp_page
// draw the row number on top of a button.
constexpr double backdrop_depth = 100, page_depth = -1, button_depth = 0;
constexpr int sample_timer = 0;

constexpr std::array<std::string_view, 4> mode_names = {"Boss", "Survival", "Siege", "Hunter"};

// A page is open when it is page 1 or bought.
bool page_open(int page, const std::array<int, 4>& iap) { return page == 1 || iap[static_cast<std::size_t>(page - 1)] == 1; }

}  // namespace

// Mission 13 gives 160 + 70 * 13 = 1070$, 40 + 40 * 13 = 560 XP and row 12 % 12 + 1 = 1, the first
// row of page 2.
MissionRow mission_row(int mission) {
    MissionRow r;
    r.title = "Mission " + std::to_string(mission);
    r.mode = std::string(mode_names[static_cast<std::size_t>(shared::mission_mode(mission))]);
    r.reward = std::to_string(160 + 70 * mission) + "$";
    r.xp = std::to_string(40 + 40 * mission) + " XP";
    r.level = "Level: " + std::to_string(shared::mission_level(mission));
    r.row = (mission - 1) % strip::rows + 1;
    return r;
}

// The position picks the nearest page, then a flick may override it inside a window. At y 400 a
// flick of 25 changes the target from 0 to 1281; at y 900 one of -25 changes it from 1281 to 0.
// Outside the windows the position stands: y 1400 with d 25 still returns to 1281. Windows of one
// direction do not overlap, so at most one override applies.
double glide_target(double y, double d, bool flick_known) {
    double target = y < 640 ? 0 : y < 1920 ? strip::rest[2] : y < 3200 ? strip::rest[3] : strip::rest[4];
    if (!flick_known) return target;
    const bool up = d > strip::flick, down = d < -strip::flick;
    if (up && y > 330 && y < 1280) target = strip::rest[2];
    if (down && y < 950) target = 0;
    if (up && y > 1610 && y < 2560) target = strip::rest[3];
    if (down && y > 1280 && y < 2130) target = strip::rest[2];
    if (up && y > 2900 && y < 3840) target = strip::rest[4];
    if (down && y > 2560 && y < 3410) target = strip::rest[3];
    return target;
}

// --- the controller ---

void chp_main::on_create() {
    platform::World& w = world();
    depth = backdrop_depth;
    press = 0;
    cango = 1;
    en = 1;
    mx = mx2 = xtemp = 0;
    samples = 0;
    set_timer(sample_timer, first_sample);
    {
        const auto save = shared::SaveFile::open(w);
        chp = save.get_int(shared::key::chp);
        const auto bought = [&](const shared::SaveKey& k) { return save.get(k) == 1 ? 1 : 0; };
        iap = {0, bought(shared::key::iap1), bought(shared::key::iap2), bought(shared::key::iap3)};
    }
    // The page of the highest open mission, or the one before while that page is closed.
    const int k = (std::clamp(chp, 1, shared::mission_count + 1) - 1) / strip::rows;
    // k counts pages from 0. With chp 13 it is 1, giving y 1281 if page 2 is bought and 1 if not.
    // After the last mission chp 49 gives k 4, which has no page: the range test keeps the index
    // inside iap, and k - 1 opens page 4 at 3841.
    const bool bought = k == 0 || (k < strip::pages && iap[static_cast<std::size_t>(k)] == 1);
    y = strip::page_height * (bought ? k : k - 1) + 1;
    y = std::min(y, strip::highest_top);
    w.set_view(0, y);

    for (int n = 1; n < strip::pages; ++n)
        if (iap[static_cast<std::size_t>(n)] != 1)
            w.create<chp_sel_iap>(0, strip::page_height * n).set_page(n);

    for (int m = 1; m <= shared::mission_count; ++m) {
        auto& b = w.create<chp_but>(strip::button_x, strip::button_y(m));
        b.no = m;
        b.set_enabled(m <= chp && page_open(shared::mission_page(m), iap));
    }
}

double chp_main::touch_strip_y() const { return world().view_y() + world().pointer().screen_y; }

void chp_main::on_timer(int n) {
    if (n != sample_timer) return;
    sample_due = 1;
    set_timer(sample_timer, sample_every);
}

// A sample is taken after the frame's touches have moved the finger and before the view
// follows it, whichever of the release and the step comes first.
void chp_main::take_sample() {
    // The step and the release both call this; the flag lets one timer tick yield one sample.
    if (sample_due == 0) return;
    sample_due = 0;
    mx2 = mx;
    mx = touch_strip_y();
    ++samples;
}

void chp_main::on_global_press() {
    if (world().pointer().x > x + strip::drag_line && cango == 1) {
        press = 1;
        xtemp = touch_strip_y();
    }
}

void chp_main::on_step() {
    take_sample();
    if (press == 1 && cango == 1 && en == 1) {
        // Keeps the pressed strip point under the finger. Pressed at screen y 900 with the view at
        // 1281, xtemp is 2181. At screen y 800 the strip position reads 2081, so y grows by 100 to
        // 1381, and 1381 + 800 is 2181 again.
        y += xtemp - touch_strip_y();
        if (y < strip::lowest_top) y = strip::lowest_top;
        if (y > strip::highest_top - 1) y = strip::highest_top;
    }
    // Stands outside the drag test because a glide moves y too, and the view has to follow it.
    world().set_view(0, y);
}

void chp_main::on_global_release() {
    take_sample();
    if (press == 1) {
        // Before two samples the older one is not the finger's: the position alone decides.
        const double d = touch_strip_y() - mx2;
        // Samples precede the view's catching up: a finger moving up 30 pixels is sampled at xtemp
        // - 30, and after the step the strip position is xtemp again. A release there gives d =
        // 30, so a positive d is a flick up, towards later pages. While en is 0 the target is y
        // itself and no glide starts.
        const double target = en == 1 ? glide_target(y, d, samples >= 2) : y;
        if (target != y && cango == 1) {
            world().set_view(0, y);
            dx = target;
            platform::RuntimePath glide;
            glide.points = {{x, y, 100}, {x, target, 100}};
            path_start(world().add_path(std::move(glide)), strip::glide_speed, platform::PathEnd::stop, true);
            cango = 0;
        }
    }
    press = 0;
}

// The sky stays put behind the moving pages.
void chp_main::on_draw(platform::Canvas& canvas) {
    canvas.draw_sprite_stretched(spr::bg1, 0, 0, world().view_y(), platform::field_width, platform::field_height,
                                 platform::c_white, 1);
}

void chp_main::on_path_end() { cango = 1; }

void chp_main::on_back() { rooms::go_to(world(), rooms::weapon_shop); }

void chp_main::dump_fields(platform::FieldSink& out) const {
    out.field("press", press);
    out.field("cango", cango);
    out.field("en", en);
    out.field("xtemp", xtemp);
    out.field("mx", mx);
    out.field("mx2", mx2);
    out.field("dx", dx);
    out.field("chp", chp);
    out.field("view_top", world().view_y());
}

// --- mission buttons ---

void chp_but::on_create() {
    set_up({.leave_disarms = false, .obeys_panel = false}, {.idle = spr::spr_chp_but}, button_depth);
    en = 0;
}

void chp_but::on_armed() { shared::play_sound(world(), snd::snd_shop_main); }

void chp_but::act() {
    if (en != 1) return;
    platform::World& w = world();
    shared::globals().chp = no;
    // Read first so that the other fields of the hand-over survive the write.
    shared::HandOver h = shared::read_hand_over(w);
    h.chp = no;
    shared::write_hand_over(w, h);
    rooms::go_to(w, rooms::loading);
}

void chp_but::on_draw(platform::Canvas& canvas) {
    const platform::Pointer& p = world().pointer();
    const bool held = glow == 1 && p.down && world().point_in(*this, p.x, p.y);
    const int frame = en != 1 ? 1 : held ? 2 : 0;
    canvas.draw_sprite(sprite_index, frame, x, y, 2, 2, 0, platform::c_white, 1);
}

void chp_but::dump_fields(platform::FieldSink& out) const {
    out.field("no", no);
    out.field("en", en);
    out.field("pressed", glow);
}

// --- pages ---

void chp_page::on_create() {
    sprite_index = spr::spr_chp_page;
    image_speed = 0;
    depth = page_depth;
}

void chp_page::on_draw(platform::Canvas& canvas) {
    canvas.draw_sprite(sprite_index, 0, x, y, 2, 2, 0, platform::c_white, 1);
    auto text = [&](double tx, double ty, const std::string& s, platform::Colour c, platform::HAlign h, double off) {
        TextStyle st{fnt::font0, platform::c_black, 1, h, platform::VAlign::top};
        canvas.draw_text(tx + off, ty + off, s, st);
        st.colour = c;
        canvas.draw_text(tx, ty, s, st);
    };
    for (int i = 1; i <= strip::rows; ++i) {
        const int m = strip::rows * (page() - 1) + i;
        const MissionRow r = mission_row(m);
        // The same offsets as strip::button_y, so texts and button line up: row 1 of page 2 gives
        // 1280 + 100 - 15 = 1365, as button_y(13) does.
        const double top = y + 100.0 * i - 15;
        using platform::HAlign;
        text(112, top + 8, r.title, platform::c_green, HAlign::left, 2);
        text(700, top + 8, r.mode, platform::c_orange, HAlign::right, 1);
        text(112, top + 40, "Rewards:", platform::c_cyan, HAlign::left, 2);
        text(215, top + 40, r.reward, platform::c_yellow, HAlign::left, 2);
        text(300, top + 40, r.xp, platform::c_magenta, HAlign::left, 2);
        text(700, top + 40, r.level, platform::c_orange, HAlign::right, 2);
        canvas.draw_text(52, top + 40, std::to_string(r.row),
                         TextStyle{fnt::font2, platform::c_black, 0.6, HAlign::center, platform::VAlign::middle});
    }
}

platform::RoomDef room7_def() {
    using platform::place;
    platform::RoomDef r;
    r.name = rooms::mission_select;
    r.height = strip::page_height * strip::pages;
    r.instances.push_back(place<chp_main>(0, 0));
    r.instances.push_back(place<object79>(0, 0));
    r.instances.push_back(place<object80>(0, strip::page_height));
    r.instances.push_back(place<object81>(0, 2 * strip::page_height));
    r.instances.push_back(place<object82>(0, 3 * strip::page_height));
    return r;
}

}  // namespace frontend
