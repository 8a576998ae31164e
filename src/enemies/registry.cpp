/*
 * Finds rows in the enemy tables and makes enemies from them. Numbers are resolved by position,
 * names and types by a scan, and the create functions call the maker of the row found. A failed
 * lookup comes back as null, so callers test the pointer first.
 */
#include "enemies/registry.h"

#include "platform/world.h"

namespace enemies {

namespace {

// Relies on the rows being numbered from 1 without gaps: number 15 reads index 14. Zero and
// negatives are turned away before the cast, which would make them huge indexes.
const EnemyKind* numbered(std::span<const EnemyKind> rows, int number) {
    if (number < 1 || number > static_cast<int>(rows.size())) return nullptr;
    return &rows[static_cast<std::size_t>(number - 1)];
}

}  // namespace

const EnemyKind* creature_kind(int number) { return numbered(creature_kinds(), number); }
const EnemyKind* boss_kind(int boss_index) { return numbered(boss_kinds(), boss_index); }

const EnemyKind* enemy_named(std::string_view name) {
    for (auto rows : {creature_kinds(), mode_enemies(), boss_kinds()})
        for (const EnemyKind& k : rows)
            if (k.name == name) return &k;
    return nullptr;
}

// Types 20 and 21 are the castle and the egg here; the charging bully shares 20 but is a boss.
const CreatureStats* creature_stats(int type) {
    for (auto rows : {creature_kinds(), mode_enemies()})
        for (const EnemyKind& k : rows)
            if (k.stats.type == type) return &k.stats;
    return nullptr;
}

cr_par* create_creature(platform::World& world, int number, double x, double y) {
    const EnemyKind* k = creature_kind(number);
    return k ? &k->make(world, x, y) : nullptr;
}

cr_par* create_boss(platform::World& world, int boss_index, double x, double y) {
    const EnemyKind* k = boss_kind(boss_index);
    return k ? &k->make(world, x, y) : nullptr;
}

cr_par* create_enemy(platform::World& world, std::string_view name, double x, double y) {
    const EnemyKind* k = enemy_named(name);
    return k ? &k->make(world, x, y) : nullptr;
}

}  // namespace enemies
