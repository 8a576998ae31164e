// The blaster, which pays each bolt with the player's energy, and the rocket launcher, whose
// volley shares the damage and keeps the press's offset while the touch is held.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "assets/assets.h"
#include "mission/main.h"
#include "mission/player.h"
#include "mission/spawner.h"
#include "mission/weapons/blasts.h"
#include "mission/weapons/projectiles.h"
#include "mission/weapons/weapon.h"
#include "support/mission_fixture.h"

namespace {

using mission::weapon;
using platform::PointerKind;
using test_support::MissionFixture;

constexpr int blaster_class = 5;
constexpr int launcher_class = 10;


class EnergyRocketTest : public MissionFixture {
protected:
    // Puts a weapon of the given class in position 0 of a quiet mission and takes fresh pointers
    // to it. With no clusters coming, shots meet no creatures from the timeline. Calling it again
    // makes m, p and w point into the new mission.
    void start_with(int weapon_class, int magazine) {
        write_save(test_support::save_with_weapon(weapon_class, magazine));
        write_tmp("[it]\nw1=1\nw2=0\nw3=0\n");
        start();
        world().find<mission::spawner>()->timeline_running = false;
        m = world().find<mission::main>();
        p = world().find<mission::player>();
        w = m->weapon_at(0);
        ASSERT_NE(w, nullptr);
        ASSERT_NE(p, nullptr);
        // Without spread and recoil a shot flies exactly along the aim, so directions can be
        // compared as numbers. A test about spread sets both again afterwards.
        w->accr = 0;
        w->rec = 0;
        // Energy moves only when a shot pays for it.
        p->energy_rec = 0;
        p->shield = p->shield_max;
        p->energy_max = 1e9;
        p->energy = 1e9;
    }
    // The pointer event is only queued here; the weapon sees it in the next step.
    void press(double x, double y) { world().push_pointer({PointerKind::press, x, y}); }
    void move(double x, double y) { world().push_pointer({PointerKind::move, x, y}); }
    void release(double x, double y) { world().push_pointer({PointerKind::release, x, y}); }

    // The bolts that appeared since the last call.
    std::vector<const mission::prj_blaster*> new_bolts() {
        std::vector<const mission::prj_blaster*> out;
        world().each<mission::prj_blaster>([&](const mission::prj_blaster& b) {
            // insert reports true just for an id not met before. A bolt that appears and goes
            // between two calls is missed, so a test that counts bolts has to call this often.
            if (seen.insert(b.id()).second) out.push_back(&b);
        });
        return out;
    }
    std::vector<const mission::prj_rocket*> rockets() {
        std::vector<const mission::prj_rocket*> out;
        world().each<mission::prj_rocket>([&](const mission::prj_rocket& r) { out.push_back(&r); });
        return out;
    }

    mission::main* m = nullptr;
    mission::player* p = nullptr;
    weapon* w = nullptr;
    std::set<int> seen;
};

TEST_F(EnergyRocketTest, BlasterPaysEnergyPerShotAndWaitsForItWithoutClicking) {
    start_with(blaster_class, 0);
    EXPECT_EQ(w->ammo_type, 8);
    EXPECT_EQ(w->cost, 8);
    // The reserves are numbered 0 to 7, so type 8 has none. The last one, the launcher's, is
    // watched to show that the blaster does not draw on it.
    const double carried = m->ammo[7];
    p->energy = 8;  // exactly one shot
    press(180, 500);
    step();
    EXPECT_EQ(new_bolts().size(), 1u);
    EXPECT_EQ(p->energy, 0);
    EXPECT_EQ(plays_of(snd::snd_blaster), 1);

    // Held down with too little energy: nothing fires, nothing sounds, nothing reloads.
    p->energy = 7.9;
    step(60);
    EXPECT_TRUE(new_bolts().empty());
    EXPECT_EQ(p->energy, 7.9);
    EXPECT_EQ(plays_of(snd::snd_blaster), 1);
    EXPECT_EQ(w->en, 1);
    // A reload would set en to 0 and start timer 0, as the launcher's test shows. Waiting for
    // energy must do neither, or the weapon could not fire the moment the cost is back.
    EXPECT_EQ(w->timer(0), -1);

    // The first begin step with the cost regained fires from the held touch.
    p->energy = 8;
    step();
    EXPECT_EQ(new_bolts().size(), 1u);
    EXPECT_EQ(p->energy, 0);

    // A fresh press short of energy stays silent too.
    release(180, 500);
    step(60);
    press(180, 500);
    step();
    EXPECT_TRUE(new_bolts().empty());
    // This weapon has no empty click: being short of energy is a wait, not an empty magazine.
    EXPECT_EQ(plays_of(snd::snd_empty), 0);
    EXPECT_EQ(m->ammo[7], carried);
    EXPECT_EQ(w->en, 1);
}

TEST_F(EnergyRocketTest, BlasterBoltCarriesRagedDamageAndKnockbackWithoutTint) {
    start_with(blaster_class, 0);
    w->dmg = 40;
    // Ignite and slow are both set, so the white blend below shows that the bolt takes no colour
    // from them.
    w->ignite = 1;
    w->slow = 0.5;
    p->rage_dmg = 1.25;
    press(180, 500);
    step();
    const auto bolts = new_bolts();
    ASSERT_EQ(bolts.size(), 1u);
    const auto& b = *bolts[0];
    // 40 * 1.25 = 50: the rage factor is already in the bolt's damage when it leaves.
    EXPECT_EQ(b.dmg, 50);
    EXPECT_EQ(b.kb, 4);
    EXPECT_EQ(b.speed, 25);
    EXPECT_EQ(b.direction, 90);
    EXPECT_NEAR(b.y, 1110 - 115 - 25, 1e-9);  // made 115 up the aim, moved once
    EXPECT_EQ(b.image_blend, platform::c_white);
    EXPECT_EQ(p->energy, 1e9 - 8);
}

TEST_F(EnergyRocketTest, BlasterPenetrationDrawsOnPressAndHeldFireAlike) {
    struct Case {
        double penetrate;
        double low, high;  // share of bolts that pass through
    };
    // 0 never passes through, 2 always does, and 1 does so by chance. The band for 1 lies around
    // 0.2 and is wide enough for the scatter of a few hundred draws.
    const Case cases[] = {{0, 0, 0}, {1, 0.12, 0.28}, {2, 1, 1}};
    for (const Case& c : cases) {
        for (bool held : {false, true}) {
            SCOPED_TRACE(std::to_string(c.penetrate) + (held ? " held" : " press"));
            start_with(blaster_class, 0);
            // Ids remembered from the mission before must not hide bolts of the new one.
            seen.clear();
            w->penetrate = c.penetrate;
            int bolts = 0, through = 0;
            if (held) {
                // rpm works as a wait between shots, not as a rate: at 2, the 400 held frames have
                // to bring at least 150 bolts.
                w->rpm = 2;
                press(180, 500);
                step();
            }
            for (int i = 0; i < 400; ++i) {
                if (!held) {
                    // Makes the weapon ready at once, so each round's press fires without waiting
                    // out the pause.
                    w->redy = 1;
                    press(180, 500);
                    step();
                    release(180, 500);
                }
                step();
                for (const auto* b : new_bolts()) {
                    ++bolts;
                    through += b->penetrate;
                }
            }
            ASSERT_GE(bolts, 150);
            const double share = static_cast<double>(through) / bolts;
            EXPECT_GE(share, c.low);
            EXPECT_LE(share, c.high);
        }
    }
}

TEST_F(EnergyRocketTest, LauncherVolleySharesTheDamageAndSpendsOneRocket) {
    start_with(launcher_class, 4);
    EXPECT_EQ(w->ammo_type, 7);
    EXPECT_EQ(w->kb, 25);
    w->dmg = 90;
    w->multi_p = 2;
    w->aoe_bonus = 0.2;
    p->rage_dmg = 1.25;
    press(180, 500);
    step();
    const auto volley = rockets();
    ASSERT_EQ(volley.size(), 3u);
    std::multiset<double> directions;
    for (const auto* r : volley) {
        // multi_p adds two rockets to the one, and the three share the raged damage: 90 * 1.25 / 3
        // = 37.5. The knockback is not shared; each rocket keeps the whole 25.
        EXPECT_EQ(r->dmg, 37.5);
        EXPECT_EQ(r->kb, 25);
        EXPECT_NEAR(r->aoe_bonus, 1.2, 1e-12);
        EXPECT_EQ(r->slow, 0);
        EXPECT_NE(world().get<mission::prj_rocket_trail>(r->trail), nullptr);
        // Rounded to nine places, because the set below compares exactly and the angles come out
        // of floating-point sums.
        directions.insert(std::round(r->direction * 1e9) / 1e9);
    }
    EXPECT_EQ(directions, (std::multiset<double>{86, 90, 94}));
    // Three rockets fly, but the magazine goes from 4 to 3 and the sound plays once.
    EXPECT_EQ(w->mg, 3);
    EXPECT_EQ(plays_of(snd::snd_rocket), 1);
    EXPECT_EQ(world().count<mission::prj_rocket_trail>(), 3);
}

TEST_F(EnergyRocketTest, LauncherHeldVolleysKeepThePressOffset) {
    start_with(launcher_class, 50);
    w->accr = 40;
    w->rec = 30;  // the spread grows with every volley, the held offset must not
    w->rpm = 5;
    press(180, 500);
    step();
    auto volley = rockets();
    ASSERT_EQ(volley.size(), 1u);
    // sapma is the offset drawn at the press. The volleys of the same touch must reuse it.
    const double offset = w->sapma;
    EXPECT_NE(offset, 0);
    EXPECT_NEAR(volley[0]->direction, 90 + offset, 1e-9);

    // Drag the finger aside: later volleys fly at the same offset from the new direction.
    move(480, 800);
    // The aim runs from the weapon at (180, 1110) to the finger. y grows downward on the screen,
    // so it is negated: atan2(310, 300) is about 46 degrees.
    const double toward = std::atan2(-(800.0 - 1110), 480.0 - 180) * 180 / 3.14159265358979323846;
    int later = 0;
    // The first rocket still flies along the old aim, so it is marked as known and left out of the
    // check.
    std::set<int> known{volley[0]->id()};
    for (int f = 0; f < 30; ++f) {
        step();
        for (const auto* r : rockets()) {
            if (!known.insert(r->id()).second) continue;
            ++later;
            EXPECT_NEAR(r->direction, toward + offset, 1e-9);
        }
    }
    EXPECT_GE(later, 3);
    EXPECT_EQ(w->sapma, offset);

    // A new press draws anew.
    release(480, 800);
    // Longer than the wait of 5 set above, so the new press can fire at once.
    step(10);
    press(180, 500);
    step();
    EXPECT_NE(w->sapma, offset);
}

TEST_F(EnergyRocketTest, LauncherReloadsFromTheSharedReserve) {
    start_with(launcher_class, 4);
    // One rocket is left, so this shot empties the magazine and starts the reload by itself.
    w->mg = 1;
    press(180, 500);
    step();
    EXPECT_EQ(rockets().size(), 1u);
    EXPECT_EQ(w->mg, 0);
    EXPECT_EQ(w->en, 0);
    EXPECT_GT(w->timer(0), 0);
    release(180, 500);
    // Read after the shot: firing takes from the magazine, and only the finished reload takes from
    // the reserve.
    const double before = m->ammo[7];
    // The time is read from the running timer, so the test holds for any reload length. The empty
    // magazine then takes all 4 from the reserve.
    step(static_cast<int>(w->timer(0)) + 1);
    EXPECT_EQ(w->mg, 4);
    EXPECT_EQ(m->ammo[7], before - 4);
    EXPECT_EQ(w->en, 1);
}

}  // namespace
