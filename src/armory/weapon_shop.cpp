/*
 * Supplies the weapon side of the shared shop machinery: item_main1 prepares the screen, creates
 * the items, fills them from the save or from a fresh roll and writes purchases back. A
 * weapon_item gets its record through hold, which also copies price, rarity and level into the
 * general item fields. Type 1 marks an owned slot and other types are treated as offers; that
 * choice decides the object created, the save section read and how the item is drawn. The info
 * panel is handed just an item id and looks its weapon up when it draws.
 */
#include "armory/weapon_shop.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "armory/achievements.h"
#include "armory/supply.h"
#include "assets/assets.h"
#include "platform/canvas.h"
#include "shared/class_pictures.h"
#include "shared/globals.h"
#include "shared/rarity.h"
#include "shared/rooms.h"
#include "shared/save_keys.h"
#include "shared/text.h"
#include "shared/values.h"
#include "shared/weapon_classes.h"

namespace armory {

namespace {

using platform::TextStyle;

// Indexed by the number of the first special, so the order is fixed: entry 4 is the fire suffix
// and must agree with the constant fire below.
constexpr std::array<std::string_view, 9> bs_postfix = {"",         " of Burst",       " of Force",   " of Stun",
                                                        " of Fire", " of Explosion",   " of Penetration",
                                                        " of Cripple", " of Mayhem"};

constexpr std::string_view fire_line = "#20% weapon damage for 3 seconds";
constexpr int fire = 4;

// The stat lines shared by both sheets, from the top of the rows.
void draw_stats(platform::Canvas& canvas, const weapon_item& w, double top) {
    using shared::number_text;
    const TextStyle green = sheet_text(platform::c_green);
    // Accuracy is stored as its shortfall from 100: an acc of 12 shows as 88%.
    const std::array<std::array<std::string, 2>, 3> rows = {{
        {"Damage: " + number_text(w.record.dmg), "RPM: " + number_text(w.record.rpm)},
        {"Accuracy: " + number_text(100 - w.record.acc) + "%", "Recoil: " + number_text(w.record.rec)},
        {"Reload: " + number_text(w.record.reload), "Magazine: " + number_text(w.record.mag)},
    }};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        canvas.draw_text(60, top + 40.0 * static_cast<double>(r), rows[r][0], green);
        canvas.draw_text(390, top + 40.0 * static_cast<double>(r), rows[r][1], green);
    }
    double y = top + 130;
    if (w.record.spc1 > 0) {
        canvas.draw_text(60, y, "Special: " + w.record.desc1, sheet_text(platform::c_orange));
        // A '#' in the first text moves the second special 60 down instead of 36. With top at 530
        // the first special sits at 660 and the second at 720 or 696.
        y += w.record.desc1.find('#') != std::string::npos ? 60 : 36;
    }
    if (w.record.spc2 > 0) canvas.draw_text(60, y, "Special: " + w.record.desc2, sheet_text(platform::c_cyan));
}

}  // namespace

std::string_view weapon_upgrade_text(int weapon_class, int level) {
    // Levels of 3 and up must leave before the lookup, which has texts for 0 to 2; a negative
    // level reads as 0.
    if (level >= 3) return "Fully Upgraded";
    return shared::weapon_class_row(weapon_class).upgrades[static_cast<std::size_t>(std::max(level, 0))];
}

// --- slots and offers ---

std::string weapon_item::name() const {
    // The special is clamped to the suffix table here, while the class relies on hold having
    // clamped it.
    return std::string(shared::rarity_prefix(it_rare)) + std::string(shared::weapon_class_row(record.cls).name) +
           std::string(bs_postfix[static_cast<std::size_t>(std::clamp(record.spc1, 0, 8))]);
}

void weapon_item::hold(const shared::WeaponRecord& r) {
    record = r;
    // Clamped after the whole-record copy, which would otherwise put the raw class back. A class
    // of 0 becomes 1 and 20 becomes 13.
    record.cls = std::clamp(r.cls, 1, 13);
    it_price = record.sell;
    it_rare = record.rare;
    it_lvl = record.lvl;
    it_color = shared::rarity_colour(it_rare);
}

void weapon_item::draw_item(platform::Canvas& canvas) {
    // The pictures hold the gun by its grip, 8 pixels left of their middle.
    canvas.draw_sprite(shared::weapon_class_picture(record.cls), 0, x - 16, y - (type == 1 ? 6 : 0), 2, 2, 0, it_color, 1);
    draw_marks(canvas, type == 1);
}

void weapon_item::draw_sheet(platform::Canvas& canvas) {
    const auto* shop = world().find<shop_main>();
    if (!shop) return;
    canvas.set_blend(platform::BlendMode::additive);
    draw_sheet_head(canvas, name(), false);
    draw_stats(canvas, *this, 530);
    // Reads it_lvl and not record.lvl, because an upgrade changes the item's level and leaves the
    // record as it was held.
    if (type == 1)
        canvas.draw_text(60, 820, "Upgrade: " + std::string(weapon_upgrade_text(record.cls, it_lvl)),
                         sheet_text(platform::c_green));
    draw_captions(canvas, shop->wc > 1 ? platform::c_green : platform::c_red);
    // The blend mode stays set on the canvas, so it is put back for whatever draws next.
    canvas.set_blend(platform::BlendMode::normal);
}

void weapon_item::dump_fields(platform::FieldSink& out) const {
    shop_item::dump_fields(out);
    out.field("it_class", record.cls);
    out.field("it_dmg", record.dmg);
    out.field("it_rpm", record.rpm);
    out.field("it_acc", record.acc);
    out.field("it_rec", record.rec);
    out.field("it_reload", record.reload);
    out.field("it_mag", record.mag);
    out.field("it_spc1", record.spc1);
    out.field("it_spc2", record.spc2);
    out.field("it_spc1_mod", record.spc1_mod);
    out.field("it_spc2_mod", record.spc2_mod);
    out.field("it_desc1", record.desc1);
    out.field("it_desc2", record.desc2);
}

// --- the controller ---

void item_main1::on_create() {
    platform::World& w = world();
    depth = -5;
    shared::reseed(w);
    counter = 0;
    sel = 0;
    pay_achievements(w);
    xp_next[0] = 0;
    // Entry 0 is filler so that the index equals the level; the loop includes max_level, hence the
    // array's one extra element.
    for (int i = 1; i <= shared::max_level; ++i) xp_next[static_cast<std::size_t>(i)] = shared::xp_next(i);
    shared::load_shop_globals(w);
    build();
    first_stock();
}


shop_item& item_main1::make_item(int no, int type, double x, double y) {
    // The casts give both branches one type. The number and type are set once create has returned,
    // so nothing that runs inside it can rely on them.
    weapon_item& i = type == 1 ? static_cast<weapon_item&>(world().create<wep_slot1>(x, y))
                               : static_cast<weapon_item&>(world().create<sh_w1>(x, y));
    i.no = no;
    i.type = type;
    return i;
}

void item_main1::load(shop_item& item, const shared::SaveFile& save) {
    auto& w = static_cast<weapon_item&>(item);
    w.hold(save.weapon(item.type == 1 ? owned_section(item.no) : offer_section(item.no)));
}

void item_main1::write_purchase(shared::SaveFile& save, int slot, const shop_item& offer) {
    // Works on a copy, so the offer's own record keeps its full price: a weapon bought for 1000 is
    // stored with a sell of 125. The offer's section is then marked unfilled.
    shared::WeaponRecord r = static_cast<const weapon_item&>(offer).record;
    r.fill = 1;
    r.sell = sell_value(offer.it_price);
    save.write(owned_section(slot), r, false);
    save.set_fill(offer_section(offer.no), 0);
    save.set_level(owned_section(slot), 0);
    save.set(count_key(), wc + 1);
}

void item_main1::roll_offer(shop_item& offer, Roll roll, shared::SaveFile& save) {
    auto& o = static_cast<weapon_item&>(offer);
    // Held before it is written, so the saved record carries the same clamped class that the
    // screen shows.
    o.hold(roll_weapon(shared::to_int(shared::globals().pl_level), roll, world().random()));
    save.write(offer_section(offer.no), o.record);
}

// One eighth of the price paid, rounded down.
double item_main1::sell_value(double price) const { return std::floor(price / 8); }

// A bought weapon of fire shows its burning bonus until the screen is next built.
void item_main1::after_purchase(shop_item& item) {
    // Only the record in memory changes and nothing is saved here. The added line begins with '#',
    // which also makes draw_stats leave more room under the first special.
    auto& w = static_cast<weapon_item&>(item);
    if (w.record.spc1 == fire) w.record.desc1 += fire_line;
    if (w.record.spc2 == fire) w.record.desc2 += fire_line;
}

void item_main1::write_starter() { shared::write_starter_kit(world()); }

void item_main1::dump_fields(platform::FieldSink& out) const {
    shop_main::dump_fields(out);
    out.field("xp_next", xp_next);
}

// --- info ---

void obj_qm::show_panel(shop_item& item) {
    auto& p = world().create<obj_hud1>(0, 400);
    p.tx = item.id();
}

void obj_hud1::on_draw(platform::Canvas& canvas) {
    const auto* w = described<weapon_item>();
    if (!w) return;
    draw_head(canvas, w->name(), w->it_color);
    const shared::WeaponClassRow& row = shared::weapon_class_row(w->record.cls);
    draw_upgrade_lines(canvas, *w, row.upgrades);
    canvas.draw_text(40, y + 210, std::string(row.description),
                     sheet_text(platform::c_yellow));
    canvas.draw_sprite_stretched(shared::weapon_class_picture(w->record.cls), 0, 580, y + 70, 100, 100, w->it_color, 1);
}

// --- the room ---

platform::RoomDef room1_def() {
    platform::RoomDef r = shop_room<item_main1, buy_but, sell_but, obj_qm, shop_refresh1>(rooms::weapon_shop);
    place_ammo_panel(r);
    return r;
}

}  // namespace armory
