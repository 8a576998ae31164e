#pragma once
// The machinery every shop screen shares: the controller with its five owned slots and three
// offers, the selection and its marker, the buy/upgrade and sell buttons, the hold-to-show
// info button and the upgrade flash (the currency header is in shared/currency_header.h).
//
// A family's shop (weapons, armour, modules, grenade types) derives:
// - its item from shop_item (fields mirrored from its record, its picture, its stat sheet);
// - its controller from shop_main, naming its sections, count key and upgrade rule and
//   loading and writing its records;
// - its buttons from buy_button, sell_button and info_button, which find the screen's one
//   controller by type.
//
// Every command writes `save` in one opening and changes the screen only once the file has
// taken the change; a write that fails changes nothing and says so with the one write notice
// (shared/write_notice.h).
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "armory/weapon_generator.h"
#include "platform/canvas.h"
#include "platform/instance.h"
#include "platform/world.h"
#include "shared/control.h"
#include "shared/item_family.h"
#include "shared/save_schema.h"

namespace armory {

// The style of a stat sheet's and an info panel's lines.
platform::TextStyle sheet_text(platform::Colour c, platform::HAlign h = platform::HAlign::left);

class shop_main;

// An owned slot (type 1) or an offer (type 2) of any family. A press on a filled one selects
// it; an empty one is not drawn and ignores touches.
class shop_item : public shared::control {
    LH_OBJECT(shop_item, shared::control)
public:
    void on_create() override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;

    // Shows or empties the slot.
    void set_filled(bool filled);

    // The caption over the buy button: why it buys, upgrades or cannot (empty for none).
    struct Caption {
        std::string text;
        platform::Colour colour = platform::c_green;
    };
    Caption buy_caption() const;

    int no = 0;
    int type = 1;  // 1 owned slot, 2 offer
    int fill = 0;
    int sel = 0;
    double it_price = 0;  // the record's `sell`: sell value of an owned item, price of an offer
    int it_rare = 1;
    int it_lvl = 0;
    platform::Colour it_color = platform::c_silver;

protected:
    // The item's picture (and pips or the price square) at the slot.
    virtual void draw_item(platform::Canvas& canvas) = 0;
    // The stat sheet, drawn while selected.
    virtual void draw_sheet(platform::Canvas& canvas) = 0;

    // Under an owned item's picture its upgrade pips; at an offer's lower right the square
    // that says whether the dollars reach its price.
    void draw_marks(platform::Canvas& canvas, bool pips) const;
    // The sheet's first line: the name centred in its colour and the price at the right,
    // yellow when the dollars reach it (always for an owned item unless `owned_by_dollars`).
    void draw_sheet_head(platform::Canvas& canvas, const std::string& name, bool owned_by_dollars) const;
    // The captions over the command buttons: buy_caption() and, for an owned item, "SELL".
    void draw_captions(platform::Canvas& canvas, platform::Colour sell_colour) const;

private:
    void act() override;
};

// The screen's controller.
class shop_main : public platform::Instance {
    LH_OBJECT(shop_main, platform::Instance)
public:
    // A write at the screen's opening that failed had no screen to show on; it shows now.
    void on_begin_step() override;
    void on_draw(platform::Canvas& canvas) override;
    void on_back() override;
    void dump_fields(platform::FieldSink& out) const override;

    // --- the commands (the buttons call these) ---
    void select(shop_item& item);
    // The buy button: buys the selected offer or upgrades the selected owned item.
    void buy_or_upgrade();
    void sell();
    // Ends the selection as a restock does: nothing selected, the buttons disabled.
    void end_selection();
    // Dollars or crystals were spent elsewhere on the screen (a supply panel): a buy button
    // that can no longer pay for its command is disabled.
    void funds_changed();

    // --- what the buttons and the sheet ask ---
    shop_item* selected() const;
    shop_item* owned(int no) const;
    shop_item* offer(int no) const;
    // Whether the selected owned item's next upgrade can be paid now, and its cost (dollars
    // at levels 0 and 1, crystals at level 2).
    bool upgrade_affordable(const shop_item& item) const;
    double upgrade_cost(const shop_item& item) const;
    bool offer_affordable(const shop_item& offer) const;

    int sel = 0;  // the selected slot or offer, 0 none
    int wc = 1;   // owned items of the family, counted from the filled records when built
    std::array<int, 6> ws{};  // owned slots by number (1..5)
    std::array<int, 4> sh{};  // offers by number (1..3)
    double dol_t = 0, cry_t = 0;  // the header's baseline
    int counter = 0;

    static constexpr int max_owned = 5;
    static constexpr double upgrade_share = 0.8;
    static constexpr double crystal_upgrade = 15;

    // --- the family ---
    virtual shared::ItemFamily family() const = 0;
    std::string owned_section(int no) const { return shared::owned_section(family(), no); }
    std::string offer_section(int no) const { return shared::offer_section(family(), no); }
    const shared::SaveKey& count_key() const { return shared::family_row(family()).count; }
    // Makes an owned slot or offer instance (not yet loaded).
    virtual shop_item& make_item(int no, int type, double x, double y) = 0;
    // Loads an item's fields from its record.
    virtual void load(shop_item& item, const shared::SaveFile& save) = 0;
    // What a purchase writes after the dollars, in the family's order: the owned record in
    // slot `slot`, the new count (wc + 1) and the emptied offer.
    virtual void write_purchase(shared::SaveFile& save, int slot, const shop_item& offer) = 0;
    // Rolls an offer into the instance and writes its record.
    virtual void roll_offer(shop_item& offer, Roll roll, shared::SaveFile& save) = 0;
    // The sell value of an item bought for `price`: an eighth, rounded half to even (weapons
    // round down).
    virtual double sell_value(double price) const;
    // Called on the owned slot after its purchase has been loaded.
    virtual void after_purchase(shop_item&) {}
    // Modules have no upgrades: their buy button only buys.
    virtual bool upgradable() const { return true; }

    // Creates the three offer instances at their places; `keep` makes them the controller's.
    std::array<shop_item*, 3> make_offers(bool keep = true);

protected:
    // Writes the starter records still pending (the weapon shop all four, the others their own).
    virtual void write_starter();

    // Building steps 4 to 8, for every family: the baseline, the slots, the starter records,
    // the owned items and the offers read from `save`.
    void build();
    // Step 9: while the family's first-stock flag is pending, clears it and rolls the three
    // offers (a family whose offers are rolled on every visit has no flag and rolls them itself).
    void first_stock();
    // A purchase of a family whose record ends in a text written after the count (armour,
    // modules): the offer's record, filled, at level 0 and with its sell value, the count,
    // the text, the emptied offer.
    template <class Record>
    void write_purchase_with_text(shared::SaveFile& save, int slot, const shop_item& offer, Record r) {
        r.fill = 1;
        if constexpr (requires { r.lvl; }) r.lvl = 0;
        r.sell = sell_value(offer.it_price);
        const std::string section = owned_section(slot);
        save.write(section, r, false);
        save.set(count_key(), wc + 1);
        save.write_text(section, r);
        save.set_fill(offer_section(offer.no), 0);
    }
    // The whole build of a shop other than the weapon shop: a new seed, no selection, build(),
    // then the first stock.
    void build_screen();
    // A family's owned slot (type 1) or offer (type 2), numbered.
    template <class Owned, class Offer>
    shop_item& make(int no, int type, double x, double y) {
        shop_item& i = type == 1 ? static_cast<shop_item&>(world().create<Owned>(x, y))
                                 : static_cast<shop_item&>(world().create<Offer>(x, y));
        i.no = no;
        i.type = type;
        return i;
    }

private:
    void buy(shop_item& offer);
    void upgrade(shop_item& item);
    void refresh_buttons(const shop_item& item);
};

// The buy/upgrade button. `mode`: 2 buy, 1 upgrade, 0 nothing more.
class buy_button : public shared::control {
    LH_OBJECT(buy_button, shared::control)
public:
    void on_create() override;
    void dump_fields(platform::FieldSink& out) const override;
    int mode = 1;

private:
    void act() override;
};

class sell_button : public shared::control {
    LH_OBJECT(sell_button, shared::control)
public:
    void on_create() override;

private:
    void act() override;
};

// Shows the info panel while held.
class info_button : public shared::control {
    LH_OBJECT(info_button, shared::control)
public:
    void on_create() override;

protected:
    // Creates the family's panel for the selection.
    virtual void show_panel(shop_item& item) = 0;

private:
    void act() override;
};

// The family's info panel removes itself on any release.
class info_panel : public platform::Instance {
    LH_OBJECT(info_panel, platform::Instance)
public:
    // The panel's background picture, over everything of the screen but the flash.
    void on_create() override;
    void on_global_release() override { destroy(); }
    void dump_fields(platform::FieldSink& out) const override;
    int tx = 0;  // the item it describes

protected:
    // The background and the title line across its top.
    void draw_head(platform::Canvas& canvas, const std::string& title, platform::Colour colour);
    // The item it describes; none once that has gone, and the panel then removes itself.
    template <class T>
    const T* described() {
        const T* item = world().get<T>(tx);
        if (!item) destroy();
        return item;
    }
    // "-Upgrade 1: " .. "-Upgrade 3: " with their texts, green once the item has reached them.
    void draw_upgrade_lines(platform::Canvas& canvas, const shop_item& item,
                            std::span<const std::string_view, 3> texts) const;
};

// The selection marker.
class ic_glow : public platform::Instance {
    LH_OBJECT(ic_glow, platform::Instance)
public:
    void on_create() override;
    void show_on(const platform::Instance& item);
    void hide();
};

// The flash of an upgrade.
class obj_upg : public platform::Instance {
    LH_OBJECT(obj_upg, platform::Instance)
public:
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    int a = 0;  // frames since creation

    static constexpr int lifetime = 180;
};

// The frame of a shop screen: the art behind its slots, sheet and offers.
class bg_shop : public platform::Instance {
    LH_OBJECT(bg_shop, platform::Instance)
public:
    void on_create() override;
};

// The placed positions of a shop screen.
namespace layout {
constexpr std::array<double, 5> slot_x = {47, 190, 330, 469, 606}, slot_y = {383, 346, 339, 347, 381};
constexpr std::array<double, 3> offer_x = {58, 200, 338}, offer_y = {1150, 1158, 1150};
constexpr double buy_x = 230, buy_y = 960, sell_x = 530, sell_y = 960;
constexpr double qm_x = 684, qm_y = 476;
constexpr double restock_x = 470, restock_y = 1150;
}  // namespace layout

// A shop screen without its tab bar (the front end adds it). The marker and the buy button
// stand before the controller, which sets them; the sell button after it, reading its count.
template <class Main, class Buy, class Sell, class Info, class Restock>
platform::RoomDef shop_room(std::string_view name) {
    using platform::place;
    platform::RoomDef r;
    r.name = name;
    r.background = "bg1";
    r.instances.push_back(place<bg_shop>(0, 0));
    r.instances.push_back(place<ic_glow>(-1000, -1000));
    r.instances.push_back(place<Buy>(layout::buy_x, layout::buy_y));
    r.instances.push_back(place<Info>(layout::qm_x, layout::qm_y));
    r.instances.push_back(place<Main>(0, 0));
    r.instances.push_back(place<Sell>(layout::sell_x, layout::sell_y));
    r.instances.push_back(place<Restock>(layout::restock_x, layout::restock_y));
    return r;
}

}  // namespace armory
