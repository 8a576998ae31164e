#pragma once
// The grenade shop (`room4`): owned grenade types with their upgrades, and three offers rolled
// on every entry and never stored, so a bought offer's place stays empty until the next visit.
// The slots, offers and buttons are the shop machinery's; the supply panel joins it later.
#include <string>

#include "armory/grenade_offer.h"
#include "armory/shop.h"
#include "platform/world.h"

namespace armory {

// A grenade slot or offer: the record it shows, read from `save` or rolled (an offer's `sell`
// is its price). The dump lists the record's facts as `it_class` .. `it_desc1`.
class grenade_item : public shop_item {
    LH_OBJECT(grenade_item, shop_item)
public:
    void dump_fields(platform::FieldSink& out) const override;

    std::string_view name() const;
    // Shows `r` with its class held to 1..6 and its level to 0..3.
    void hold(const shared::GrenadeRecord& r);

    // As held; what the shop changes afterwards (the level of an upgrade) is shop_item's.
    shared::GrenadeRecord record;

protected:
    void draw_item(platform::Canvas& canvas) override;
    void draw_sheet(platform::Canvas& canvas) override;
};

class gre_slot : public grenade_item {
    LH_OBJECT(gre_slot, grenade_item)
};

class sh_gre : public grenade_item {
    LH_OBJECT(sh_gre, grenade_item)
};

class item_main4 : public shop_main {
    LH_OBJECT(item_main4, shop_main)
public:
    void on_create() override;

    shared::ItemFamily family() const override { return shared::ItemFamily::grenades; }
    shop_item& make_item(int no, int type, double x, double y) override;
    void load(shop_item& item, const shared::SaveFile& save) override;
    void write_purchase(shared::SaveFile& save, int slot, const shop_item& offer) override;
    void roll_offer(shop_item& offer, Roll roll, shared::SaveFile& save) override;
    double sell_value(double price) const override;
};

class buy_but4 : public buy_button {
    LH_OBJECT(buy_but4, buy_button)
};

class sell_but4 : public sell_button {
    LH_OBJECT(sell_but4, sell_button)
};

class obj_qm4 : public info_button {
    LH_OBJECT(obj_qm4, info_button)

protected:
    void show_panel(shop_item& item) override;
};

// The class, its three upgrades and the class text.
class obj_hud4 : public info_panel {
    LH_OBJECT(obj_hud4, info_panel)
public:
    void on_create() override;
    void on_draw(platform::Canvas& canvas) override;
};

// The class text of the info panel ("#" breaks the line).
std::string_view grenade_class_text(int grenade_class);

// The grenade shop's room without its tab bar (the front end adds it).
platform::RoomDef room4_def();

}  // namespace armory
