/*
 * Sells the closed pages of mission select. A lock tapped while its page rests creates either a
 * notice with a close button or a confirmation with close and confirm buttons, then switches
 * itself and the strip off. Closing, or a purchase that succeeds, goes through close_dialogs,
 * which switches them on again. A purchase is committed to the save before the dollars in the
 * globals change, and then the room restarts so that chp_main rebuilds the strip from the save.
 */
#include "frontend/page_unlock.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "armory/shop.h"
#include "assets/assets.h"
#include "frontend/mission_select.h"
#include "platform/canvas.h"
#include "shared/globals.h"
#include "shared/save_schema.h"
#include "shared/sound.h"
#include "shared/text.h"

namespace frontend {

namespace {

constexpr double dialog_depth = -30, dialog_button_depth = -31;
constexpr double dialog_top = 260;  // below the view top
constexpr double button_dx = 150, button_dy = 240;
constexpr int enable_timer = 0;

const shared::SaveKey& iap_key(int no) {
    return no == 1 ? shared::key::iap1 : no == 2 ? shared::key::iap2 : shared::key::iap3;
}

void set_strip_enabled(platform::World& w, int on) {
    if (auto* m = w.find<chp_main>()) m->en = on;
}

// Closing a dialog: the strip follows the finger again at once, the locks a frame later so
// that the closing press, which lies on a lock too, cannot arm one.
void close_dialogs(platform::World& w) {
    // No loop names obj_chp_buy_onay2: it is closed as an obj_chp_buy_onay, from which it derives.
    w.each<obj_chp_buy_onay>([](obj_chp_buy_onay& d) { d.destroy(); });
    w.each<chp_sel_iap_but2>([](chp_sel_iap_but2& b) { b.destroy(); });
    w.each<chp_sel_iap_but3>([](chp_sel_iap_but3& b) { b.destroy(); });
    set_strip_enabled(w, 1);
    w.each<chp_sel_iap>([](chp_sel_iap& l) { l.set_timer(enable_timer, 1); });
}

platform::TextStyle dialog_text() {
    return {fnt::font1, platform::c_yellow, 1, platform::HAlign::center, platform::VAlign::top};
}

}  // namespace

// --- the lock ---

void chp_sel_iap::on_create() {
    behaviour.leave_disarms = false;
    behaviour.release_disarms = false;
    behaviour.obeys_panel = false;
    // on_draw does not draw this sprite; enlarged 20 times, it only gives the lock its touch area.
    sprite_index = spr::spr_chp_lock_area;
    image_speed = 0;
    image_xscale = image_yscale = 20;
    depth = -5;
}

void chp_sel_iap::set_page(int lock_no) {
    // The clamp keeps the lookup inside the table and off entry 0, which is a placeholder.
    const PageLock& l = page_locks[static_cast<std::size_t>(std::clamp(lock_no, 1, 3))];
    no = l.no;
    cost = l.cost;
    a = l.rest;
}

void chp_sel_iap::act() {
    platform::World& w = world();
    // The comparison is exact, so a tap counts only at rest: lock 1 acts at view top 1281, but
    // does nothing while a drag or glide has the view at 1300.
    if (en != 1 || w.view_y() != a) return;
    const double top = w.view_y() + dialog_top;
    // Having exactly the price is enough: 50000 dollars open the confirmation of lock 1.
    if (shared::globals().pl_dol < cost) {
        w.create<obj_chp_buy_onay>(360, top);
        w.create<chp_sel_iap_but2>(360 - button_dx, top + button_dy);
    } else {
        auto& d = w.create<obj_chp_buy_onay2>(360, top);
        d.cost = cost;
        d.no = no;
        w.create<chp_sel_iap_but2>(360 - button_dx, top + button_dy);
        auto& b = w.create<chp_sel_iap_but3>(360 + button_dx, top + button_dy);
        b.cost = cost;
        b.no = no;
    }
    // Keeps this lock from opening a second dialog and the strip from sliding away under the
    // first, whose place was worked out from the present view top.
    en = 0;
    set_strip_enabled(w, 0);
}

void chp_sel_iap::on_timer(int n) {
    if (n == enable_timer) en = 1;
}

void chp_sel_iap::on_draw(platform::Canvas& canvas) {
    // Along the page's diagonal, the price under the word.
    constexpr double angle = 60, below = 95;
    const double cx = x + 360, cy = y + 640;
    const double s = std::sin(angle * std::numbers::pi / 180), c = std::cos(angle * std::numbers::pi / 180);
    // The yellow price would mix with the yellow rewards under it: it lies on a dark band.
    constexpr double band_half_length = 340, band_width = 62;
    // y grows downwards, so text at 60 degrees runs along (c, -s), and (s, c) points below it. The
    // 95 pixels move the price by about 82 to the right and 47.5 down.
    const double px = cx + below * s, py = cy + below * c;
    canvas.draw_line(px - band_half_length * c, py + band_half_length * s, px + band_half_length * c,
                     py - band_half_length * s, band_width, platform::c_black, 0.85);
    platform::TextStyle big{fnt::font2, platform::c_red, 0.8, platform::HAlign::center, platform::VAlign::middle, 3, 3, angle};
    canvas.draw_text(cx, cy, "LOCKED", big);
    platform::TextStyle price = big;
    price.colour = platform::c_yellow;
    price.xscale = price.yscale = 1;
    canvas.draw_text(px, py, "Tap to unlock (" + shared::whole(cost) + "$)", price);
}

void chp_sel_iap::dump_fields(platform::FieldSink& out) const {
    out.field("no", no);
    out.field("cost", cost);
    out.field("a", a);
    out.field("en", en);
    out.field("pressed", glow);
}

// --- dialogs ---

void obj_chp_buy_onay::on_create() {
    sprite_index = spr::spr_chp_dialog;
    image_speed = 0;
    image_xscale = image_yscale = 2;
    depth = dialog_depth;
}

void obj_chp_buy_onay::on_draw(platform::Canvas& canvas) {
    draw_self(canvas);
    canvas.draw_text(x, y + 50, "Not Enough money.", dialog_text());
}

void obj_chp_buy_onay2::on_draw(platform::Canvas& canvas) {
    draw_self(canvas);
    canvas.draw_text(x, y + 40, "It will cost " + shared::whole(cost) + "$#Unlock this chapter?",
                     dialog_text());
}

void obj_chp_buy_onay2::dump_fields(platform::FieldSink& out) const {
    out.field("cost", cost);
    out.field("no", no);
}

void chp_sel_iap_but2::on_create() {
    set_up({.trigger = shared::ControlBehaviour::Trigger::press, .obeys_panel = false},
           {.idle = spr::spr_chp_close, .disabled = spr::spr_chp_close}, dialog_button_depth);
}

void chp_sel_iap_but2::act() {
    platform::World& w = world();
    close_dialogs(w);
    shared::play_sound(w, snd::snd_click);
    destroy();
}

void chp_sel_iap_but3::on_create() {
    set_up({.trigger = shared::ControlBehaviour::Trigger::press, .obeys_panel = false},
           {.idle = spr::spr_chp_confirm, .disabled = spr::spr_chp_close}, dialog_button_depth);
}

void chp_sel_iap_but3::act() {
    platform::World& w = world();
    shared::Globals& g = shared::globals();
    // The dollars were enough when the dialog opened; they must still be.
    if (g.pl_dol < cost) {
        // The dialog stays open, with Close still working.
        disable();
        return;
    }
    const double dollars = g.pl_dol - cost;
    {
        auto save = shared::SaveFile::open(w);
        // The page and the new balance go into one commit, so neither is recorded without the
        // other. With 60000 dollars, lock 1 leaves 10000.
        save.set(iap_key(no), 1);
        save.set(shared::key::pl_dol, dollars);
        // Nothing was paid or unlocked; the dialog stays for the player to close.
        if (!save.commit(w, shared::Failure::undo)) return;
    }
    close_dialogs(w);
    // Follows the commit, so a failed save leaves the old balance in memory too.
    g.pl_dol = dollars;
    shared::play_sound(w, snd::snd_buy);
    // chp_main::on_create reads the save again, drops the lock of the bought page and enables its
    // reached missions. The commit therefore has to come first.
    w.restart_room();
    destroy();
}

void chp_sel_iap_but3::dump_fields(platform::FieldSink& out) const {
    out.field("cost", cost);
    out.field("no", no);
    out.field("en", en);
}

}  // namespace frontend
