#pragma once
// The armour shop (`room2`): five owned armours, three offers, two dollar upgrades and one
// crystal upgrade, sale and restock, on the shop machinery.
#include <string>

#include "armory/armour_generator.h"
#include "armory/restock.h"
#include "armory/shop.h"
#include "platform/world.h"

namespace armory {

// An armour slot or offer: the record it shows, read from `save` or rolled (an offer's `sell`
// is its price). The dump lists the record's facts as `it_class` .. `it_desc1`.
class armour_item : public shop_item {
    LH_OBJECT(armour_item, shop_item)
public:
    void dump_fields(platform::FieldSink& out) const override;

    // Rarity prefix, class name and the special's suffix.
    std::string name() const;
    // Shows `r` with its class, special, rarity and level held to their tables; a text without
    // its special is dropped.
    void hold(const shared::ArmorRecord& r);

    // As held; what the shop changes afterwards (the level of an upgrade) is shop_item's.
    shared::ArmorRecord record;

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
