/*
 * Runs the grenade shop on top of the shared shop classes. Entering the room builds the slots,
 * loads owned grenades from the save and rolls three offers into the same item type, so both kinds
 * share the drawing code. A purchase copies the offer's record into an owned section with its
 * price cut to a sell value. The info panel refers to its item by id, and the room definition at
 * the end fixes the creation order.
 */
#include "armory/grenade_shop.h"

#include <algorithm>
#include <array>

#include "armory/supply.h"
#include "assets/assets.h"
#include "platform/canvas.h"
#include "shared/globals.h"
#include "shared/rooms.h"
#include "shared/save_keys.h"
#include "shared/text.h"
#include "shared/values.h"

namespace armory {

namespace {

using platform::TextStyle;

constexpr std::array<std::string_view, 7> class_texts = {
    "",
    "-Standart Grenade deals high damage and its #knockback is good.",
    "-Stun Grenade deals low damage and has low #radius. But it stuns enemies breifly.",
    "-Impulse Grenade deals medium damage and #has low radius. Its knockback is greatly #increased.",
    "-Black Hole pulls enemies to the center of #explosion. Its damage is low but radius #is bigger.",
    "-Freeze Bomb slows enemies briefly. Deals #medium damage and radius is bigger.",
    "-Nuke deals higest damage and radius is #biggest. But it does not knockback enemies.",
};

constexpr std::string_view upgrade_line = "Increases damage by 10%";
constexpr std::string_view panel_upgrade_line = "Increases Damage by 10%";

// Both the text and the colour lookups go through this clamp, so a class of 0 from an empty record
// reads as 1 and one above 6 as 6, never outside the tables or on their blank entry.
std::size_t class_index(int c) { return static_cast<std::size_t>(std::clamp(c, 1, 6)); }
platform::Colour class_colour(int c) { return static_cast<platform::Colour>(grenade_classes[class_index(c)].colour); }

}  // namespace

std::string_view grenade_class_text(int grenade_class) { return class_texts[class_index(grenade_class)]; }

// --- slots and offers ---

std::string_view grenade_item::name() const { return shared::grenade_class::names[class_index(record.cls)]; }

// Every record enters an item here, where class and level are forced into range before the it_
// fields are copied from them. Setting record alone would leave price, level and colour stale.
// it_price takes the record's sell, which is the full price on an offer but the sell value on an
// owned grenade.
void grenade_item::hold(const shared::GrenadeRecord& r) {
    record = r;
    record.cls = static_cast<int>(class_index(r.cls));
    record.lvl = std::clamp(r.lvl, 0, 3);
    it_price = record.sell;
    it_lvl = record.lvl;
    it_color = class_colour(record.cls);
}

void grenade_item::draw_item(platform::Canvas& canvas) {
    canvas.draw_sprite(spr::spr_gre_icon, 0, x, y - (type == 1 ? 6 : 0), 2, 2, 0, it_color, 1);
    draw_marks(canvas, type == 1);
}

void grenade_item::draw_sheet(platform::Canvas& canvas) {
    // This return stands before the blend mode changes, so no path leaves additive blending on for
    // whatever is drawn next.
    const auto* shop = world().find<shop_main>();
    if (!shop) return;
    canvas.set_blend(platform::BlendMode::additive);
    // An owned grenade's sell value is yellow only while the dollars reach it.
    draw_sheet_head(canvas, std::string(name()), true);
    canvas.draw_text(60, 530, "Dmg: " + shared::number_text(record.dmg), sheet_text(platform::c_green));
    canvas.draw_text(390, 530, "Radius: " + shared::number_text(record.radius), sheet_text(platform::c_green));
    canvas.draw_text(60, 580, record.desc1, sheet_text(platform::c_orange));
    if (type == 1)
        canvas.draw_text(60, 820, "Upgrade: " + std::string(it_lvl >= 3 ? "Fully upgraded" : upgrade_line),
                         sheet_text(platform::c_green));
    // wc is the count of owned grenades, so with a single one left the captions are red.
    draw_captions(canvas, shop->wc > 1 ? platform::c_green : platform::c_red);
    canvas.set_blend(platform::BlendMode::normal);
}

void grenade_item::dump_fields(platform::FieldSink& out) const {
    shop_item::dump_fields(out);
    out.field("it_class", record.cls);
    out.field("it_dmg", record.dmg);
    out.field("it_radius", record.radius);
    out.field("it_class_mod", record.class_mod);
    out.field("it_desc1", record.desc1);
}

// --- the controller ---

void item_main4::on_create() {
    depth = -5;
    // Comes before the rolls below, which draw from this world's generator.
    shared::reseed(world());
    sel = 0;
    // Has to precede the loop, which looks up the offer items; a missing one is skipped.
    build();
    // In place of a first stock: three new offers on every entry, never written.
    const int level = shared::to_int(shared::globals().pl_level);
    for (int n = 1; n <= 3; ++n)
        if (shop_item* o = offer(n)) {
            static_cast<grenade_item&>(*o).hold(roll_grenade_offer(level, world().random()));
            o->set_filled(true);
        }
}


// Both types created here derive from grenade_item, and the static casts in load, write_purchase
// and on_create rely on that.
shop_item& item_main4::make_item(int no, int type, double x, double y) {
    grenade_item& i = type == 1 ? static_cast<grenade_item&>(world().create<gre_slot>(x, y))
                                : static_cast<grenade_item&>(world().create<sh_gre>(x, y));
    i.no = no;
    i.type = type;
    return i;
}

void item_main4::load(shop_item& item, const shared::SaveFile& save) {
    // Offers are left alone here, since on_create fills them after the build.
    if (item.type == 1) static_cast<grenade_item&>(item).hold(save.grenade(owned_section(item.no)));
}

// Works on a copy, so the displayed offer keeps its price. An offer at 2362 is stored with sell
// 2362 / 8 = 295.25, rounded to 295, and that is what hold later reads back as the owned grenade's
// it_price.
void item_main4::write_purchase(shared::SaveFile& save, int slot, const shop_item& offer) {
    const auto& o = static_cast<const grenade_item&>(offer);
    shared::GrenadeRecord r = o.record;
    r.fill = 1;
    r.sell = sell_value(o.it_price);
    r.lvl = 0;
    const std::string section = owned_section(slot);
    save.write(section, r, false);
    // wc must still hold the count from before this purchase, or the saved count would be one too
    // high.
    save.set(count_key(), wc + 1);
    save.write_text(section, r);
}

// Grenade offers are rolled by the controller on every entry and never written.
void item_main4::roll_offer(shop_item&, Roll, shared::SaveFile&) {}

double item_main4::sell_value(double price) const { return grenade_sell_value(shared::to_int(price)); }

// --- info ---

void obj_qm4::show_panel(shop_item& item) {
    auto& p = world().create<obj_hud4>(0, 400);
    // Keeps the id rather than a pointer, because the item may be gone by the time the panel
    // draws.
    p.tx = item.id();
}

void obj_hud4::on_create() {
    sprite_index = spr::spr_hud4;
    image_speed = 0;
    image_xscale = image_yscale = 2;
    depth = -20;
}

void obj_hud4::on_draw(platform::Canvas& canvas) {
    // Looked up afresh on every draw; once the id no longer yields a grenade, the panel removes
    // itself.
    const auto* g = world().get<grenade_item>(tx);
    if (!g) {
        destroy();
        return;
    }
    draw_self(canvas);
    canvas.draw_text(360, y + 22, g->name(), TextStyle{fnt::font1, g->it_color, 1, platform::HAlign::center, platform::VAlign::top});
    // One entry for each of the three upgrade levels that hold allows, all with the same text
    // because every step adds the same share.
    static constexpr std::array<std::string_view, 3> upgrades = {panel_upgrade_line, panel_upgrade_line,
                                                                 panel_upgrade_line};
    draw_upgrade_lines(canvas, *g, upgrades);
    canvas.draw_text(40, y + 210, std::string(grenade_class_text(g->record.cls)), sheet_text(platform::c_yellow));
    canvas.draw_sprite_stretched(spr::spr_gre_icon, 0, 580, y + 70, 100, 100, g->it_color, 1);
}

// --- the room ---

platform::RoomDef room4_def() {
    using platform::place;
    platform::RoomDef r;
    r.name = rooms::grenade_shop;
    r.background = "bg1";
    r.instances.push_back(place<bg_shop>(0, 0));
    // The marker, the buy and the info button stand before the controller, which sets them;
    // the sell button after it, reading its count.
    r.instances.push_back(place<ic_glow>(-1000, -1000));
    r.instances.push_back(place<buy_but4>(layout::buy_x, layout::buy_y));
    r.instances.push_back(place<obj_qm4>(layout::qm_x, layout::qm_y));
    r.instances.push_back(place<item_main4>(0, 0));
    r.instances.push_back(place<sell_but4>(layout::sell_x, layout::sell_y));
    place_grenade_panel(r);
    return r;
}

}  // namespace armory
