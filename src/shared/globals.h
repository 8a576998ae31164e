#pragma once
// The values that outlive a screen: mirrors of `save`, the mission's tallies and result, and
// the per-mission creature lists built at game start.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/ini.h"

namespace platform {
class FieldSink;
class World;
}  // namespace platform

namespace shared {

constexpr int mission_count = 48;

struct Globals {
    // Mirrors of `save`.
    double pl_dol = 1500, pl_cry = 10, pl_sp = 1;
    double pl_level = 1, xp = 0, xp_max = 2000, srr = 3;
    double stimpack = 1, creep_count = 0, boss_ach = 0;
    int ach_t = 0, ach_c = 0, boss_ach_t = 0;
    // The mission.
    int chp = 1;
    std::array<std::vector<int>, mission_count + 1> lst_cre{};  // index 1..48
    double gold_score = 0, xp_score = 0;
    int creep_kill = 0;
    int vic_cur = 0;
    platform::SoundHandle music = 0;
    // Failed writes (write_notice.h): whether the last write failed, and the writes of `save`
    // kept to be made again.
    bool write_failing = false;
    std::vector<platform::IniFile::Entry> save_retry;
    // The cause of a failure that reached only the log, for the screen to show.
    std::string write_unshown;
    // `save` as parsed, kept for the run while a writer thread stores it (save_keys.h).
    std::shared_ptr<platform::IniFile::Document> save_document;
};

Globals& globals();
void reset_globals();
void dump_globals(platform::FieldSink& out);

// Game start: builds `lst_cre` and keeps the screen on.
void game_start(platform::World& world);
// Seeds the random generator anew, as the shops and the star field do when they are made.
// The new seed comes from the generator itself, so that a run from one seed repeats.
void reseed(platform::World& world);

// What the title screen loads from `save` (and the achievement state it derives).
void load_title_globals(const platform::World& world);
// What the weapon shop loads from `save` each time it is built.
void load_shop_globals(const platform::World& world);

}  // namespace shared
