/*
 * Lets the player pick equipment row by row, with sel_main holding the state and the tiles and
 * locks reaching it through the world. A tile's release goes to toggle, which changes the row's
 * pick; the lock sees that pick in its next step and shows itself; its press goes to lock, which
 * opens the next panel and starts the timer whose number selects the row to build. A locked row
 * refuses further changes, so the picks stand until the last lock hands them over and leaves the
 * room.
 */
#include "frontend/loadout.h"

#include <algorithm>

#include "assets/assets.h"
#include "platform/canvas.h"
#include "shared/class_pictures.h"
#include "shared/hand_over.h"
#include "shared/rarity.h"
#include "shared/rooms.h"
#include "shared/save_keys.h"
#include "shared/save_schema.h"
#include "shared/sound.h"
#include "shared/values.h"

namespace frontend {

namespace {

using platform::Colour;

// The lower depth lies in front: tiles over their panel, locks over both, whatever order they are
// created in.
constexpr double panel_depth = 10, tile_depth = 0, lock_depth = -1;

// Grenade tiles are tinted by grenade_class (1..6).
constexpr std::array<Colour, 7> grenade_tints = {platform::c_silver, platform::c_silver, platform::c_yellow,
                                                 platform::c_orange, platform::c_magenta, platform::c_cyan,
                                                 platform::c_red};

// The module's class icon shows rarity 1 white.
Colour module_icon_tint(int rare) { return rare <= 1 ? platform::c_white : shared::rarity_colour(rare); }

// Null when the room has no controller; the tiles and locks test for that before using it.
sel_main* controller(platform::World& w) { return w.find<sel_main>(); }

// What a row is made of: its tiles, its picks, and how an owned record shows on a tile. The
// record readers hold class and rarity to their tables; the tints index by them.
struct RowKind {
    // Pointers to members let one piece of code serve the four rows: for armour, this->*kind.tiles
    // is as and this->*kind.picks is asel_count.
    std::array<int, 6> sel_main::*tiles;
    int sel_main::*picks;
    sel_tile& (*make)(platform::World& w, double x, double y);
    void (*load)(sel_tile& t, const shared::SaveFile& save, const std::string& section);
};

// One instance per tile class, each returning the base type, so that their addresses all fit
// RowKind::make.
template <class Tile>
sel_tile& make_tile(platform::World& w, double x, double y) {
    return w.create<Tile>(x, y);
}

// What a tile of a family with rarities shows of its record; the class is held to the family's range.
void show_rarity(sel_tile& t, int cls, int first_class, int last_class, int rare, int lvl) {
    t.it_class = std::clamp(cls, first_class, last_class);
    t.it_rare = rare;
    t.it_lvl = lvl;
    t.it_color = shared::rarity_colour(rare);
}

void load_weapon(sel_tile& t, const shared::SaveFile& save, const std::string& section) {
    const auto r = save.weapon(section);
    show_rarity(t, r.cls, 1, 13, r.rare, r.lvl);
}

void load_armour(sel_tile& t, const shared::SaveFile& save, const std::string& section) {
    const auto r = save.armor(section);
    show_rarity(t, r.cls, 1, 4, r.rare, r.lvl);
}

void load_module(sel_tile& t, const shared::SaveFile& save, const std::string& section) {
    const auto r = save.chip(section);
    // A module has no level, so 0 is passed and no level marks are drawn. Its class may be 0,
    // unlike a weapon's or an armour's.
    show_rarity(t, r.cls, 0, 13, r.rare, 0);
    t.icon_color = module_icon_tint(r.rare);
}

void load_grenade(sel_tile& t, const shared::SaveFile& save, const std::string& section) {
    const auto r = save.grenade(section);
    // The clamp also keeps the index into grenade_tints in range: a class of 9 is shown as 6, and
    // entry 0 is not reached.
    t.it_class = std::clamp(r.cls, 1, 6);
    t.it_lvl = r.lvl;
    t.it_color = grenade_tints[static_cast<std::size_t>(t.it_class)];
}

// Must stay in the order of family_index, which row_kind uses as the index. A row left out would
// still compile and leave null pointers at the end.
constexpr std::array<RowKind, shared::all_item_families.size()> row_kinds = {{
    {&sel_main::ws, &sel_main::wsel_count, make_tile<wep_sel>, load_weapon},
    {&sel_main::as, &sel_main::asel_count, make_tile<arm_sel>, load_armour},
    {&sel_main::cs, &sel_main::msel_count, make_tile<mod_sel>, load_module},
    {&sel_main::gs, &sel_main::gsel_count, make_tile<gre_sel>, load_grenade},
}};

const RowKind& row_kind(ItemFamily row) { return row_kinds[shared::family_index(row)]; }

}  // namespace

// --- tiles ---

void sel_tile::on_create() {
    behaviour.obeys_panel = false;
    mask_index = spr::spr_sel_frame;
    image_speed = 0;
    image_xscale = image_yscale = 2;
    depth = tile_depth;
    // A tile starts disabled and hidden; build_row turns it on once it finds an item in the slot,
    // so an empty slot shows nothing and takes no press.
    en = 0;
    visible = false;
}

void sel_tile::act() {
    sel_main* m = controller(world());
    // The tiles of a locked row stay on screen, so the refusal has to be made here; otherwise a
    // pick could still change after the next row has opened.
    if (fill != 1 || !m || m->row_locked(row())) return;
    m->toggle(*this);
}

void sel_tile::on_draw(platform::Canvas& canvas) {
    if (fill != 1 || !visible) return;
    switch (row()) {
        case ItemFamily::weapons:
            // The shop pictures hold the gun by its grip, 8 pixels left of their middle.
            canvas.draw_sprite(shared::weapon_class_picture(it_class), 0, x - 16, y, 2, 2, 0, it_color, 1);
            break;
        case ItemFamily::armour:
            canvas.draw_sprite(shared::armour_class_picture(it_class), 0, x, y, 2, 2, 0, it_color, 1);
            break;
        case ItemFamily::modules:
            canvas.draw_sprite(spr::spr_module, 0, x, y, 2, 2, 0, it_color, 1);
            // The module shop's class icon over the chip; the pictures hold the gun 8 pixels left of
            // their middle.
            if (shared::weapon_class::valid(it_class))
                canvas.draw_sprite(shared::weapon_class_picture(it_class), 0, x - 8 * 1.2, y, 1.2, 1.2, 0, icon_color, 1);
            break;
        default: canvas.draw_sprite(spr::spr_sel_grenade, 0, x, y, 2, 2, 0, it_color, 1); break;
    }
    // One mark per level, at x − 20, x and x + 20; a level above 3 still shows three.
    for (int k = 0; k < std::clamp(it_lvl, 0, 3); ++k)
        canvas.draw_sprite(spr::spr_sel_level, 0, x - 20 + 20 * k, y - 62, 2, 2, 0, platform::c_white, 1);
    if (sel == 1) {
        canvas.draw_sprite(spr::spr_sel_frame, 0, x, y, 2, 2, 0, platform::c_white, 1);
        canvas.draw_sprite(spr::spr_sel_marker, 0, x, y + 58, 2, 2, 0, platform::c_white, 1);
        if (row() == ItemFamily::weapons) {
            // The number is the position in the loadout, not the owned slot. It is drawn twice,
            // black one pixel off and green on top, for a shadow.
            const std::string n = std::to_string(sel_no);
            platform::TextStyle s{fnt::font1, platform::c_black, 1, platform::HAlign::center, platform::VAlign::middle};
            // On the badge's body, below its point.
            canvas.draw_text(x + 1, y + 88, n, s);
            s.colour = platform::c_green;
            canvas.draw_text(x, y + 87, n, s);
        }
    }
}

void sel_tile::dump_fields(platform::FieldSink& out) const {
    out.field("no", no);
    out.field("fill", fill);
    out.field("it_class", it_class);
    out.field("it_rare", it_rare);
    out.field("it_lvl", it_lvl);
    out.field("sel", sel);
    out.field("sel_no", sel_no);
    out.field("clicked", glow);
    out.field("it_color", static_cast<double>(it_color));
}

// --- locks ---

void sel_lock::on_create() {
    behaviour.trigger = shared::ControlBehaviour::Trigger::press;
    behaviour.obeys_panel = false;
    // row() is pure in this class, so a constructor could not call it; on_create can, as the
    // finished object answers for its own row.
    sprite_index = row() == ItemFamily::grenades ? spr::spr_sel_go : spr::spr_sel_lock;
    image_speed = 0;
    image_xscale = image_yscale = 2;
    depth = lock_depth;
    en = locked = 0;
}

void sel_lock::on_step() {
    const sel_main* m = controller(world());
    // Worked out anew each step, so undoing the last pick hides the lock again. Once locked, the
    // row's picks no longer change and the lock stays in view. Locks of rows not yet opened have
    // no pick and remain hidden.
    en = m && m->has_pick(row()) ? 1 : 0;
}

void sel_lock::act() {
    // A second press would start the timer again and build the next row's tiles twice.
    if (locked != 0) return;
    sel_main* m = controller(world());
    if (!m) return;
    locked = 1;
    m->lock(row());
}

void sel_lock::on_draw(platform::Canvas& canvas) {
    if (en != 1) return;
    // locked doubles as the frame number: 0 before the press, 1 after it. The last lock has its
    // own picture and keeps to frame 0.
    canvas.draw_sprite(sprite_index, row() == ItemFamily::grenades ? 0 : locked, x, y, 2, 2, 0, platform::c_white, 1);
}

void sel_lock::dump_fields(platform::FieldSink& out) const {
    out.field("en", en);
    out.field("locked", locked);
}

// --- panels ---

void obj_sel1::on_create() {
    sprite_index = spr::spr_sel_panel1;
    image_speed = 0;
    image_xscale = image_yscale = 10;
    depth = panel_depth;
    // The same delay as the controller's first timer, so the panel settles as the weapon tiles
    // appear.
    set_timer(0, sel_main::row_delay);
}

void obj_sel1::on_step() {
    // Twenty steps of 0.4 take the scale from 10 to 2; on_timer then sets 2 outright, which clears
    // any rounding and stops the zoom.
    if (zooming == 1) image_xscale = image_yscale = image_xscale - 0.4;
}

void obj_sel1::on_timer(int n) {
    if (n != 0) return;
    zooming = 0;
    image_xscale = image_yscale = 2;
}

void obj_sel2::on_create() {
    sprite_index = spr::spr_sel_panel;
    image_speed = 0;
    image_index = 0;
    depth = panel_depth;
}
void obj_sel3::on_create() {
    // The base call comes first because it sets image_index to 0; the later panels are further
    // frames of the same sprite.
    obj_sel2::on_create();
    image_index = 1;
}
void obj_sel4::on_create() {
    obj_sel2::on_create();
    image_index = 2;
}

// --- the controller ---

void sel_main::on_create() {
    wsel_count = asel_count = msel_count = gsel_count = 0;
    bos = {};
    // Timer 0 builds the weapon row without any lock being pressed; timers 1 to 3 are started by
    // lock.
    set_timer(0, row_delay);
}

void sel_main::on_timer(int n) {
    // The timer number is the row's place in all_item_families, and the test keeps it inside that
    // list.
    if (n >= 0 && n < static_cast<int>(shared::all_item_families.size()))
        build_row(shared::all_item_families[static_cast<std::size_t>(n)]);
}

// Leaves without writing the hand-over, so the picks made here are dropped.
void sel_main::on_back() { rooms::go_to(world(), rooms::weapon_shop); }

// Holds for both meanings of the field: for weapons it is a count from 0 to 3, for the other rows
// the picked slot from 1 to 5, with 0 for none.
bool sel_main::has_pick(ItemFamily row) const { return this->*row_kind(row).picks > 0; }

// Asks the lock objects themselves, as the controller keeps no flag of its own; a row whose lock
// is not found counts as unlocked.
bool sel_main::row_locked(ItemFamily row) const {
    bool locked = false;
    world().each<sel_lock>([&](const sel_lock& l) {
        if (l.row() == row && l.locked != 0) locked = true;
    });
    return locked;
}

void sel_main::build_row(ItemFamily row) {
    platform::World& w = world();
    shared::play_sound(w, snd::snd_sel_row);
    const RowKind& kind = row_kind(row);
    std::array<int, 6>& ids = this->*kind.tiles;
    std::array<sel_tile*, 6> made{};
    const double ty = sel_layout::row_y(row) + sel_layout::tile_dy;
    // Counts from 1 so that k is at once the owned slot, the tile's no and the array index; entry
    // 0 stays unused. The tiles stand at x 61, 211, 361, 511 and 661, the third on the panel's
    // centre.
    for (int k = 1; k <= tiles; ++k) {
        const double tx = sel_layout::first_tile_x + sel_layout::tile_step * (k - 1);
        sel_tile* t = &kind.make(w, tx, ty);
        t->no = k;
        ids[static_cast<std::size_t>(k)] = t->id();
        made[static_cast<std::size_t>(k)] = t;
    }
    const auto save = shared::SaveFile::open(w);
    for (int k = 1; k <= tiles; ++k) {
        sel_tile& t = *made[static_cast<std::size_t>(k)];
        const std::string section = shared::owned_section(row, k);
        // An empty slot keeps its tile, hidden and disabled, and its id stays in the row's array.
        if (save.fill(section) != 1) continue;
        kind.load(t, save, section);
        t.fill = 1;
        t.en = 1;
        t.visible = true;
    }
}

void sel_main::toggle(sel_tile& tile) {
    platform::World& w = world();
    if (tile.row() == ItemFamily::weapons) {
        // With three weapons picked, a release on a fourth does nothing and makes no sound.
        if (tile.sel == 0 && wsel_count < 3) {
            shared::play_sound(w, snd::snd_wep_sel);
            ++wsel_count;
            // Takes the lowest free position. With slots 2, 4 and 5 at positions 1, 2 and 3,
            // unpicking 4 frees position 2, and slot 1 picked next goes there while 5 keeps
            // position 3. wsel_count must match the number of filled entries in bos, or the loop
            // could find no place for a weapon already counted.
            for (int k = 1; k <= 3; ++k) {
                if (bos[static_cast<std::size_t>(k)] != 0) continue;
                bos[static_cast<std::size_t>(k)] = tile.no;
                tile.sel = 1;
                tile.sel_no = k;
                break;
            }
        } else if (tile.sel == 1) {
            shared::play_sound(w, snd::snd_wep_des);
            if (tile.sel_no >= 1 && tile.sel_no <= 3) bos[static_cast<std::size_t>(tile.sel_no)] = 0;
            tile.sel = 0;
            tile.sel_no = 0;
            --wsel_count;
        }
        return;
    }
    // In these rows the field holds the picked slot's number, not a count. Only one pick fits:
    // with slot 4 picked, a release on slot 2 is ignored until 4 is unpicked.
    int& v = this->*row_kind(tile.row()).picks;
    if (tile.sel == 0 && v == 0) {
        shared::play_sound(w, snd::snd_wep_sel);
        v = tile.no;
        tile.sel = 1;
    } else if (tile.sel == 1) {
        shared::play_sound(w, snd::snd_wep_des);
        tile.sel = 0;
        v = 0;
    }
}

void sel_main::lock(ItemFamily row) {
    platform::World& w = world();
    using sel_layout::panel_x, sel_layout::panel_y;
    switch (row) {
        case ItemFamily::weapons:
            shared::play_sound(w, snd::snd_lock);
            // The timer number names the next row, not the one just locked. The panel appears at
            // once, its tiles when the timer runs out.
            set_timer(1, row_delay);
            w.create<obj_sel2>(panel_x, panel_y[2]);
            break;
        case ItemFamily::armour:
            set_timer(2, row_delay);
            w.create<obj_sel3>(panel_x, panel_y[3]);
            shared::play_sound(w, snd::snd_lock);
            break;
        case ItemFamily::modules:
            set_timer(3, row_delay);
            w.create<obj_sel4>(panel_x, panel_y[4]);
            shared::play_sound(w, snd::snd_lock);
            break;
        default: {
            // Nothing of an earlier hand-over may survive, its mission included.
            shared::write_hand_over(w, {.weapon_slots = {bos[1], bos[2], bos[3]},
                                        .arm = asel_count,
                                        .mod = msel_count,
                                        .gre = gsel_count,
                                        .chp = 0});
            // Comes after the write, so the hand-over is there before mission select is entered.
            // The weapon entries are owned slot numbers by position, and a position left open goes
            // out as 0.
            rooms::go_to(w, rooms::mission_select);
            shared::play_sound(w, snd::snd_lock);
            break;
        }
    }
}

void sel_main::dump_fields(platform::FieldSink& out) const {
    out.field("wsel_count", wsel_count);
    out.field("bos", bos);
    out.field("asel_count", asel_count);
    out.field("msel_count", msel_count);
    out.field("gsel_count", gsel_count);
}

platform::RoomDef room6_def() {
    using platform::place;
    using sel_layout::panel_x, sel_layout::panel_y, sel_layout::lock_x, sel_layout::lock_dy;
    platform::RoomDef r;
    r.name = rooms::loadout;
    r.background = "bg1";
    r.instances.push_back(place<sel_main>(0, 0));
    // Only the first panel is placed here; lock creates the other three as their rows open. All
    // four locks are there from the start, out of sight until their row has a pick.
    r.instances.push_back(place<obj_sel1>(panel_x, panel_y[1]));
    r.instances.push_back(place<sel_lock1>(lock_x, panel_y[1] + lock_dy));
    r.instances.push_back(place<sel_lock2>(lock_x, panel_y[2] + lock_dy));
    r.instances.push_back(place<sel_lock3>(lock_x, panel_y[3] + lock_dy));
    r.instances.push_back(place<sel_lock4>(sel_layout::go_x, sel_layout::go_y));
    return r;
}

}  // namespace frontend
