#pragma once
// A mission with one weapon of a chosen class in the first position and the spawner stopped,
// its record written through the schema over the starter kit.
#include <gtest/gtest.h>

#include "assets/assets.h"
#include "mission/main.h"
#include "mission/spawner.h"
#include "mission/weapons/weapon.h"
#include "platform/world.h"
#include "shared/save_schema.h"
#include "support/mission_fixture.h"

namespace test_support {

class WeaponFixture : public MissionFixture {
protected:
    // The starter kit with its first weapon made `weapon_class` with a magazine of `magazine`
    // at upgrade level `level`, 200 cartridges of every other kind carried, and that weapon
    // alone taken along; the weapon's spread and recoil are then set to none.
    void start_with(int weapon_class, int magazine, int level = 0) {
        write_save(starter_save);
        {
            const platform::World files(assets::tables(), folder_.path());
            auto save = shared::SaveFile::open(files);
            shared::WeaponRecord r = shared::starter_weapon();
            r.cls = weapon_class;
            r.mag = magazine;
            r.lvl = level;
            save.write(shared::weapon_section(1), r);
            for (int kind = 1; kind < shared::ammo_type::kinds; ++kind) save.set(shared::ammo_carried_key(kind), 200);
            ASSERT_TRUE(save.close());
        }
        write_tmp("[it]\nw1=1\nw2=0\nw3=0\n");
        start();
        world().find<mission::spawner>()->timeline_running = false;
        m = world().find<mission::main>();
        w = m->weapon_at(0);
        ASSERT_NE(w, nullptr);
        w->accr = 0;
        w->rec = 0;
    }
    void press(double x, double y) { world().push_pointer({platform::PointerKind::press, x, y}); }
    void move(double x, double y) { world().push_pointer({platform::PointerKind::move, x, y}); }
    void release(double x, double y) { world().push_pointer({platform::PointerKind::release, x, y}); }

    mission::main* m = nullptr;
    mission::weapon* w = nullptr;
};

}  // namespace test_support
