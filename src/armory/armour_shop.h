#pragma once
// The armour shop (`room2`): five owned armours, three offers, two dollar upgrades and one
// crystal upgrade, sale and restock, on the shop machinery.
#include <string>

#include "armory/armour_generator.h"
#include "armory/restock.h"
#include "armory/shop.h"
#include "platform/world.h"

namespace armory {

// What an armour slot or offer mirrors of its record.
class armour_item : public shop_item {
    LH_OBJECT(armour_item, shop_item)
public:
    void dump_fields(platform::FieldSink& out) const override;

    // Rarity prefix, class name and the special's suffix.
    std::string name() const;
    void take(const shared::ArmorRecord& r);
    void take(const ArmourRoll& r);
    shared::ArmorRecord record() const;

    int it_class = 1;
    double it_hp = 0, it_energy = 0, it_energy_reg = 0, it_shield = 0, it_shield_reg = 0, it_shen = 0;
    int it_spc1 = 0;
    double it_spc1_mod = 0;
    std::string it_desc1;

protected:
    void draw_item(platform::Canvas& canvas) override;
    void draw_sheet(platform::Canvas& canvas) override;
};

class arm_slot : public armour_item {
    LH_OBJECT(arm_slot, armour_item)
};

class sh_arm : public armour_item {
    LH_OBJECT(sh_arm, armour_item)
};

class item_main2 : public shop_main {
    LH_OBJECT(item_main2, shop_main)
public:
    void on_create() override;

    shared::ItemFamily family() const override { return shared::ItemFamily::armour; }
    shop_item& make_item(int no, int type, double x, double y) override;
    void load(shop_item& item, const shared::SaveFile& save) override;
    void write_purchase(shared::SaveFile& save, int slot, const shop_item& offer) override;
    void roll_offer(shop_item& offer, Roll roll, shared::SaveFile& save) override;
};

class buy_but2 : public buy_button {
    LH_OBJECT(buy_but2, buy_button)
};

class sell_but2 : public sell_button {
    LH_OBJECT(sell_but2, sell_button)
};

class obj_qm2 : public info_button {
    LH_OBJECT(obj_qm2, info_button)

protected:
    void show_panel(shop_item& item) override;
};

// The armour's name, its three upgrades and its class's description.
class obj_hud2 : public info_panel {
    LH_OBJECT(obj_hud2, info_panel)
public:
    void on_draw(platform::Canvas& canvas) override;
};

// What the next upgrade gives at a level (3: fully upgraded); the same for every class.
std::string_view armour_upgrade_text(int level);
// The description of an armour class, "#" breaking its lines.
std::string_view armour_class_text(int armour_class);

// The armour shop's room without its tab bar.
platform::RoomDef room2_def();

}  // namespace armory
