// The creature kinds 2 to 7: each kind's row of the tables and its one ability.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "assets/assets.h"
#include "enemies/enemy_effects.h"
#include "enemies/enemy_missiles.h"
#include "enemies/kinds.h"
#include "enemy_fixture.h"
#include "mission/spawner.h"
#include "mission/weapons/effects.h"
#include "platform/random.h"
#include "shared/globals.h"
#include "shared/values.h"

namespace {

using namespace enemies;
using enemy_test::EnemyFixture;

using Kinds = EnemyFixture;

// --- the rows of the tables, at level 5 ---

struct RowCase {
    const char* name;
    cr_par& (*make)(platform::World&);
    int type;
    double hp_max, dmg, dmr, range, spd, gold, xp;
    int im_blind;
    bool charges;
};

template <class T>
cr_par& make_at_top(platform::World& w) {
    return w.create<T>(360, 300);
}

TEST_F(Kinds, EachKindTakesItsOwnRowOfTheTables) {
    const RowCase cases[] = {
        {"exploder", make_at_top<cre_exploder>, 2, 110 + 24 * 5, 30 + 4 * 5, 0, 50, 50, 40, 30, 0, false},
        {"ooze", make_at_top<cre_ooze>, 3, 80 + 17 * 5, 15 + 5, 0, 250, 30, 35, 40, 0, true},
        {"beast", make_at_top<cre_beast>, 4, 150 + 30 * 5, 20 + 2 * 5, 0, 40, 40, 35, 35, 1, false},
        {"mechflyer", make_at_top<cre_mechflyer>, 5, 140 + 28 * 5, 20 + 2 * 5, 0, 200, 40, 55, 45, 0, true},
        {"lobster", make_at_top<cre_lobster>, 6, 200 + 50 * 5, 15 + 5, 5 + 5, 40, 20, 70, 65, 0, false},
        {"horny", make_at_top<cre_horny>, 7, 150 + 30 * 5, 20 + 2 * 5, 0, 50, 50, 40, 36, 0, false},
    };
    std::set<platform::SpriteId> pictures;
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        world().random().set_seed(enemy_test::seed_for(0, level));
        cr_par& e = c.make(world());
        EXPECT_EQ(e.type, c.type);
        EXPECT_EQ(e.hp_max, c.hp_max);
        EXPECT_EQ(e.dmg, c.dmg);
        EXPECT_EQ(e.dmr, c.dmr);
        EXPECT_EQ(e.range, c.range);
        EXPECT_EQ(e.spd, c.spd);
        EXPECT_EQ(e.gold, c.gold);
        EXPECT_EQ(e.xp, c.xp);
        EXPECT_EQ(e.im_blind, c.im_blind);
        // Only the charging kinds fill their charge, over 180 frames of life.
        step(static_cast<int>(e.dac) + 180);
        EXPECT_EQ(e.spc_ready, c.charges ? 1 : 0);
        // Pictures are the kind's own: none shared with another kind (nor the bug).
        for (platform::SpriteId s : {e.spr_walk, e.spr_at, e.spr_stand, e.spr_death}) {
            EXPECT_NE(s, platform::no_asset);
            EXPECT_NE(s, spr::spr_bug_walk);
        }
        const std::set<platform::SpriteId> own{e.spr_walk, e.spr_at, e.spr_stand, e.spr_death};
        for (platform::SpriteId s : own) EXPECT_TRUE(pictures.insert(s).second);
        // The exploder stands in its attack picture, the ooze in its walk picture.
        const std::size_t distinct = c.type == 2 || c.type == 3 ? 3 : 4;
        EXPECT_EQ(own.size(), distinct);
        e.destroy();
    }
    EXPECT_EQ(world().assets().sprite(spr::spr_horny_at)->frames, 58);  // lasts until its stand pose
}

// The defiler's aura speeds only the bug up among the early kinds.
TEST_F(Kinds, TheirWalkIgnoresTheSpeedAura) {
    cre_horny& h = born_kind<cre_horny>(360, 300);
    const double y0 = h.y;
    h.spd_bonus = 1.25;
    step(1);
    EXPECT_NEAR(h.y - y0, 50 / 30.0, 1e-9);
}

// At the birth end they already walk, so a stunned one still drifts down; the bug stands.
TEST_F(Kinds, TheBirthEndSetsTheWalkingMotion) {
    cre_lobster& l = spawn_kind<cre_lobster>(360, 300);
    l.stun = 1;
    l.set_timer(8, 500);
    step(static_cast<int>(l.dac));
    EXPECT_EQ(l.alive, 1);
    EXPECT_EQ(l.direction, 270);
    EXPECT_NEAR(l.speed, 20 / 30.0, 1e-9);
}

// --- the exploder ---

TEST_F(Kinds, AnExploderAtItsHitFrameBlowsUpAndLeavesNoCorpseNorPay) {
    cre_exploder& e = born_kind<cre_exploder>(360, 981);
    const int id = e.id(), shadow = e.shd;
    ASSERT_EQ(e.at, 1);
    EXPECT_EQ(hit_frames(30), (std::vector<int>{30}));
    EXPECT_EQ(taken(), 50);
    EXPECT_EQ(world().get(id), nullptr);
    EXPECT_EQ(world().get(shadow), nullptr);
    EXPECT_FALSE(platform::list_contains(m->lst_cre_alive, id));
    EXPECT_FALSE(platform::list_contains(m->lst_cre_dead, id));
    const auto* blast = world().find<prj_exploder>();
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->x, 360);
    EXPECT_EQ(plays_of(snd::snd_bug_at2), 0);
    EXPECT_EQ(plays_of(snd::snd_BH1), 1);
    ASSERT_EQ(plays_of(snd::snd_exploder), 1);
    for (const auto& r : mixer().log())
        if (r.sound == snd::snd_exploder) {
            EXPECT_NEAR(mixer().position(r.handle), 0.5, 1e-9);
        }
    step(300);
    const shared::Globals& g = shared::globals();
    EXPECT_EQ(g.gold_score, 0);
    EXPECT_EQ(g.xp_score, 0);
    EXPECT_EQ(g.creep_kill, 0);
}

TEST_F(Kinds, AnExploderKilledBeforeItsHitFrameDiesLikeAnyEnemy) {
    struct Case {
        int killed_after;  // frames of its attack before its hp runs out
        bool explodes;
    };
    // The death is taken in the step after the timers: killed in the frame before its hit
    // frame, the hit comes first.
    for (const Case c : {Case{27, false}, Case{28, false}, Case{29, true}}) {
        SCOPED_TRACE(c.killed_after);
        fresh();
        shared::globals().gold_score = shared::globals().xp_score = shared::globals().creep_kill = 0;
        cre_exploder& e = born_kind<cre_exploder>(360, 981);
        step(c.killed_after);
        e.hp = 0;
        step(200);
        EXPECT_EQ(taken(), c.explodes ? 50 : 0);
        EXPECT_EQ(shared::globals().gold_score, c.explodes ? 0 : 40);
        EXPECT_EQ(shared::globals().xp_score, c.explodes ? 0 : 30);
        EXPECT_EQ(shared::globals().creep_kill, c.explodes ? 0 : 1);
    }
}

TEST_F(Kinds, ABlindExploderBlowsUpAtTheFirstHitFrameAfterTheBlind) {
    cre_exploder& e = born_kind<cre_exploder>(360, 981);
    const int id = e.id();
    const auto hits = hit_frames(300, [&](int f) {
        if (f == 1) {
            e.blind = 1;
            e.set_timer(9, 150);
        }
        if (f == 100) {
            EXPECT_NE(world().get(id), nullptr);
        }
    });
    // Hit frames fall at 30, 120 and 210; the blind ends at 150.
    EXPECT_EQ(hits, (std::vector<int>{210}));
    EXPECT_EQ(taken(), 50);
    EXPECT_EQ(world().get(id), nullptr);
}

// --- the ooze ---

TEST_F(Kinds, TheOozeSpitsAndTheSpitHurtsWhereItLands) {
    cre_ooze& o = born_kind<cre_ooze>(300, 781);
    ASSERT_EQ(o.at, 1);
    step(40);
    const auto* spit = world().find<prj_ooze>();
    ASSERT_NE(spit, nullptr);
    EXPECT_EQ(spit->x, 300);
    EXPECT_EQ(spit->dmg, 20);
    EXPECT_EQ(taken(), 0);
    EXPECT_EQ(plays_of(snd::snd_bug_at2), 0);
    EXPECT_EQ(world().find<obj_melee_at>(), nullptr);
    // Made at y 801, falling 8 a frame, it strikes in the step that finds it past 1015.
    EXPECT_EQ(hit_frames(30), (std::vector<int>{27}));
    EXPECT_EQ(taken(), 20);
    EXPECT_EQ(count<prj_ooze>(), 0);
    EXPECT_EQ(plays_of(snd::snd_ooze), 1);
    const auto* splash = world().find<prj_ooze_exp>();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->x, 300);
    step(prj_ooze_exp::life);
    EXPECT_EQ(count<prj_ooze_exp>(), 0);
}

// The spit looks for the low-health flash before it hurts: only a player already low flashes.
TEST_F(Kinds, TheSpitTestsTheLowHealthFlashBeforeItsDamage) {
    p->hp_max = 1000;
    p->hp = 210;
    p->shield_max = 100;
    auto drop = [&] {
        auto& s = world().create<prj_ooze>(500, 1000);
        s.dmg = 20;
        step(3);
    };
    drop();
    EXPECT_EQ(p->hp, 190);
    EXPECT_EQ(count<mission::obj_player_blood>(), 0);
    drop();
    EXPECT_EQ(p->hp, 170);
    EXPECT_EQ(count<mission::obj_player_blood>(), 1);
}

// --- the mechflyer ---

TEST_F(Kinds, TheMechflyerBeamHurtsAtItsHitFrame) {
    cre_mechflyer& f = born_kind<cre_mechflyer>(400, 831);
    ASSERT_EQ(f.at, 1);
    EXPECT_EQ(hit_frames(160), (std::vector<int>{35, 155}));
    EXPECT_EQ(taken(), 60);
    EXPECT_EQ(plays_of(snd::snd_mechflyer), 2);
}

TEST_F(Kinds, TheMechflyerBeamIsMadeBelowIt) {
    born_kind<cre_mechflyer>(400, 831);
    step(35);
    const auto* beam = world().find<prj_machflyer>();
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->x, 400);
    EXPECT_EQ(beam->y, 831 + 45);
    EXPECT_EQ(world().find<obj_melee_at>(), nullptr);
}

TEST_F(Kinds, AChargedMechflyerBlinksSidewaysWhenHit) {
    struct Case {
        double x;
        bool charged;
        double hp;
        bool blinks;
    };
    for (const Case c : {Case{100, true, 50, true}, Case{600, true, 50, true}, Case{600, false, 50, false},
                         Case{600, true, 0, false}, Case{600, true, -5, false}}) {
        SCOPED_TRACE(c.x);
        SCOPED_TRACE(c.hp);
        fresh();
        cre_mechflyer& f = born_kind<cre_mechflyer>(c.x, 500);
        f.spc_ready = c.charged ? 1 : 0;
        f.spc_counter = c.charged ? 180 : 10;
        f.hp = c.hp;
        const double y = f.y;
        world().random().set_seed(99);
        platform::Random replay(99);
        const double expected = c.blinks ? std::fmod(c.x + 200 + replay.real(300), 720) : c.x;
        f.on_user0();
        EXPECT_EQ(f.x, expected);
        EXPECT_EQ(f.y, y);
        EXPECT_EQ(count<obj_blink2>(), c.blinks ? 1 : 0);
        EXPECT_EQ(count<obj_blink>(), c.blinks ? 1 : 0);
        EXPECT_EQ(f.spc_ready, c.blinks ? 0 : f.spc_ready);
        if (c.blinks) {
            EXPECT_EQ(f.spc_counter, 0);
            const auto* left = world().find<obj_blink2>();
            EXPECT_EQ(left->x, c.x);
            EXPECT_EQ(left->y, y + 30);
            const auto* riding = world().find<obj_blink>();
            EXPECT_EQ(riding->owner, f.id());
            EXPECT_EQ(riding->x, f.x);
        } else {
            EXPECT_EQ(f.spc_ready, c.charged ? 1 : 0);
        }
    }
}

// A jump of 200 to 500 wraps past the right edge: from x 600 it always lands at 80 to 380;
// from x 500 some land beyond either edge, and the next step's clamp brings them back.
TEST_F(Kinds, ABlinkWrapsRoundTheFieldAndIsClamped) {
    cre_mechflyer& f = born_kind<cre_mechflyer>(600, 500);
    for (const double from : {600.0, 500.0}) {
        SCOPED_TRACE(from);
        double lowest = 720, highest = 0;
        for (std::uint64_t seed = 1; seed <= 100; ++seed) {
            f.x = from;
            f.spc_ready = 1;
            world().random().set_seed(seed);
            f.on_user0();
            const double jumped = f.x < from ? f.x + 720 - from : f.x - from;
            EXPECT_GE(jumped, 200);
            EXPECT_LT(jumped, 500);
            lowest = std::min(lowest, f.x);
            highest = std::max(highest, f.x);
            step(1);
            EXPECT_GE(f.x, 30);
            EXPECT_LE(f.x, 690);
        }
        if (from == 600) {
            EXPECT_GE(lowest, 80);
            EXPECT_LT(highest, 380);
        } else {
            EXPECT_LT(lowest, 30);
            EXPECT_GT(highest, 690);
        }
    }
}

// --- the horny ---

TEST_F(Kinds, TheHornySometimesHitsTwiceWithACritText) {
    cre_horny& h = born_kind<cre_horny>(360, 981);
    ASSERT_EQ(h.at, 1);
    int doubles = 0, singles = 0;
    step(29);
    // Its hit frames come every 90 frames; each is drawn from a seed set just before it.
    for (std::uint64_t seed = 1; seed <= 20; ++seed, step(89)) {
        SCOPED_TRACE(seed);
        world().each<mission::obj_crit>([](mission::obj_crit& t) { t.destroy(); });
        const double before = taken();
        const int bites = plays_of(snd::snd_bug_at2);
        world().random().set_seed(seed);
        platform::Random replay(seed);
        const bool twice = replay.real(100) < 20;
        step(1);
        EXPECT_EQ(taken() - before, twice ? 60 : 30);
        EXPECT_EQ(plays_of(snd::snd_bug_at2), bites + 1);
        const auto* text = world().find<mission::obj_crit>();
        EXPECT_EQ(text != nullptr, twice);
        if (text) {
            EXPECT_EQ(text->txt, "Crit!");
            EXPECT_EQ(text->my_c, platform::c_silver);
            EXPECT_EQ(text->x, 360);
        }
        (twice ? doubles : singles) += 1;
    }
    EXPECT_GT(doubles, 0);
    EXPECT_GT(singles, doubles);
}

// Each of the two hits goes through the player's armour and the shield on its own.
TEST_F(Kinds, TheHornysSecondHitIsAFullHitOfItsOwn) {
    std::uint64_t seed = 1;
    while (!(platform::Random(seed).real(100) < 20)) ++seed;
    p->dmr = 0.5;
    p->shield_max = 100;
    p->shield = 20;
    born_kind<cre_horny>(360, 981);
    step(29);
    world().random().set_seed(seed);
    step(1);
    // 15 a hit after the armour: the first leaves 5 of the shield, the second takes it and 10 hp.
    EXPECT_EQ(p->shield, 0);
    EXPECT_EQ(taken(), 10);
}

}  // namespace
