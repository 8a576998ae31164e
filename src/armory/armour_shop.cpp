/*
 * Fits armour records into the general shop screen. The controller makes the slots and offers,
 * fills them from the save or from a fresh roll, and passes each record through hold, which brings
 * it within the tables and copies price, rarity and level to the fields the shop works with.
 * Drawing then reads those fields and the record. The info button opens a panel that refers to its
 * item by id and looks it up again at each draw.
 */
#include "armory/armour_shop.h"

#include <algorithm>
#include <array>

#include "assets/assets.h"
#include "platform/canvas.h"
#include "shared/class_pictures.h"
#include "shared/globals.h"
#include "shared/rarity.h"
#include "shared/rooms.h"
#include "shared/rounding.h"
#include "shared/save_keys.h"
#include "shared/text.h"
#include "shared/values.h"

namespace armory {

namespace {

using platform::TextStyle;

// Indexed by the level already reached: entry 0 describes the first upgrade, and entry 3 stands
// for an armour with none left.
constexpr std::array<std::string_view, 4> upg_txt = {"Increases HP by 20%", "Increases Shield by 20%",
                                                     "Increases Energy by 20%", "Fully Upgraded"};

constexpr std::array<std::string_view, 5> class_texts = {
    "",
    "-Combat Armor is the average armor. #All stats are balanced.",
    "-Tesla Armor has highest Shield capcacity. #Its HP is average and energy is lowest.",
    "-Metal Armor has the highest HP. #Shield and energy is below average.",
    "-Power Armor has highest energy. #Shield and HP is lower.",
};

std::size_t class_index(int c) { return static_cast<std::size_t>(std::clamp(c, 1, 4)); }
// An unknown special falls to the blank entry 0 instead of the nearest one, so a stored 9 shows no
// suffix and does not pass for special 7.
std::size_t special_index(int s) {
    return static_cast<std::size_t>(s >= 1 && s < static_cast<int>(armour_specials.size()) ? s : 0);
}

}  // namespace

std::string_view armour_upgrade_text(int level) { return upg_txt[static_cast<std::size_t>(std::clamp(level, 0, 3))]; }

std::string_view armour_class_text(int armour_class) { return class_texts[class_index(armour_class)]; }

// --- slots and offers ---

std::string armour_item::name() const {
    return std::string(shared::rarity_prefix(record.rare)) + std::string(armour_classes[class_index(record.cls)].name) +
           std::string(armour_specials[special_index(record.spc1)].suffix);
}

// Saved numbers are used as table indices later, so they are brought into range here. A stored
// class 7, special 9 and level 5 become class 4, no special with its text cleared, and level 3.
void armour_item::hold(const shared::ArmorRecord& r) {
    record = r;
    record.cls = static_cast<int>(class_index(r.cls));
    record.spc1 = static_cast<int>(special_index(r.spc1));
    if (record.spc1 == 0) record.desc1.clear();
    record.rare = std::clamp(r.rare, 1, 5);
    record.lvl = std::clamp(r.lvl, 0, 3);
    // Copied only after the corrections above, so the shop's own fields agree with the record's.
    it_price = record.sell;
    it_rare = record.rare;
    it_lvl = record.lvl;
    it_color = shared::rarity_colour(it_rare);
}

void armour_item::draw_item(platform::Canvas& canvas) {
    canvas.draw_sprite(shared::armour_class_picture(record.cls), 0, x, y - (type == 1 ? 6 : 0), 2, 2, 0, it_color, 1);
    draw_marks(canvas, type == 1);
}

void armour_item::draw_sheet(platform::Canvas& canvas) {
    using shared::number_text;
    const auto* shop = world().find<shop_main>();
    // Leaves before the blend mode changes, so an early return cannot leave later drawing
    // additive.
    if (!shop) return;
    canvas.set_blend(platform::BlendMode::additive);
    draw_sheet_head(canvas, name(), true);
    const TextStyle green = sheet_text(platform::c_green);
    const std::array<std::array<std::string, 2>, 3> rows = {{
        {"HP: " + number_text(record.hp), "Energy: " + number_text(record.energy)},
        {"Shield: " + number_text(record.shield), "Energy Reg.: " + number_text(record.energy_reg)},
        {"Shield Reg.: " + number_text(record.shield_reg), "En./Shl.: " + number_text(record.shen)},
    }};
    // Three rows of two columns, at heights 530, 570 and 610.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        canvas.draw_text(60, 530 + 40.0 * static_cast<double>(r), rows[r][0], green);
        canvas.draw_text(390, 530 + 40.0 * static_cast<double>(r), rows[r][1], green);
    }
    if (record.spc1 > 0) canvas.draw_text(60, 660, "Special: " + record.desc1, sheet_text(platform::c_orange));
    // Reads it_lvl and not record.lvl: an upgrade bought in the shop changes the former, while the
    // record stays as it was held.
    if (type == 1) canvas.draw_text(60, 820, "Upgrade: " + std::string(armour_upgrade_text(it_lvl)), green);
    draw_captions(canvas, shop->wc > 1 ? platform::c_green : platform::c_red);
    canvas.set_blend(platform::BlendMode::normal);
}

void armour_item::dump_fields(platform::FieldSink& out) const {
    shop_item::dump_fields(out);
    out.field("it_class", record.cls);
    out.field("it_hp", record.hp);
    out.field("it_energy", record.energy);
    out.field("it_energy_reg", record.energy_reg);
    out.field("it_shield", record.shield);
    out.field("it_shield_reg", record.shield_reg);
    out.field("it_shen", record.shen);
    out.field("it_spc1", record.spc1);
    out.field("it_spc1_mod", record.spc1_mod);
    out.field("it_desc1", record.desc1);
}

// --- the controller ---

void item_main2::on_create() { build_screen(); }


shop_item& item_main2::make_item(int no, int type, double x, double y) {
    return make<arm_slot, sh_arm>(no, type, x, y);
}

void item_main2::load(shop_item& item, const shared::SaveFile& save) {
    // The cast relies on make_item, which creates only arm_slot and sh_arm, both armour items.
    // Type 1 reads the owned section, other types the offer section.
    static_cast<armour_item&>(item).hold(save.armor(item.type == 1 ? owned_section(item.no) : offer_section(item.no)));
}

void item_main2::write_purchase(shared::SaveFile& save, int slot, const shop_item& offer) {
    write_purchase_with_text(save, slot, offer, static_cast<const armour_item&>(offer).record);
}

void item_main2::roll_offer(shop_item& offer, Roll roll, shared::SaveFile& save) {
    auto& o = static_cast<armour_item&>(offer);
    // Held first and written second, so the save receives the corrected record that is on show.
    o.hold(roll_armour(shared::to_int(shared::globals().pl_level), roll, world().random()));
    save.write(offer_section(offer.no), o.record);
}

// --- info ---

void obj_qm2::show_panel(shop_item& item) {
    auto& p = world().create<obj_hud2>(0, 400);
    // Keeps the id and no pointer, so the panel does not depend on the item's address staying
    // valid.
    p.tx = item.id();
}

void obj_hud2::on_draw(platform::Canvas& canvas) {
    const auto* a = described<armour_item>();
    // With no item to describe, the panel draws nothing.
    if (!a) return;
    draw_head(canvas, a->name(), a->it_color);
    // Passes the first three texts only, one per upgrade; the "Fully Upgraded" entry is no upgrade
    // and stays out of the list.
    draw_upgrade_lines(canvas, *a, std::span<const std::string_view, 3>(upg_txt.data(), 3));
    canvas.draw_text(40, y + 210, std::string(armour_class_text(a->record.cls)), sheet_text(platform::c_yellow));
    canvas.draw_sprite_stretched(shared::armour_class_picture(a->record.cls), 0, 580, y + 70, 100, 100, a->it_color, 1);
}

platform::RoomDef room2_def() { return shop_room<item_main2, buy_but2, sell_but2, obj_qm2, shop_refresh2>(rooms::armour_shop); }

}  // namespace armory
