// The cost of one mission frame in a heavy fight: 150 creatures, 300 projectiles and 20
// blasts; and the same fight with a rail-gun volley in flight, three slugs 30 frames out with
// the wakes they have left (about 360 pictures). Goal: under 3 % of a 60 fps frame
// (500 microseconds) on one core.
// And a crowd alone, 150, 300 and 600 creatures walking and pushing each other apart: the
// cost per creature at 600 should stay within 1.5 times that at 150.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "bench/fixed_iterations.h"
#include "assets/assets.h"
#include "enemies/cr_par.h"
#include "frontend/game_start.h"
#include "mission/main.h"
#include "mission/player.h"
#include "mission/weapons/blasts.h"
#include "mission/weapons/projectiles.h"
#include "mission/weapons/rail.h"
#include "platform/world.h"

namespace {

// The mission's own instances stay; everything a fight makes goes between two moments.
bool keeps(const platform::Instance& i) {
    return i.is<enemies::cr_par>() || i.object().is_named("cr_bug_shd") || i.object().is_named("spawner") ||
           i.object().is_named("game_mode") || i.object().is_named("pause_obj") || i.object().is_named("weapon") ||
           i.object().is_named("cark") || i.object().is_named("obj_wep_lamp") || i.object().is_named("obj_rage") ||
           i.object().is_named("hud_ust_orta") || i.object().is_named("wep_grenade_launcher");
}

class Fight {
public:
    Fight() : folder_(std::filesystem::temp_directory_path() / "linehold-bench"), world_(assets::tables(), folder_) {
        std::filesystem::create_directories(folder_);
        std::filesystem::remove(folder_ / "save.ini");
        std::filesystem::remove(folder_ / "tmp.ini");
        frontend::prepare_game(world_, "room101");
        world_.start("room101");
        if (auto* p = world_.find<mission::player>()) p->hp = p->hp_max = 1e12;
    }

    // The crowd: creatures past their birth, alive and too strong to die.
    void creatures(int count = 150) {
        platform::Random& r = world_.random();
        mission::main* m = world_.find<mission::main>();
        while (world_.count<enemies::cr_par>() < count) {
            auto& c = world_.create<enemies::cre_bug>(30 + r.real(660), 100 + r.real(800));
            c.hp = c.hp_max = 1e12;
            if (m) platform::list_add(m->lst_cre_alive, c.id());
        }
        for (int i = 0; i < 200; ++i) world_.step(canvas_);  // past the birth fade
    }

    // What earlier frames left (shots, splashes, trails, blasts) goes.
    void clear() {
        world_.each<platform::Instance>([](platform::Instance& i) {
            if (!i.is<mission::main>() && !i.is<mission::player>() && !keeps(i)) i.destroy();
        });
        world_.step(canvas_);
    }

    // A rail-gun volley from the weapon row, flown for `frames` frames: the slugs pass through
    // the crowd and leave their wakes behind.
    void rail_volley(int slugs, int frames) {
        for (int n = 0; n < slugs; ++n) {
            auto& s = world_.create<mission::prj_rail>(180 + 180 * n, 995);
            s.direction = s.image_angle = 80 + 10 * n;
            s.dmg = 100;
            s.kb = 0;
        }
        for (int f = 0; f < frames; ++f) world_.step(canvas_);
    }

    // One moment of a heavy fight: 300 bullets are in flight over the field and 20 rocket
    // blasts go off.
    void moment(bool cleared = false) {
        if (!cleared) clear();
        platform::Random& r = world_.random();
        for (int n = 0; n < 300; ++n) {
            auto& b = world_.create<mission::prj_pistol>(30 + r.real(660), 100 + r.real(900));
            b.direction = b.image_angle = 80 + r.real(20);
            b.speed = 40;
            b.dmg = 1;
            b.kb = 0;
        }
        for (int n = 0; n < 20; ++n) {
            auto& e = world_.create<mission::prj_rocket_exp2>(60 + r.real(600), 200 + r.real(700));
            e.dmg = 10;
        }
    }

    void frame() { world_.step(canvas_); }
    // The frames measured; bench/callgrind counts the instructions inside this one.
    [[gnu::noinline]] void timed_frame() { world_.step(canvas_); }
    int creature_count() const { return world_.count<enemies::cr_par>(); }

private:
    std::filesystem::path folder_;
    platform::World world_;
    platform::NullCanvas canvas_;
};

void BM_FightFrame(benchmark::State& state) {
    Fight fight;
    fight.creatures();
    for (int i = 0; i < 5; ++i) {  // every sound and picture made once before timing
        fight.moment();
        fight.frame();
    }

    for (auto _ : state) {
        state.PauseTiming();
        fight.moment();
        state.ResumeTiming();
        fight.timed_frame();
    }
}
BENCHMARK(BM_FightFrame)->Unit(benchmark::kMicrosecond)->Apply(bench::fixed_iterations);

// A frame of a crowd that walks down the field, nothing drawn. The crowd is built afresh
// now and then, so that it never settles into a line at the bottom.
void BM_CrowdFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::optional<Fight> fight;
    int left = 0;
    for (auto _ : state) {
        if (left == 0) {
            state.PauseTiming();
            fight.emplace();
            fight->creatures(count);
            left = 300;
            state.ResumeTiming();
        }
        fight->timed_frame();
        --left;
    }
    state.counters["creatures"] = count;
    // Seconds of frame per creature.
    state.counters["per_creature"] =
        benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CrowdFrame)->Arg(150)->Arg(300)->Arg(600)->Unit(benchmark::kMicrosecond)->Apply(bench::fixed_iterations);

// The argument is the number of slugs; 0 gives the same fight 30 frames on, to compare with.
void BM_FightFrameWithRailVolley(benchmark::State& state) {
    const int slugs = static_cast<int>(state.range(0));
    Fight fight;
    fight.creatures();
    for (int i = 0; i < 3; ++i) {
        fight.clear();
        fight.rail_volley(slugs, 30);
        fight.moment(true);
        fight.frame();
    }

    for (auto _ : state) {
        state.PauseTiming();
        fight.clear();
        fight.rail_volley(slugs, 30);
        fight.moment(true);
        state.ResumeTiming();
        fight.timed_frame();
    }
}
BENCHMARK(BM_FightFrameWithRailVolley)->Arg(0)->Arg(3)->Unit(benchmark::kMicrosecond)->Apply(bench::fixed_iterations);

}  // namespace
