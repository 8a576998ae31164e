#pragma once
// A mission with nothing in it but what a test makes: no weapons, no waves. Enemies are bugs
// made alive at once, standing still, with round numbers for health.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "enemies/cr_par.h"
#include "mission/main.h"
#include "platform/world.h"
#include "shared/values.h"
#include "support/mission_fixture.h"

namespace hit_test {

// Runs its code in the step of the frame after it is made, so that whatever the code makes
// meets that frame's collisions, as a weapon's shot does.
class run_in_step : public platform::Instance {
    LH_OBJECT(run_in_step, platform::Instance)
public:
    std::function<void()> code;
    void on_step() override {
        if (code) code();
        destroy();
    }
};

class HitFixture : public test_support::MissionFixture {
protected:
    void SetUp() override {
        write_save(test_support::starter_save);
        write_tmp("[it]\nw1=0\nw2=0\nw3=0\n");
        start();
        world().each_named("spawner", [](platform::Instance& i) { i.destroy(); });
        step();
    }

    enemies::cr_par& enemy(double x, double y, int type = 1) {
        auto& e = world().create<enemies::cre_bug>(x, y);
        e.alive = 1;
        e.birth = 0;
        e.image_alpha = 1;
        e.type = type;
        e.hp = e.hp_max = 1000;
        e.spd = 0;  // standing still, so that every move a test sees is the hit's
        e.spd_max = 40;
        e.dmr = 0;
        e.lock = 1;
        if (auto* m = world().find<mission::main>()) m->lst_cre_alive.push_back(e.id());
        return e;
    }

    void in_next_step(std::function<void()> code) { world().create<run_in_step>(0, 0).code = std::move(code); }

    // Whether the instance of that id is still there; instances are freed at the end of the
    // frame that removed them, so a test never touches one it has stepped past.
    bool present(int id) { return world().get(id) != nullptr; }

    template <class T>
    int count() {
        return world().count<T>();
    }
    template <class T>
    int count_on(const platform::Instance& owner) {
        int n = 0;
        world().each<T>([&](T& m) { n += m.owner == owner.id(); });
        return n;
    }
    template <class T>
    T* last() {
        T* found = nullptr;
        world().each<T>([&](T& t) { found = &t; });
        return found;
    }
};

}  // namespace hit_test
