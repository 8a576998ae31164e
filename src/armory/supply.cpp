/*
 * Slides supply panels in and out and sells from them: ammunition, grenades and their capacity for
 * dollars, stimpacks for crystals. A handle runs along a path and pulls its panel with it, and the
 * panel's buttons place themselves from the panel's position whenever they draw. A press that can
 * pay writes the new stock and the remaining currency to the save together, then updates the
 * globals and what the panel shows. The screen's own buttons are blocked from the first slide out
 * until the handle is back. Handles, panels and buttons find each other by type, so a screen
 * should hold one of each panel.
 */
#include "armory/supply.h"

#include <cmath>

#include "armory/character.h"
#include "armory/shop.h"
#include "armory/weapon_shop.h"
#include "assets/assets.h"
#include "platform/canvas.h"
#include "shared/class_pictures.h"
#include "shared/globals.h"
#include "shared/rounding.h"
#include "shared/save_schema.h"
#include "shared/sound.h"
#include "shared/text.h"
#include "shared/values.h"
#include "shared/weapon_classes.h"

namespace armory {

namespace {

// The handle lies over the panel's plate, which reaches under it.
constexpr double panel_depth = -30, button_depth = -31, handle_depth = -32;
constexpr int slide_timer = 0;

// Plays the panel sound from 0.2 seconds in, past its silent start.
void play_popup(platform::World& w) {
    const platform::SoundHandle h = shared::play_sound(w, snd::snd_popup);
    w.audio().set_position(h, 0.2);
}

platform::TextStyle label_style(double scale) {
    return platform::TextStyle{fnt::font0, platform::c_black, 1, platform::HAlign::center, platform::VAlign::middle,
                               scale, scale};
}

// The kind of weapon each ammunition row serves, for its picture.
constexpr std::array<int, shared::ammo_type::kinds> row_class = {shared::weapon_class::pistol,   shared::weapon_class::magnum,
                                          shared::weapon_class::smg,      shared::weapon_class::shotgun,
                                          shared::weapon_class::autogun,  shared::weapon_class::chain_gun,
                                          shared::weapon_class::sniper_rifle, shared::weapon_class::launcher};
// Runs at compile time. The index into row_class is also the ammunition kind used for keys and
// capacities, so reordering either table without the other stops the build instead of showing the
// wrong gun beside a count.
constexpr bool rows_fire_their_kind() {
    for (int kind = 0; kind < shared::ammo_type::kinds; ++kind)
        if (shared::weapon_class_row(row_class[static_cast<std::size_t>(kind)]).ammo != kind) return false;
    return true;
}
static_assert(rows_fire_their_kind(), "each ammunition row shows a class that fires its kind");

// Dollars the panel spent may leave the shop's buy button promising what it can no longer pay.
void funds_spent(platform::World& w) {
    // A screen without a shop_main is left alone. funds_changed is given no amount, so callers
    // lower the dollars or crystals in the globals before calling this.
    if (auto* c = w.find<shop_main>()) c->funds_changed();
}

// Sets cl_chc to 0 to block and 1 to release, whatever it was before; nothing is remembered from
// the time before the panel opened.
void block_shop_buttons(platform::World& w, bool blocked) {
    const int chc = blocked ? 0 : 1;
    w.each<buy_button>([&](buy_button& b) { b.cl_chc = chc; });
    w.each<sell_button>([&](sell_button& b) { b.cl_chc = chc; });
    w.each<info_button>([&](info_button& b) { b.cl_chc = chc; });
}

// A purchase's two writes, the stock first, then the currency paid; false (with the notice)
// when the file refused them, and the screen then stays as it was.
bool write_purchase(platform::World& w, const shared::SaveKey& stock, double count, const shared::SaveKey& paid,
                    double left) {
    // Both values go through one opened save and one commit, so stock and payment are meant to
    // reach the file together. Callers pass final totals, not differences, and touch the globals
    // only when this returns true.
    auto save = shared::SaveFile::open(w);
    save.set(stock, count);
    save.set(paid, left);
    return save.commit(w, shared::Failure::undo);
}

// The character screen's buy and info buttons; its skill tiles stay live.
void block_character_buttons(platform::World& w, bool blocked) {
    const int chc = blocked ? 0 : 1;
    w.each<buy_but5>([&](buy_but5& b) { b.cl_chc = chc; });
    w.each<obj_qm5>([&](obj_qm5& b) { b.cl_chc = chc; });
}

// A panel at rest behind its handle lies off the screen, but its plate would reach back onto it.
bool resting_in(const platform::Instance& panel) {
    // The slide out lowers x, so any x below the resting place means the panel is at least partly
    // out. The place functions at the end of the file use the same sum, which makes this true from
    // the first frame.
    return panel.x >= supply_layout::handle_x + pop_handle::panel_offset;
}

constexpr double icon_scale = 1.5;

// The capacity step of a row, from the mission's own table.
double capacity_step(int t) { return shared::ammo_type::capacity(t, 1) - shared::ammo_type::capacity(t, 0); }

}  // namespace

// Dollars for the upgrade from `level` to the next: 500 at level 0, 900 at level 1, 1620 at level
// 2, and 5248.8 rounded to 5249 at level 4. Ammunition and grenades share this rule.
double capacity_price(int level) { return shared::round_half_even(500 * std::pow(1.8, level)); }

// --- the handle ---

void pop_handle::on_create() {
    sprite_index = spr::spr_pop_handle;
    image_speed = 0;
    depth = handle_depth;
    // The handle's state: 1 in and ready to slide out, 0 moving, 2 out and ready to slide back.
    en = 1;
}

// A press during a slide finds en at 0 and does nothing. This matters because the path is started
// from wherever the handle stands: reversing halfway would leave it away from its resting place.
void pop_handle::on_press() {
    platform::World& w = world();
    if (en == 1) {
        path_orientation = 0;
        path_start(pth::path1, slide_speed, platform::PathEnd::stop, false);
        en = 0;
        // Blocks at the start of the slide, so the buttons underneath cannot be pressed while the
        // panel moves over them. They are released only when the slide back has ended.
        set_blocked(true);
        play_popup(w);
        // The timer, not the path's end, decides when the handle can be pressed again, so
        // slide_frames has to cover the length of the path at slide_speed.
        set_timer(slide_timer, slide_frames);
        going_out_ = true;
    } else if (en == 2) {
        play_popup(w);
        // The same path serves both directions; turned by 180 degrees it leads back to the
        // starting point.
        path_orientation = 180;
        path_start(pth::path1, slide_speed, platform::PathEnd::stop, false);
        en = 0;
        set_timer(slide_timer, slide_frames);
        going_out_ = false;
    }
}

void pop_handle::on_timer(int n) {
    if (n != slide_timer) return;
    // en is 0 during both slides, so going_out_ is what tells which one has just ended.
    if (going_out_) {
        en = 2;
    } else {
        en = 1;
        set_blocked(false);
    }
}

void pop_handle::on_end_step() {
    // Only x is carried over; the panel keeps the y it was placed at. Running in the end step lets
    // the panel take the position the handle reached in this step, so the two do not drift apart.
    if (platform::Instance* p = panel()) p->x = x + panel_offset;
}

void pop_handle::dump_fields(platform::FieldSink& out) const {
    out.field("en", en);
}

// --- the row buttons ---

void supply_button::on_create() {
    // The disabled picture is the idle one, so a button that cannot be used tells it through its
    // label, not its face.
    set_up({.obeys_panel = false, .sticky = true},
           {.idle = spr::spr_supply_but, .pressed = spr::spr_supply_pressed, .disabled = spr::spr_supply_but},
           button_depth, 1);
}

void supply_button::on_draw(platform::Canvas& canvas) {
    // The button has no path of its own: dx and dy are its fixed offsets from the panel. Without a
    // panel it stays where it last stood.
    if (const platform::Instance* p = panel()) {
        x = p->x + dx;
        y = p->y + dy;
    }
    control::on_draw(canvas);
    const auto [top, bottom] = labels();
    const platform::TextStyle style = label_style(label_scale);
    // A single line ("FULL", "MAX") stands in the middle, as the two lines fill the face.
    const double top_y = bottom.empty() ? y : y - 11;
    if (!top.empty()) canvas.draw_text(x, top_y, top, style);
    if (!bottom.empty()) canvas.draw_text(x, y + 11, bottom, style);
}

void supply_button::dump_fields(platform::FieldSink& out) const {
    control::dump_fields(out);
    out.field("no", no);
    out.field("cost", cost);
    out.field("pressed", glow);
}

// --- the ammunition panel ---

void pop_ammo::on_create() {
    platform::World& w = world();
    sprite_index = spr::spr_ammo_panel;
    image_speed = 0;
    depth = panel_depth;
    const auto save = shared::SaveFile::open(w);
    for (int t = 0; t < shared::ammo_type::kinds; ++t) {
        const auto i = static_cast<std::size_t>(t);
        // The buttons are created at the panel's corner and move to their rows when first drawn.
        auto& up = w.create<ammo_upg>(x, y);
        up.no = t;
        up.upg_am = capacity_step(t);
        up.lvl = save.get_int(shared::ammo_level_key(t));
        ammo[i] = save.get(shared::ammo_carried_key(t, am_non[i]));
        up.cost = capacity_price(up.lvl);
        // The maximum is kept twice, on the button and on the panel. The buy button and the count
        // read the panel's copy, so an upgrade has to change both.
        up.am_max = ammo_max[i] = shared::ammo_type::capacity(t, up.lvl);
        up.dx = 435;
        up.dy = first_row + row_gap * t;
    }
    // One price for every row, whatever its amount: 16 dollars at player level 0, 46 at level 5.
    // It is worked out once, when the panel is created.
    const double price = 16 + 6 * shared::globals().pl_level;
    for (int t = 0; t < shared::ammo_type::kinds; ++t) {
        auto& buy = w.create<ammo_buy>(x, y);
        buy.no = t;
        buy.buy_am = ammo_buy::amounts[static_cast<std::size_t>(t)];
        buy.cost = price;
        buy.dx = 270;
        buy.dy = first_row + row_gap * t;
    }
}

void pop_ammo::on_draw(platform::Canvas& canvas) {
    // Only the plate is skipped at rest; the pictures and counts are still drawn at the panel's
    // position.
    if (!resting_in(*this)) canvas.draw_sprite(sprite_index, 0, x, y, 1, 1, 0, platform::c_white, 1);
    const platform::TextStyle count{fnt::font0, platform::c_black, 1, platform::HAlign::center, platform::VAlign::middle,
                                    0.9, 0.9};
    for (std::size_t t = 0; t < ammo.size(); ++t) {
        const double ry = y + first_row + row_gap * static_cast<double>(t);
        // The pictures hold the gun by its grip, 8 pixels left of their middle.
        canvas.draw_sprite(shared::weapon_class_picture(row_class[t]), 0, x + 60 - 8 * icon_scale, ry - 10, icon_scale, icon_scale, 0,
                           platform::c_white, 1);
        canvas.draw_text(x + 60, ry + 20, shared::number_text(ammo[t]) + "/" + shared::number_text(ammo_max[t]), count);
    }
}

void pop_ammo::dump_fields(platform::FieldSink& out) const {
    for (std::size_t t = 0; t < ammo.size(); ++t) {
        out.field(std::string("ammo").append(std::to_string(t)), ammo[t]);
        out.field(std::string("ammo_max").append(std::to_string(t)), ammo_max[t]);
    }
}

platform::Instance* ammo_upg::panel() const { return world().find<pop_ammo>(); }
platform::Instance* ammo_buy::panel() const { return world().find<pop_ammo>(); }

std::array<std::string, 2> ammo_upg::labels() const {
    if (lvl >= max_level) return {"MAX", ""};
    return {"Upgrade", std::string("+").append(shared::number_text(upg_am)).append(" / ").append(shared::number_text(cost)).append("$")};
}

// Raises the row's capacity and leaves the carried rounds as they are, so a row that was full can
// be bought for again. Too few dollars or the top level end it without a message.
void ammo_upg::act() {
    platform::World& w = world();
    shared::Globals& g = shared::globals();
    auto* p = w.find<pop_ammo>();
    if (!p || g.pl_dol < cost || lvl >= max_level) return;
    const int level = lvl + 1;
    const double left = g.pl_dol - cost;
    if (!write_purchase(w, shared::ammo_level_key(no), level, shared::key::pl_dol, left)) return;
    shared::play_sound(w, snd::snd_buy);
    g.pl_dol = left;
    lvl = level;
    // The next price follows from the new level, so a second press pays more: after the 500 dollar
    // upgrade the button asks 900.
    cost = capacity_price(lvl);
    am_max = p->ammo_max[static_cast<std::size_t>(no)] = shared::ammo_type::capacity(no, lvl);
    funds_spent(w);
}

void ammo_upg::dump_fields(platform::FieldSink& out) const {
    supply_button::dump_fields(out);
    out.field("lvl", lvl);
    out.field("upg_am", upg_am);
    out.field("am_max", am_max);
}

// Refuses the press on a full row. act() does not test for that itself and would charge the price
// for nothing.
bool ammo_buy::accepts_press() const {
    const auto* p = world().find<pop_ammo>();
    const auto t = static_cast<std::size_t>(no);
    return p && p->ammo[t] < p->ammo_max[t];
}

std::array<std::string, 2> ammo_buy::labels() const {
    const auto* p = world().find<pop_ammo>();
    if (!p) return {};
    const auto t = static_cast<std::size_t>(no);
    if (p->ammo[t] < p->ammo_max[t]) return {std::string("Buy ").append(shared::number_text(buy_am)), shared::number_text(cost) + "$"};
    if (p->ammo[t] == p->ammo_max[t]) return {"FULL", ""};
    // A count above the maximum is neither buyable nor exactly full, and the button then carries
    // no text.
    return {};
}

void ammo_buy::act() {
    platform::World& w = world();
    shared::Globals& g = shared::globals();
    auto* p = w.find<pop_ammo>();
    if (!p || g.pl_dol < cost) return;
    const auto t = static_cast<std::size_t>(no);
    // The last purchase is cut at the maximum but still costs the full price: with 90 of 100
    // carried and an amount of 30, the row ends at 100.
    const double carried = std::min(p->ammo[t] + buy_am, p->ammo_max[t]);
    const double left = g.pl_dol - cost;
    if (!write_purchase(w, shared::ammo_carried_key(no), carried, shared::key::pl_dol, left)) return;
    shared::play_sound(w, snd::snd_ammo_buy);
    g.pl_dol = left;
    p->ammo[t] = carried;
    funds_spent(w);
}

void ammo_buy::dump_fields(platform::FieldSink& out) const {
    supply_button::dump_fields(out);
    out.field("buy_am", buy_am);
}

// --- the weapon shop's handle ---

platform::Instance* pop_but::panel() const { return world().find<pop_ammo>(); }

void pop_but::set_blocked(bool blocked) { block_shop_buttons(world(), blocked); }

// --- the grenade panel ---

void pop_gre::on_create() {
    platform::World& w = world();
    sprite_index = spr::spr_gre_panel;
    image_speed = 0;
    depth = panel_depth;
    const auto save = shared::SaveFile::open(w);
    auto& up = w.create<gre_upg>(x, y);
    up.lvl = save.get_int(shared::ammo_level_key(shared::ammo_type::grenades));
    ammo = save.get(shared::ammo_carried_key(shared::ammo_type::grenades, am_non));
    up.cost = capacity_price(up.lvl);
    // Each level adds exactly one grenade to the base am_no, which is why the upgrade label can
    // say "+1" outright.
    up.am_max = ammo_max = am_no + up.lvl;
    up.dx = 435;
    up.dy = row_y;
    auto& buy = w.create<gre_buy>(x, y);
    // 75 dollars at player level 0 and 175 at level 4, fixed when the panel is created.
    buy.cost = 75 + 25 * shared::globals().pl_level;
    buy.dx = 270;
    buy.dy = row_y;
}

void pop_gre::on_draw(platform::Canvas& canvas) {
    if (!resting_in(*this)) canvas.draw_sprite(sprite_index, 0, x, y, 1, 1, 0, platform::c_white, 1);
    platform::TextStyle count = label_style(2);
    canvas.draw_text(x + 95, y + row_y, shared::number_text(ammo) + "/" + shared::number_text(ammo_max), count);
}

void pop_gre::dump_fields(platform::FieldSink& out) const {
    out.field("ammo", ammo);
    out.field("ammo_max", ammo_max);
}

platform::Instance* gre_upg::panel() const { return world().find<pop_gre>(); }
platform::Instance* gre_buy::panel() const { return world().find<pop_gre>(); }

std::array<std::string, 2> gre_upg::labels() const {
    if (lvl >= max_level) return {"MAX", ""};
    return {"Upgrade", std::string("+1 / ").append(shared::number_text(cost)).append("$")};
}

// Works as ammo_upg::act does, with the single grenade record in place of a row's.
void gre_upg::act() {
    platform::World& w = world();
    shared::Globals& g = shared::globals();
    auto* p = w.find<pop_gre>();
    if (!p || g.pl_dol < cost || lvl >= max_level) return;
    const int level = lvl + 1;
    const double left = g.pl_dol - cost;
    if (!write_purchase(w, shared::ammo_level_key(shared::ammo_type::grenades), level, shared::key::pl_dol, left)) return;
    shared::play_sound(w, snd::snd_buy);
    g.pl_dol = left;
    lvl = level;
    // The same rule as when the panel is built, so leaving and coming back changes no price.
    cost = capacity_price(lvl);
    am_max = p->ammo_max = pop_gre::am_no + lvl;
    funds_spent(w);
}

void gre_upg::dump_fields(platform::FieldSink& out) const {
    supply_button::dump_fields(out);
    out.field("lvl", lvl);
    out.field("am_max", am_max);
}

// Guards gre_buy::act, which checks the dollars but not whether there is room.
bool gre_buy::accepts_press() const {
    const auto* p = world().find<pop_gre>();
    return p && p->ammo < p->ammo_max;
}

std::array<std::string, 2> gre_buy::labels() const {
    const auto* p = world().find<pop_gre>();
    if (!p) return {};
    if (p->ammo < p->ammo_max) return {"Buy 1", shared::number_text(cost) + "$"};
    if (p->ammo == p->ammo_max) return {"FULL", ""};
    return {};
}

void gre_buy::act() {
    platform::World& w = world();
    shared::Globals& g = shared::globals();
    auto* p = w.find<pop_gre>();
    if (!p || g.pl_dol < cost) return;
    const double carried = std::min(p->ammo + buy_am, p->ammo_max);
    const double left = g.pl_dol - cost;
    if (!write_purchase(w, shared::ammo_carried_key(shared::ammo_type::grenades), carried, shared::key::pl_dol, left)) return;
    shared::play_sound(w, snd::snd_ammo_buy);
    g.pl_dol = left;
    p->ammo = carried;
    funds_spent(w);
}

platform::Instance* pop_but2::panel() const { return world().find<pop_gre>(); }

void pop_but2::set_blocked(bool blocked) { block_shop_buttons(world(), blocked); }

void place_grenade_panel(platform::RoomDef& room) {
    using platform::place;
    room.instances.push_back(place<pop_but2>(supply_layout::handle_x, supply_layout::handle_y));
    room.instances.push_back(
        place<pop_gre>(supply_layout::handle_x + pop_handle::panel_offset, supply_layout::grenade_panel_y));
}

// --- the stimpack panel ---

void pop_stimpack::on_create() {
    sprite_index = spr::spr_sti_panel;
    image_speed = 0;
    depth = panel_depth;
    auto& buy = world().create<sti_buy>(x, y);
    buy.dx = 435;
    buy.dy = row_y;
}

void pop_stimpack::on_draw(platform::Canvas& canvas) {
    if (!resting_in(*this)) canvas.draw_sprite(sprite_index, 0, x, y, 1, 1, 0, platform::c_white, 1);
    // Lifted by 22 pixels at the icon's scale of 1.8, about 40 pixels, so that the icon sits level
    // with the text of the row.
    canvas.draw_sprite(spr::spr_stimpack_icon, 0, x + 10, y + row_y - 22 * 1.8, 1.8, 1.8, 0, platform::c_white, 1);
    canvas.draw_text(x + 200, y + row_y, std::string("Stimpacks: ").append(shared::number_text(shared::globals().stimpack)),
                     label_style(1.4));
}

void sti_buy::on_create() {
    supply_button::on_create();
    // Set after the shared set-up and never changed: a stimpack costs the same at every player
    // level.
    cost = price;
}

platform::Instance* sti_buy::panel() const { return world().find<pop_stimpack>(); }

std::array<std::string, 2> sti_buy::labels() const { return {"Buy 1", shared::number_text(cost) + " Crys."}; }

// Stimpacks have no maximum here, so crystals are the only limit. The count lives in the globals,
// from which the panel draws it, so the panel itself needs no update.
void sti_buy::act() {
    platform::World& w = world();
    shared::Globals& g = shared::globals();
    if (g.pl_cry < cost) return;
    const double held = g.stimpack + 1, left = g.pl_cry - cost;
    if (!write_purchase(w, shared::key::stimpack, held, shared::key::pl_cry, left)) return;
    shared::play_sound(w, snd::snd_ammo_buy);
    g.pl_cry = left;
    g.stimpack = held;
    funds_spent(w);
}

platform::Instance* pop_but3::panel() const { return world().find<pop_stimpack>(); }

// This panel belongs to the character screen, so it blocks that screen's buttons and not those of
// a shop.
void pop_but3::set_blocked(bool blocked) { block_character_buttons(world(), blocked); }

void place_stimpack_panel(platform::RoomDef& room) {
    using platform::place;
    room.instances.push_back(place<pop_but3>(supply_layout::handle_x, supply_layout::handle_y));
    room.instances.push_back(
        place<pop_stimpack>(supply_layout::handle_x + pop_handle::panel_offset, supply_layout::grenade_panel_y));
}

void place_ammo_panel(platform::RoomDef& room) {
    using platform::place;
    room.instances.push_back(place<pop_but>(supply_layout::handle_x, supply_layout::handle_y));
    room.instances.push_back(place<pop_ammo>(supply_layout::handle_x + pop_handle::panel_offset, supply_layout::panel_y));
}

}  // namespace armory
