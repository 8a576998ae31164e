/*
 * Runs the opening screen, from the buttons gliding in to the change to the weapon shop. room0_def
 * places the instances, and their creation starts the paths and timers that drive them. A release
 * on Play sends its button back, sets a timer on the exit button and opens the monitor. From there
 * the monitor carries on through its own timers: opening, loading picture, next room. The star
 * field and the drifting picture run beside this without taking part.
 */
#include "frontend/title.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "assets/assets.h"
#include "frontend/credits.h"
#include "platform/canvas.h"
#include "shared/globals.h"
#include "shared/rooms.h"
#include "shared/sound.h"

namespace frontend {

namespace {

// Lower depths lie in front: the loading picture covers the monitor, which covers the buttons,
// while the stars sit behind them all.
constexpr double button_depth = 0, monitor_depth = -10, loading_depth = -20, star_depth = 20;

// Turning the path by 180 degrees lets one path serve both for coming in and for going out.
void start_title_path(platform::Instance& i, double speed, bool back) {
    i.path_orientation = back ? 180 : 0;
    i.path_start(pth::path_title, speed, platform::PathEnd::stop, false);
}

}  // namespace

// --- Play ---

void object4::on_create() {
    set_up({}, {.idle = spr::spr_play, .pressed = spr::spr_play_pressed, .disabled = spr::spr_play}, button_depth);
    shared::load_title_globals(world());
    start_title_path(*this, enter_speed, false);
    glow = canclick = 0;
}

void object4::on_game_start() { shared::game_start(world()); }

void object4::on_armed() { shared::play_sound(world(), snd::snd_main_menu); }

void object4::act() {
    // Later releases are ignored, since another open() would set the monitor's timer again and put
    // off the room change.
    if (canclick != 0) return;
    canclick = 1;
    platform::World& w = world();
    start_title_path(*this, leave_speed, true);
    // Both partners are looked up by type and skipped if absent. Counted from this release, the
    // exit button leaves at frame 36, the loading picture comes at 60 and the room change at 62.
    if (auto* exit = w.find<object6>()) exit->set_timer(1, object6::leave_after);
    if (auto* monitor = w.find<bg_monitor>()) monitor->open();
}

void object4::dump_fields(platform::FieldSink& out) const {
    control::dump_fields(out);
    out.field("clicked", glow);
    out.field("canclick", canclick);
}

// --- exit ---

void object6::on_create() {
    set_up({.release_disarms = false}, {.idle = spr::spr_exit, .pressed = spr::spr_exit_pressed, .disabled = spr::spr_exit},
           button_depth);
    set_timer(0, enter_at);
}

void object6::on_timer(int n) {
    if (n == 0) start_title_path(*this, object4::enter_speed, false);
    if (n == 1) start_title_path(*this, object4::leave_speed, true);
}

void object6::on_armed() { shared::play_sound(world(), snd::snd_main_menu); }

void object6::act() { world().end_game(); }

void object6::dump_fields(platform::FieldSink& out) const {
    control::dump_fields(out);
    out.field("clicked", glow);
}

// --- decoration ---

void object7::on_create() {
    sprite_index = spr::spr_title_deco;
    image_speed = 0;
    image_xscale = image_yscale = 2;
    depth = button_depth + 1;
    start_title_path(*this, 8, false);
}

// --- monitor ---

void bg_monitor::on_create() {
    sprite_index = spr::spr_monitor;
    image_speed = 0;
    depth = monitor_depth;
    going = 0;
    x1 = 0;
    y1 = 100;
    y2 = 178;
}

void bg_monitor::open() {
    going = 1;
    set_timer(0, open_frames);
}

void bg_monitor::on_timer(int n) {
    platform::World& w = world();
    if (n == 0) {
        going = 0;
        w.create<load_obj>(360, 700);
        set_timer(1, loading_frames);
    } else if (n == 1) {
        destroy();
        rooms::go_to(w, rooms::weapon_shop);
    }
}

void bg_monitor::on_draw(platform::Canvas& canvas) {
    // The growth sits in the draw event, so it counts drawn frames: 60 of them take x1 to 720, y1
    // to about 356 and y2 to 358. The right edge starts shorter than the left and ends almost
    // equal, which gives the look of swinging.
    if (going == 1) {
        x1 += 12;
        y1 += 4.27;
        y2 += 3;
    }
    if (x1 <= 0) return;
    canvas.draw_sprite_corners(sprite_index, 0, x, y - y2, x + x1, y - y1, x + x1, y + y1, x, y + y2, 1);
}

void bg_monitor::dump_fields(platform::FieldSink& out) const {
    out.field("going", going);
    out.field("x1", x1);
    out.field("y1", y1);
    out.field("y2", y2);
}

void load_obj::on_create() {
    sprite_index = spr::spr_load;
    image_speed = 0;
    depth = loading_depth;
}

// --- the star field ---

void bg_main::on_create() {
    platform::World& w = world();
    shared::reseed(w);
    platform::Random& r = w.random();
    for (int i = 0; i < first_stars; ++i) {
        // x is drawn in its own statement because C++ leaves the order of argument evaluation
        // open; this way x comes before y with any compiler.
        const double sx = r.real(720);
        w.create<bg_star>(sx, 500 + r.real(720));
    }
    set_timer(0, star_every);
}

void bg_main::on_timer(int n) {
    if (n != 0) return;
    platform::World& w = world();
    w.create<bg_star>(800, 500 + w.random().real(720));
    set_timer(0, star_every);
}

void bg_main::on_back() { world().end_game(); }

void bg_star::on_create() {
    sprite_index = spr::spr_star;
    image_speed = 0;
    depth = star_depth;
    // Speeds run from 0.1 to 0.6 a frame. In 12000 frames even the slowest star covers 1200, so
    // one that starts at x 800 has left the screen before it is removed.
    motion_set(180, 0.1 + world().random().real(1) / 2);
    set_timer(0, lifetime);
}

void bg_star::on_timer(int n) {
    if (n == 0) destroy();
}

// --- the drifting picture ---

void object3::on_create() {
    sprite_index = spr::spr_planet;
    image_speed = 0;
    image_xscale = image_yscale = 2;
    depth = star_depth + 1;
}

void object3::on_step() {
    x -= 0.5;
    // Keeps the picture turned towards the point (400, 1200); the y difference is negated because
    // screen y grows downwards. At x 400 the angle is -90.
    image_angle = std::atan2(-(1200 - y), 400 - x) * 180 / std::numbers::pi;
    image_alpha = std::clamp(1 - std::fabs(x - 400) / 400, 0.0, 1.0);
    // The jump goes unseen, as alpha is 0 from a distance of 400 onwards; at the starting x of 560
    // it is 0.6.
    if (x < -300) x = 1100;
}

std::vector<platform::SpriteId> title_pictures() {
    return {spr::bg1,          spr::spr_star,         spr::spr_planet, spr::spr_title_deco, spr::spr_monitor,
            spr::spr_play,     spr::spr_exit,         spr::spr_load,   spr::spr_play_pressed,
            spr::spr_exit_pressed};
}

platform::RoomDef room0_def() {
    using platform::place;
    platform::RoomDef r;
    r.name = rooms::title;
    r.background = "bg1";
    r.instances.push_back(place<bg_main>(0, 0));
    r.instances.push_back(place<object3>(560, 250));
    r.instances.push_back(place<object7>(-200, 520));
    r.instances.push_back(place<bg_monitor>(0, 640));
    r.instances.push_back(place<object4>(-200, 720));
    r.instances.push_back(place<object6>(-200, 890));
    r.instances.push_back(place<object288>(360, 1060));
    return r;
}

}  // namespace frontend
