// The energy weapons, which pay each shot with the player's energy (the blaster's bolts, the
// laser's beam and assist lock, the rail slug and the electro bolt), the rocket launcher, whose
// volley shares the damage and keeps the press's offset while the touch is held, and the blade
// spray.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "assets/assets.h"
#include "enemies/cr_par.h"
#include "mission/main.h"
#include "mission/player.h"
#include "mission/spawner.h"
#include "mission/weapons/beams.h"
#include "mission/weapons/blades.h"
#include "mission/weapons/blasts.h"
#include "mission/weapons/energy_weapons.h"
#include "mission/weapons/rail.h"
#include "mission/weapons/projectiles.h"
#include "mission/weapons/shot_pictures.h"
#include "mission/weapons/weapon.h"
#include "mission/weapons/weapon_fixture.h"
#include "support/mission_fixture.h"

namespace {

using mission::weapon;
using platform::PointerKind;

constexpr int blaster_class = 5;
constexpr int launcher_class = 10;
namespace wc = shared::weapon_class;


class EnergyRocketTest : public test_support::WeaponFixture {
protected:
    void start_with(int weapon_class, int magazine, int level = 0) {
        WeaponFixture::start_with(weapon_class, magazine, level);
        p = world().find<mission::player>();
        ASSERT_NE(p, nullptr);
        // Energy moves only when a shot pays for it.
        p->energy_rec = 0;
        p->shield = p->shield_max;
        p->energy_max = 1e9;
        p->energy = 1e9;
    }

    // The bolts that appeared since the last call.
    std::vector<const mission::prj_blaster*> new_bolts() {
        std::vector<const mission::prj_blaster*> out;
        world().each<mission::prj_blaster>([&](const mission::prj_blaster& b) {
            if (seen.insert(b.id()).second) out.push_back(&b);
        });
        return out;
    }
    std::vector<const mission::prj_rocket*> rockets() {
        std::vector<const mission::prj_rocket*> out;
        world().each<mission::prj_rocket>([&](const mission::prj_rocket& r) { out.push_back(&r); });
        return out;
    }

    mission::player* p = nullptr;
    std::set<int> seen;
};

TEST_F(EnergyRocketTest, BlasterPaysEnergyPerShotAndWaitsForItWithoutClicking) {
    start_with(blaster_class, 0);
    EXPECT_EQ(w->ammo_type, 8);
    EXPECT_EQ(w->cost, 8);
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
    EXPECT_EQ(plays_of(snd::snd_empty), 0);
    EXPECT_EQ(m->ammo[7], carried);
    EXPECT_EQ(w->en, 1);
}

TEST_F(EnergyRocketTest, BlasterBoltCarriesRagedDamageAndKnockbackWithoutTint) {
    start_with(blaster_class, 0);
    w->dmg = 40;
    w->ignite = 1;
    w->slow = 0.5;
    p->rage_dmg = 1.25;
    press(180, 500);
    step();
    const auto bolts = new_bolts();
    ASSERT_EQ(bolts.size(), 1u);
    const auto& b = *bolts[0];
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
    const Case cases[] = {{0, 0, 0}, {1, 0.12, 0.28}, {2, 1, 1}};
    for (const Case& c : cases) {
        for (bool held : {false, true}) {
            SCOPED_TRACE(std::to_string(c.penetrate) + (held ? " held" : " press"));
            start_with(blaster_class, 0);
            seen.clear();
            w->penetrate = c.penetrate;
            int bolts = 0, through = 0;
            if (held) {
                w->rpm = 2;
                press(180, 500);
                step();
            }
            for (int i = 0; i < 400; ++i) {
                if (!held) {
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
        EXPECT_EQ(r->dmg, 37.5);
        EXPECT_EQ(r->kb, 25);
        EXPECT_NEAR(r->aoe_bonus, 1.2, 1e-12);
        EXPECT_EQ(r->slow, 0);
        EXPECT_NE(world().get<mission::prj_rocket_trail>(r->trail), nullptr);
        directions.insert(std::round(r->direction * 1e9) / 1e9);
    }
    EXPECT_EQ(directions, (std::multiset<double>{86, 90, 94}));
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
    const double offset = w->sapma;
    EXPECT_NE(offset, 0);
    EXPECT_NEAR(volley[0]->direction, 90 + offset, 1e-9);

    // Drag the finger aside: later volleys fly at the same offset from the new direction.
    move(480, 800);
    const double toward = std::atan2(-(800.0 - 1110), 480.0 - 180) * 180 / 3.14159265358979323846;
    int later = 0;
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
    step(10);
    press(180, 500);
    step();
    EXPECT_NE(w->sapma, offset);
}

TEST_F(EnergyRocketTest, LauncherReloadsFromTheSharedReserve) {
    start_with(launcher_class, 4);
    w->mg = 1;
    press(180, 500);
    step();
    EXPECT_EQ(rockets().size(), 1u);
    EXPECT_EQ(w->mg, 0);
    EXPECT_EQ(w->en, 0);
    EXPECT_GT(w->timer(0), 0);
    release(180, 500);
    const double before = m->ammo[7];
    step(static_cast<int>(w->timer(0)) + 1);
    EXPECT_EQ(w->mg, 4);
    EXPECT_EQ(m->ammo[7], before - 4);
    EXPECT_EQ(w->en, 1);
}

struct EnergyCase {
    int weapon_class;
    double cost;
    platform::SoundId sound;
};
constexpr EnergyCase energy_cases[] = {
    {wc::blaster, 8, snd::snd_blaster},
    {wc::laser, 20, snd::snd_laser},
    {wc::rail_gun, 30, snd::snd_railgun},
    {wc::electro_gun, 35, snd::snd_electrogun},
};

TEST_F(EnergyRocketTest, EnergyWeaponsNeverClickOrReloadAndPayOnlyWhenTheyFire) {
    for (const EnergyCase& c : energy_cases) {
        SCOPED_TRACE(c.weapon_class);
        start_with(c.weapon_class, 0);
        EXPECT_EQ(w->cost, c.cost);
        // A reserve the weapon would write back if it ever reloaded.
        if (w->ammo_type < 8) m->ammo[static_cast<std::size_t>(w->ammo_type)] = 123;
        const double saved_before = saved("ammon", "lv5");
        const double loaded = w->mg;
        p->energy = c.cost;  // exactly one shot
        press(180, 500);
        step();
        EXPECT_EQ(p->energy, 0);
        EXPECT_EQ(plays_of(c.sound), 1);
        // The first shot of a press sounds under the held ones.
        for (const auto& r : mixer().log())
            if (r.sound == c.sound) {
                EXPECT_EQ(r.priority, 90);
            }

        // Held with too little energy: nothing fires, nothing clicks, nothing reloads.
        p->energy = c.cost - 0.5;
        step(200);
        EXPECT_EQ(p->energy, c.cost - 0.5);
        EXPECT_EQ(plays_of(c.sound), 1);
        EXPECT_EQ(plays_of(snd::snd_empty), 0);
        EXPECT_EQ(plays_of(snd::snd_reload1), 0);
        EXPECT_EQ(w->en, 1);
        EXPECT_EQ(w->mg, loaded);
        EXPECT_EQ(w->timer(0), -1);
        EXPECT_EQ(saved("ammon", "lv5"), saved_before);

        // The held fire shoots at the first begin step with the cost regained.
        p->energy = c.cost + 1;
        step();
        EXPECT_EQ(p->energy, 1);
        EXPECT_EQ(plays_of(c.sound), 2);
        for (const auto& r : mixer().log())
            if (r.sound == c.sound) {
                EXPECT_EQ(r.priority, &r == &mixer().log().back() ? 100 : 90);
            }

        release(180, 500);
        step(100);
        p->energy = 0;
        press(180, 500);
        step();
        EXPECT_EQ(plays_of(snd::snd_empty), 0);
        EXPECT_EQ(plays_of(c.sound), 2);
    }
}

TEST_F(EnergyRocketTest, EachEnergyWeaponHandsItsProjectileItsFields) {
    start_with(wc::laser, 0, 2);
    EXPECT_EQ(w->fade_delay, 30);
    EXPECT_EQ(w->cost, 16);  // level 1 takes a fifth off
    w->dmg = 40;
    w->ignite = 1;
    w->slow = 0.2;
    p->rage_dmg = 1.25;
    press(180, 500);
    step();
    auto* beam = world().find<mission::prj_laser>();
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->dmg, 50);
    EXPECT_EQ(beam->fade_delay, 30);
    EXPECT_EQ(beam->timer(0), 80);  // its life lengthened; made after this frame's timers
    EXPECT_EQ(beam->ignite, 1);
    EXPECT_EQ(beam->slow, 0.2);
    EXPECT_EQ(beam->image_blend, platform::c_white);  // the beam draws its effects itself
    EXPECT_EQ(beam->speed, 0);
    EXPECT_NEAR(beam->y, 1110 - 115, 1e-9);

    start_with(wc::rail_gun, 0, 3);
    EXPECT_EQ(w->full_dmg, 1);
    w->dmg = 40;
    press(180, 500);
    step();
    auto* slug = world().find<mission::prj_rail>();
    ASSERT_NE(slug, nullptr);
    EXPECT_EQ(slug->dmg, 40);
    EXPECT_EQ(slug->kb, 15);
    EXPECT_EQ(slug->full_dmg, 1);
    EXPECT_EQ(slug->speed, 80);

    start_with(wc::electro_gun, 0, 3);
    EXPECT_EQ(w->jump_dmg, 0.6);
    EXPECT_EQ(w->jump_max, 1);
    w->kb = 30;  // whatever the specials did to it, the bolt pushes nothing
    w->stun = 1;
    w->blind = 1;
    int bolts = 0, yellow = 0, green = 0;
    for (int i = 0; i < 300; ++i) {
        w->redy = 1;
        press(180, 500);
        step();
        release(180, 500);
        world().each<mission::prj_electro>([&](mission::prj_electro& b) {
            ++bolts;
            EXPECT_EQ(b.kb, 0);
            EXPECT_EQ(b.myi, w->id());
            EXPECT_EQ(b.speed, 250);
            EXPECT_EQ(b.jump_dmg, 0.6);
            // Green shows over yellow when both win.
            if (b.blind == 1) {
                EXPECT_EQ(b.image_blend, platform::c_green);
            } else if (b.stun == 1) {
                EXPECT_EQ(b.image_blend, platform::c_yellow);
            }
            yellow += b.stun == 1;
            green += b.blind == 1;
            b.destroy();
        });
    }
    EXPECT_EQ(bolts, 300);
    EXPECT_NEAR(yellow / 300.0, 0.2, 0.07);
    EXPECT_NEAR(green / 300.0, 0.12, 0.06);
}

// Notes the marked enemy's damage factor in the middle of the frame, where hits read it.
class lock_watch : public platform::Instance {
    LH_OBJECT(lock_watch, platform::Instance)
public:
    int target = 0;
    std::vector<double> seen;
    void on_step() override {
        if (const auto* e = world().get<enemies::cr_par>(target)) seen.push_back(e->lock);
    }
};

TEST_F(EnergyRocketTest, LaserAssistLockMarksTheLowestEnemyAndDrainsEnergy) {
    start_with(wc::laser, 0, 3);
    EXPECT_EQ(w->assist, 1);
    w->sel = 0;  // another weapon is in use
    w->af = 1;
    auto make = [&](double x, double y) -> enemies::cr_par& {
        auto& e = world().create<enemies::cre_bug>(x, y);
        e.alive = 1;
        e.birth = 0;
        e.spd = 0;
        m->lst_cre_alive.push_back(e.id());
        return e;
    };
    make(500, 300);
    auto& first = make(100, 600);
    make(600, 600);  // as low, but later in the list
    auto& watch = world().create<lock_watch>(0, 0);
    watch.target = first.id();
    p->energy = 10;
    step(5);
    EXPECT_EQ(watch.seen, (std::vector<double>(5, 1.3)));
    EXPECT_EQ(first.lock, 1);  // lapses at the enemy's end step
    EXPECT_NEAR(p->energy, 10 - 5 * 0.4, 1e-9);
    EXPECT_NEAR(w->image_angle, std::atan2(-(600.0 - 1110), 100.0 - 180) * 180 / 3.14159265358979323846, 1e-9);
    EXPECT_EQ(static_cast<mission::wep_laser*>(w)->lock_target, first.id());
    EXPECT_EQ(world().count<mission::prj_laser>(), 0);  // it only marks
    EXPECT_EQ(w->timer(3), -1);                          // and never falls back to the pistol's assist fire

    // Below one energy, nothing is marked or drained.
    p->energy = 0.9;
    watch.seen.clear();
    step(3);
    EXPECT_EQ(watch.seen, (std::vector<double>(3, 1)));
    EXPECT_EQ(p->energy, 0.9);
}

TEST_F(EnergyRocketTest, BladeSprayPressDrainsEnergyAndHeldFireDoesNot) {
    start_with(wc::blade_spray, 8, 3);
    EXPECT_EQ(w->ammo_type, 7);
    EXPECT_EQ(w->magazine, 9);
    EXPECT_EQ(w->blade_delay, 20);
    EXPECT_EQ(w->blade_max, 20);
    w->dmg = 30;
    w->rpm = 10;
    p->energy = 4;
    p->rage_dmg = 1.25;
    press(180, 500);
    step();
    EXPECT_EQ(p->energy, 0);  // fired with what there was
    auto* blade = world().find<mission::prj_blade>();
    ASSERT_NE(blade, nullptr);
    EXPECT_EQ(blade->dmg, 37.5);
    EXPECT_EQ(blade->kb, 24);
    EXPECT_EQ(blade->blade_delay, 20);
    EXPECT_EQ(blade->blade_max, 20);
    EXPECT_EQ(blade->speed, 12);
    EXPECT_NEAR(blade->y, 1110 - 27 - 12, 1e-9);
    EXPECT_EQ(w->mg, 8);
    EXPECT_EQ(world().count<mission::muz_flash>(), 0);  // the press makes no flash

    p->energy = 50;
    step(12);
    EXPECT_EQ(w->mg, 7);
    EXPECT_EQ(p->energy, 50);
    EXPECT_EQ(world().count<mission::muz_flash>(), 1);
    EXPECT_EQ(plays_of(snd::snd_blade_launcher), 2);
}

}  // namespace
