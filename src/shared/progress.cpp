/*
 * Answers questions about progress by formula or fixed table and keeps no state. Mission and boss
 * numbers count from 1, and one without a table entry gives an empty or default result. achievment
 * turns kills into a tier and ach_txt turns a tier back into the kills where it starts, so their
 * thresholds have to change together.
 */
#include "shared/progress.h"

#include <algorithm>
#include <cmath>

#include "shared/values.h"

namespace shared {

double xp_next(int level) {
    level = std::clamp(level, 1, max_level);
    // Each level asks 27% more than the one before, rounded down: level 3 gives 2000 * 1.6129 =
    // 3225.8, so 3225.
    return std::floor(2000.0 * std::pow(1.27, level - 1));
}

// Mission 10 gives 5.26 and so level 5; mission 48 gives 25.26 and so 25.
int mission_level(int mission) { return static_cast<int>(round_nearest(mission / 1.9)); }

int achievment(double kills) {
    struct Tier {
        double from;
        int tier;
    };
    // Ordered from the highest start down because the first match wins: 120 kills pass over 500
    // and 250 and give tier 4.
    static constexpr std::array<Tier, 6> tiers = {{{500, 6}, {250, 5}, {100, 4}, {50, 3}, {25, 2}, {10, 1}}};
    // One more tier each thousand, held far past any career so the count cannot overflow.
    if (kills >= 1000) return bounded_int(std::floor(kills / 1000), 1, 1000000, 1) + 6;
    for (const Tier& t : tiers)
        if (kills >= t.from) return t.tier;
    return 0;
}

double ach_txt(int tier) {
    static constexpr std::array<double, 7> starts = {0, 10, 25, 50, 100, 250, 500};
    if (tier <= 0) return 0;
    if (tier < 7) return starts[static_cast<std::size_t>(tier)];
    // Undoes the thousands step: 2500 kills give tier 8, which starts at (8 - 6) * 1000 = 2000.
    return (tier - 6) * 1000.0;
}

std::string_view ach2_txt(int boss) {
    static constexpr std::array<std::string_view, 11> names = {
        "", "Birdie", "Bat Swarm", "Bully", "Drakon", "Ant Queen", "Mutant", "Leech", "Wyvern", "Necromancer", "Devourer"};
    return boss >= 1 && boss <= 10 ? names[static_cast<std::size_t>(boss)] : std::string_view();
}

namespace {

struct BossRow {
    int mission;
    MissionBosses bosses;
};

// Every fourth mission has a row. Missions 24 and 48 name a second boss in the third place and
// hold 0 in the last.
constexpr std::array<BossRow, 12> boss_table = {{
    {4, {boss_index::birdie, 1, 0, boss_index::birdie}},
    {8, {boss_index::swarm, 5, 0, boss_index::swarm}},
    {12, {boss_index::bully, 1, 0, boss_index::bully}},
    {16, {boss_index::drakon, 1, 0, boss_index::drakon}},
    {20, {boss_index::queen, 1, 0, boss_index::queen}},
    {24, {boss_index::drakon, 1, boss_index::bully, 0}},
    {28, {boss_index::mutant, 1, 0, boss_index::mutant}},
    {32, {boss_index::leech, 1, 0, boss_index::leech}},
    {36, {boss_index::wyvern, 1, 0, boss_index::wyvern}},
    {40, {boss_index::necromancer, 1, 0, boss_index::necromancer}},
    {44, {boss_index::devourer, 1, 0, boss_index::devourer}},
    {48, {boss_index::devourer, 1, boss_index::wyvern, 0}},
}};

// Kinds per mission, 0 marking an unused place.
constexpr std::array<std::array<int, 3>, 48> creature_table = {{
    {1, 0, 0},  {1, 0, 0},   {1, 2, 0},   {1, 2, 3},   {2, 0, 0},   {1, 3, 0},   {4, 5, 0},   {1, 2, 0},
    {4, 2, 5},  {6, 0, 0},   {3, 2, 0},   {5, 0, 0},   {1, 6, 0},   {2, 3, 0},   {2, 0, 0},   {3, 7, 0},
    {6, 8, 0},  {7, 0, 0},   {7, 0, 0},   {1, 0, 0},   {2, 9, 0},   {5, 4, 0},   {6, 0, 0},   {1, 3, 0},
    {7, 8, 0},  {7, 10, 0},  {1, 9, 0},   {3, 2, 0},   {2, 4, 10},  {8, 0, 0},   {11, 2, 0},  {11, 0, 0},
    {2, 12, 0}, {9, 0, 0},   {12, 10, 0}, {6, 10, 0},  {3, 13, 0},  {14, 1, 0},  {14, 0, 0},  {4, 2, 9},
    {1, 2, 3},  {2, 10, 0},  {6, 14, 0},  {7, 13, 0},  {5, 8, 10},  {11, 2, 0},  {12, 13, 0}, {6, 14, 8},
}};

}  // namespace

MissionBosses mission_bosses(int mission) {
    for (const BossRow& r : boss_table)
        if (r.mission == mission) return r.bosses;
    return {};
}

std::span<const int> mission_creatures(int mission) {
    if (mission < 1 || mission > 48) return {};
    const auto& row = creature_table[static_cast<std::size_t>(mission - 1)];
    // The count serves as a length only because the zeros of a row come last: {1, 2, 0} gives 2. A
    // zero in front would cut off a kind.
    const std::size_t n = static_cast<std::size_t>(std::count_if(row.begin(), row.end(), [](int k) { return k > 0; }));
    // The span points into the constant table, so it stays valid after the return.
    return std::span<const int>(row.data(), n);
}

}  // namespace shared
