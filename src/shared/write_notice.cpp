/*
 * Turns the outcomes of writes into one log line and one notice per run of failures. Both forms of
 * report_write() go through note(), which remembers the run in the globals. The form with a world
 * shows the notice at once; the other leaves its text in write_unshown until show_unshown_write()
 * collects it.
 */
#include "shared/write_notice.h"

#include <algorithm>
#include <cstdio>

#include "platform/canvas.h"
#include "platform/world.h"
#include "shared/globals.h"

namespace shared {

namespace {

// True when this failure starts a run and so is to be reported.
bool note(bool ok, std::string_view why) {
    Globals& g = globals();
    if (ok) {
        g.write_failing = false;
        return false;
    }
    if (g.write_failing) return false;
    g.write_failing = true;
    // The explicit length is needed because a string_view need not end in a null character.
    std::fprintf(stderr, "linehold: progress not saved: %.*s\n", static_cast<int>(why.size()), why.data());
    return true;
}

void show(platform::World& world, std::string_view why) {
    globals().write_unshown.clear();
    // Replacing the old notice keeps two from overlapping and starts the time on screen afresh.
    if (obj_write_notice* old = world.find<obj_write_notice>()) old->destroy();
    world.create<obj_write_notice>(0, 0).why = std::string(why);
}

}  // namespace

bool report_write(platform::World& world, bool ok, std::string_view why, bool asked) {
    // note() has to stand first: it updates the run and writes the log line, and || would skip it
    // if the asked test came before it and held.
    if (note(ok, why) || (!ok && asked)) show(world, why);
    if (ok) globals().write_unshown.clear();
    return ok;
}

bool report_write(bool ok, std::string_view why) {
    std::string& unshown = globals().write_unshown;
    if (note(ok, why)) unshown = std::string(why);
    else if (ok) unshown.clear();  // stored after all
    return ok;
}

void show_unshown_write(platform::World& world) {
    // This must be a copy, because show() clears write_unshown before it reads the text.
    const std::string why = globals().write_unshown;
    if (!why.empty()) show(world, why);
}

void obj_write_notice::on_create() {
    depth = -1000000;  // over everything
    set_timer(0, write_notice_frames);
}

void obj_write_notice::on_timer(int n) {
    if (n == 0) destroy();
}

void obj_write_notice::on_draw(platform::Canvas& canvas) {
    // Full for the first two thirds of its time, then fading.
    const double left = std::max(0, timer(0));
    // With 240 frames the fade covers the last 80: 160 left is still capped at 1, and 40 left
    // gives 0.5.
    const double alpha = std::min(1.0, left / (write_notice_frames / 3.0));
    const double vx = world().view_x(), vy = world().view_y();
    // A rectangle covers its far corner too: column 719 is the field's last.
    canvas.draw_rect(vx, vy + 40, vx + 719, vy + 150, false, platform::c_black, 0.8 * alpha);
    canvas.draw_rect(vx, vy + 40, vx + 719, vy + 150, true, platform::c_red, alpha);
    platform::TextStyle style{world().assets().font_by_name("font1"), platform::c_red, alpha};
    style.halign = platform::HAlign::center;
    canvas.draw_text(vx + 360, vy + 55, write_notice_text, style);
    style.colour = platform::c_white;
    style.xscale = style.yscale = 0.6;
    canvas.draw_text(vx + 360, vy + 105, why, style);
}

void obj_write_notice::dump_fields(platform::FieldSink& out) const { out.field("why", why); }

}  // namespace shared
