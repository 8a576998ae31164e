/*
 * Puts module records on the shop's slots and offers and carries them between the save, the
 * generator and the screen. A record arrives through `load` or `roll_offer`, and both pass it to
 * `hold`, which corrects it and fills the fields the shop machinery reads. The draw methods and
 * the info panel then work from that held record. The casts to `module_item` rely on `make_item`
 * creating no other kind of item for this controller.
 */
#include "armory/module_shop.h"

#include <algorithm>

#include "armory/weapon_shop.h"
#include "assets/assets.h"
#include "platform/canvas.h"
#include "shared/class_pictures.h"
#include "shared/globals.h"
#include "shared/rarity.h"
#include "shared/rooms.h"
#include "shared/rounding.h"
#include "shared/save_keys.h"
#include "shared/values.h"

namespace armory {

namespace {

using platform::TextStyle;

// The specials' lines on the sheet, by position.
constexpr std::array<platform::Colour, module_positions> special_colours = {platform::c_yellow, platform::c_red,
                                                                            platform::c_orange, 8388736};
std::size_t position(int n) { return static_cast<std::size_t>(n); }

// The weapon picture of the bonus class over the chip, at 1.2 times the chip's scale.
void draw_module(platform::Canvas& canvas, int cls, double x, double y, double scale, platform::Colour colour) {
    // The chip goes first so that the weapon lies on top of it.
    canvas.draw_sprite(spr::spr_module, 0, x, y, scale, scale, 0, colour, 1);
    // The weapon pictures hold the gun by its grip, 8 pixels left of their middle.
    const double icon = scale * 0.6;
    // At scale 2 the weapon is drawn at 1.2 and moved 9.6 pixels left.
    canvas.draw_sprite(shared::weapon_class_picture(cls), 0, x - 8 * icon, y, icon, icon, 0, colour, 1);
}

}  // namespace

// --- slots and offers ---

std::string module_item::module_title() const { return module_name(record.cls, type == 1); }
std::string module_item::name() const { return std::string(shared::rarity_prefix(it_rare)) + module_title(); }

// Corrects the record before anything is derived from it, because names, pictures and colours are
// looked up by its class and rarity.
void module_item::hold(const shared::ChipRecord& r, bool offer_from_save) {
    record = r;
    // An unknown class becomes a pistol, the same fallback `module_name` uses.
    if (!shared::weapon_class::valid(record.cls)) record.cls = shared::weapon_class::pistol;
    for (std::size_t i = 0; i < module_positions; ++i) {
        if (record.spc[i] < 1 || record.spc[i] > shared::module_special::count) record.spc[i] = 0;
        if (record.spc[i] == 0) record.desc[i].clear();
    }
    record.rare = std::clamp(r.rare, 1, 5);
    // For an offer this is what a buyer pays; for an owned module it is what a sale pays out.
    it_price = record.sell;
    it_rare = record.rare;
    // Level 0 for good, as the controller reports modules as not upgradable.
    it_lvl = 0;
    it_color = offer_from_save && it_rare == 1 ? platform::c_white : shared::rarity_colour(it_rare);
}

void module_item::draw_item(platform::Canvas& canvas) {
    // An owned module's picture sits 6 pixels higher than an offer's.
    draw_module(canvas, record.cls, x, y - (type == 1 ? 6 : 0), 2, it_color);
    if (type == 2) draw_marks(canvas, false);
}

void module_item::draw_sheet(platform::Canvas& canvas) {
    canvas.set_blend(platform::BlendMode::additive);
    // With `true` the price of an owned module also turns red while the player holds fewer dollars
    // than it.
    draw_sheet_head(canvas, name(), true);
    canvas.draw_text(60, 530, record.class_txt, sheet_text(platform::c_green));
    double y = 570;
    for (std::size_t i = 0; i < module_positions; ++i) {
        // The line height advances for held specials only, while the colour follows the position.
        // Specials at positions 1 and 3 appear at 570 and 610, the second one in the third colour.
        if (record.spc[i] == 0) continue;
        canvas.draw_text(60, y, record.desc[i], sheet_text(special_colours[i]));
        y += 40;
    }
    // Whatever the count: the sell button itself refuses the last module.
    draw_captions(canvas, platform::c_green);
    // Blending stays set on the canvas, so without this later drawing would be additive too.
    canvas.set_blend(platform::BlendMode::normal);
}

void module_item::dump_fields(platform::FieldSink& out) const {
    shop_item::dump_fields(out);
    out.field("it_class", record.cls);
    out.field("it_class_mod", record.class_mod);
    out.field("it_class_txt", record.class_txt);
    out.field("it_spc", record.spc);
    out.field("it_spc_mod", record.spc_mod);
    for (int n = 1; n <= module_positions; ++n)
        out.field("it_desc" + std::to_string(n), record.desc[position(n - 1)]);
}

// --- the controller ---

void item_main3::on_create() { build_screen(); }


shop_item& item_main3::make_item(int no, int type, double x, double y) {
    return make<chip_slot, sh_chip>(no, type, x, y);
}

void item_main3::load(shop_item& item, const shared::SaveFile& save) {
    // The type picks both the section to read and the colour rule in `hold`.
    const bool offer = item.type == 2;
    static_cast<module_item&>(item).hold(save.chip(offer ? offer_section(item.no) : owned_section(item.no)), offer);
}

void item_main3::write_purchase(shared::SaveFile& save, int slot, const shop_item& offer) {
    write_purchase_with_text(save, slot, offer, static_cast<const module_item&>(offer).record);
}

// The roll is the same for the first stock and a restock.
void item_main3::roll_offer(shop_item& offer, Roll, shared::SaveFile& save) {
    auto& o = static_cast<module_item&>(offer);
    // Rolls at the player's current level, which `roll_module` clamps.
    o.hold(roll_module(shared::to_int(shared::globals().pl_level), world().random()), false);
    // Writes the record as `hold` left it, so the save and the screen agree. The caller owns the
    // open save and decides about the commit.
    save.write(offer_section(offer.no), o.record);
}

// --- info ---

void obj_qm3::show_panel(shop_item& item) {
    auto& p = world().create<obj_hud3>(0, 400);
    // The panel keeps the item's id, not a pointer.
    p.tx = item.id();
}

void obj_hud3::on_draw(platform::Canvas& canvas) {
    const auto* m = described<module_item>();
    // Without a module to describe the panel draws nothing, not even its background.
    if (!m) return;
    draw_head(canvas, m->module_title(), m->it_color);
    canvas.draw_text(40, y + 76, "Modules has no upgrades.", sheet_text(platform::c_yellow));
    canvas.draw_text(40, y + 210,
                     "-Modules increases damage of 1 weapon #type and gives bonus to other stats.",
                     sheet_text(platform::c_yellow));
    // 100 x 100 on the screen: the chip is 48 pixels wide.
    draw_module(canvas, m->record.cls, 630, y + 120, 100.0 / 48, m->it_color);
}

platform::RoomDef room3_def() { return shop_room<item_main3, buy_but3, sell_but3, obj_qm3, shop_refresh3>(rooms::module_shop); }

}  // namespace armory
