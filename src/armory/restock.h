#pragma once
// The restock button of the weapon, armour and module shops: three new offers for a free
// restock while a whole one is held (`srr`), else for one crystal, else nothing at all.
#include <array>

#include "shared/control.h"

namespace armory {


class restock_button : public shared::control {
    LH_OBJECT(restock_button, shared::control)
public:
    void on_create() override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;

    std::array<int, 3> sh{};  // the offers of this button's last restock on this visit

private:
    void act() override;
};

class shop_refresh1 : public restock_button {
    LH_OBJECT(shop_refresh1, restock_button)
};

class shop_refresh2 : public restock_button {
    LH_OBJECT(shop_refresh2, restock_button)
};

class shop_refresh3 : public restock_button {
    LH_OBJECT(shop_refresh3, restock_button)
};

}  // namespace armory
