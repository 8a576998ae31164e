#pragma once
// The one table of enemy kinds: for each enemy object its number, name, maker, stat row and
// pictures. Whoever makes an enemy by number or by name (the spawner, the egg's hatch, the
// necromancer, the Boss mode, the runner) goes through it, and each enemy reads its own row
// at creation, so a kind left out of it cannot be made at all: nothing stands in for it.
#include <span>
#include <string_view>

#include "enemies/cr_par.h"
#include "platform/world.h"

namespace enemies {

struct Pictures {
    platform::SpriteId at = platform::no_asset, walk = platform::no_asset, stand = platform::no_asset,
                       death = platform::no_asset;
};

// A row's pictures in the order the kinds' tables list them.
constexpr Pictures four(platform::SpriteId walk, platform::SpriteId at, platform::SpriteId stand,
                        platform::SpriteId death) {
    return {.at = at, .walk = walk, .stand = stand, .death = death};
}

// What the loading screen paints ahead beyond a kind's own four: pictures of its own that a
// mission shows (missiles, beams, auras).
struct FurtherPictures {
    platform::SpriteId first = platform::no_asset, second = platform::no_asset;
};

using Maker = cr_par& (*)(platform::World&, double, double);

template <class T>
cr_par& make(platform::World& w, double x, double y) {
    return w.create<T>(x, y);
}

struct EnemyKind {
    int number = 0;  // the spawner's kind 1..15 or the boss_index 1..10; 0 for the castle and the egg
    std::string_view name;
    Maker make = nullptr;
    CreatureStats stats;
    Pictures pictures;
    FurtherPictures further{};
    int summons = 0;  // the creature kind it brings into the field, 0 none
};

// The creature kinds by the spawner's number 1..15 (15 is the ant), in order.
std::span<const EnemyKind> creature_kinds();
// The bosses by boss_index 1..10, in order.
std::span<const EnemyKind> boss_kinds();
// The enemies made by neither: the Siege castle and the Hunter egg.
std::span<const EnemyKind> mode_enemies();

// Lookups; null when there is no such entry.
const EnemyKind* creature_kind(int number);
const EnemyKind* boss_kind(int boss_index);
const EnemyKind* enemy_named(std::string_view name);

// Makes the creature of kind 1..15 at (x, y); null for any other number.
cr_par* create_creature(platform::World& world, int number, double x, double y);
// Makes the boss of a boss_index 1..10 at (x, y); null for any other index.
cr_par* create_boss(platform::World& world, int boss_index, double x, double y);
// Makes the enemy whose object is named `name` (cre_bug, cre_egg, boss_birdie, ...), or null.
cr_par* create_enemy(platform::World& world, std::string_view name, double x, double y);

namespace detail {
// Whether rows are numbered first, first + 1, ... each named, with no name twice.
constexpr bool numbered_in_order(std::span<const EnemyKind> rows, int first) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].number != first + static_cast<int>(i) || rows[i].name.empty()) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (rows[j].name == rows[i].name) return false;
    }
    return true;
}
constexpr bool summons_known(std::span<const EnemyKind> rows) {
    for (const EnemyKind& k : rows)
        if (k.summons < 0 || k.summons > static_cast<int>(rows.size()) || k.summons == k.number) return false;
    return true;
}
}  // namespace detail

}  // namespace enemies
