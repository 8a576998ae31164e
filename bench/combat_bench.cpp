// The cost of one mission frame in a heavy fight: 150 creatures, 300 projectiles and 20
// blasts. Goal: under 3 % of a 60 fps frame (500 microseconds) on one core.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "assets/assets.h"
#include "enemies/cr_par.h"
#include "frontend/game_start.h"
#include "mission/main.h"
#include "mission/player.h"
#include "mission/weapons/blasts.h"
#include "mission/weapons/projectiles.h"
#include "platform/world.h"

namespace {

class Fight {
public:
    Fight() : folder_(std::filesystem::temp_directory_path() / "linehold-bench"), world_(assets::tables(), folder_) {
        std::filesystem::create_directories(folder_);
        std::filesystem::remove(folder_ / "save.ini");
        std::filesystem::remove(folder_ / "tmp.ini");
        frontend::prepare_game(world_);
        world_.start("room101");
        if (auto* p = world_.find<mission::player>()) p->hp = p->hp_max = 1e12;
    }

    // Tops every population back up, so each measured frame fights the same crowd.
    void refill() {
        platform::Random& r = world_.random();
        mission::main* m = world_.find<mission::main>();
        while (world_.count<enemies::cr_par>() < 150) {
            auto& c = world_.create<enemies::cre_bug>(30 + r.real(660), 100 + r.real(800));
            c.hp = c.hp_max = 1e12;  // they take every hit and never die
            if (m) platform::list_add(m->lst_cre_alive, c.id());
        }
        while (world_.count<mission::prj_pistol>() < 300) {
            auto& b = world_.create<mission::prj_pistol>(30 + r.real(660), 950 + r.real(50));
            b.direction = b.image_angle = 80 + r.real(20);
            b.speed = 40;
            b.dmg = 1;
            b.kb = 0;
        }
        while (world_.count<mission::grenade_blast>() < 20)
            mission::create_grenade_blast(world_, 1 + r.integer(4), 60 + r.real(600), 200 + r.real(700), 10, 200, 0);
    }

    void frame() { world_.step(canvas_); }

private:
    std::filesystem::path folder_;
    platform::World world_;
    platform::NullCanvas canvas_;
};

void BM_FightFrame(benchmark::State& state) {
    Fight fight;
    fight.refill();
    for (int i = 0; i < 200; ++i) {  // past the creatures' birth
        fight.frame();
        fight.refill();
    }
    for (auto _ : state) {
        state.PauseTiming();
        fight.refill();
        state.ResumeTiming();
        fight.frame();
    }
}
BENCHMARK(BM_FightFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
