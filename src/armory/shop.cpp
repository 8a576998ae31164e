/*
 * Runs a shop screen for one item family; the family's subclass makes the items, reads and writes
 * their records and rolls offers. A press on an item reaches `shop_main::select`, which moves the
 * selection and sets the buttons, and these call back into `buy_or_upgrade` or `sell`. Buying,
 * upgrading and selling share one order: check again, write the save, commit, and only then change
 * the balance and the screen. A failed commit therefore leaves the shop as it was. Items are
 * referred to by instance id, so lookups can come back null and are checked.
 */
#include "armory/shop.h"

#include <algorithm>
#include <array>

#include "assets/assets.h"
#include "platform/world.h"
#include "shared/currency_header.h"
#include "shared/globals.h"
#include "shared/outlined_text.h"
#include "shared/rooms.h"
#include "shared/rounding.h"
#include "shared/sound.h"
#include "shared/text.h"
#include "shared/write_notice.h"

namespace armory {

namespace {

// Items draw after the buttons, so that the sheet's labels stand on them.
constexpr double frame_depth = 100, item_depth = 4, marker_depth = 3, button_depth = 5,
                 panel_depth = -20, flash_depth = -30;

}  // namespace

platform::TextStyle sheet_text(platform::Colour c, platform::HAlign h) {
    return platform::TextStyle{fnt::font0, c, 1, h, platform::VAlign::top};
}

// --- slots and offers ---

void shop_item::on_create() {
    // Items react to the press itself and stay selectable while an info panel is out.
    behaviour.trigger = shared::ControlBehaviour::Trigger::press;
    behaviour.obeys_panel = false;
    sprite_index = spr::spr_slot;
    image_speed = 0;
    image_xscale = image_yscale = 2;
    depth = item_depth;
    // Starts empty and invisible until a record has been loaded or rolled into it.
    set_filled(false);
}

// Keeps `fill`, `en` and `visible` in step. Emptying clears the item's own `sel` flag but not the
// controller's `sel` id, which is why the controller's actions test `fill` as well.
void shop_item::set_filled(bool filled) {
    fill = filled ? 1 : 0;
    en = fill;
    visible = filled;
    if (!filled) sel = 0;
}

void shop_item::act() {
    if (auto* c = world().find<shop_main>()) c->select(*this);
}

void shop_item::on_draw(platform::Canvas& canvas) {
    if (fill != 1) return;
    draw_self(canvas);
    draw_item(canvas);
    // The selected item draws the sheet itself, so two items with `sel` at 1 would print over each
    // other.
    if (sel == 1) draw_sheet(canvas);
}

void shop_item::draw_marks(platform::Canvas& canvas, bool pips) const {
    if (pips) {
        // The clamp bounds the loop for a level from an edited file. Level 3 puts pips at x - 14,
        // x and x + 14.
        for (int k = 0; k < std::clamp(it_lvl, 0, 3); ++k)
            canvas.draw_sprite(spr::spr_pip, 0, x - 14 + 14 * k, y + 26, 2, 2, 0, platform::c_white, 1);
        return;
    }
    // Green speaks of the dollars alone; a full inventory does not turn the mark red.
    const bool affordable = shared::globals().pl_dol >= it_price;
    canvas.draw_rect(x + 34, y + 20, x + 46, y + 32, false, affordable ? platform::c_green : platform::c_red, 1);
}

void shop_item::draw_sheet_head(platform::Canvas& canvas, const std::string& name, bool owned_by_dollars) const {
    // A long name shrinks so as to stay clear of the price.
    const double fit = std::min(1.0, 25.0 / static_cast<double>(std::max<std::size_t>(name.size(), 1)));
    const platform::TextStyle title{fnt::font1, it_color, 1, platform::HAlign::center, platform::VAlign::top, fit, fit};
    canvas.draw_text(330, 462 + 14 * (1 - fit), name, title);
    // An owned item's price is plain yellow unless the family passes `owned_by_dollars`; then it
    // depends on the balance, as an offer's does.
    const bool yellow = (type == 1 && !owned_by_dollars) || shared::globals().pl_dol >= it_price;
    canvas.draw_text(640, 468, shared::whole(it_price) + " $",
                     sheet_text(yellow ? platform::c_yellow : platform::c_red, platform::HAlign::right));
}

// Chooses the buy button's label from the balance and the free slots. An offer that lacks both
// dollars and a slot gets no label, and neither does an owned item with no upgrade left. Levels 0
// and 1 quote dollars, level 2 crystals.
shop_item::Caption shop_item::buy_caption() const {
    const shared::Globals& g = shared::globals();
    const auto* shop = world().find<shop_main>();
    if (!shop) return {};
    if (type == 2) {
        const bool money = g.pl_dol >= it_price, room = shop->wc < shop_main::max_owned;
        if (money && room) return {"BUY", platform::c_green};
        if (room) return {"MONEY?", platform::c_grey};
        if (money) return {"No Slot", platform::c_grey};
        return {};
    }
    if (!shop->upgradable() || it_lvl >= 3) return {};
    if (it_lvl < 2) {
        const std::string cost = shared::whole(shop->upgrade_cost(*this));
        if (shop->upgrade_affordable(*this)) return {cost + " $-UPGRADE", platform::c_green};
        return {cost + " $-MONEY?", platform::c_grey};
    }
    // The amount is spelled out in both texts, so they have to change together with
    // `crystal_upgrade`.
    if (g.pl_cry >= shop_main::crystal_upgrade) return {"15Cr-UPGRADE", platform::c_cyan};
    return {"15Cr-CRYSTAL?", platform::c_grey};
}

void shop_item::draw_captions(platform::Canvas& canvas, platform::Colour sell_colour) const {
    const Caption buy = buy_caption();
    platform::TextStyle label{fnt::font0, buy.colour, 1, platform::HAlign::center, platform::VAlign::middle, 1.15, 1.15};
    if (!buy.text.empty()) canvas.draw_text(layout::buy_x, layout::buy_y, buy.text, label);
    if (type == 1) {
        label.colour = sell_colour;
        canvas.draw_text(layout::sell_x, layout::sell_y, "SELL", label);
    }
}

void shop_item::dump_fields(platform::FieldSink& out) const {
    out.field("no", no);
    out.field("type", type);
    out.field("fill", fill);
    out.field("sel", sel);
    out.field("it_price", it_price);
    out.field("it_rare", it_rare);
    out.field("it_lvl", it_lvl);
    out.field("it_color", static_cast<double>(it_color));
}

// --- the controller ---

shop_item* shop_main::selected() const { return world().get<shop_item>(sel); }
// Slots and offers count from 1, and so do the indexes of `ws` and `sh`.
shop_item* shop_main::owned(int no) const { return world().get<shop_item>(ws[static_cast<std::size_t>(no)]); }
shop_item* shop_main::offer(int no) const { return world().get<shop_item>(sh[static_cast<std::size_t>(no)]); }

// The result is in crystals from level 2 on and in dollars below, so a caller must choose the
// balance by the same test, as `upgrade` does.
double shop_main::upgrade_cost(const shop_item& item) const {
    return item.it_lvl >= 2 ? crystal_upgrade : shared::round_half_even(upgrade_share * item.it_price);
}

bool shop_main::upgrade_affordable(const shop_item& item) const {
    const shared::Globals& g = shared::globals();
    if (!upgradable()) return false;
    if (item.it_lvl < 2) return g.pl_dol >= upgrade_share * item.it_price;
    if (item.it_lvl == 2) return g.pl_cry >= crystal_upgrade;
    // At level 3 there is nothing left to buy.
    return false;
}

// A tie goes to the even number: a price of 100 gives 12.5 and so 12.
double shop_main::sell_value(double price) const { return shared::round_half_even(price / 8); }

bool shop_main::offer_affordable(const shop_item& offer) const {
    return shared::globals().pl_dol >= offer.it_price && wc < max_owned;
}

// Creates the slots, has the starter items written, then reads the save. The file is opened after
// `write_starter` so that the count sees what that wrote. Offers come last, and those whose record
// is not filled stay hidden.
void shop_main::build() {
    platform::World& w = world();
    const shared::Globals& g = shared::globals();
    dol_t = g.pl_dol;
    cry_t = g.pl_cry;
    for (int n = 1; n <= max_owned; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        ws[i + 1] = make_item(n, 1, layout::slot_x[i], layout::slot_y[i]).id();
    }
    write_starter();
    {
        const auto save = shared::SaveFile::open(w);
        // The count is the filled records, whatever an edited count key says, so that the last
        // item is never sold and a free slot is never refused.
        wc = 0;
        bool first = true;
        for (int n = 1; n <= max_owned; ++n) {
            shop_item* slot = owned(n);
            if (!slot || save.fill(owned_section(n)) != 1) continue;
            load(*slot, save);
            slot->set_filled(true);
            wc += 1;
            // The first filled slot is selected directly rather than through `select`, which would
            // play the selection sound as the room opens.
            if (first) {
                first = false;
                slot->sel = 1;
                sel = slot->id();
                if (auto* m = w.find<ic_glow>()) m->show_on(*slot);
                if (auto* b = w.find<buy_button>()) b->set_enabled(slot->it_lvl < 3 && upgrade_affordable(*slot));
            }
        }
    }
    // An edited file may leave nothing owned: the info button then has nothing to show.
    if (sel == 0)
        if (auto* q = w.find<info_button>()) {
            q->visible = false;
            q->disable();
        }
    make_offers();
    const auto save = shared::SaveFile::open(w);
    for (int n = 1; n <= 3; ++n) {
        shop_item* o = offer(n);
        if (!o || save.fill(offer_section(n)) != 1) continue;
        load(*o, save);
        o->set_filled(true);
    }
}

// Rolls a new game's offers for families that have a first-stock flag. The flag is cleared in the
// same open save that receives the offers, so a later visit does not roll them again.
void shop_main::first_stock() {
    const auto& flag = shared::family_row(family()).first_stock;
    if (!flag) return;
    auto save = shared::SaveFile::open(world());
    if (save.get(*flag) != 1) return;
    save.set(*flag, 0);
    for (int n = 1; n <= 3; ++n) {
        shop_item* o = offer(n);
        if (!o) continue;
        roll_offer(*o, Roll::first_stock, save);
        o->set_filled(true);
    }
}

void shop_main::build_screen() {
    depth = -5;
    shared::reseed(world());
    counter = 0;
    // Must be 0 before `build`, which takes a remaining 0 to mean that nothing is owned.
    sel = 0;
    build();
    // Runs after `build` because it fills the offer items created there.
    first_stock();
}

void shop_main::write_starter() { shared::write_starter_block(world(), family()); }

// With `keep` the new ids replace those in `sh` at once. Without it `sh` still names the old
// offers, and the caller swaps the ids when its write has succeeded, as the restock button does.
std::array<shop_item*, 3> shop_main::make_offers(bool keep) {
    std::array<shop_item*, 3> made{};
    for (int n = 1; n <= 3; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        shop_item& o = make_item(n, 2, layout::offer_x[i], layout::offer_y[i]);
        if (keep) sh[i + 1] = o.id();
        made[i] = &o;
    }
    return made;
}

void shop_main::select(shop_item& item) {
    platform::World& w = world();
    shared::play_sound(w, snd::snd_shop_sel);
    if (auto* q = w.find<info_button>()) {
        q->visible = true;
        q->enable();
    }
    // Clears slots and offers alike, so one item at most shows its sheet.
    w.each<shop_item>([](shop_item& i) { i.sel = 0; });
    item.sel = 1;
    sel = item.id();
    if (auto* m = w.find<ic_glow>()) m->show_on(item);
    refresh_buttons(item);
}

// Sets the buy button's `mode`: 2 buys an offer, 1 upgrades an owned item, 0 marks an item at its
// top level. Selling needs an owned item and at least one more beside it.
void shop_main::refresh_buttons(const shop_item& item) {
    platform::World& w = world();
    auto* buy = w.find<buy_button>();
    auto* sell = w.find<sell_button>();
    if (item.type == 1) {
        if (sell) sell->set_enabled(wc > 1);
        if (buy) {
            buy->mode = item.it_lvl < 3 ? 1 : 0;
            buy->set_enabled(upgrade_affordable(item));
        }
    } else {
        if (sell) sell->disable();
        if (buy) {
            buy->mode = 2;
            buy->set_enabled(offer_affordable(item));
        }
    }
}

void shop_main::buy_or_upgrade() {
    shop_item* item = selected();
    auto* button = world().find<buy_button>();
    if (!item || item->fill != 1 || !button) return;
    // Mode and item type must agree, so a button still in the mode of another kind of item does
    // nothing.
    if (button->mode == 2 && item->type == 2) buy(*item);
    else if (button->mode == 1 && item->type == 1 && upgradable()) upgrade(*item);
}

// Can only switch the button off. After the balance has risen, it takes a new selection or another
// action to switch it on again.
void shop_main::funds_changed() {
    auto* button = world().find<buy_button>();
    const shop_item* item = selected();
    if (!button || button->en != 1 || !item || item->fill != 1) return;
    const bool payable = item->type == 2 ? offer_affordable(*item) : upgrade_affordable(*item);
    if (!payable) button->disable();
}

void shop_main::buy(shop_item& offer) {
    platform::World& w = world();
    shared::Globals& g = shared::globals();
    auto* button = w.find<buy_button>();
    // What the button promised when the offer was selected may no longer hold.
    if (!offer_affordable(offer)) {
        if (button) button->disable();
        return;
    }
    // Slot 0 stands for "none found". The search goes through the records in the file and takes
    // the lowest free one.
    int slot = 0;
    {
        const auto save = shared::SaveFile::open(w);
        for (int n = 1; n <= max_owned && slot == 0; ++n)
            if (save.fill(owned_section(n)) == 0) slot = n;
    }
    shop_item* target = owned(slot);
    if (!target) return;
    // Held aside until the commit succeeds; the global balance must not change before that.
    const double dollars = g.pl_dol - offer.it_price;
    {
        auto save = shared::SaveFile::open(w);
        save.set(shared::key::pl_dol, dollars);
        // Reads the offer, which therefore has to stay filled until the write is done.
        write_purchase(save, slot, offer);
        if (!save.commit(w, shared::Failure::undo)) return;
    }
    if (button) button->mode = 1;
    shared::play_sound(w, snd::snd_buy);
    offer.set_filled(false);
    g.pl_dol = dollars;
    wc += 1;
    {
        const auto save = shared::SaveFile::open(w);
        // The slot is loaded back from the save instead of copied from the offer, so it shows the
        // record as stored.
        load(*target, save);
    }
    target->set_filled(true);
    w.each<shop_item>([](shop_item& i) { i.sel = 0; });
    target->sel = 1;
    sel = target->id();
    if (auto* m = w.find<ic_glow>()) m->show_on(*target);
    // The hook finds the new item already loaded, counted and selected.
    after_purchase(*target);
    if (auto* s = w.find<sell_button>()) s->enable();
    if (button) button->set_enabled(upgrade_affordable(*target));
}

// Pays for one level and writes the balance and the new level in a single commit, so neither is
// saved without the other.
void shop_main::upgrade(shop_item& item) {
    platform::World& w = world();
    shared::Globals& g = shared::globals();
    auto* button = w.find<buy_button>();
    if (!upgrade_affordable(item)) {
        if (button) button->disable();
        return;
    }
    // Fixed before the level rises, because the same choice serves for the cost, the key and the
    // global.
    const bool crystals = item.it_lvl >= 2;
    const double left = (crystals ? g.pl_cry : g.pl_dol) - upgrade_cost(item);
    {
        auto save = shared::SaveFile::open(w);
        save.set(crystals ? shared::key::pl_cry : shared::key::pl_dol, left);
        save.set_level(owned_section(item.no), item.it_lvl + 1);
        if (!save.commit(w, shared::Failure::undo)) return;
    }
    w.create<obj_upg>(360, 500);
    (crystals ? g.pl_cry : g.pl_dol) = left;
    item.it_lvl += 1;
    shared::play_sound(w, snd::snd_buy);
    if (button) {
        button->mode = item.it_lvl < 3 ? 1 : 0;
        // Going from level 1 to 2 moves the next price to crystals, so the button may go off
        // although dollars remain.
        button->set_enabled(upgrade_affordable(item));
    }
}

void shop_main::sell() {
    platform::World& w = world();
    shared::Globals& g = shared::globals();
    shop_item* item = selected();
    auto* button = w.find<sell_button>();
    if (!item || item->type != 1 || item->fill != 1) return;
    // The last item of a family is never sold.
    if (wc <= 1) {
        if (button) button->disable();
        return;
    }
    // Pays out the full `it_price`; any reduction must already be in the price that `load` put
    // there.
    const double dollars = g.pl_dol + item->it_price;
    {
        auto save = shared::SaveFile::open(w);
        save.set_fill(owned_section(item->no), 0);
        // The stored count follows the counted slots, which also replaces a wrong count from an
        // edited file.
        save.set(count_key(), wc - 1);
        save.set(shared::key::pl_dol, dollars);
        if (!save.commit(w, shared::Failure::undo)) return;
    }
    shared::play_sound(w, snd::snd_buy);
    item->set_filled(false);
    if (button) button->disable();
    wc -= 1;
    // Nothing is selected on screen after a sale: the marker, info button and buy button go too.
    // The controller's `sel` still names the emptied slot, which the actions turn down by its
    // `fill`.
    if (auto* m = w.find<ic_glow>()) m->hide();
    g.pl_dol = dollars;
    if (auto* q = w.find<info_button>()) {
        q->visible = false;
        q->disable();
    }
    if (auto* b = w.find<buy_button>()) b->disable();
}

void shop_main::end_selection() {
    platform::World& w = world();
    // The selected item may already be destroyed, as after a restock; the rest of the selection is
    // cleared all the same.
    if (shop_item* item = selected()) item->sel = 0;
    sel = 0;
    if (auto* m = w.find<ic_glow>()) m->hide();
    if (auto* b = w.find<buy_button>()) b->disable();
    if (auto* s = w.find<sell_button>()) s->disable();
    if (auto* q = w.find<info_button>()) {
        q->visible = false;
        q->disable();
    }
}

void shop_main::on_begin_step() { shared::show_unshown_write(world()); }

void shop_main::on_draw(platform::Canvas& canvas) { shared::draw_currency_header(canvas, world(), dol_t, cry_t); }

void shop_main::on_back() { rooms::go_to(world(), rooms::title); }

void shop_main::dump_fields(platform::FieldSink& out) const {
    out.field("sel", sel);
    out.field("wc", wc);
    out.field("ws", ws);
    out.field("sh", sh);
    out.field("dol_t", dol_t);
    out.field("cry_t", cry_t);
}

// --- buttons ---

void buy_button::on_create() {
    set_up({},
           {.idle = spr::spr_buy_but, .pressed = spr::spr_buy_pressed, .disabled = spr::spr_buy_disabled,
            .glow = spr::spr_cmd_glow},
           button_depth);
    // Off until a selection shows that there is something to pay for.
    disable();
    mode = 1;
}

void buy_button::act() {
    if (auto* c = world().find<shop_main>()) c->buy_or_upgrade();
}

void buy_button::dump_fields(platform::FieldSink& out) const {
    control::dump_fields(out);
    out.field("mode", mode);
}

void sell_button::on_create() {
    set_up({},
           {.idle = spr::spr_sell_but, .pressed = spr::spr_sell_pressed, .disabled = spr::spr_sell_disabled,
            .glow = spr::spr_cmd_glow},
           button_depth);
    const auto* c = world().find<shop_main>();
    // The count comes from the controller, so without one the button starts off.
    set_enabled(c && c->wc >= 2);
}

void sell_button::act() {
    if (auto* c = world().find<shop_main>()) c->sell();
}

void info_button::on_create() {
    set_up({.trigger = shared::ControlBehaviour::Trigger::press}, {.idle = spr::spr_qm}, button_depth);
    en = 1;
}

void info_button::act() {
    auto* c = world().find<shop_main>();
    // Opens no panel for a slot that has been emptied while still named by `sel`.
    if (shop_item* item = c ? c->selected() : nullptr; item && item->fill == 1) show_panel(*item);
}

void info_panel::on_create() {
    sprite_index = spr::spr_hud1;
    image_speed = 0;
    image_xscale = image_yscale = 2;
    depth = panel_depth;
}

void info_panel::draw_head(platform::Canvas& canvas, const std::string& title, platform::Colour colour) {
    draw_self(canvas);
    canvas.draw_text(360, y + 22, title,
                     platform::TextStyle{fnt::font1, colour, 1, platform::HAlign::center, platform::VAlign::top});
}

void info_panel::dump_fields(platform::FieldSink& out) const { out.field("tx", tx); }

void info_panel::draw_upgrade_lines(platform::Canvas& canvas, const shop_item& item,
                                    std::span<const std::string_view, 3> texts) const {
    for (int level = 1; level <= 3; ++level) {
        // Offers show their upgrade lines in silver whatever their level; an owned item at level 2
        // has the first two in green.
        const bool reached = item.type == 1 && item.it_lvl >= level;
        const std::string line = "-Upgrade " + std::to_string(level) + ": " +
                                 std::string(texts[static_cast<std::size_t>(level - 1)]);
        canvas.draw_text(40, y + 40 + 36.0 * level, line, sheet_text(reached ? platform::c_green : platform::c_silver));
    }
}

// --- marker, flash, notice, frame ---

void ic_glow::on_create() {
    sprite_index = spr::spr_ic_glow;
    image_speed = 0;
    image_xscale = image_yscale = 2;
    depth = marker_depth;
    visible = false;
}

void ic_glow::show_on(const platform::Instance& item) {
    x = item.x;
    y = item.y;
    visible = true;
}

void ic_glow::hide() {
    visible = false;
    x = -1000;
}

void obj_upg::on_create() {
    sprite_index = spr::spr_upg;
    image_speed = 0;
    image_xscale = image_yscale = 18;
    image_alpha = 0.01;
    depth = flash_depth;
    // The timer ends the flash; `on_step` only animates it.
    set_timer(0, lifetime);
}

void obj_upg::on_step() {
    a += 1;
    // Forty such steps shrink the scale from 18 to 2, raise the alpha from 0.01 to 1.01 and turn
    // the picture once around. It then rests until count 141, when it widens and fades out, with
    // the alpha held at 0 or above.
    if (a <= 40) {
        image_xscale -= 0.4;
        image_yscale -= 0.4;
        image_alpha += 0.025;
        image_angle += 9;
    } else if (a >= 141) {
        image_xscale += 0.05;
        image_yscale += 0.03;
        image_alpha = std::max(0.0, image_alpha - 0.025);
    }
}

void obj_upg::on_timer(int n) {
    if (n == 0) destroy();
}

void bg_shop::on_create() {
    sprite_index = spr::spr_shop_frame;
    image_speed = 0;
    depth = frame_depth;
}

}  // namespace armory
