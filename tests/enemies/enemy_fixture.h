#pragma once
// A mission room with only the player and the enemies a test makes: the spawner, the mode
// object and the Siege castle would otherwise act on their own timetable.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "enemies/cr_par.h"
#include "mission/main.h"
#include "mission/player.h"
#include "platform/random.h"
#include "platform/world.h"
#include "support/mission_fixture.h"

namespace enemy_test {

// The first seed whose rarity roll at `level` gives `rare`.
inline std::uint64_t seed_for(int rare, int level) {
    for (std::uint64_t s = 1;; ++s) {
        platform::Random r(s);
        if (enemies::roll_rarity(r, level) == rare) return s;
    }
}

class EnemyFixture : public test_support::MissionFixture {
protected:
    static constexpr int level = 5;  // mission 10

    void SetUp() override { fresh(); }

    // A new mission room, as at the start of a test.
    void fresh() {
        write_tmp("[gen]\nchp=10\n");
        start();
        world().each_named("spawner", [](platform::Instance& i) { i.destroy(); });
        m = world().find<mission::main>();
        ASSERT_NE(m, nullptr);
        if (platform::Instance* mode = world().get(m->gm)) mode->destroy();
        world().each<enemies::cr_par>([](enemies::cr_par& e) { e.destroy(); });
        world().each_named("obj_castle_shd", [](platform::Instance& i) { i.destroy(); });
        m->lst_cre_alive.clear();
        m->lst_cre_dead.clear();
        p = world().find<mission::player>();
        ASSERT_NE(p, nullptr);
        // A player that feels every hit in full and never heals, so damage reads off hp.
        p->hp = p->hp_max = full_hp;
        p->shield = p->shield_max = 0;
        p->shield_rec = p->mod_hp_rec = p->hp_1_reg = 0;
        p->dmr = 0;
    }

    // A plain (or the given rarity) bug placed between two frames, listed as its creator would.
    enemies::cre_bug& spawn(double x, double y, int rare = 0) {
        world().random().set_seed(seed_for(rare, level));
        auto& b = world().create<enemies::cre_bug>(x, y);
        platform::list_add(m->lst_cre_alive, b.id());
        return b;
    }
    // A bug whose birth fade has just ended (a bug on its line starts attacking in that frame).
    enemies::cre_bug& born(double x, double y) {
        auto& b = spawn(x, y);
        step(178);
        return b;
    }

    // A plain creature (or boss) of type T, listed as its creator would.
    template <class T>
    T& spawn_kind(double x, double y) {
        world().random().set_seed(seed_for(0, level));
        auto& e = world().create<T>(x, y);
        platform::list_add(m->lst_cre_alive, e.id());
        return e;
    }
    // One whose birth fade has just ended; on its attack line it starts attacking in that frame.
    template <class T>
    T& born_kind(double x, double y) {
        T& e = spawn_kind<T>(x, y);
        step(static_cast<int>(e.dac));
        return e;
    }
    template <class T>
    int count() {
        return world().count<T>();
    }

    double taken() const { return full_hp - p->hp; }

    // The frames (counted from 1) in which the player lost health, over `frames` frames;
    // `before` runs ahead of each frame with its number.
    std::vector<int> hit_frames(int frames, const std::function<void(int)>& before_frame = {}) {
        std::vector<int> hits;
        for (int f = 1; f <= frames; ++f) {
            if (before_frame) before_frame(f);
            const double before = taken();
            step(1);
            if (taken() > before) hits.push_back(f);
        }
        return hits;
    }

    static constexpr double full_hp = 100000;
    mission::main* m = nullptr;
    mission::player* p = nullptr;
};

}  // namespace enemy_test
