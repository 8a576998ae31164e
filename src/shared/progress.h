#pragma once
// Rules of progress shared by the mission and the screens: the experience curve, what a
// mission number decides, the kill tiers and the mission-to-boss table.
#include <array>
#include <span>
#include <string_view>

namespace shared {

constexpr int max_level = 50;

// XP needed to complete level i (1..50); levels outside that range are clamped into it.
double xp_next(int level);

// 1 Survival, 2 Siege, 3 Hunter, 0 Boss.
constexpr int mission_mode(int mission) { return mission % 4; }
int mission_level(int mission);   // shown level: mission / 1.9 rounded
constexpr int creature_level(int mission) { return mission / 2; }
constexpr int mission_page(int mission) { return (mission - 1) / 12 + 1; }
// The backdrop picture "bg1".."bg5" a mission is played on.
constexpr int mission_backdrop(int mission) { return mission % 5 + 1; }
// A mission number read from a file: outside 1..48 it is mission 1.
constexpr int valid_mission(double m) { return m >= 1 && m <= 48 ? static_cast<int>(m) : 1; }
// An owned slot read from a file: outside 1..5 it is slot 1.
constexpr int valid_slot(double s) { return s >= 1 && s <= 5 ? static_cast<int>(s) : 1; }

// Kill count to kill tier.
int achievment(double kills);
// The kill count at which tier t (1 and up) begins.
double ach_txt(int tier);
// The name of the boss of boss_index 1..10; "" outside.
std::string_view ach2_txt(int boss);

struct MissionBosses {
    int c_boss = 0;       // boss_index, 0 for a mission without a boss
    int instances = 0;    // instances of c_boss
    int c_boss2 = 0;      // second boss, 0 none
    int boss_ach_t = 0;   // boss_index marked at victory; 0 leaves it unchanged
};
MissionBosses mission_bosses(int mission);

// The creature kinds of each mission (1..48), the first being the main kind.
std::span<const int> mission_creatures(int mission);

}  // namespace shared
