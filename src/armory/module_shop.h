#pragma once
// The module shop (`room3`): five owned modules and three offers, purchase, sale and restock
// on the shop machinery. Modules have no upgrades.
#include <array>
#include <string>

#include "armory/module_generator.h"
#include "armory/restock.h"
#include "armory/shop.h"
#include "platform/world.h"

namespace armory {

// A module slot or offer: the record it shows, read from `save` or rolled (an offer's `sell`
// is its price). The dump lists the record's facts as `it_class` .. `it_desc4`.
class module_item : public shop_item {
    LH_OBJECT(module_item, shop_item)
public:
    void dump_fields(platform::FieldSink& out) const override;

    // The module's name without and with its rarity prefix; an owned Electro Gun module is
    // an "Electro Module".
    std::string module_title() const;
    std::string name() const;
    // Shows `r` with its class and specials held to their tables and its rarity to 1..5; a text
    // without its special is dropped. A rarity-1 offer read back from `save` shows white, one
    // just rolled or owned silver.
    void hold(const shared::ChipRecord& r, bool offer_from_save);

    shared::ChipRecord record;

protected:
    void draw_item(platform::Canvas& canvas) override;
    void draw_sheet(platform::Canvas& canvas) override;
};

class chip_slot : public module_item {
    LH_OBJECT(chip_slot, module_item)
};

class sh_chip : public module_item {
    LH_OBJECT(sh_chip, module_item)
};

class item_main3 : public shop_main {
    LH_OBJECT(item_main3, shop_main)
public:
    void on_create() override;

    shared::ItemFamily family() const override { return shared::ItemFamily::modules; }
    shop_item& make_item(int no, int type, double x, double y) override;
    void load(shop_item& item, const shared::SaveFile& save) override;
    void write_purchase(shared::SaveFile& save, int slot, const shop_item& offer) override;
    void roll_offer(shop_item& offer, Roll roll, shared::SaveFile& save) override;
    bool upgradable() const override { return false; }
};

class buy_but3 : public buy_button {
    LH_OBJECT(buy_but3, buy_button)
};

class sell_but3 : public sell_button {
    LH_OBJECT(sell_but3, sell_button)
};

class obj_qm3 : public info_button {
    LH_OBJECT(obj_qm3, info_button)

protected:
    void show_panel(shop_item& item) override;
};

// The module's name, that modules have no upgrades, and what a module does.
class obj_hud3 : public info_panel {
    LH_OBJECT(obj_hud3, info_panel)
public:
    void on_draw(platform::Canvas& canvas) override;
};

// The module shop's room without its tab bar.
platform::RoomDef room3_def();

}  // namespace armory
