#include "frontend/loadout.h"

#include <algorithm>

#include "assets/assets.h"
#include "platform/canvas.h"
#include "shared/class_pictures.h"
#include "shared/rarity.h"
#include "shared/rooms.h"
#include "shared/save_keys.h"
#include "shared/save_schema.h"
#include "shared/sound.h"
#include "shared/values.h"

namespace frontend {

namespace {

using platform::Colour;

constexpr double panel_depth = 10, tile_depth = 0, lock_depth = -1;

// Grenade tiles are tinted by grenade_class (1..6).
constexpr std::array<Colour, 7> grenade_tints = {platform::c_silver, platform::c_silver, platform::c_yellow,
                                                 platform::c_orange, platform::c_magenta, platform::c_cyan,
                                                 platform::c_red};

// The module's class icon shows rarity 1 white.
Colour module_icon_tint(int rare) { return rare <= 1 ? platform::c_white : shared::rarity_colour(rare); }

sel_main* controller(platform::World& w) { return w.find<sel_main>(); }

}  // namespace

// --- tiles ---

void sel_tile::on_create() {
    behaviour.obeys_panel = false;
    mask_index = spr::spr_sel_frame;
    image_speed = 0;
    image_xscale = image_yscale = 2;
    depth = tile_depth;
    en = 0;
    visible = false;
}

void sel_tile::act() {
    sel_main* m = controller(world());
    if (fill != 1 || !m || m->row_locked(row())) return;
    m->toggle(*this);
}

void sel_tile::on_draw(platform::Canvas& canvas) {
    if (fill != 1 || !visible) return;
    switch (row()) {
        case sel_row::weapons:
            // The shop pictures hold the gun by its grip, 8 pixels left of their middle.
            canvas.draw_sprite(shared::weapon_class_picture(it_class), 0, x - 16, y, 2, 2, 0, it_color, 1);
            break;
        case sel_row::armour:
            canvas.draw_sprite(shared::armour_class_picture(it_class), 0, x, y, 2, 2, 0, it_color, 1);
            break;
        case sel_row::modules:
            canvas.draw_sprite(spr::spr_module, 0, x, y, 2, 2, 0, it_color, 1);
            // The module shop's class icon over the chip; the pictures hold the gun 8 pixels left of
            // their middle.
            if (shared::weapon_class::valid(it_class))
                canvas.draw_sprite(shared::weapon_class_picture(it_class), 0, x - 8 * 1.2, y, 1.2, 1.2, 0, icon_color, 1);
            break;
        default: canvas.draw_sprite(spr::spr_sel_grenade, 0, x, y, 2, 2, 0, it_color, 1); break;
    }
    for (int k = 0; k < std::clamp(it_lvl, 0, 3); ++k)
        canvas.draw_sprite(spr::spr_sel_level, 0, x - 20 + 20 * k, y - 62, 2, 2, 0, platform::c_white, 1);
    if (sel == 1) {
        canvas.draw_sprite(spr::spr_sel_frame, 0, x, y, 2, 2, 0, platform::c_white, 1);
        canvas.draw_sprite(spr::spr_sel_marker, 0, x, y + 58, 2, 2, 0, platform::c_white, 1);
        if (row() == sel_row::weapons) {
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
    sprite_index = row() == 4 ? spr::spr_sel_go : spr::spr_sel_lock;
    image_speed = 0;
    image_xscale = image_yscale = 2;
    depth = lock_depth;
    en = locked = 0;
}

void sel_lock::on_step() {
    const sel_main* m = controller(world());
    en = m && m->has_pick(row()) ? 1 : 0;
}

void sel_lock::act() {
    if (locked != 0) return;
    sel_main* m = controller(world());
    if (!m) return;
    locked = 1;
    m->lock(row());
}

void sel_lock::on_draw(platform::Canvas& canvas) {
    if (en != 1) return;
    canvas.draw_sprite(sprite_index, row() == 4 ? 0 : locked, x, y, 2, 2, 0, platform::c_white, 1);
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
    set_timer(0, sel_main::row_delay);
}

void obj_sel1::on_step() {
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
    set_timer(0, row_delay);
}

void sel_main::on_timer(int n) {
    if (n >= 0 && n < 4) build_row(n + 1);
}

void sel_main::on_back() { rooms::go_to(world(), rooms::weapon_shop); }

bool sel_main::has_pick(int row) const {
    switch (row) {
        case sel_row::weapons: return wsel_count > 0;
        case sel_row::armour: return asel_count > 0;
        case sel_row::modules: return msel_count > 0;
        default: return gsel_count > 0;
    }
}

bool sel_main::row_locked(int row) const {
    bool locked = false;
    world().each<sel_lock>([&](const sel_lock& l) {
        if (l.row() == row && l.locked != 0) locked = true;
    });
    return locked;
}

void sel_main::build_row(int row) {
    platform::World& w = world();
    shared::play_sound(w, snd::snd_sel_row);
    std::array<int, 6>& ids = row == sel_row::weapons ? ws : row == sel_row::armour ? as : row == sel_row::modules ? cs : gs;
    std::array<sel_tile*, 6> made{};
    const double ty = sel_layout::panel_y[static_cast<std::size_t>(row)] + sel_layout::tile_dy;
    for (int k = 1; k <= tiles; ++k) {
        const double tx = sel_layout::first_tile_x + sel_layout::tile_step * (k - 1);
        sel_tile* t = nullptr;
        switch (row) {
            case sel_row::weapons: t = &w.create<wep_sel>(tx, ty); break;
            case sel_row::armour: t = &w.create<arm_sel>(tx, ty); break;
            case sel_row::modules: t = &w.create<mod_sel>(tx, ty); break;
            default: t = &w.create<gre_sel>(tx, ty); break;
        }
        t->no = k;
        ids[static_cast<std::size_t>(k)] = t->id();
        made[static_cast<std::size_t>(k)] = t;
    }
    // The record readers hold class and rarity to their tables; the tints index by them.
    const auto save = shared::SaveFile::open(w);
    for (int k = 1; k <= tiles; ++k) {
        sel_tile& t = *made[static_cast<std::size_t>(k)];
        switch (row) {
            case sel_row::weapons: {
                if (save.fill(shared::weapon_section(k)) != 1) continue;
                const auto r = save.weapon(shared::weapon_section(k));
                t.it_class = std::clamp(r.cls, 1, 13);
                t.it_rare = r.rare;
                t.it_lvl = r.lvl;
                t.it_color = shared::rarity_colour(r.rare);
                break;
            }
            case sel_row::armour: {
                if (save.fill(shared::armor_section(k)) != 1) continue;
                const auto r = save.armor(shared::armor_section(k));
                t.it_class = std::clamp(r.cls, 1, 4);
                t.it_rare = r.rare;
                t.it_lvl = r.lvl;
                t.it_color = shared::rarity_colour(r.rare);
                break;
            }
            case sel_row::modules: {
                if (save.fill(shared::chip_section(k)) != 1) continue;
                const auto r = save.chip(shared::chip_section(k));
                t.it_class = std::clamp(r.cls, 0, 13);
                t.it_rare = r.rare;
                t.it_lvl = 0;
                t.it_color = shared::rarity_colour(r.rare);
                t.icon_color = module_icon_tint(r.rare);
                break;
            }
            default: {
                if (save.fill(shared::gre_section(k)) != 1) continue;
                const auto r = save.grenade(shared::gre_section(k));
                t.it_class = std::clamp(r.cls, 1, 6);
                t.it_lvl = r.lvl;
                t.it_color = grenade_tints[static_cast<std::size_t>(t.it_class)];
                break;
            }
        }
        t.fill = 1;
        t.en = 1;
        t.visible = true;
    }
}

void sel_main::toggle(sel_tile& tile) {
    platform::World& w = world();
    if (tile.row() == sel_row::weapons) {
        if (tile.sel == 0 && wsel_count < 3) {
            shared::play_sound(w, snd::snd_wep_sel);
            ++wsel_count;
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
    int& v = tile.row() == sel_row::armour ? asel_count : tile.row() == sel_row::modules ? msel_count : gsel_count;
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

void sel_main::lock(int row) {
    platform::World& w = world();
    using sel_layout::panel_x, sel_layout::panel_y;
    switch (row) {
        case 1:
            shared::play_sound(w, snd::snd_lock);
            set_timer(1, row_delay);
            w.create<obj_sel2>(panel_x, panel_y[2]);
            break;
        case 2:
            set_timer(2, row_delay);
            w.create<obj_sel3>(panel_x, panel_y[3]);
            shared::play_sound(w, snd::snd_lock);
            break;
        case 3:
            set_timer(3, row_delay);
            w.create<obj_sel4>(panel_x, panel_y[4]);
            shared::play_sound(w, snd::snd_lock);
            break;
        default: {
            // Nothing of an earlier hand-over may survive, its mission included.
            platform::IniFile::remove(w.data_file(shared::tmp_file));
            auto tmp = shared::open_tmp(w);
            for (int k = 1; k <= 3; ++k)
                tmp.write_real(shared::sec::it, shared::weapon_position_key(k), bos[static_cast<std::size_t>(k)]);
            tmp.write_real(shared::sec::it, shared::tmp_key::arm, asel_count);
            tmp.write_real(shared::sec::it, shared::tmp_key::mod, msel_count);
            tmp.write_real(shared::sec::it, shared::tmp_key::gre, gsel_count);
            tmp.close();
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
    r.instances.push_back(place<obj_sel1>(panel_x, panel_y[1]));
    r.instances.push_back(place<sel_lock1>(lock_x, panel_y[1] + lock_dy));
    r.instances.push_back(place<sel_lock2>(lock_x, panel_y[2] + lock_dy));
    r.instances.push_back(place<sel_lock3>(lock_x, panel_y[3] + lock_dy));
    r.instances.push_back(place<sel_lock4>(sel_layout::go_x, sel_layout::go_y));
    return r;
}

}  // namespace frontend
