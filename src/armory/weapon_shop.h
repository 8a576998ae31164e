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

// What a weapon slot or offer mirrors of its record.
class weapon_item : public shop_item {
    LH_OBJECT(weapon_item, shop_item)
public:
    void dump_fields(platform::FieldSink& out) const override;

    // Rarity prefix, class name and the first special's suffix.
    std::string name() const;
    void take(const shared::WeaponRecord& r);
    // The item as a whole record, its `sell` being `it_price`.
    shared::WeaponRecord record() const;

    int it_class = 1;
    double it_dmg = 0, it_rpm = 0, it_acc = 0, it_rec = 0, it_reload = 0, it_mag = 0;
    int it_spc1 = 0, it_spc2 = 0;
    double it_spc1_mod = 0, it_spc2_mod = 0;
    std::string it_desc1, it_desc2;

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
