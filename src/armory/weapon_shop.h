#pragma once
// The weapon shop (`room1`): the first screen after the title and the one every mission
// returns to. Its controller pays the achievement rewards, loads the career values, writes
// the starter kit and the first stock; its slots, offers and buttons are the shop machinery's.
#include <string>

#include "armory/restock.h"
#include "armory/shop.h"
#include "platform/world.h"
#include "shared/progress.h"

namespace armory {

// A weapon slot or offer: the record it shows, read from `save` or rolled (an offer's `sell`
// is its price). The dump lists the record's facts as `it_class` .. `it_desc2`.
class weapon_item : public shop_item {
    LH_OBJECT(weapon_item, shop_item)
public:
    void dump_fields(platform::FieldSink& out) const override;

    // Rarity prefix, class name and the first special's suffix.
    std::string name() const;
    // Shows `r` with its class held to 1..13.
    void hold(const shared::WeaponRecord& r);

    // As held; what the shop changes afterwards (the level of an upgrade) is shop_item's.
    shared::WeaponRecord record;

protected:
    void draw_item(platform::Canvas& canvas) override;
    void draw_sheet(platform::Canvas& canvas) override;
};

class wep_slot1 : public weapon_item {
    LH_OBJECT(wep_slot1, weapon_item)
};

class sh_w1 : public weapon_item {
    LH_OBJECT(sh_w1, weapon_item)
};

class item_main1 : public shop_main {
    LH_OBJECT(item_main1, shop_main)
public:
    void on_create() override;
    void dump_fields(platform::FieldSink& out) const override;

    std::array<double, shared::max_level + 1> xp_next{};  // index 1..50

    shared::ItemFamily family() const override { return shared::ItemFamily::weapons; }
    shop_item& make_item(int no, int type, double x, double y) override;
    void load(shop_item& item, const shared::SaveFile& save) override;
    void write_purchase(shared::SaveFile& save, int slot, const shop_item& offer) override;
    void roll_offer(shop_item& offer, Roll roll, shared::SaveFile& save) override;
    double sell_value(double price) const override;
    void after_purchase(shop_item& item) override;
    void write_starter() override;
};

class buy_but : public buy_button {
    LH_OBJECT(buy_but, buy_button)
};

class sell_but : public sell_button {
    LH_OBJECT(sell_but, sell_button)
};

class obj_qm : public info_button {
    LH_OBJECT(obj_qm, info_button)

protected:
    void show_panel(shop_item& item) override;
};

// The weapon's name, its three upgrades and its class's description.
class obj_hud1 : public info_panel {
    LH_OBJECT(obj_hud1, info_panel)
public:
    void on_draw(platform::Canvas& canvas) override;
};

// The upgrade text of a class at a level (0..2 the next upgrade, 3 fully upgraded).
std::string_view weapon_upgrade_text(int weapon_class, int level);

// The weapon shop's room without its tab bar (the front end adds it).
platform::RoomDef room1_def();

}  // namespace armory
