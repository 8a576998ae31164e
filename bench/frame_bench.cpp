// The cost of one headless frame of the engine: 1000 moving instances, 200 of which collide
// with the rest. Goal: under 2 % of a 60 fps frame (333 microseconds) on one core.
#include <benchmark/benchmark.h>

#include "bench/fixed_iterations.h"
#include "platform/world.h"

namespace {

// Instances pick their picture from this table by index: sprite_index 0 is the round ball and 1
// the crate, so reordering the rows changes which shape collides.
constexpr platform::SpriteInfo sprites[] = {
    {"ball", 16, 16, 8, 8, 1, platform::circle_mask(8), nullptr},
    {"crate", 24, 12, 12, 6, 1, platform::box_mask(-12, -6, 12, 6), nullptr},
};

class drifter : public platform::Instance {
    LH_OBJECT(drifter, platform::Instance)
public:
    void on_step() override {
        // Bounce inside the field so the crowd keeps its density.
        if (x < 0 || x > 720) direction = 180 - direction;
        if (y < -200 || y > 1280) direction = -direction;
        image_angle += 1;
    }
};

class seeker : public drifter {
    LH_OBJECT(seeker, drifter)
public:
    int hits = 0;
    std::span<const platform::ObjectType* const> collision_types() const override {
        // Static because the returned span only points at the array; a plain local would be gone
        // by the time the caller reads it.
        static const platform::ObjectType* const targets[] = {&drifter::object_type()};
        return targets;
    }
    void on_collision(platform::Instance&) override { ++hits; }
};

[[gnu::noinline]] void timed_frame(platform::World& world, platform::Canvas& canvas) { world.step(canvas); }

void BM_FrameWith1000MovingInstances(benchmark::State& state) {
    platform::AssetTables tables;
    tables.sprites = sprites;
    platform::World world(tables, ".");
    world.add_room({"field", 720, 1280, "", platform::c_black, {}, {}});
    world.start("field");
    platform::Random& r = world.random();
    for (int i = 0; i < 1000; ++i) {
        // The first 200 are seekers. The cast gives both arms the base type, so the shared set-up
        // below serves either kind.
        platform::Instance& inst = i < 200 ? static_cast<platform::Instance&>(world.create<seeker>(r.real(720), r.real(1280)))
                                           : world.create<drifter>(r.real(720), r.real(1280));
        inst.sprite_index = i % 2;
        inst.image_xscale = inst.image_yscale = 2;
        inst.motion_set(r.real(360), 1 + r.real(3));
    }
    platform::NullCanvas canvas;
    for (auto _ : state) timed_frame(world, canvas);
    // Summed after the timed loop, so the counting costs no measured time. The counter divides the
    // total by the iterations: 5000 hits over 100 frames show as 50.
    int hits = 0;
    world.each<seeker>([&](seeker& s) { hits += s.hits; });
    state.counters["hits_per_frame"] = benchmark::Counter(hits, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameWith1000MovingInstances)->Unit(benchmark::kMicrosecond)->Apply(bench::fixed_iterations);

}  // namespace
