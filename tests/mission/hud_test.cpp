// The mission's instruments: the counters and bars of health, shield and energy, the
// reinforcement dial and its grants, the weapon wheels and the assist lamps.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "assets/assets.h"
#include "mission/hud.h"
#include "mission/main.h"
#include "mission/mission_objects.h"
#include "mission/player.h"
#include "mission/spawner.h"
#include "mission/weapons/weapon.h"
#include "platform/headless/recording_canvas.h"
#include "shared/values.h"
#include "support/mission_fixture.h"

namespace {

using mission::cark;
using mission::hud_main;
using mission::hud_ust1;
using mission::hud_ust2;
using mission::obj_ibre;
using mission::obj_wep_lamp;
using mission::weapon;
using platform::DrawKind;
using platform::DrawOp;
using platform::PointerKind;
using test_support::MissionFixture;
using test_support::starter_save;

// A weapon record for save slot `slot` (2..5; slot 1 is the starter Pistol).
std::string weapon_record(int slot, int weapon_class, int lvl = 0) {
    // Builds a section of its own, to be appended to a save. Most values are fixed; class and
    // level are what the tests vary. The level matters for assist fire, which the Pistol of level
    // 3 below has.
    return "[weapon" + std::to_string(slot) + "]\nfill=1\nclass=" + std::to_string(weapon_class) +
           "\ndmg=30\nrpm=100\nacc=5\nrec=0\nreload=3\nmag=6\nspc1=0\nspc2=0\nspc1_mod=0\nspc2_mod=0\nrare=1\nlvl=" +
           std::to_string(lvl) + "\n";
}

// The arguments are save slots, not weapon classes, and 0 leaves the position empty.
std::string loadout(int w1, int w2, int w3) {
    return "[it]\nw1=" + std::to_string(w1) + "\nw2=" + std::to_string(w2) + "\nw3=" + std::to_string(w3) + "\n";
}

class HudTest : public MissionFixture {
protected:
    // Starts the mission; the instruments are added in their placement order when the room
    // does not place them itself (they stand after `main` either way).
    void start_mission(const std::string& save, const std::string& tmp) {
        // The mission reads both files as it starts, so they have to be written first.
        write_save(save);
        write_tmp(tmp);
        start();
        // The dial stands for the whole set. If the room has placed it, adding the instruments
        // again would give two of each.
        if (!world().find<obj_ibre>()) {
            platform::RoomDef extra;
            mission::place_hud(extra);
            for (const auto& p : extra.instances) {
                // Does by hand what a starting room does with a placement: make the instance, then
                // run its own code on it.
                platform::Instance& i = p.make(world(), p.x, p.y);
                if (p.code) p.code(i);
            }
        }
        // Taken anew at each start. A test that starts several missions must not keep pointers
        // from the one before.
        m = world().find<mission::main>();
        pl = world().find<mission::player>();
        dial = world().find<obj_ibre>();
        ASSERT_NE(m, nullptr);
        ASSERT_NE(pl, nullptr);
        ASSERT_NE(dial, nullptr);
    }
    // No creatures and no clock: nothing but the instruments moves over a long run.
    void quiet() {
        if (auto* s = world().find<mission::spawner>()) s->destroy();
        if (auto* gm = world().get(m->gm)) gm->destroy();
    }
    // Press and release each take a step of their own, so whatever is checked after a tap is two
    // frames on.
    void tap(double x, double y) {
        world().push_pointer({PointerKind::press, x, y});
        step();
        world().push_pointer({PointerKind::release, x, y});
        step();
    }
    // This moves the world on by one frame as well as recording it. A test that sets a value and
    // expects to see it drawn has to stop its recovery first. Operations found in an earlier
    // recording are not valid after the next call.
    const platform::RecordingCanvas& draw_frame() {
        rec.clear();
        world().step(rec);
        return rec;
    }
    // Gives the first matching operation, or null. Bars are drawn as parts of a sprite, whole
    // sprites come through sprite_op, so the two searches do not mix.
    const DrawOp* part_of(platform::SpriteId sprite) const {
        for (const DrawOp& op : rec.ops())
            if (op.kind == DrawKind::sprite_part && op.sprite == sprite) return &op;
        return nullptr;
    }
    const DrawOp* sprite_op(platform::SpriteId sprite) const {
        for (const DrawOp& op : rec.ops())
            if (op.kind == DrawKind::sprite && op.sprite == sprite) return &op;
        return nullptr;
    }
    // The list keeps the order of drawing, so the first entry lies beneath the later ones.
    // Positions are compared exactly.
    std::vector<const DrawOp*> texts_at(double x, double y) const {
        std::vector<const DrawOp*> found;
        for (const DrawOp& op : rec.ops())
            if (op.kind == DrawKind::text && op.x == x && op.y == y) found.push_back(&op);
        return found;
    }
    obj_wep_lamp& lamp(int j) { return *world().get<obj_wep_lamp>(m->wep_lamp[static_cast<std::size_t>(j)]); }
    // Wheels are told apart by no, the weapon position they belong to. The result is dereferenced
    // unchecked, so j has to be a position that has a wheel.
    cark& wheel(int j) {
        cark* found = nullptr;
        world().each<cark>([&](cark& c) {
            if (c.no == j) found = &c;
        });
        return *found;
    }
    // Arms the needle just above the grant point: the next step grants.
    void grant_next_step() {
        // The needle moves 360 / reinf_cd degrees a step, 0.15 at the full 2400. Half a step above
        // 270 is 270.075, so one step carries it past the point. It must also be armed through en,
        // or passing 270 grants nothing.
        dial->image_angle = 270 + 0.5 * 360 / dial->reinf_cd;
        dial->en = 1;
        step();
    }

    mission::main* m = nullptr;
    mission::player* pl = nullptr;
    obj_ibre* dial = nullptr;
    platform::RecordingCanvas rec;
};

TEST(HudNumber, PadsToFourCharactersWithBlanks) {
    struct Case {
        double v;
        const char* shown;
    };
    // Rounding comes before padding: 999.6 turns into 1000 and fills all four places, while 999.4
    // stays at three digits and gets one blank.
    const Case cases[] = {{7.4, "   7"}, {42.6, "  43"}, {999.4, " 999"}, {999.6, "1000"},
                          {1234.4, "1234"}, {0, "   0"},  {9.5, "  10"}};
    for (const Case& c : cases) EXPECT_EQ(mission::hud_number(c.v), c.shown) << c.v;
}

TEST_F(HudTest, CountersEndAtTheSamePlaceOverTheirFaintSegments) {
    start_mission(starter_save, loadout(1, 0, 0));
    // The maximum is far above the largest value tried, and the shield does not recover, so the
    // step inside draw_frame leaves both numbers as set.
    pl->hp_max = pl->shield_max = 5000;
    pl->shield_rec = 0;
    const auto& top1 = *world().find<hud_ust1>();
    const auto& top2 = *world().find<hud_ust2>();
    for (double v : {7.4, 42.6, 999.4, 1234.4}) {
        SCOPED_TRACE(v);
        pl->hp = pl->shield = v;
        draw_frame();
        struct Counter {
            double x, y, faint;
        };
        // Health and shield share their drawing and differ in the place and in how faint the
        // segments are.
        for (const Counter& c : {Counter{top1.x + 18, top1.y + 5, 0.2}, Counter{top2.x + 231, top2.y + 5, 0.25}}) {
            const auto t = texts_at(c.x, c.y);
            // "8888" is drawn first and the number over it at the same point. They line up because
            // the number is always padded to four characters here.
            ASSERT_EQ(t.size(), 2u);
            EXPECT_EQ(t[0]->text, "8888");
            EXPECT_EQ(t[0]->style.alpha, c.faint);
            EXPECT_EQ(t[1]->text, mission::hud_number(v));
            EXPECT_EQ(t[1]->style.alpha, 1);
            for (const DrawOp* op : t) {
                EXPECT_EQ(op->style.font, fnt::font3);
                EXPECT_EQ(op->style.colour, platform::c_red);
            }
        }
    }
}

TEST_F(HudTest, BarsShrinkTowardTheirOwnEnds) {
    start_mission(starter_save, loadout(1, 0, 0));
    pl->shield_rec = pl->energy_rec = 0;
    const auto& top1 = *world().find<hud_ust1>();
    const auto& top2 = *world().find<hud_ust2>();
    const auto& console = *world().find<hud_main>();
    struct Case {
        double value, max;
        double top_w, energy_w;
        const char* energy_text;
    };
    // Widths are the full size times value / max: 197 * 49.9 / 200 = 49.1515 for the upper bars
    // and 312 * 49.9 / 200 = 77.844 for energy.
    const Case cases[] = {
        {100, 100, 197, 312, "100"},
        {50, 100, 98.5, 156, "50"},
        {0, 0, 0, 0, "0"},            // an empty maximum shows nothing rather than dividing by 0
        {49.9, 200, 49.1515, 77.844, "49"},  // energy is rounded down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        pl->hp_max = pl->shield_max = pl->energy_max = c.max;
        pl->hp = pl->shield = pl->energy = c.value;
        draw_frame();

        const DrawOp* health = part_of(spr::sprite112);
        // Even at width 0 the bar is still drawn as an operation, so the row with the empty
        // maximum finds it as well.
        ASSERT_NE(health, nullptr);
        EXPECT_NEAR(health->w, c.top_w, 1e-9);
        EXPECT_EQ(health->h, 11);
        EXPECT_EQ(health->left, 0);  // the left part stays
        EXPECT_EQ(health->x, top1.x + 92);
        EXPECT_EQ(health->y, top1.y + 5);

        const DrawOp* shield = part_of(spr::sprite115);
        ASSERT_NE(shield, nullptr);
        EXPECT_NEAR(shield->w, c.top_w, 1e-9);
        // The shield bar loses its left side. At half, left is 98.5 and the width 98.5, so the
        // drawn part begins further right while its right end stays at 209 from the instrument.
        EXPECT_NEAR(shield->left, 197 - c.top_w, 1e-9);  // the right part stays
        EXPECT_NEAR(shield->x + shield->w, top2.x + 209, 1e-9);
        EXPECT_EQ(shield->y, top2.y + 5);

        const DrawOp* energy = part_of(spr::spr_energy);
        ASSERT_NE(energy, nullptr);
        EXPECT_NEAR(energy->w, c.energy_w, 1e-9);
        EXPECT_EQ(energy->h, 35);
        EXPECT_EQ(energy->left, 0);
        EXPECT_EQ(energy->x, console.x + 244);
        EXPECT_EQ(energy->y, console.y + 267);
        const DrawOp* cap = sprite_op(spr::spr_energy_uc);
        ASSERT_NE(cap, nullptr);
        // The cap rides on the end of the filled part: at half energy it sits at 244 + 156 = 400
        // from the console.
        EXPECT_NEAR(cap->x, console.x + 244 + c.energy_w, 1e-9);
        EXPECT_EQ(cap->y, console.y + 267);

        // The number is drawn twice, black first and then red one pixel right and down, so the
        // black one shows as an edge. Unlike the counters above, it cuts the fraction off: 49.9
        // gives "49".
        const auto under = texts_at(console.x + 380, console.y + 271);
        const auto over = texts_at(console.x + 381, console.y + 272);
        ASSERT_EQ(under.size(), 1u);
        ASSERT_EQ(over.size(), 1u);
        EXPECT_EQ(under[0]->text, c.energy_text);
        EXPECT_EQ(over[0]->text, c.energy_text);
        EXPECT_EQ(under[0]->style.colour, platform::c_black);
        EXPECT_EQ(over[0]->style.colour, platform::c_red);
        EXPECT_EQ(over[0]->style.font, fnt::font0);
    }
}

TEST_F(HudTest, GrantsFollowTheSlotTypesAndTheReinforcementAmount) {
    struct Case {
        const char* what;
        std::array<int, 3> classes;  // 0: empty position
        int amount_level;
        std::array<double, 8> added;
    };
    using namespace shared::weapon_class;
    // The place in added is the ammunition type. The amounts grow by a tenth per level: a Pistol's
    // 30 at level 3 gives 39, an SMG's 60 gives 78, a launcher's 5 at level 2 gives 6. Each weapon
    // brings its own share, so two Pistols give 60, and Laser and Rail Gun, which use the same
    // type, give 110 + 110. The Blaster adds nothing.
    const Case cases[] = {
        {"Pistol and SMG, level 3", {pistol, smg, 0}, 3, {39, 0, 78, 0, 0, 0, 0, 0}},
        {"Launcher, level 2", {launcher, 0, 0}, 2, {0, 0, 0, 0, 0, 0, 0, 6}},
        {"two Pistols", {pistol, 0, pistol}, 0, {60, 0, 0, 0, 0, 0, 0, 0}},
        {"Laser, Rail Gun and Blaster", {laser, rail_gun, blaster}, 1, {0, 0, 0, 0, 0, 220, 0, 0}},
        {"Electro Gun, level 0", {0, electro_gun, 0}, 0, {0, 0, 0, 0, 0, 100, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string save = starter_save;
        int slots[3] = {0, 0, 0};
        for (int j = 0; j < 3; ++j)
            if (c.classes[static_cast<std::size_t>(j)] > 0) {
                // Position j gets save slot j + 2, because slot 1 already holds the starter
                // Pistol.
                slots[j] = j + 2;
                save += weapon_record(j + 2, c.classes[static_cast<std::size_t>(j)]);
            }
        save += "[chr7]\nlvl=" + std::to_string(c.amount_level) + "\n[ammo]\n";
        for (int t = 0; t < 8; ++t) save += "lv" + std::to_string(t) + "=10\n";  // room above every reserve
        start_mission(save, loadout(slots[0], slots[1], slots[2]));
        // A copy, not a reference, or the differences below would all be 0.
        const std::array<double, 8> before = m->ammo;
        grant_next_step();
        // One sound for the whole grant, however many weapons are supplied.
        EXPECT_EQ(plays_of(snd::snd_reinf), 1);
        for (std::size_t t = 0; t < 8; ++t) EXPECT_EQ(m->ammo[t] - before[t], c.added[t]) << "type " << t;
    }
}

TEST_F(HudTest, GrantsStopAtTheCapacity) {
    start_mission(std::string(starter_save) + weapon_record(2, shared::weapon_class::pistol), loadout(1, 2, 0));
    // With 20 places free, the two Pistols' 60 must be cut to 20. The second grant then finds the
    // reserve full and adds nothing.
    m->ammo[0] = m->ammo_max[0] - 20;  // two grants of 30 would pass it
    grant_next_step();
    EXPECT_EQ(m->ammo[0], m->ammo_max[0]);
    grant_next_step();
    EXPECT_EQ(m->ammo[0], m->ammo_max[0]);
}

TEST_F(HudTest, GrantsLeaveAReserveAboveItsCapacityAsItIs) {
    start_mission(std::string(starter_save) + weapon_record(2, shared::weapon_class::pistol), loadout(1, 2, 0));
    // Simply limiting the sum to the capacity would take these 7 away. The sound checked below
    // proves that a grant did take place.
    m->ammo[0] = m->ammo_max[0] + 7;
    grant_next_step();
    EXPECT_EQ(plays_of(snd::snd_reinf), 1);
    EXPECT_EQ(m->ammo[0], m->ammo_max[0] + 7);
}

TEST_F(HudTest, TurnsTakeFortySecondsLessOnePerCooldownLevel) {
    for (int level : {0, 5, 10}) {
        SCOPED_TRACE(level);
        start_mission(std::string(starter_save) + "[chr6]\nlvl=" + std::to_string(level) + "\n", loadout(1, 0, 0));
        quiet();
        const int period = 60 * (40 - level);  // 40, 35 and 30 seconds
        EXPECT_EQ(dial->reinf_cd, period);
        EXPECT_EQ(dial->image_angle, 270);
        // The needle starts at the grant point unarmed: the first grant ends a whole turn.
        const int margin = period / 100;
        step(period - margin);
        EXPECT_EQ(plays_of(snd::snd_reinf), 0);
        step(margin);
        EXPECT_EQ(plays_of(snd::snd_reinf), 1);
        step(period - 2 * margin);
        EXPECT_EQ(plays_of(snd::snd_reinf), 1);
        step(2 * margin);
        EXPECT_EQ(plays_of(snd::snd_reinf), 2);
    }
}

TEST_F(HudTest, ADamagedCooldownLevelStillTurnsTheNeedle) {
    for (int level : {-20, 40, 1000}) {
        SCOPED_TRACE(level);
        start_mission(std::string(starter_save) + "[chr6]\nlvl=" + std::to_string(level) + "\n", loadout(1, 0, 0));
        // Levels outside 0 to 10 count as the nearer end. Taken as it is, 40 would make the turn 0
        // frames long, leaving nothing to divide 360 by, and 1000 would make it negative.
        EXPECT_EQ(dial->reinf_cd, level < 0 ? 2400 : 1800);
    }
}

TEST_F(HudTest, RingGrowsAndFadesForFiftyFrames) {
    start_mission(starter_save, loadout(1, 0, 0));
    grant_next_step();
    auto* ring = world().find<mission::reinf_on>();
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->x, dial->x);
    EXPECT_EQ(ring->y, dial->y);
    step(9);
    draw_frame();  // its tenth step
    const DrawOp* circle = nullptr;
    // Other circles may be drawn in the same frame, so the ring is picked out by its colour.
    for (const DrawOp& op : rec.ops())
        if (op.kind == DrawKind::circle && op.colour == platform::c_green) circle = &op;
    ASSERT_NE(circle, nullptr);
    EXPECT_TRUE(circle->outline);
    // After ten steps the radius is 65 and the alpha 0.8. Losing 0.02 a step, the ring is
    // invisible at its fiftieth, which is when it goes.
    EXPECT_DOUBLE_EQ(circle->radius, 50 + 1.5 * 10);
    EXPECT_NEAR(circle->alpha, 1 - 0.02 * 10, 1e-9);
    // 9 steps, the drawn one and these 39 make 49, so the ring is still there for one more.
    step(39);
    EXPECT_EQ(world().count<mission::reinf_on>(), 1);
    step();
    EXPECT_EQ(world().count<mission::reinf_on>(), 0);
}

TEST_F(HudTest, WheelTurnsWithItsWeaponAndTheSmallGearTheOtherWay) {
    start_mission(starter_save, loadout(1, 0, 0));
    weapon* pistol = m->weapon_at(0);
    // Set by hand, with no touch to turn the weapon. The wheel has to take the angle over within
    // the drawn step.
    pistol->image_angle = 120;
    draw_frame();
    cark& w0 = wheel(0);
    EXPECT_EQ(w0.image_angle, 120);
    const DrawOp* gear = sprite_op(spr::sprite119);
    ASSERT_NE(gear, nullptr);
    EXPECT_EQ(gear->x, w0.x - 68);
    EXPECT_EQ(gear->y, w0.y + 68);
    // The gear turns against the wheel from a resting angle of 7, here to -113.
    EXPECT_EQ(gear->angle, 7 - 120);
}

TEST_F(HudTest, EmptyPositionsIgnoreTheirWheelAndLamp) {
    start_mission(starter_save, loadout(1, 0, 0));
    // Both positions are empty in this loadout, so neither wheel nor lamp may react, and the
    // Pistol in position 0 must stay selected.
    for (int j : {1, 2}) {
        SCOPED_TRACE(j);
        cark& w = wheel(j);
        EXPECT_EQ(w.en, 0);
        tap(w.x, w.y);
        tap(lamp(j).x, lamp(j).y);
        EXPECT_EQ(w.image_angle, 0);
        EXPECT_EQ(lamp(j).sprite_index, spr::sprite293);
    }
    EXPECT_EQ(m->weapon_at(0)->sel, 1);
    EXPECT_EQ(lamp(0).sprite_index, spr::sprite292);
    EXPECT_EQ(plays_of(snd::snd_equip), 0);
    EXPECT_EQ(plays_of(snd::snd_shop_sel), 0);
    // Switching weapons shows a ring at the wheel, so its absence is one more sign that the taps
    // were ignored.
    EXPECT_EQ(world().count<mission::reinf_on>(), 0);
}

TEST_F(HudTest, AssistPistolAndMagnumSwitchByWheelsAndLamps) {
    // The Pistol has assist fire at level 3, the Magnum at level 0 has none. That difference is
    // what the lamps are tested with.
    start_mission(std::string(starter_save) + weapon_record(2, shared::weapon_class::pistol, 3) +
                      weapon_record(3, shared::weapon_class::magnum),
                  loadout(2, 3, 0));
    weapon* pistol = m->weapon_at(0);
    weapon* magnum = m->weapon_at(1);
    ASSERT_EQ(pistol->assist, 1);
    ASSERT_EQ(magnum->assist, 0);
    // A lamp has three looks here: sprite292 for the selected weapon, sprite293 for one that is
    // not selected, and sprite316 for one that is firing as an assistant.
    auto lamps = [&] { return std::array<int, 2>{lamp(0).sprite_index, lamp(1).sprite_index}; };
    using A = std::array<int, 2>;

    // The selected Pistol cannot fire on its own.
    tap(lamp(0).x, lamp(0).y);
    EXPECT_EQ(pistol->af, 0);
    EXPECT_EQ(lamps(), (A{spr::sprite292, spr::sprite293}));
    EXPECT_EQ(plays_of(snd::snd_shop_sel), 0);

    tap(wheel(1).x, wheel(1).y);
    EXPECT_EQ(pistol->sel, 0);
    EXPECT_EQ(magnum->sel, 1);
    EXPECT_EQ(lamps(), (A{spr::sprite293, spr::sprite292}));
    EXPECT_EQ(plays_of(snd::snd_equip), 1);
    // The same kind of ring as a grant's, but placed at the tapped wheel.
    auto* ring = world().find<mission::reinf_on>();
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->x, wheel(1).x);

    // A weapon without assist fire ignores its lamp.
    tap(lamp(1).x, lamp(1).y);
    EXPECT_EQ(magnum->af, 0);
    EXPECT_EQ(plays_of(snd::snd_shop_sel), 0);

    tap(lamp(0).x, lamp(0).y);
    EXPECT_EQ(pistol->af, 1);
    EXPECT_EQ(lamp(0).sprite_index, spr::sprite316);
    EXPECT_EQ(plays_of(snd::snd_shop_sel), 1);
    EXPECT_GT(pistol->timer(3), 0);  // armed by its begin step

    // The wheel of the selected weapon changes nothing, and leaves the assist lamp lit.
    tap(wheel(1).x, wheel(1).y);
    EXPECT_EQ(plays_of(snd::snd_equip), 1);
    // Selecting again must not redraw the lamps from the selection alone, or the Pistol's would go
    // out while it is still firing.
    EXPECT_EQ(lamps(), (A{spr::sprite316, spr::sprite292}));
    EXPECT_EQ(pistol->af, 1);

    // Off and on again at the lamp.
    tap(lamp(0).x, lamp(0).y);
    EXPECT_EQ(pistol->af, 0);
    EXPECT_EQ(lamp(0).sprite_index, spr::sprite293);
    // Turning the assist off has to stop its timer too, otherwise one more shot would follow.
    EXPECT_EQ(pistol->timer(3), -1);
    tap(lamp(0).x, lamp(0).y);
    EXPECT_EQ(pistol->af, 1);
    // On, off and on again. The two taps that were ignored earlier made no sound.
    EXPECT_EQ(plays_of(snd::snd_shop_sel), 3);

    // Selecting the Pistol ends its assist fire.
    world().push_pointer({PointerKind::press, wheel(0).x, wheel(0).y});
    // A press without its release: the switch happens on touching the wheel, and in that one step
    // the Pistol's assist flag, timer and lamp must all follow. A weapon is never selected and
    // assisting at once.
    step();
    EXPECT_EQ(pistol->sel, 1);
    EXPECT_EQ(magnum->sel, 0);
    EXPECT_EQ(pistol->af, 0);
    EXPECT_EQ(pistol->timer(3), -1);
    EXPECT_EQ(lamps(), (A{spr::sprite292, spr::sprite293}));
    EXPECT_EQ(plays_of(snd::snd_equip), 2);
}

}  // namespace
