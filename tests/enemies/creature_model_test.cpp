// The creature model on the bug: stats by level and rarity, birth, the walk-and-attack cycle,
// the status timers, death and reward, the lock mark, throws, clamps, push-apart and drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "assets/assets.h"
#include "enemies/cr_par.h"
#include "enemies/enemy_effects.h"
#include "enemy_fixture.h"
#include "platform/headless/recording_canvas.h"
#include "shared/globals.h"
#include "shared/values.h"

namespace {

using enemies::cr_par;
using enemies::cre_bug;
using enemy_test::EnemyFixture;

// What the player's shots and blasts write into an enemy.
void ignite(cr_par& e, double dmg) {
    // Each tick takes an eighth of the given damage, so 80 burns for 10 a tick, with 30 frames to
    // a tick. Zeroing ig_cnt makes a second call start the full run of six ticks again rather than
    // extend the old one.
    e.ignition = dmg / 8;
    e.ig_cnt = 0;
    e.ig_ani = 0;
    e.set_timer(7, 30);
}
// Clears the walking speed and the motion as well as setting the flag. The end of timer 8 gives
// the speed back, and the tests below rely on that.
void stun(cr_par& e, int frames) {
    e.stun = 1;
    e.set_timer(8, frames);
    e.spd = 0;
    e.motion_set(270, 0);
    e.sprite_index = e.spr_stand;
}
void blind(cr_par& e) {
    e.blind = 1;
    e.set_timer(9, 150);
}
// An enemy already in the air is left alone, so a second throw neither restarts the 33 frames nor
// adds to them.
void knock_up(cr_par& e) {
    if (e.intheair != 0) return;
    e.intheair = 1;
    e.set_timer(6, 33);
}

// Marks one enemy's lock in the begin step of a chosen frame, or throws it in that frame's
// step; and deals a shot's damage in every step, as a hit landing in that frame would.
class probe : public platform::Instance {
    LH_OBJECT(probe, platform::Instance)
public:
    // The lock is written in the begin step so that it is in place before the step phase, where
    // on_step below reads it.
    void on_begin_step() override {
        cr_par* e = world().get<cr_par>(target);
        if (e && mark_lock && world().frame() == act_frame) e->lock = 1.3;
    }
    void on_step() override {
        // The target is held by id and looked up every frame, so the probe does nothing once the
        // enemy has been removed.
        cr_par* e = world().get<cr_par>(target);
        if (!e) return;
        if (throw_it && world().frame() == act_frame) knock_up(*e);
        if (shot > 0) {
            // The lock multiplies the damage: a shot of 10 takes 13 at a lock of 1.3. Each factor
            // used is recorded, in step order.
            e->hp -= shot * e->lock;
            locks.push_back(e->lock);
        }
    }
    int target = 0;
    // An absolute world frame, so tests set it as world().frame() plus the number of steps ahead.
    std::uint64_t act_frame = 0;
    bool mark_lock = false, throw_it = false;
    double shot = 0;
    std::vector<double> locks;
};

// --- stats and rarity ---

TEST(CreatureStats, BugAtLevelFiveByRarity) {
    struct Case {
        int rare;
        double hp, dmg, spd;
    };
    // Rarity 1 doubles the health, 2 the damage and 3 the speed. Rarity 4 raises all three by
    // half: 170 to 255, 15 to 22.5 and 40 to 60.
    const Case cases[] = {{0, 170, 15, 40}, {1, 340, 15, 40}, {2, 170, 30, 40}, {3, 170, 15, 80}, {4, 255, 22.5, 60}};
    const enemies::CreatureStats* bug = enemies::creature_stats(shared::creature_type::bug);
    ASSERT_NE(bug, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rare);
        const enemies::Strength s = enemies::strength_of(*bug, 5, c.rare);
        EXPECT_EQ(s.hp_max, c.hp);
        EXPECT_EQ(s.dmg, c.dmg);
        EXPECT_EQ(s.spd, c.spd);
        // Rarity never changes the reward.
        EXPECT_EQ(s.xp, 20);
        EXPECT_EQ(s.gold, 25);
    }
}

TEST(Rarity, ThresholdIsThreePlusAQuarterOfTheLevel) {
    struct Case {
        int level;
        double draw;
        bool rare;
    };
    // The comparison is strict: at level 5 the threshold is 3 + 5 / 4 = 4.25, so a draw of 4.249
    // is rare and 4.25 itself is plain. The fraction of the level counts, as 3.25 at level 1
    // shows.
    const Case cases[] = {{0, 2.999, true}, {0, 3, false},     {1, 3.249, true},  {1, 3.25, false},
                          {5, 4.249, true}, {5, 4.25, false},  {24, 8.999, true}, {24, 9, false},
                          {24, 0, true},    {12, 99.99, false}};
    for (const Case& c : cases) EXPECT_EQ(enemies::rare_draw(c.draw, c.level), c.rare) << c.level << " " << c.draw;
}

TEST(Rarity, ManyRollsGiveTheChanceAndAnEvenSplit) {
    struct Case {
        int level;
        double share;
    };
    // The draw runs up to 100, so the threshold reads as a percentage: 3 + 8 / 4 = 5 gives a share
    // of 0.05 at level 8, and 3 + 24 / 4 = 9 gives 0.09 at level 24.
    for (const Case c : {Case{0, 0.03}, Case{8, 0.05}, Case{24, 0.09}}) {
        SCOPED_TRACE(c.level);
        // The seed is fixed for each level, so the counts repeat from run to run and the
        // tolerances below cannot fail by chance on an unchanged roll.
        platform::Random r(static_cast<std::uint64_t>(100 + c.level));
        constexpr int rolls = 60000;
        std::array<int, 5> count{};
        for (int i = 0; i < rolls; ++i) ++count[static_cast<std::size_t>(enemies::roll_rarity(r, c.level))];
        const int rare = rolls - count[0];
        EXPECT_NEAR(static_cast<double>(rare) / rolls, c.share, 0.0035);
        // The split is measured among the rare rolls alone. At level 0 they number about 1800 of
        // the 60000, which is why this tolerance is wider than the one for the share.
        for (int k = 1; k <= 4; ++k) EXPECT_NEAR(static_cast<double>(count[static_cast<std::size_t>(k)]) / rare, 0.25, 0.04);
    }
}

// The number of draws is part of the sequence every later draw depends on.
TEST(Rarity, APlainRollDrawsOnceAndARareOneTwice) {
    int seen_plain = 0, seen_rare = 0;
    for (std::uint64_t seed = 1; seed < 400; ++seed) {
        // Both generators start from the same seed. One goes through roll_rarity, the other makes
        // the expected draws by hand, and their next raw values agree if the same amount of the
        // sequence was used. An extra or a missing draw in the roll would shift every later random
        // result of a mission.
        platform::Random rolled(seed), replay(seed);
        const int rare = enemies::roll_rarity(rolled, 0);
        replay.real(100);
        if (rare > 0) replay.integer(3);
        (rare > 0 ? seen_rare : seen_plain) += 1;
        EXPECT_EQ(rolled.next(), replay.next()) << seed;
    }
    // These two checks make sure the seeds reached both the plain and the rare branch; otherwise
    // one half of the rule could pass untested.
    EXPECT_GT(seen_plain, 0);
    EXPECT_GT(seen_rare, 0);
}

class CreatureModel : public EnemyFixture {};

TEST_F(CreatureModel, CreationAtMissionTenTakesTheRolledRarity) {
    // Indexed by rarity, with green for a plain creature at index 0.
    const std::array<platform::Colour, 5> colours = {platform::c_green, platform::c_yellow, platform::c_red,
                                                     platform::c_cyan, platform::c_orange};
    for (int rare = 0; rare <= 4; ++rare) {
        SCOPED_TRACE(rare);
        // The expected figures come from the same strength_of that the stat tests check against
        // plain numbers, so this test is about creation copying them into the creature and
        // starting it at full health.
        const enemies::Strength s = enemies::strength_of(*enemies::creature_stats(1), level, rare);
        const cre_bug& b = spawn(100 + 100 * rare, 300, rare);
        EXPECT_EQ(b.rare, rare);
        EXPECT_EQ(b.level, 5);
        EXPECT_EQ(b.type, 1);
        EXPECT_EQ(b.hp_max, s.hp_max);
        EXPECT_EQ(b.hp, s.hp_max);
        EXPECT_EQ(b.dmg, s.dmg);
        EXPECT_EQ(b.spd, s.spd);
        EXPECT_EQ(b.spd_max, s.spd);
        EXPECT_EQ(b.xp, 20);
        EXPECT_EQ(b.gold, 25);
        EXPECT_EQ(b.r_col, colours[static_cast<std::size_t>(rare)]);
    }
}

TEST_F(CreatureModel, LevelIsHalfTheMissionRoundedDown) {
    for (const auto& [chapter, want] : {std::pair{1, 0}, {2, 1}, {10, 5}, {47, 23}, {48, 24}}) {
        // The level is taken when the creature is created, so changing the chapter between two
        // creations is enough. Chapter 47 gives 47 / 2 = 23 and chapter 1 gives 0.
        m->chapter = chapter;
        EXPECT_EQ(world().create<cre_bug>(300, 300).level, want) << chapter;
    }
    // With no mission controller the enemy takes mission 1.
    platform::World bare(assets::tables(), folder_.path());
    // The room holds nothing, so no mission controller exists when the bug is created.
    platform::RoomDef room;
    room.name = "bare";
    bare.add_room(room);
    ASSERT_TRUE(bare.start("bare"));
    const cre_bug& b = bare.create<cre_bug>(300, 300);
    EXPECT_EQ(b.level, 0);
    EXPECT_EQ(b.hp_max, 80);
}

TEST_F(CreatureModel, IsBornInvisibleWithItsFlashAndShadowAndFadesInWithoutMoving) {
    cre_bug& b = spawn(200, 300);
    EXPECT_EQ(b.alive, 0);
    EXPECT_EQ(b.birth, 1);
    EXPECT_EQ(b.image_alpha, 0);
    EXPECT_EQ(b.image_angle, 270);
    EXPECT_EQ(b.image_xscale, 2);
    EXPECT_EQ(b.image_speed, -1);
    // Timer 0 holds the length of the birth, 178 frames for the bug. The opacity climbs by 1/178 a
    // frame until it runs out.
    EXPECT_EQ(b.timer(0), 178);
    const auto* flash = world().find<enemies::obj_revive>();
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->x, 200);
    // The flash stands 15 pixels above the bug's own position.
    EXPECT_EQ(flash->y, 285);
    const auto* shadow = world().get<enemies::cr_bug_shd>(b.shd);
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->owner, b.id());

    step(100);
    EXPECT_NEAR(b.image_alpha, 100 / 178.0, 1e-9);
    EXPECT_EQ(b.y, 300);
    // That makes 177 frames in all, one short of the end of the birth. The next step is the one
    // that brings it to life.
    step(77);
    EXPECT_EQ(b.alive, 0);
    step(1);
    EXPECT_EQ(b.alive, 1);
    EXPECT_EQ(b.birth, 0);
    EXPECT_EQ(b.sprite_index, spr::spr_bug_walk);
    EXPECT_NEAR(b.y, 300 + 40 / 30.0, 1e-9);  // the step after the birth end walks at once
}

// --- the attack cycle ---

TEST_F(CreatureModel, HitsThirtyFramesAfterTheStartAndAgainEvery120) {
    // y 981 is the lowest place a bug may hold, so it attacks as soon as it is alive, and the
    // frames below count from the start of that first attack.
    cre_bug& b = born(360, 981);
    ASSERT_EQ(b.at, 1);
    ASSERT_EQ(b.sprite_index, spr::spr_bug_at);

    std::vector<int> hits;
    for (int f = 1; f <= 300; ++f) {
        // A hit is recognised by the damage the player has taken across one step, so the list
        // holds the frames in which damage landed, not those in which an attack began.
        const double before = taken();
        step(1);
        if (taken() > before) {
            hits.push_back(f);
            EXPECT_EQ(taken() - before, 15);
        }
        if (f == 30) {
            const auto* slash = world().find<enemies::obj_melee_at>();
            ASSERT_NE(slash, nullptr);
            EXPECT_EQ(slash->x, 360);
            EXPECT_NEAR(slash->y, 981 + 15 + 2, 1e-9);  // made at the hit, then one frame's drift
        }
        // The attack picture gives way to the stand picture 60 frames in, and the bug stands for
        // the other half of its 120-frame cycle.
        if (f == 60) {
            EXPECT_EQ(b.sprite_index, spr::spr_bug_stand);
        }
        if (f == 120) {
            EXPECT_EQ(b.sprite_index, spr::spr_bug_at);
        }
    }
    EXPECT_EQ(hits, (std::vector<int>{30, 150, 270}));
    EXPECT_EQ(plays_of(snd::snd_bug_at2), 3);
    for (const auto& r : mixer().log())
        if (r.sound == snd::snd_bug_at2) {
            EXPECT_EQ(r.priority, 100);
        }
}

TEST_F(CreatureModel, AKnockbackAboveTheLineCancelsThePendingHit) {
    cre_bug& b = born(360, 981);
    step(10);
    b.y -= 30;  // a shot's knockback
    step(1);
    EXPECT_EQ(b.at, 0);
    // A timer at -1 is not running, so the hit that was due in frame 30 has been dropped, not
    // postponed.
    EXPECT_EQ(b.timer(2), -1);

    int restart = 0;
    std::vector<int> hits;
    for (int f = 12; f <= 120; ++f) {
        const double before = taken();
        step(1);
        if (taken() > before) hits.push_back(f);
        if (!restart && b.at == 1) restart = f;
    }
    // The new attack must begin after frame 30, or the hit found below could not be told from the
    // cancelled one. The list then holds one hit, 30 frames after that new start.
    ASSERT_GT(restart, 30);
    EXPECT_EQ(hits, (std::vector<int>{restart + 30}));
}

TEST_F(CreatureModel, AStunDuringTheWindUpKeepsThatHitAndHoldsTheNextStart) {
    struct Case {
        int stun_frames;
        std::vector<int> hits;
    };
    // The stun is set ahead of frame 11 and does not touch the hit timer, so the hit at 30 lands
    // in both cases. 80 frames end in frame 90, before the next start at 120, and nothing shifts.
    // 200 frames end in frame 210; the attack waits for that and its hit comes at 210 + 30 = 240.
    const Case cases[] = {{80, {30, 150}}, {200, {30, 240}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stun_frames);
        fresh();
        cre_bug& b = born(360, 981);
        EXPECT_EQ(hit_frames(250, [&](int f) {
                      if (f == 11) stun(b, c.stun_frames);
                  }),
                  c.hits);
        EXPECT_EQ(b.stun, 0);
        EXPECT_EQ(b.spd, b.spd_max);
    }
}

TEST_F(CreatureModel, ABlindSkipsTheHitFramesItCoversButKeepsTheRhythm) {
    // Hits fall at 30, 150 and 270; a blind set after frame b covers frames b + 1 .. b + 150.
    struct Case {
        int blind_after;
        std::vector<int> hits;
    };
    // Set after frame 1, the blind covers 2 to 151 and so hides the hits at 30 and 150. After
    // frame 31 it covers 32 to 181 and hides just the one at 150. After frame 120 it covers 121 to
    // 270, and the hit at 270 is lost too: the last frame of a blind still counts as blind.
    const Case cases[] = {{1, {270}}, {31, {30, 270}}, {120, {30}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blind_after);
        fresh();
        cre_bug& b = born(360, 981);
        const std::vector<int> hits = hit_frames(300, [&](int f) {
            if (f == c.blind_after + 1) blind(b);
            // The stand poses and the next starts keep their time (checked as of frame f - 1).
            if (f == 61 || f == 181) {
                EXPECT_EQ(b.sprite_index, spr::spr_bug_stand) << f;
            }
            if (f == 121 || f == 241) {
                // The attack starts on time in frames 120 and 240 and arms its hit 30 frames
                // ahead. A blind therefore takes away the hit, not the attack.
                EXPECT_EQ(b.timer(2), 30) << f;
            }
        });
        EXPECT_EQ(hits, c.hits);
        EXPECT_EQ(b.blind, 0);
    }
}

// --- status ---

TEST_F(CreatureModel, ABurnDealsSixTicksAndARenewedOneStartsAgain) {
    struct Case {
        int reignite_after;  // 0: never
        std::vector<int> ticks;
    };
    // Renewed after frame 45, the burn loses the tick that was due at 60. Its timer starts again,
    // so the next tick comes at 45 + 30 = 75 and a full six follow from there, seven in all with
    // the one at 30.
    const Case cases[] = {{0, {30, 60, 90, 120, 150, 180}}, {45, {30, 75, 105, 135, 165, 195, 225}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reignite_after);
        fresh();
        cre_bug& b = born(360, 300);
        ignite(b, 80);
        std::vector<int> ticks;
        for (int f = 1; f <= 260; ++f) {
            // The second condition is needed because a reignite_after of 0 means never, yet 0 + 1
            // would match frame 1.
            if (f == c.reignite_after + 1 && c.reignite_after > 0) ignite(b, 80);
            const double before = b.hp;
            step(1);
            if (b.hp < before) {
                ticks.push_back(f);
                EXPECT_EQ(before - b.hp, 10) << f;
            }
        }
        EXPECT_EQ(ticks, c.ticks);
        // After the last tick both the count and the timer are cleared, so no burn is left running
        // on the bug.
        EXPECT_EQ(b.ig_cnt, 0);
        EXPECT_EQ(b.timer(7), -1);
    }
}

// An instance with no behaviour of its own, used as the mark that slow_obj points to.
class marker : public platform::Instance {
    LH_OBJECT(marker, platform::Instance)
};

TEST_F(CreatureModel, TheSlowEndGivesBackSpeedAndAnimationAndTheStunEndTheFullSpeed) {
    for (const bool marker_gone_first : {false, true}) {
        SCOPED_TRACE(marker_gone_first);
        fresh();
        cre_bug& b = born(360, 300);
        auto& mark = world().create<marker>(b.x, b.y - 15);
        b.slow = 1;
        // The enemy knows its mark by id alone. When the mark is destroyed early the id leads
        // nowhere, and the end of the slow must still restore the speed and clear the id.
        b.slow_obj = mark.id();
        // At 0.4 the speed falls from 40 to 16 and the animation from 1.5 to 0.6.
        b.spd = b.spd_max * 0.4;
        b.image_speed = b.im_spd * 0.4;
        b.set_timer(10, 20);
        if (marker_gone_first) mark.destroy();
        step(19);
        EXPECT_NEAR(b.image_speed, 0.6, 1e-12);  // walking keeps the slowed animation
        const double y = b.y;
        step(1);
        EXPECT_EQ(b.slow, 0);
        EXPECT_EQ(b.spd, 40);
        EXPECT_EQ(b.image_speed, 1.5);
        EXPECT_EQ(b.slow_obj, 0);
        EXPECT_EQ(world().count<marker>(), 0);
        // The speed is back before the bug walks in that same frame, so it already covers the full
        // 40 / 30 pixels and not the slowed 16 / 30.
        EXPECT_NEAR(b.y - y, 40 / 30.0, 1e-9);
    }

    cre_bug& b = born(360, 300);
    b.slow = 1;
    b.spd = b.spd_max * 0.4;
    b.set_timer(10, 200);
    // The stun ends while 170 frames of the slow remain. The bug then gets its full speed, not the
    // slowed one, even though the slow flag stays set until its own timer ends.
    stun(b, 30);
    step(30);
    EXPECT_EQ(b.stun, 0);
    EXPECT_EQ(b.slow, 1);
    EXPECT_EQ(b.spd, b.spd_max);
}

TEST_F(CreatureModel, WalkingSpeedTakesTheAuraUnlessSlowed) {
    struct Case {
        int slow;
        double spd, bonus, per_frame;
    };
    // A frame's walk is the speed times the bonus over 30, so 40 with a bonus of 1.25 goes 50 / 30
    // pixels. A slowed enemy ignores the bonus and goes 20 / 30.
    const Case cases[] = {{0, 40, 1, 40 / 30.0}, {0, 40, 1.25, 50 / 30.0}, {1, 20, 1.25, 20 / 30.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bonus);
        fresh();
        cre_bug& b = born(360, 300);
        b.slow = c.slow;
        b.spd = c.spd;
        b.spd_bonus = c.bonus;
        const double y = b.y;
        step(1);
        EXPECT_NEAR(b.y - y, c.per_frame, 1e-9);
        // The bonus falls back to 1 within the step, so whatever grants it has to write it again
        // for every frame it should last.
        EXPECT_EQ(b.spd_bonus, 1);
    }
}

// A kind that charges, on the ooze's row of the stat tables.
class charger : public enemies::cr_walker {
    LH_OBJECT(charger, enemies::cr_walker)
protected:
    const enemies::CreatureStats& stats() const override { return *enemies::creature_stats(shared::creature_type::ooze); }
    void set_pictures() override { spr_at = spr_walk = spr_stand = spr_death = spr::spr_bug_walk; }
};

TEST_F(CreatureModel, AChargingKindFillsItsChargeWhileAliveAndShowsIt) {
    auto& c = world().create<charger>(360, 300);
    EXPECT_EQ(c.dac, 70);
    step(69);
    EXPECT_EQ(c.spc_counter, 0);  // nothing counts while it is born
    // The 70th frame ends the birth and already counts as the first frame of the charge. 178 more
    // make 179, and the one after that fills it at 180.
    step(1);
    EXPECT_EQ(c.alive, 1);
    EXPECT_EQ(c.spc_counter, 1);
    step(178);
    EXPECT_EQ(c.spc_ready, 0);
    step(1);
    EXPECT_EQ(c.spc_counter, 180);
    EXPECT_EQ(c.spc_ready, 1);
    step(20);
    // A full charge is held: with nothing here to spend it, the count neither passes 180 nor
    // starts again.
    EXPECT_EQ(c.spc_counter, 180);

    platform::RecordingCanvas canvas;
    // The step counts once more before the drawing, so the bar shows 46 and not 45: 46 / 180 of 50
    // pixels, about 12.8. The ready flag is cleared with the count to put the charge back in its
    // unfinished state.
    c.spc_counter = 45;
    c.spc_ready = 0;
    world().step(canvas);
    std::vector<platform::DrawOp> bar;
    // Picks out the charge bar by its height, 52 pixels above the creature, which keeps the health
    // bar out of the list.
    for (const auto& op : canvas.ops())
        if (op.kind == platform::DrawKind::line && std::fabs(op.y - (c.y - 52)) < 1e-9) bar.push_back(op);
    ASSERT_EQ(bar.size(), 2u);
    EXPECT_EQ(bar[0].width, 5);
    EXPECT_EQ(bar[1].colour, platform::c_silver);
    EXPECT_EQ(bar[1].width, 3);
    EXPECT_NEAR(bar[1].x2 - bar[1].x, 46 / 180.0 * 50, 1e-9);
}

// --- death and reward ---

TEST_F(CreatureModel, DeathIsTakenInTheNextStepAndPaysAtTheEndOfTheFade) {
    cre_bug& b = born(360, 500);
    const int id = b.id();
    const int shadow = b.shd;
    // Writing the health changes nothing else by itself. The enemy stays in the alive list until
    // its own next step finds the loss, moves its id to the dead list and starts the fade.
    b.hp = 0;
    EXPECT_TRUE(platform::list_contains(m->lst_cre_alive, id));
    step(1);
    EXPECT_FALSE(platform::list_contains(m->lst_cre_alive, id));
    EXPECT_TRUE(platform::list_contains(m->lst_cre_dead, id));
    EXPECT_EQ(b.die, 1);
    EXPECT_EQ(b.alive, 0);
    EXPECT_EQ(b.depth, 3);
    EXPECT_EQ(b.sprite_index, spr::spr_bug_death);

    // The reward is still unpaid 177 frames after the step that took the death. The next frame
    // pays, takes the id out of the dead list and removes both the bug and its shadow.
    step(177);
    const shared::Globals& g = shared::globals();
    EXPECT_EQ(g.gold_score, 0);
    EXPECT_EQ(g.creep_kill, 0);
    // The death picture has played once and holds.
    EXPECT_EQ(b.image_speed, 0);
    step(1);
    EXPECT_EQ(g.gold_score, 25);
    EXPECT_EQ(g.xp_score, 20);
    EXPECT_EQ(g.creep_kill, 1);
    EXPECT_FALSE(platform::list_contains(m->lst_cre_dead, id));
    EXPECT_EQ(world().get(id), nullptr);
    EXPECT_EQ(world().get(shadow), nullptr);
}

TEST_F(CreatureModel, AnEnemyKilledTheFrameBeforeItsHitStillLandsIt) {
    cre_bug& b = born(360, 981);
    // The hit is due in frame 30. In that frame the hit timer runs before the step looks at the
    // health, so a bug brought to 0 after frame 29 deals its 15 damage and starts dying in the
    // same frame.
    step(29);
    b.hp = 0;
    step(1);
    EXPECT_EQ(taken(), 15);
    EXPECT_EQ(b.die, 1);
    EXPECT_TRUE(platform::list_contains(m->lst_cre_dead, b.id()));
}

TEST_F(CreatureModel, AVictoryDuringTheBirthKillsItAtItsOpacityAndItStillPays) {
    cre_bug& b = spawn(360, 300);
    step(60);
    const double alpha = b.image_alpha;
    b.hp = -1000;
    step(1);
    EXPECT_EQ(b.die, 1);
    // The birth would have ended in frame 178, which falls inside this loop. It must neither bring
    // the dead bug to life nor change its opacity, which stays at the 60 / 178 reached when it was
    // killed.
    for (int f = 0; f < 177; ++f) {
        step(1);
        ASSERT_NEAR(b.image_alpha, alpha, 1e-9) << f;
    }
    EXPECT_EQ(b.alive, 0);  // the birth end found no health
    EXPECT_EQ(shared::globals().gold_score, 0);
    step(1);
    EXPECT_EQ(shared::globals().gold_score, 25);
}

// --- lock, throws, clamps, push-apart ---

TEST_F(CreatureModel, ALockWrittenInABeginStepCountsForThatFrameOnly) {
    cre_bug& b = born(360, 300);
    auto& shooter = world().create<probe>(0, 0);
    shooter.target = b.id();
    // Two frames ahead means the second of the three steps below, so there is an unmarked frame on
    // either side of the marked one.
    shooter.act_frame = world().frame() + 2;
    shooter.mark_lock = true;
    shooter.shot = 10;
    const double hp = b.hp;
    step(3);
    EXPECT_EQ(shooter.locks, (std::vector<double>{1, 1.3, 1}));
    // 10 + 10 * 1.3 + 10 = 33. The lock has gone back to 1 by the third step without the probe
    // resetting it.
    EXPECT_NEAR(hp - b.hp, 33, 1e-9);
    EXPECT_EQ(b.lock, 1);
}

// A touching pair steps apart once a frame, each along the unit vector from the other to
// itself: 5 px sideways and 1 px up or down at most, both from where they stood; a pair on
// the same spot parts straight sideways.
TEST_F(CreatureModel, TouchingWalkersStepApartOnceAlongTheLineBetweenThem) {
    struct Case {
        double dx, dy;  // the second bug's offset from the first
    };
    // The last offset is tiny but not zero: such a pair must still part along its line and must
    // not be treated as standing on the same spot.
    constexpr Case cases[] = {{10, 0}, {0, 10}, {-6, 8}, {3, -4}, {0, 0}, {1e-9, 2e-9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        fresh();
        auto& a = spawn(300, 400);
        auto& b = spawn(300 + c.dx, 400 + c.dy);
        // As the collision phase delivers it: to each side of the pair, the earlier first.
        a.on_collision(b);
        b.on_collision(a);
        // For the offset -6, 8 the distance is 10, the cosine 0.6 and the sine 0.8. The first bug
        // goes from 300, 400 to 303, 399.2, and the second from 294, 408 to 291, 408.8. At
        // distance 0 the angle is taken as 0, which sends the first bug right and the second left.
        const double r = std::hypot(c.dx, c.dy);
        const double theta = r > 0 ? std::atan2(c.dy, -c.dx) : 0;  // from b to a, y up
        EXPECT_NEAR(a.x, 300 + 5 * std::cos(theta), 1e-12);
        EXPECT_NEAR(a.y, 400 - std::sin(theta), 1e-12);
        EXPECT_NEAR(b.x, 300 + c.dx - 5 * std::cos(theta), 1e-12);
        EXPECT_NEAR(b.y, 400 + c.dy + std::sin(theta), 1e-12);
    }
}

TEST_F(CreatureModel, AThrowNeverLeavesTheEnemyLargerThanItsStandingSize) {
    for (const bool in_step_before : {false, true}) {
        SCOPED_TRACE(in_step_before);
        fresh();
        // A throw from a step that runs before the enemy's grows it once more than one made
        // between frames.
        probe* thrower = in_step_before ? &world().create<probe>(0, 0) : nullptr;
        cre_bug& b = born(360, 300);
        auto* shadow = world().get<enemies::cr_bug_shd>(b.shd);
        ASSERT_NE(shadow, nullptr);
        if (thrower) {
            thrower->target = b.id();
            // The first step after this point, so both variants throw at the start of the watched
            // frames.
            thrower->act_frame = world().frame() + 1;
            thrower->throw_it = true;
        } else {
            knock_up(b);
        }
        double peak = 0;
        for (int f = 0; f < 40; ++f) {
            step(1);
            // Leaves before the checks below once the throw has ended, since by then the size is
            // back to 2 and the shadow may return.
            if (b.intheair == 0) break;
            peak = std::max(peak, b.image_xscale);
            EXPECT_EQ(shadow->image_alpha, 0) << f;  // swollen to 2 or more: the shadow is gone
        }
        EXPECT_NEAR(peak, 2.96, 1e-9);
        EXPECT_EQ(b.intheair, 0);
        EXPECT_EQ(b.aircheck, 0);
        // The landing must give exactly the standing size in both variants, although one of them
        // grew once more on the way. A remainder would add up over repeated throws.
        EXPECT_EQ(b.image_xscale, 2);
        EXPECT_EQ(b.image_yscale, 2);
        // The shadow is looked at one step after the landing, when it has taken up the bug's place
        // and opacity again.
        step(1);
        EXPECT_EQ(shadow->image_alpha, b.image_alpha);
        EXPECT_NEAR(shadow->x, b.x, 1e-9);
    }
}

TEST_F(CreatureModel, AnEnemyThrownIntoItsZoneAttacksAndTheThrowEndRestartsTheCycle) {
    cre_bug& b = born(360, 970);
    knock_up(b);
    // Thrown from 970 and moving down 3 pixels a frame, the bug covers the 11 pixels to 981 in
    // about four frames, far sooner than the 33 frames of the throw.
    b.motion_set(270, 3);
    int first_start = 0;
    std::vector<int> hits;
    for (int f = 1; f <= 70; ++f) {
        const double before = taken();
        step(1);
        if (taken() > before) hits.push_back(f);
        if (!first_start && b.at == 1) first_start = f;
        if (f == 33) {
            EXPECT_EQ(b.at, 1);
            // The attack begun in the air has not reached its hit by frame 33. Its timer is set
            // anew there, so a single hit lands at 33 + 30 = 63 and the earlier one is replaced,
            // not added.
            EXPECT_EQ(b.timer(2), 30);  // the cycle that began at the throw end
        }
    }
    EXPECT_GT(first_start, 0);
    EXPECT_LT(first_start, 10);
    EXPECT_EQ(hits, (std::vector<int>{63}));
}

TEST_F(CreatureModel, StepClampsKeepItAboveItsHeldLineAndInsideTheField) {
    struct Case {
        double x, y, want_x, want_y;
    };
    // x is held between 30 and 690 and y to at most 981. There is no upper limit on y: a creature
    // at -300 stays where it is.
    const Case cases[] = {{10, 2000, 30, 981}, {800, 1200, 690, 981}, {-50, 500, 30, 500},
                          {700, -300, 690, -300}, {360, 981, 360, 981}};
    for (const Case& c : cases) {
        cre_bug& b = spawn(c.x, c.y);
        // The bugs are still being born in this step, so no walking mixes into the result, and the
        // limits evidently apply during the birth as well.
        step(1);
        EXPECT_EQ(b.x, c.want_x) << c.x << " " << c.y;
        EXPECT_EQ(b.y, c.want_y) << c.x << " " << c.y;
        // Each bug is removed, with a step for the removal to take effect, before the next is
        // made, so that two of them cannot touch and push each other.
        b.destroy();
        step(1);
    }
}

TEST_F(CreatureModel, WalkersStepApartButNotFromTheCastle) {
    struct Case {
        double ax, ay, bx, by;
        double want_ax, want_ay, want_bx, want_by;
    };
    // The same rule as above, now reached through a whole frame: 5 pixels each way for a pair side
    // by side and 1 pixel each way for a pair one above the other. Both bugs are in their birth,
    // so they do not walk.
    const Case cases[] = {{300, 400, 310, 400, 295, 400, 315, 400}, {300, 400, 300, 410, 300, 399, 300, 411}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.by);
        cre_bug& a = spawn(c.ax, c.ay);
        cre_bug& b = spawn(c.bx, c.by);
        step(1);
        EXPECT_NEAR(a.x, c.want_ax, 1e-9);
        EXPECT_NEAR(a.y, c.want_ay, 1e-9);
        EXPECT_NEAR(b.x, c.want_bx, 1e-9);
        EXPECT_NEAR(b.y, c.want_by, 1e-9);
        a.destroy();
        b.destroy();
        step(1);
    }

    // Two walkers on the same spot would part by 5 pixels sideways, so an unchanged x on both
    // sides shows that neither the bug nor the castle is pushed.
    auto& castle = world().create<enemies::cre_castle>(360, 300);
    cre_bug& b = spawn(360, 300);
    step(1);
    EXPECT_EQ(b.x, 360);
    EXPECT_EQ(castle.x, 360);
}

// The castle is born alive, rolls no rarity and never walks (its stones: castle_egg_test).
TEST_F(CreatureModel, TheCastleIsAliveAtOnceAndNeverMoves) {
    auto& castle = world().create<enemies::cre_castle>(360, 0);
    EXPECT_EQ(castle.type, 20);
    EXPECT_EQ(castle.alive, 1);
    EXPECT_EQ(castle.rare, 0);
    EXPECT_EQ(castle.image_alpha, 1);
    EXPECT_EQ(castle.hp_max, 50 + 1100 * 5);
    step(300);
    EXPECT_EQ(castle.x, 360);
    EXPECT_EQ(castle.y, 0);
    // The loss of health is taken in the next step, as for a bug, but the castle's hp is also
    // raised to 0 instead of staying negative.
    castle.hp = -5;
    step(1);
    EXPECT_EQ(castle.die, 1);
    EXPECT_EQ(castle.hp, 0);
}

// --- drawing ---

TEST_F(CreatureModel, DrawsFlamesBarsAndTheDeathGlow) {
    cre_bug& b = born(360, 500);
    // Half of the 170 hp at level 5, so the green bar below must be 25 of its 50 pixels long.
    b.hp = 85;
    ignite(b, 80);
    platform::RecordingCanvas canvas;
    auto draws_of = [&](platform::SpriteId sprite) {
        std::vector<platform::DrawOp> ops;
        for (const auto& op : canvas.ops())
            if (op.kind == platform::DrawKind::sprite && op.sprite == sprite) ops.push_back(op);
        return ops;
    };
    // The window reaches from 46 to 66 pixels above the bug. It takes in the health bar at 60 and
    // also the height of 52 where a charge bar would be, so finding two lines means that no charge
    // bar was drawn.
    auto lines = [&] {
        std::vector<platform::DrawOp> ops;
        for (const auto& op : canvas.ops())
            if (op.kind == platform::DrawKind::line && std::fabs(op.y - (b.y - 56)) < 10 && std::fabs(op.x - b.x) < 40)
                ops.push_back(op);
        return ops;
    };

    world().step(canvas);
    const auto bars = lines();
    ASSERT_EQ(bars.size(), 2u);  // the bug draws no charge bar
    EXPECT_EQ(bars[0].colour, platform::c_black);
    EXPECT_EQ(bars[0].width, 7);
    EXPECT_NEAR(bars[0].x, b.x - 26, 1e-9);
    EXPECT_NEAR(bars[0].x2, b.x + 26, 1e-9);
    EXPECT_NEAR(bars[0].y, b.y - 60, 1e-9);
    EXPECT_EQ(bars[1].colour, platform::c_green);
    EXPECT_EQ(bars[1].width, 5);
    EXPECT_NEAR(bars[1].x2 - bars[1].x, 25, 1e-9);
    const auto flames = draws_of(spr::sprite171);
    ASSERT_EQ(flames.size(), 1u);
    // The flames are drawn with the current frame and the counter moves on afterwards, so the
    // first picture is frame 0.
    EXPECT_EQ(flames[0].frame, 0);
    EXPECT_EQ(flames[0].blend_mode, platform::BlendMode::additive);
    EXPECT_EQ(flames[0].xscale, 0.6);
    EXPECT_EQ(flames[0].angle, 270);
    EXPECT_NEAR(flames[0].y, b.y - 15, 1e-9);
    EXPECT_EQ(flames[0].alpha, 1);

    // In the last tick the flames fade with their frame.
    b.ig_cnt = 5;
    b.ig_ani = 12;
    // The canvas keeps collecting operations, so it is emptied before each frame whose drawing is
    // checked.
    canvas.clear();
    world().step(canvas);
    EXPECT_NEAR(draws_of(spr::sprite171).at(0).alpha, 1 - 12 / 30.0, 1e-12);
    EXPECT_EQ(b.ig_ani, 13);

    b.hp = -1;
    step(10);
    canvas.clear();
    world().step(canvas);
    // A dying enemy shows neither its bars nor its flames, even though it was burning when it
    // died. What is left is one additive glow in its rarity colour that fades together with the
    // body.
    EXPECT_TRUE(lines().empty());
    EXPECT_TRUE(draws_of(spr::sprite171).empty());
    const auto glow = draws_of(spr::sprite116);
    ASSERT_EQ(glow.size(), 1u);
    EXPECT_EQ(glow[0].blend, platform::c_green);
    EXPECT_EQ(glow[0].blend_mode, platform::BlendMode::additive);
    EXPECT_EQ(glow[0].xscale, 1);
    EXPECT_EQ(glow[0].angle, 0);
    EXPECT_NEAR(glow[0].alpha, b.image_alpha, 1e-12);
    EXPECT_LT(b.image_alpha, 1);
}

}  // namespace
