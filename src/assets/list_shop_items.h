#pragma once
// The armour and module shops' item pictures: the four armour classes and the module chip.
// Names in table order (shop_item_assets.cpp holds the rows).

#define LH_SPRITES_SHOP_ITEMS(X) \
    X(spr_arm_combat) X(spr_arm_tesla) X(spr_arm_metal) X(spr_arm_power) X(spr_module)
