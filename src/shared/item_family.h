#pragma once
// The four families of items a player owns, and what `save` holds of each: the one place a
// family's number, sections, count and flags are named.
#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "shared/save_keys.h"
#include "shared/save_schema.h"

namespace shared {

enum class ItemFamily : int { weapons = 1, armour = 2, modules = 3, grenades = 4 };

constexpr std::array all_item_families = {ItemFamily::weapons, ItemFamily::armour, ItemFamily::modules,
                                          ItemFamily::grenades};

struct ItemFamilyRow {
    ItemFamily family;
    std::string (*owned_section)(int slot);
    std::string (*offer_section)(int slot);  // none where offers are never written (grenades)
    SaveKey count;                           // how many the player owns
    SaveKey starter_flag;                    // the starter record is still to be written
    std::optional<SaveKey> first_stock;      // the first three offers are still to be rolled
};

constexpr std::array<ItemFamilyRow, all_item_families.size()> item_family_rows = {{
    {.family = ItemFamily::weapons,
     .owned_section = weapon_section,
     .offer_section = weapon_offer_section,
     .count = key::wc,
     .starter_flag = key::ft,
     .first_stock = key::fts1},
    {.family = ItemFamily::armour,
     .owned_section = armor_section,
     .offer_section = armor_offer_section,
     .count = key::ac,
     .starter_flag = key::ft2,
     .first_stock = key::fts2},
    {.family = ItemFamily::modules,
     .owned_section = chip_section,
     .offer_section = chip_offer_section,
     .count = key::cc,
     .starter_flag = key::ft3,
     .first_stock = key::fts3},
    {.family = ItemFamily::grenades,
     .owned_section = gre_section,
     .offer_section = nullptr,
     .count = key::gc,
     .starter_flag = key::ft4,
     .first_stock = std::nullopt},
}};

constexpr std::size_t family_index(ItemFamily f) { return static_cast<std::size_t>(static_cast<int>(f) - 1); }

constexpr bool rows_follow_families() {
    for (std::size_t i = 0; i < item_family_rows.size(); ++i)
        if (item_family_rows[i].family != all_item_families[i] || family_index(all_item_families[i]) != i) return false;
    return true;
}
static_assert(rows_follow_families(), "one row per item family, in the families' order");

constexpr const ItemFamilyRow& family_row(ItemFamily f) { return item_family_rows[family_index(f)]; }

inline std::string owned_section(ItemFamily f, int slot) { return family_row(f).owned_section(slot); }
inline std::string offer_section(ItemFamily f, int slot) {
    const auto section = family_row(f).offer_section;
    return section ? section(slot) : std::string();
}

}  // namespace shared
