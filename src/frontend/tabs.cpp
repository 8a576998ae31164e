/*
 * Builds the row of tabs and the loadout button that place_tabs puts into a room definition, and
 * runs them once the room is live. A tab subclass supplies just a number, which picks the target
 * room, label and picture out of tab_rows. On creation a tab looks its target up in the world and
 * sets en from the result; a completed press then marks it active and changes room. Drawing
 * derives the frame from active, en and glow.
 */
#include "frontend/tabs.h"

#include <array>

#include "assets/assets.h"
#include "frontend/title.h"
#include "platform/canvas.h"
#include "shared/globals.h"
#include "shared/progress.h"
#include "shared/rooms.h"
#include "shared/save_keys.h"
#include "shared/save_schema.h"
#include "shared/sound.h"

namespace frontend {

namespace {

struct TabRow {
    std::string_view room, label;
    platform::SpriteId picture;
};
constexpr std::array<TabRow, 5> tab_rows = {{
    {rooms::weapon_shop, "WEAPONS", spr::spr_tab1},
    {rooms::armour_shop, "ARMOR", spr::spr_tab2},
    {rooms::module_shop, "MODULES", spr::spr_tab3},
    {rooms::grenade_shop, "GRENADES", spr::spr_tab4},
    {rooms::character, "SKILLS", spr::spr_tab5},
}};

enum TabFrame { normal = 0, pressed = 1, active_frame = 2, unavailable = 3 };

// Tab n stands at bar_left + bar_step * (n - 1), so the five stand at x 72, 216, 360, 504 and 648.
constexpr double bar_y = 104, bar_left = 72, bar_step = 144;
constexpr double loadout_x = 620, loadout_y = 1150;

// Tab numbers start at 1 and the lookup is unchecked, so n must stay within 1..5; tab 3 reads
// tab_rows[2], the modules row.
const TabRow& row(int n) { return tab_rows[static_cast<std::size_t>(n - 1)]; }

}  // namespace

// --- tabs ---

void screen_tab::on_create() {
    // A press may slide off and back and still act on its release over the tab.
    behaviour.leave_disarms = false;
    behaviour.obeys_panel = false;
    sprite_index = row(number()).picture;
    image_speed = 0;
    image_xscale = image_yscale = 2;
    depth = 0;
    glow = 0;
    en = world().room_def(target()) ? 1 : 0;
}

std::string_view screen_tab::target() const { return row(number()).room; }

void screen_tab::mark_active() {
    active = 1;
    disable();
}

void screen_tab::on_armed() { shared::play_sound(world(), snd::snd_shop_main); }

void screen_tab::act() {
    active = 1;
    disable();
    world().goto_room(target());
}

void screen_tab::on_draw(platform::Canvas& canvas) {
    // Active is tested first, so such a tab gets frame 2 whatever en holds after disable(). An
    // unavailable tab ignores glow. With active 0, en 1 and glow 1 the result is frame 1.
    const int frame = active == 1 ? active_frame : en != 1 ? unavailable : glow == 1 ? pressed : normal;
    canvas.draw_sprite(sprite_index, frame, x, y, image_xscale, image_yscale, 0, platform::c_white, 1);
    const platform::Colour c = frame == unavailable ? platform::c_grey : active == 1 ? platform::c_white : platform::c_silver;
    canvas.draw_text(x, y, row(number()).label,
                     platform::TextStyle{fnt::font0, c, 1, platform::HAlign::center, platform::VAlign::middle});
}

void screen_tab::dump_fields(platform::FieldSink& out) const {
    out.field("clickable", en);
    out.field("clicked", glow);
    out.field("active", active);
}

// --- the loadout button ---

void object63::on_create() {
    set_up({.obeys_panel = false}, {.idle = spr::spr_loadout_but, .disabled = spr::spr_loadout_but}, 0);
    glow = 0;
    en = 1;
}

void object63::on_armed() { shared::play_sound(world(), snd::snd_main_menu); }

void object63::act() {
    platform::World& w = world();
    w.create<load_obj>(360, 500);
    disable();
    rooms::go_to(w, rooms::loadout);
}

void object63::on_draw(platform::Canvas& canvas) {
    control::on_draw(canvas);
    if (glow == 1) {
        canvas.set_blend(platform::BlendMode::additive);
        canvas.draw_sprite(spr::spr_loadout_glow, 0, x - 120, y - 80, 1, 1, 0, platform::c_white, 0.4);
        // The blend mode must go back to normal, or whatever is drawn next would be added to the
        // picture too.
        canvas.set_blend(platform::BlendMode::normal);
    }
}

void object63::dump_fields(platform::FieldSink& out) const {
    out.field("clickable", en);
    out.field("clicked", glow);
}

void place_tabs(platform::RoomDef& room, int own) {
    auto tab = [&]<class T>(int n) {
        std::function<void(T&)> code;
        // The function stays empty for the other tabs, so an `own` outside 1..5 leaves no tab
        // active.
        if (n == own) code = [](T& t) { t.mark_active(); };
        room.instances.push_back(platform::place<T>(bar_left + bar_step * (n - 1), bar_y, code));
    };
    tab.operator()<object10>(1);
    tab.operator()<object11>(2);
    tab.operator()<object12>(3);
    tab.operator()<object13>(4);
    tab.operator()<object14>(5);
    room.instances.push_back(platform::place<object63>(loadout_x, loadout_y));
}

}  // namespace frontend
