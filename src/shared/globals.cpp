/*
 * Holds the one Globals instance and fills it: game_start builds the creature lists, and the two
 * loaders copy values out of `save` and derive others from them. Loading runs one way, and nothing
 * here writes back to `save`. Each loader refreshes only its own part and leaves the other fields
 * as they were.
 */
#include "shared/globals.h"

#include "platform/instance.h"
#include "platform/world.h"
#include "shared/progress.h"
#include "shared/save_schema.h"
#include "shared/values.h"

namespace shared {

namespace {
Globals the_globals;
}

Globals& globals() { return the_globals; }
// Assigns over the same object, so references from globals() stay valid, but `lst_cre` is empty
// again until game_start runs.
void reset_globals() { the_globals = Globals{}; }

void dump_globals(platform::FieldSink& out) {
    const Globals& g = the_globals;
    out.field("pl_dol", g.pl_dol);
    out.field("pl_cry", g.pl_cry);
    out.field("pl_sp", g.pl_sp);
    out.field("pl_level", g.pl_level);
    out.field("xp", g.xp);
    out.field("xp_max", g.xp_max);
    out.field("srr", g.srr);
    out.field("stimpack", g.stimpack);
    out.field("creep_count", g.creep_count);
    out.field("boss_ach", g.boss_ach);
    out.field("ach_t", g.ach_t);
    out.field("ach_c", g.ach_c);
    out.field("boss_ach_t", g.boss_ach_t);
    out.field("chp", g.chp);
    out.field("gold_score", g.gold_score);
    out.field("xp_score", g.xp_score);
    out.field("creep_kill", g.creep_kill);
    out.field("vic_cur", g.vic_cur);
    out.field("music", g.music);
    out.field("write_failing", g.write_failing);
}

void game_start(platform::World& world) {
    world.system().keep_screen_on(true);
    Globals& g = the_globals;
    for (int m = 1; m <= mission_count; ++m) {
        const auto kinds = mission_creatures(m);
        // Missions count from 1, so index 0 stays empty. assign replaces the old list, so a second
        // call does not double it.
        g.lst_cre[static_cast<std::size_t>(m)].assign(kinds.begin(), kinds.end());
    }
}

void reseed(platform::World& world) {
    platform::Random& r = world.random();
    r.set_seed(r.next());
}

void load_title_globals(const platform::World& world) {
    Globals& g = the_globals;
    {
        const SaveFile save = SaveFile::open(world);
        g.stimpack = save.get(key::stimpack);
        g.pl_dol = save.get(key::pl_dol);
        g.pl_sp = save.get(key::pl_sp);
        g.pl_cry = save.get(key::pl_cry);
    }
    const SaveFile save = SaveFile::open(world);
    g.creep_count = save.get(key::creep_count);
    g.boss_ach = save.get(key::boss_ach);
    // Both start at the tier the stored kills give; 120 kills set both to 4.
    g.ach_c = g.ach_t = achievment(g.creep_count);
    g.boss_ach_t = to_int(g.boss_ach);
}

void load_shop_globals(const platform::World& world) {
    Globals& g = the_globals;
    const SaveFile save = SaveFile::open(world);
    g.pl_dol = save.get(key::pl_dol);
    g.pl_sp = save.get(key::pl_sp);
    g.pl_cry = save.get(key::pl_cry);
    g.xp = save.get(key::xp);
    g.pl_level = save.get(key::pl_level);
    // Worked out from the level, not read from `save`, so `pl_level` has to be loaded first.
    g.xp_max = xp_next(to_int(g.pl_level));
    g.srr = save.get(key::srr);
}

}  // namespace shared
