// The engine's frame: order of phases, timers, creation and destruction inside a phase,
// iteration by parent type, room changes, paths and touches under a moved view.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/frame_times.h"
#include "platform/image.h"
#include "platform/world.h"

namespace {

using platform::Instance;
using platform::World;

// The path is 100 pixels long, so speed 10 needs ten frames for it at scale 1 and twenty at the
// scale of 2 that the walker test uses.
constexpr platform::PathPoint line_points[] = {{0, 0, 100}, {100, 0, 100}};
// Tests name these sprites by position: 0 is the 20 by 20 box with four frames, 3 the small ring,
// 4 the big one. Reordering the rows, or changing a size or a frame count, shifts the numbers
// expected in the touch, collision, animation and picture tests.
constexpr platform::SpriteInfo test_sprites[] = {
    {"box20", 20, 20, 10, 10, 4, platform::box_mask(-10, -10, 10, 10), nullptr},
    {"dot", 2, 2, 1, 1, 1, {}, nullptr},
    {"bar", 8, 2, 0, 0, 2, {}, nullptr},
    {"ring", 24, 24, 12, 12, 1, platform::circle_mask(11), nullptr},
    {"big ring", 90, 90, 45, 45, 1, platform::circle_mask(44), nullptr},
};
constexpr platform::PathInfo test_paths[] = {{"line", line_points, false}};

// The arrays are namespace constants, so they outlast every World built from these tables.
platform::AssetTables tables() {
    platform::AssetTables t;
    t.sprites = test_sprites;
    t.paths = test_paths;
    return t;
}

// Shared by all tests in the program, so the fixture empties it before each one. Handlers append
// to it as they run, which makes its order the order of the calls.
std::vector<std::string> journal;

// Writes one "tag:event" entry for each event it hears. The tag is read at the moment of the
// event, so a test can set it after creation, as long as that is before the first frame whose
// entries it checks.
class recorder : public Instance {
    LH_OBJECT(recorder, Instance)
public:
    std::string tag = "r";
    void log(const char* what) { journal.push_back(tag + ":" + what); }
    void on_begin_step() override { log("begin"); }
    // The temporary string lives until the end of this whole expression, so the pointer is still
    // valid while log() copies the text into the journal.
    void on_timer(int n) override { log(("timer" + std::to_string(n)).c_str()); }
    void on_global_press() override { log("press"); }
    void on_step() override { log("step"); }
    void on_end_step() override { log("end"); }
    void on_draw(platform::Canvas&) override { log("draw"); }
};

// Three kinds without handlers for the type queries: child_kind descends from base_kind,
// other_kind is unrelated to both. A query for base_kind must therefore find the first two and
// miss the third.
class base_kind : public Instance {
    LH_OBJECT(base_kind, Instance)
};
class child_kind : public base_kind {
    LH_OBJECT(child_kind, base_kind)
};
class other_kind : public Instance {
    LH_OBJECT(other_kind, Instance)
};

// Each test gets a fresh World that has already started in the empty room "a", with "b" as a
// second empty room to move to. Frame numbers and ids therefore do not depend on which tests ran
// before.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        world.add_room({"a", 720, 1280, "", platform::c_black, {}, {}});
        world.add_room({"b", 720, 1280, "", platform::c_black, {}, {}});
        world.start("a");
    }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) world.step(canvas);
    }
    World world{tables(), "."};
    platform::NullCanvas canvas;
};

TEST_F(WorldTest, PhasesRunInFrameOrder) {
    auto& r = world.create<recorder>(0, 0);
    // A count of 1 runs out in the very next frame, which puts the timer into the same journal as
    // the other phases.
    r.set_timer(0, 1);
    // The recorder has no sprite, yet it hears this press, because on_global_press does not ask
    // whether the touch lies on the instance. The event waits in the world until the next step.
    world.push_pointer({platform::PointerKind::press, 5, 5});
    step();
    EXPECT_EQ(journal, (std::vector<std::string>{"r:begin", "r:timer0", "r:press", "r:step", "r:end", "r:draw"}));
}

TEST_F(WorldTest, InstancesRunInCreationOrderAndDrawByDepth) {
    auto& a = world.create<recorder>(0, 0);
    auto& b = world.create<recorder>(0, 0);
    a.tag = "a";
    b.tag = "b";
    a.depth = -5;  // lower depth draws later, on top
    step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a:begin", "b:begin", "a:step", "b:step", "a:end", "b:end", "b:draw",
                                                 "a:draw"}));
}

// Notes the frame of each firing. Only timer 0 arms itself again, and only until three firings are
// noted, so the other timers can be used for a single shot.
class rearming : public Instance {
    LH_OBJECT(rearming, Instance)
public:
    std::vector<std::uint64_t> fired;
    void on_timer(int n) override {
        fired.push_back(world().frame());
        if (n == 0 && fired.size() < 3) set_timer(0, 200);
    }
};

TEST_F(WorldTest, TimersFireRearmAndCancel) {
    auto& r = world.create<rearming>(0, 0);
    r.set_timer(0, 400);
    EXPECT_EQ(r.timer(0), 400);
    EXPECT_EQ(r.timer(1), -1);
    step(1000);
    // The world is at frame 0 when the timer is set, so the first firing is at 400; the handler
    // then adds 200 twice, giving 600 and 800. The third firing does not rearm, which leaves the
    // timer at -1.
    EXPECT_EQ(r.fired, (std::vector<std::uint64_t>{400, 600, 800}));
    EXPECT_EQ(r.timer(0), -1);

    r.fired.clear();
    r.set_timer(2, 10);
    // Five of the ten counts pass before the cancellation. The 20 steps after it go well past the
    // frame where the timer would have fired.
    step(5);
    r.cancel_timer(2);
    EXPECT_EQ(r.timer(2), -1);
    step(20);
    EXPECT_TRUE(r.fired.empty());
}

TEST_F(WorldTest, FractionalTimersFireAtTheNearestFrameAndCarryTheRest) {
    // `set` is the count given to the timer, `fires` the number of frames after which it must go
    // off.
    struct Case {
        double set;
        std::uint64_t fires;
    };
    // 2.4 rounds down to 2 and 2.6 up to 3, while 0.3 would round to 0 but still takes one frame.
    // 180 / 1.25 is 144, the longest case, so the 200 steps below are enough for each.
    for (const Case c : {Case{2.4, 2}, Case{2.6, 3}, Case{180 / 1.25, 144}, Case{0.3, 1}, Case{1, 1}}) {
        auto& r = world.create<rearming>(0, 0);
        const std::uint64_t start = world.frame();
        r.fired.clear();
        r.set_timer(1, c.set);
        step(200);
        ASSERT_EQ(r.fired.size(), 1u) << c.set;
        EXPECT_EQ(r.fired[0] - start, c.fires) << c.set;
        r.destroy();
    }
    auto& r = world.create<rearming>(0, 0);
    // A count of zero does not arm the timer: it reads -1 at once, just like one that was never
    // set.
    r.set_timer(1, 0);
    EXPECT_EQ(r.timer(1), -1);
}

// Rearms with the same fractional interval from inside its own handler. It keeps no remainder
// itself, so the average can only come out right if set_timer carries over the part of a frame
// that was rounded off.
class steady : public Instance {
    LH_OBJECT(steady, Instance)
public:
    double every = 1;
    std::vector<std::uint64_t> fired;
    void on_timer(int) override {
        fired.push_back(world().frame());
        set_timer(0, every);
    }
};

TEST_F(WorldTest, ARepeatedFractionalTimerKeepsItsAverage) {
    // With 2.5, for example, the gaps may be 2 or 3 frames, but the hundredth firing belongs near
    // frame 250. Rounding each gap to 3 on its own would put it at 300 and fail the check against
    // `due`.
    for (const double every : {6 / 1.1, 2.5, 36.0 / 1.15, 180 / 1.25}) {
        SCOPED_TRACE(every);
        auto& s = world.create<steady>(0, 0);
        s.every = every;
        const std::uint64_t start = world.frame();
        s.set_timer(0, every);
        const int counts = 100;
        // For 2.5 this runs 250 + 2 frames; the two spare ones leave room for a last firing that
        // comes late. There may be more than 100 firings, and the loop below looks at the first
        // 100.
        step(static_cast<int>(std::ceil(every * counts)) + 2);
        ASSERT_GE(s.fired.size(), static_cast<std::size_t>(counts));
        // Starting from the frame of arming makes the first gap count like the others.
        std::uint64_t last = start;
        for (int k = 0; k < counts; ++k) {
            const double gap = static_cast<double>(s.fired[static_cast<std::size_t>(k)] - last);
            EXPECT_LT(std::fabs(gap - every), 1) << "count " << k;
            // Never more than a frame away from where the exact interval would have put it.
            const double due = every * (k + 1);
            EXPECT_LE(std::fabs(static_cast<double>(s.fired[static_cast<std::size_t>(k)] - start) - due), 1) << k;
            last = s.fired[static_cast<std::size_t>(k)];
        }
        s.destroy();
    }
}

class spawner_kind : public Instance {
    LH_OBJECT(spawner_kind, Instance)
public:
    int made = 0;
    void on_step() override {
        // The counter lets only the first step create anything. The tag is set straight after
        // creation, before the newcomer hears its first event, so its entries read "new" from the
        // start.
        if (made++ == 0) world().create<recorder>(0, 0).tag = "new";
    }
};

class killer : public Instance {
    LH_OBJECT(killer, Instance)
public:
    int victim = 0;
    void on_begin_step() override {
        // The victim is looked up by id each frame instead of being kept as a pointer, since its
        // memory is freed after it is destroyed. From the second frame on the lookup gives null
        // and nothing happens.
        if (Instance* v = world().get(victim)) {
            v->destroy();
            v->destroy();  // twice is harmless
        }
    }
};

TEST_F(WorldTest, CreatedInAPhaseJoinsFromTheNextPhase) {
    world.create<spawner_kind>(0, 0);
    step();
    // The new instance was made during step: it misses that step but gets end step and draw.
    EXPECT_EQ(journal, (std::vector<std::string>{"new:end", "new:draw"}));
}

TEST_F(WorldTest, DestroyedInAPhaseGetsNoFurtherEvents) {
    // The killer has to be created first. Instances run in creation order, so its begin step comes
    // before the recorder's; the other way round the journal would already hold "r:begin".
    auto& k = world.create<killer>(0, 0);
    auto& r = world.create<recorder>(0, 0);
    const int id = r.id();
    k.victim = id;
    step();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(world.get(id), nullptr);
    EXPECT_EQ(world.count<recorder>(), 0);
    step();  // freed at the end of the frame; the id stays dead
    EXPECT_EQ(world.get(id), nullptr);
}

TEST_F(WorldTest, IterationOverAParentIncludesDescendantsInCreationOrder) {
    // The kinds are interleaved on purpose of the check below: a walk that went through one type
    // after the other would give a, c, b or b, a, c instead of a, b, c.
    const int a = world.create<child_kind>(0, 0).id();
    world.create<other_kind>(0, 0);
    const int b = world.create<base_kind>(0, 0).id();
    const int c = world.create<child_kind>(0, 0).id();
    std::vector<int> seen;
    world.each<base_kind>([&](base_kind& i) { seen.push_back(i.id()); });
    EXPECT_EQ(seen, (std::vector<int>{a, b, c}));
    EXPECT_EQ(world.count<child_kind>(), 2);
    EXPECT_EQ(world.find<base_kind>()->id(), a);
    // A typed lookup gives null when the id belongs to a living instance of another kind: b is a
    // plain base_kind and not a child_kind. The reverse works, since c is a base_kind through its
    // parent.
    EXPECT_EQ(world.get<child_kind>(b), nullptr);
    EXPECT_NE(world.get<base_kind>(c), nullptr);
}

// A walk of a type keeps its meaning over a frame's creations and destructions, nested walks
// and room changes: newcomers join from the next walk, the destroyed drop out at once.
TEST_F(WorldTest, WalksOfATypeFollowCreationDestructionAndRoomChanges) {
    const auto ids = [&] {
        std::vector<int> seen;
        world.each<base_kind>([&](base_kind& i) { seen.push_back(i.id()); });
        return seen;
    };
    const int a = world.create<base_kind>(0, 0).id();
    const int b = world.create<child_kind>(0, 0).id();
    EXPECT_EQ(ids(), (std::vector<int>{a, b}));

    std::vector<int> outer, inner;
    int made = 0;
    // The outer walk starts with a and b in the list. At a it creates `made`, runs the inner walk
    // while b is still alive, and only then destroys b, so the inner walk sees three instances and
    // the outer one ends after a.
    world.each<base_kind>([&](base_kind& i) {
        outer.push_back(i.id());
        if (i.id() == a) {
            made = world.create<child_kind>(0, 0).id();  // not visited by this walk
            world.each<base_kind>([&](base_kind& j) { inner.push_back(j.id()); });
            world.get(b)->destroy();  // skipped by the rest of the outer walk
        }
    });
    EXPECT_EQ(outer, (std::vector<int>{a}));
    EXPECT_EQ(inner, (std::vector<int>{a, b, made}));  // a walk begun later sees the newcomer
    EXPECT_EQ(ids(), (std::vector<int>{a, made}));
    EXPECT_EQ(world.count<child_kind>(), 1);

    step();  // the sweep frees b
    const int c = world.create<base_kind>(0, 0).id();
    EXPECT_EQ(ids(), (std::vector<int>{a, made, c}));
    // The request takes effect at the end of the next step, so the instances are gone only after
    // step() and not right here.
    world.goto_room("b");
    step();
    EXPECT_TRUE(ids().empty());
    EXPECT_EQ(world.find<base_kind>(), nullptr);
    const int d = world.create<child_kind>(0, 0).id();
    EXPECT_EQ(ids(), (std::vector<int>{d}));
}

// A shape made once is kept only while the instance stands still in the same pose.
TEST_F(WorldTest, ShapesFollowEveryChangeOfPose) {
    auto& box = world.create<base_kind>(100, 100);
    box.sprite_index = 0;
    EXPECT_TRUE(world.point_in(box, 109, 100));
    const auto changes = std::to_array<std::function<void(Instance&)>>({
        [](Instance& i) { i.x = 200; },
        [](Instance& i) { i.y = 200; },
        [](Instance& i) { i.image_xscale = 0.5; },
        [](Instance& i) { i.image_yscale = 0.5; },
        [](Instance& i) { i.image_angle = 45; },
        [](Instance& i) { i.sprite_index = platform::no_asset; },
        [](Instance& i) { i.mask_index = 5; },
    });
    // Every round starts from the same upright box at (100, 100), so each change is tested alone.
    // With mask_index back at no_asset the shape comes from the sprite, whose half width of 10
    // puts the right edge at 110.
    for (std::size_t k = 0; k < changes.size(); ++k) {
        SCOPED_TRACE(k);
        box.x = box.y = 100;
        box.image_xscale = box.image_yscale = 1;
        box.image_angle = 0;
        box.sprite_index = 0;
        box.mask_index = platform::no_asset;
        // Asking for the bounds before the change makes the world work out a shape for the old
        // pose. Without this there would be no kept shape that could wrongly survive the change.
        const platform::Aabb before = world.bounds_of(box);
        EXPECT_DOUBLE_EQ(before.right, 110);
        changes[k](box);
        const platform::Shape& after = world.shape_of(box);
        // This spells out the unchanged pose: centre (100, 100), half sizes 10 and no turn (ux is
        // 1). Each change must break at least one part; a scale of 0.5, for instance, halves hw or
        // hh, and 45 degrees takes ux to about 0.71.
        const bool same = after.kind == platform::ShapeKind::box && after.cx == 100 && after.cy == 100 &&
                          after.hw == 10 && after.hh == 10 && after.ux == 1;
        EXPECT_FALSE(same);
    }
}

class room_leaver : public Instance {
    LH_OBJECT(room_leaver, Instance)
public:
    // The request is made during step, yet the instance still gets its end step in the same frame,
    // followed by room_end as the room is left.
    void on_step() override { world().goto_room("b"); }
    void on_room_end() override { journal.push_back("room_end"); }
    void on_end_step() override { journal.push_back("end_step"); }
};

TEST_F(WorldTest, RoomChangeHappensAtTheEndOfTheFrame) {
    world.create<room_leaver>(0, 0);
    step();
    EXPECT_EQ(journal, (std::vector<std::string>{"end_step", "room_end"}));
    EXPECT_EQ(world.room(), "b");
    EXPECT_EQ(world.count<room_leaver>(), 0);
}

TEST_F(WorldTest, RoomsCreatePlacedInstancesThenRunTheirCode) {
    platform::RoomDef r{"c", 720, 1280, "", platform::c_black, {}, {}};
    // The function passed to place() sets up this one instance. The room's code finds the tag
    // "placed", which shows that it ran earlier.
    r.instances.push_back(platform::place<recorder>(10, 20, [](recorder& i) { i.tag = "placed"; }));
    r.code = [](World& w) { journal.push_back("room code:" + w.find<recorder>()->tag); };
    world.add_room(r);
    ASSERT_TRUE(world.goto_room("c"));
    // A name that no room has is refused, and the request for "c" made just before stays in force,
    // as the next step shows.
    EXPECT_FALSE(world.goto_room("nowhere"));
    step();
    EXPECT_EQ(journal.back(), "room code:placed");
    recorder* placed = world.find<recorder>();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->x, 10);
    EXPECT_EQ(placed->y, 20);
    // The id is saved because restarting the room replaces the instance: `placed` must not be used
    // after that, so the checks look the recorder up again.
    const int first_id = placed->id();

    journal.clear();
    world.restart_room();
    step();
    ASSERT_NE(world.find<recorder>(), nullptr);
    EXPECT_GT(world.find<recorder>()->id(), first_id);
    EXPECT_EQ(world.count<recorder>(), 1);
}

class walker : public Instance {
    LH_OBJECT(walker, Instance)
public:
    int ends = 0;
    void on_path_end() override { ++ends; }
};

TEST_F(WorldTest, PathsMoveScaledAndTurnedAndEnd) {
    auto& w = world.create<walker>(50, 50);
    const platform::PathId line = 0;
    w.path_scale = 2;          // 200 pixels long
    w.path_orientation = 90;   // pointing up
    // With false as the last argument the path runs from where the instance stands, here (50, 50),
    // and not from the path's own coordinates.
    w.path_start(line, 10, platform::PathEnd::stop, false);
    step(10);
    // Ten frames at speed 10 cover 100 of the 200 pixels, hence 0.5. Up is towards smaller y, so y
    // goes from 50 to -50, and after ten more frames to -150.
    EXPECT_NEAR(w.path_position, 0.5, 1e-9);
    EXPECT_NEAR(w.x, 50, 1e-9);
    EXPECT_NEAR(w.y, -50, 1e-9);
    EXPECT_EQ(w.ends, 0);
    step(10);
    EXPECT_EQ(w.ends, 1);
    EXPECT_FALSE(w.on_path());
    EXPECT_NEAR(w.y, -150, 1e-9);
    // Further frames must not report the end again once the path has stopped.
    step(5);
    EXPECT_EQ(w.ends, 1);

    const platform::PathId made = world.add_path({{{0, 0, 100}, {0, 30, 100}}, false});
    auto& v = world.create<walker>(0, 0);
    v.path_start(made, 10, platform::PathEnd::restart, false);
    // The path is 30 pixels long, so three frames at speed 10 just reach its end. With `restart`
    // that end is reported, but the instance stays on the path.
    step(3);
    EXPECT_EQ(v.ends, 1);
    EXPECT_TRUE(v.on_path());
    EXPECT_NEAR(world.path_length(made), 30, 1e-9);
}

class button : public Instance {
    LH_OBJECT(button, Instance)
public:
    std::vector<std::string> got;
    // Sprite 0 gives the button its 20 by 20 touch area, and the zero speed holds it on one frame.
    void on_create() override { sprite_index = 0; image_speed = 0; }
    void on_press() override { got.push_back("press"); }
    void on_release() override { got.push_back("release"); }
    void on_global_release() override { got.push_back("release anywhere"); }
    void on_pointer_leave() override { got.push_back("leave"); }
};

TEST_F(WorldTest, TouchesLandInRoomCoordinatesUnderTheView) {
    auto& b = world.create<button>(400, 300);  // 20 x 20 box about its position
    // A touch is given in view coordinates and the view's corner is added to it: (100, 100)
    // becomes (400, 300), the centre of the button.
    world.set_view(300, 200);
    world.push_pointer({platform::PointerKind::press, 100, 100});
    step();
    EXPECT_EQ(b.got, (std::vector<std::string>{"press"}));
    EXPECT_EQ(world.pointer().x, 400);
    EXPECT_TRUE(world.pointer().down);

    // This lands at x = 430 in the room, past the button's right edge at 410, so the button hears
    // the pointer leave. The release that follows is outside too and reaches only the global
    // handler.
    world.push_pointer({platform::PointerKind::move, 130, 100});
    world.push_pointer({platform::PointerKind::release, 130, 100});
    step();
    EXPECT_EQ(b.got, (std::vector<std::string>{"press", "leave", "release anywhere"}));

    b.got.clear();
    world.push_pointer({platform::PointerKind::press, 100, 100});
    // Press and release queued together are both handled in one frame, in the order they were
    // pushed, and the button's own release comes before the global one.
    world.push_pointer({platform::PointerKind::release, 100, 100});
    step();
    EXPECT_EQ(b.got, (std::vector<std::string>{"press", "release", "release anywhere"}));
}

TEST_F(WorldTest, TheViewOfTheFrameStartCountsForItsTouches) {
    auto& b = world.create<button>(100, 100);
    class mover : public Instance {
        LH_OBJECT(mover, Instance)
    public:
        // Begin step runs before touches are handed out. Under the new view the press would land
        // at (600, 600), far from the button, which covers 90 to 110 both ways.
        void on_begin_step() override { world().set_view(500, 500); }
    };
    world.create<mover>(0, 0);
    world.push_pointer({platform::PointerKind::press, 100, 100});
    step();
    // The view moved during the frame, after it began: the press still used the old view.
    EXPECT_EQ(b.got, (std::vector<std::string>{"press"}));
}

TEST_F(WorldTest, DeactivatedInstancesAreNeitherRunNorFound) {
    auto& keep = world.create<recorder>(0, 0);
    keep.tag = "keep";
    auto& other = world.create<recorder>(0, 0);
    const int other_id = other.id();
    // Inactive instances also vanish from lookups by id, though they still exist: activate_all()
    // brings the same id back.
    world.deactivate_all_except(keep);
    step();
    EXPECT_EQ(journal, (std::vector<std::string>{"keep:begin", "keep:step", "keep:end", "keep:draw"}));
    EXPECT_EQ(world.get(other_id), nullptr);
    world.activate_all();
    EXPECT_NE(world.get(other_id), nullptr);
}

class hitter : public Instance {
    LH_OBJECT(hitter, Instance)
public:
    std::span<const platform::ObjectType* const> collision_types() const override {
        // The span only points at this array, so the array has to be static; a plain local would
        // be gone once the function returns.
        static const platform::ObjectType* const targets[] = {&base_kind::object_type()};
        return targets;
    }
    std::vector<int> hits;
    void on_create() override { sprite_index = 0; image_speed = 0; }
    void on_collision(Instance& other) override { hits.push_back(other.id()); }
};

// A crowd that pushes itself apart. Each handler moves both, so the positions tell the order
// in which pairs were met. One kind hears every pair and lets the earlier one pass; the other
// says it collides only with later instances, which the collision phase then settles in a
// pass over the grid's pairs.
std::vector<std::pair<int, int>> crowd_journal;  // every call, an earlier partner's too
int crowd_pushes = 0;

class crowd_member : public Instance {
    LH_OBJECT(crowd_member, Instance)
};

// Both listening kinds share this handler, so the two differ only in the meetings the world
// reports to them. Each call is written down before anything else is decided.
void crowd_meet(Instance& self, Instance& other) {
    crowd_journal.emplace_back(self.id(), other.id());
    // A kind that hears every pair is called from both sides. Leaving here for an earlier partner
    // makes the pair push apart once, just as it does for the kind that hears later partners only.
    if (other.id() < self.id()) return;
    self.x += 0.3;
    other.x -= 0.3;
    other.y += 0.1;
    // The counter moves only for partners whose id is a multiple of 29. The first 40 such meetings
    // just push; from the forty-first on the partner is destroyed, in the midst of the collision
    // phase.
    if (other.id() % 29 == 0 && ++crowd_pushes > 40) other.destroy();
}

class crowd_hearing_all : public crowd_member {
    LH_OBJECT(crowd_hearing_all, crowd_member)
public:
    std::span<const platform::ObjectType* const> collision_types() const override {
        static const platform::ObjectType* const targets[] = {&crowd_member::object_type()};
        return targets;
    }
    void on_collision(Instance& other) override { crowd_meet(*this, other); }
};

class crowd_hearing_later : public crowd_member {
    LH_OBJECT(crowd_hearing_later, crowd_member)
public:
    static constexpr bool collides_with_later_only = true;
    std::span<const platform::ObjectType* const> collision_types() const override {
        static const platform::ObjectType* const targets[] = {&crowd_member::object_type()};
        return targets;
    }
    void on_collision(Instance& other) override {
        // Checked here because crowd_meet would return quietly for an earlier partner and so hide
        // a call that should not have come.
        EXPECT_GT(other.id(), id());
        crowd_meet(*this, other);
    }
};

// Circles packed closely, a few boxes turned by odd angles and a few rings larger than a grid
// cell; with `loose`, some members that listen for nothing; with `mixed`, every third member
// hears every pair instead.
template <class Listener>
std::vector<std::pair<double, double>> run_crowd(bool loose, bool mixed, std::vector<std::pair<int, int>>& journal,
                                                 std::vector<int>& hearing_all) {
    // Each run has a World of its own and the same seed, so the members of two runs have matching
    // ids and starting places and can be compared one by one.
    World world{tables(), "."};
    platform::NullCanvas canvas;
    world.add_room({"a", 720, 1280, "", platform::c_black, {}, {}});
    world.start("a");
    std::uint64_t state = 7;
    const auto below = [&](int n) {
        // The multiplication wraps around, which is well defined for unsigned numbers. The shift
        // by 33 leaves the upper 31 bits, so the remainder fits an int and lies between 0 and n -
        // 1.
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((state >> 33) % static_cast<std::uint64_t>(n));
    };
    for (int i = 0; i < 300; ++i) {
        // The kind of listener is chosen from i and not by a random draw. The draws below
        // therefore come out the same in all runs, whatever kinds they mix. The casts give the
        // branches a common type.
        Instance& m = loose && i % 9 == 4 ? static_cast<Instance&>(world.create<crowd_member>(0, 0))
                      : mixed && i % 3 == 1   ? static_cast<Instance&>(world.create<crowd_hearing_all>(0, 0))
                                              : world.create<Listener>(0, 0);
        m.x = 100 + below(300) + below(8) / 8.0;
        m.y = 100 + below(400);
        const int kind = below(20);
        // About one member in twenty is a box and one in twenty a big ring; the rest are small
        // rings. Only boxes are turned, as a turn about its centre does not change a circle.
        m.sprite_index = kind == 0 ? 0 : kind == 1 ? 4 : 3;
        m.image_angle = kind == 0 ? below(360) : 0;
        m.image_speed = 0;
        if (m.is<crowd_hearing_all>()) hearing_all.push_back(m.id());
    }
    crowd_journal.clear();
    crowd_pushes = 0;
    for (int f = 0; f < 4; ++f) world.step(canvas);
    // Copied out because the next run clears the shared journal.
    journal = crowd_journal;
    std::vector<std::pair<double, double>> where;
    // The walk covers all kinds descended from crowd_member in creation order and skips the
    // destroyed, so both the length and the order of the result can be compared between runs.
    world.each<crowd_member>([&](Instance& m) { where.emplace_back(m.x, m.y); });
    return where;
}

TEST_F(WorldTest, LaterOnlyListenersMeetThePairsTheOthersWould) {
    // Mixed, the members that hear every pair learn of the earlier ones from what the others met.
    for (const auto& [loose, mixed] : {std::pair{false, false}, std::pair{true, false}, std::pair{false, true}}) {
        std::vector<std::pair<int, int>> all, later;
        // `hearing_all` gets the ids that hear every pair in the second run, and the filter below
        // needs it. If 3 and 7 meet, the first run notes (3, 7) and (7, 3); the second pair is
        // expected from the later run only when 7 is in this list.
        std::vector<int> everyone, hearing_all;
        const auto where_all = run_crowd<crowd_hearing_all>(loose, false, all, everyone);
        const auto where_later = run_crowd<crowd_hearing_later>(loose, mixed, later, hearing_all);
        const char* label = loose ? "with members that listen for nothing" : mixed ? "mixed" : "listeners only";
        // What the others heard, but for the earlier partners of those that collide only with later ones.
        std::vector<std::pair<int, int>> heard;
        for (const auto& [self, other] : all)
            if (other > self || std::find(hearing_all.begin(), hearing_all.end(), self) != hearing_all.end())
                heard.emplace_back(self, other);
        EXPECT_GT(heard.size(), 1000u) << "a crowd too thin to tell anything";
        EXPECT_EQ(later, heard) << label;
        // The positions are compared exactly, without a tolerance: the same pushes in the same
        // order give the same rounding, so a difference points to a different order of meetings.
        EXPECT_EQ(where_later, where_all) << label;
        EXPECT_LT(where_all.size(), 300u) << "nobody was destroyed";
    }
}

// Another kind in the grid, there because something else looks for it.
class stranger_watcher : public Instance {
    LH_OBJECT(stranger_watcher, Instance)
public:
    std::span<const platform::ObjectType* const> collision_types() const override {
        static const platform::ObjectType* const targets[] = {&other_kind::object_type()};
        return targets;
    }
    int seen = 0;
    void on_collision(Instance&) override { ++seen; }
};

TEST_F(WorldTest, LaterOnlyListenersHearOnlyTheKindsTheyListenFor) {
    // As a big ring with a radius of 44 in the middle of the crowd, the watcher is sure to overlap
    // some of the strangers placed between 150 and 249.
    auto& watcher = world.create<stranger_watcher>(200, 200);
    watcher.sprite_index = 4;
    watcher.image_speed = 0;
    std::vector<int> strangers;
    for (int i = 0; i < 60; ++i) {
        Instance& m = i % 3 == 0 ? static_cast<Instance&>(world.create<other_kind>(0, 0))
                                 : world.create<crowd_hearing_later>(0, 0);
        m.x = 150 + (i * 37) % 100;
        m.y = 150 + (i * 53) % 100;
        m.sprite_index = 3;
        m.image_speed = 0;
        if (m.is<other_kind>()) strangers.push_back(m.id());
    }
    crowd_journal.clear();
    crowd_pushes = 0;
    step();
    EXPECT_GT(crowd_journal.size(), 20u) << "a crowd too thin to tell anything";
    // This shows that strangers did take part in collisions. Without it, the loop below could pass
    // just because there were none to hear.
    EXPECT_GT(watcher.seen, 0);
    for (const auto& [self, other] : crowd_journal)
        EXPECT_EQ(std::count(strangers.begin(), strangers.end(), other), 0) << self << " heard stranger " << other;
}

TEST_F(WorldTest, CollisionsReachDescendantsOfTheTargetType) {
    auto& h = world.create<hitter>(100, 100);
    // The hitter's box covers x from 90 to 110. This one starts at 105 and overlaps it, `far`
    // starts at 130 and does not, and `other` lies right on top but is not of a kind the hitter
    // listens for.
    auto& near = world.create<child_kind>(115, 100);
    near.sprite_index = 0;
    auto& far = world.create<base_kind>(140, 100);
    far.sprite_index = 0;
    auto& other = world.create<other_kind>(100, 100);
    other.sprite_index = 0;
    step();
    EXPECT_EQ(h.hits, (std::vector<int>{near.id()}));

    // Turned 45 degrees, the box reaches 14 pixels out along the diagonal, not 10.
    h.hits.clear();
    // Upright, the boxes would end at 110 and begin at 114 and miss each other. Turned by 45
    // degrees they reach 14.14 pixels along x, to 114.14 and from 109.86, so they overlap by a
    // sliver.
    near.x = 100 + 24;
    near.y = 100;
    h.image_angle = 45;
    near.image_angle = 45;
    step();
    EXPECT_EQ(h.hits, (std::vector<int>{near.id()}));
    // The turned `near` ends at x = 138.14 and the circle begins at 139, which leaves `far` as the
    // only base_kind it touches.
    EXPECT_TRUE(world.collision_circle<base_kind>(140, 100, 1) == &far);
    // The question is asked for the hitter as if it stood at (500, 500), where there is no
    // other_kind, although one overlaps it where it really is.
    EXPECT_EQ(world.place_meeting<other_kind>(h, 500, 500), nullptr);
}

}  // namespace

namespace {

class timeline_runner : public platform::Instance {
    LH_OBJECT(timeline_runner, platform::Instance)
public:
    std::vector<std::uint64_t> moments;
};

TEST_F(WorldTest, TimelineMomentsRunAtTheirFramesAndStop) {
    platform::Timeline tl;
    // The cast relies on this timeline being given to a timeline_runner and to no other kind.
    auto note = [](platform::Instance& i) {
        auto& r = static_cast<timeline_runner&>(i);
        r.moments.push_back(r.world().frame());
    };
    // The moments are added out of order, 5 before 0, and must still run by their frame numbers.
    tl.moments.push_back({5, note});
    tl.moments.push_back({0, note});
    tl.moments.push_back({7, [note](platform::Instance& i) {
                              note(i);
                              i.timeline_running = false;  // a moment can stop its timeline
                          }});
    tl.moments.push_back({9, note});
    const int id = world.add_timeline(tl);
    auto& r = world.create<timeline_runner>(0, 0);
    const std::uint64_t start = world.frame();
    r.timeline_index = id;
    r.timeline_running = true;
    step(20);
    ASSERT_EQ(r.moments.size(), 3u);
    // Moment 0 runs in the first step after the start, so moment n comes n + 1 frames after it: 1,
    // 6 and 8. Moment 9 does not run because moment 7 stops the timeline.
    EXPECT_EQ(r.moments[0] - start, 1u);
    EXPECT_EQ(r.moments[1] - start, 6u);
    EXPECT_EQ(r.moments[2] - start, 8u);
}

}  // namespace

namespace {

TEST(ImageBlend, LayersStayBetweenTheirColours) {
    // Every source over every destination of a coarse grid: each channel ends between the two.
    for (int sa = 0; sa <= 255; sa += 5)
        for (int da = 0; da <= 255; da += 5)
            for (int sc : {0, 128, 255})
                for (int dc : {0, 128, 255}) {
                    platform::Image img(1, 1);
                    // The three colour channels get the same value, so checking red below is
                    // enough.
                    img.at(0, 0) = {static_cast<std::uint8_t>(dc), static_cast<std::uint8_t>(dc),
                                    static_cast<std::uint8_t>(dc), static_cast<std::uint8_t>(da)};
                    img.blend(0, 0, {static_cast<std::uint8_t>(sc), static_cast<std::uint8_t>(sc),
                                     static_cast<std::uint8_t>(sc), static_cast<std::uint8_t>(sa)});
                    const auto out = img.at(0, 0);
                    if (sa == 0) {
                        EXPECT_EQ(out.r, dc);
                        continue;
                    }
                    // Over a fully transparent pixel the old colour must not count: with da = 0
                    // both limits become sc, so the result has to be exactly the source colour.
                    // Otherwise it may lie anywhere between the two.
                    EXPECT_GE(out.r, std::min(sc, da ? dc : sc)) << sa << " " << da << " " << sc << " " << dc;
                    EXPECT_LE(out.r, std::max(sc, da ? dc : sc)) << sa << " " << da << " " << sc << " " << dc;
                    EXPECT_GE(out.a, std::max(sa, da));
                }
}

}  // namespace

namespace {

class chained_timers : public platform::Instance {
    LH_OBJECT(chained_timers, platform::Instance)
public:
    std::vector<std::uint64_t> fired4;
    void on_timer(int n) override {
        if (n == 2) set_timer(4, 30);  // armed from a lower timer's handler in the same pass
        if (n == 4) fired4.push_back(world().frame());
    }
};

// Timer 2 fires at frame 10 and sets timer 4 to 30, which makes 40. If the pass that is still
// under way also counted timer 4 down, it would fire at 39.
TEST_F(WorldTest, ATimerArmedByAnEarlierTimerStillWaitsItsFullCount) {
    auto& c = world.create<chained_timers>(0, 0);
    c.set_timer(2, 10);
    step(60);
    EXPECT_EQ(c.fired4, (std::vector<std::uint64_t>{40}));
}

}  // namespace

namespace {

TEST_F(WorldTest, DrawingOrderFollowsDepthChangesNewcomersAndReactivation) {
    auto& a = world.create<recorder>(0, 0);
    auto& b = world.create<recorder>(0, 0);
    a.tag = "a";
    b.tag = "b";
    // Runs one frame and gives the tags in the order drawn. The journal is cleared first so that
    // entries of earlier frames do not mix in.
    auto draws = [&] {
        journal.clear();
        step();
        std::vector<std::string> d;
        for (const auto& j : journal)
            if (j.ends_with(":draw")) d.push_back(j.substr(0, j.find(':')));
        return d;
    };
    EXPECT_EQ(draws(), (std::vector<std::string>{"a", "b"}));
    a.depth = -1;  // now drawn last, on top
    EXPECT_EQ(draws(), (std::vector<std::string>{"b", "a"}));
    auto& c = world.create<recorder>(0, 0);
    c.tag = "c";
    c.depth = 5;  // a newcomer behind everything
    EXPECT_EQ(draws(), (std::vector<std::string>{"c", "b", "a"}));
    world.deactivate_all_except(a);
    EXPECT_EQ(draws(), (std::vector<std::string>{"a"}));
    // The depths are kept while instances are inactive: c (5), b (0) and a (-1) return to their
    // old places, the largest depth being drawn first.
    world.activate_all();
    EXPECT_EQ(draws(), (std::vector<std::string>{"c", "b", "a"}));
}

}  // namespace

namespace {

// Percentiles by nearest rank over the steps given, the slowest named by its frame.
TEST(FrameTimes, SumUpTheStepsAtTheirRanks) {
    platform::FrameTimes times(platform::FrameTimes::Clock::now());
    EXPECT_EQ(times.summary().frames, 0u);
    // Frame f takes f times 10 microseconds, except frame 150, which moves to the top. Above that
    // gap each rank holds the next frame's time: rank 180 gives 181 and rank 198 gives 199, while
    // the median at rank 100 is unaffected.
    for (int f = 1; f <= 200; ++f) times.add(static_cast<std::uint64_t>(f), f == 150 ? 0.5 : f * 1e-5);
    const auto s = times.summary();
    EXPECT_EQ(s.frames, 200u);
    EXPECT_DOUBLE_EQ(s.median, 100e-5);
    EXPECT_DOUBLE_EQ(s.p90, 181e-5);  // 180 frames up to 1.81 ms, the 0.5 s one being above
    EXPECT_DOUBLE_EQ(s.p99, 199e-5);
    EXPECT_DOUBLE_EQ(s.worst, 0.5);
    EXPECT_EQ(s.worst_frame, 150u);
    EXPECT_FALSE(s.first_shown);
    times.shown();
    const double first = *times.summary().first_shown;
    // A second call must leave the time of the first one as it was.
    times.shown();
    EXPECT_EQ(*times.summary().first_shown, first);
    EXPECT_NE(times.report().find("slowest 500.000 ms (frame 150)"), std::string::npos);
}

// Animation wraps at the end of the frames, by one lap or by several in a frame, and either way.
TEST_F(WorldTest, AnimationWrapsAtItsEndAndSignalsIt) {
    struct animated : public Instance {
        int ends = 0;
        void on_animation_end() override { ++ends; }
    };
    struct Case {
        double start, speed, after;  // the sprite has 4 frames
        int ends;
    };
    // 3.5 + 0.75 is 4.25 and wraps to 0.25; landing exactly on 4 already counts as the end. 1 +
    // 9.5 passes the end twice but signals once and leaves 2.5. Going backwards, 0.5 - 1 is -0.5
    // and becomes 3.5. The last case stays below 4 and signals nothing.
    for (const Case c : {Case{3.5, 0.75, 0.25, 1}, Case{3, 1, 0, 1}, Case{1, 9.5, 2.5, 1}, Case{0.5, -1, 3.5, 1},
                         Case{2, 1.5, 3.5, 0}}) {
        auto& a = world.create<animated>(0, 0);
        a.sprite_index = 0;
        a.image_index = c.start;
        a.image_speed = c.speed;
        step();
        EXPECT_DOUBLE_EQ(a.image_index, c.after) << c.start << " + " << c.speed;
        EXPECT_EQ(a.ends, c.ends) << c.start << " + " << c.speed;
        a.destroy();
        step();
    }
}

// Instances of different sizes made and ended in turn each get room for all of themselves
// (the sanitizer build would catch a block handed to a larger kind).
TEST_F(WorldTest, InstancesOfDifferentSizesReuseEachOthersMemorySafely) {
    struct small : public Instance {
        int value = 1;
    };
    struct large : public Instance {
        std::array<int, 300> values{};
    };
    // Only from the second round on are there freed blocks of both sizes to hand out again.
    for (int round = 0; round < 3; ++round) {
        std::vector<small*> smalls;
        std::vector<large*> larges;
        for (int i = 0; i < 20; ++i) smalls.push_back(&world.create<small>(0, 0));
        for (int i = 0; i < 20; ++i) {
            larges.push_back(&world.create<large>(0, 0));
            larges.back()->values.fill(i);
        }
        // The small instances are written after the large ones were filled. If two blocks
        // overlapped, this could damage a large one, which the check of its last element would
        // notice.
        for (int i = 0; i < 20; ++i) {
            smalls[static_cast<std::size_t>(i)]->value = i;
            EXPECT_EQ(larges[static_cast<std::size_t>(i)]->values.back(), i);
        }
        for (small* s : smalls) EXPECT_GE(s->value, 0);
        // Destroying during the walk only marks the instances; the step below frees them. The
        // pointers in the two vectors are dead from then on, and each round builds new vectors.
        world.each<Instance>([](Instance& i) { i.destroy(); });
        step();
        EXPECT_EQ(world.count<Instance>(), 0);
    }
}

}  // namespace

namespace {

class takes_step : public Instance {
    LH_OBJECT(takes_step, Instance)
public:
    int steps = 0;
    void on_step() override { ++steps; }
};
// Overrides nothing itself, so its step handler has to be found through its parent.
class inherits_step : public takes_step {
    LH_OBJECT(inherits_step, takes_step)
};
// LH_OBJECT leaves what follows private: an override the world cannot see must still run.
class hides_step : public Instance {
    LH_OBJECT(hides_step, Instance)
    int steps_ = 0;
    void on_step() override { ++steps_; }
    void on_end_step() override { ++steps_; }

public:
    int steps() const { return steps_; }
};

// The set of handled events is worked out from the type at compile time, so a missed override
// stops the build here. It has to count inherited handlers as well as private ones.
static_assert(platform::handled_events<takes_step>() == platform::handles_step);
static_assert(platform::handled_events<inherits_step>() == platform::handles_step);
static_assert(platform::handled_events<hides_step>() == (platform::handles_step | platform::handles_end_step));

TEST_F(WorldTest, EveryOverriddenEventRunsWhereverItIsDeclared) {
    auto& own = world.create<takes_step>(0, 0);
    auto& inherited = world.create<inherits_step>(0, 0);
    auto& hidden = world.create<hides_step>(0, 0);
    auto& plain = world.create<recorder>(0, 0);
    step(3);
    EXPECT_EQ(own.steps, 3);
    EXPECT_EQ(inherited.steps, 3);
    // Step and end step each add one, so three frames give six.
    EXPECT_EQ(hidden.steps(), 6);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r:begin"), 3);
    (void)plain;
}

// A canvas that takes the pictures to paint ahead from the `accept_from`-th offer on.
class AheadCanvas : public platform::NullCanvas {
public:
    bool paint_ahead(std::span<const std::pair<platform::SpriteId, int>> frames) override {
        // The offer is counted before the test, so accept_from = 1 takes the very first one and 2
        // refuses it once.
        ++offers;
        if (offers < accept_from) return false;
        // The frames are copied because the span only lends them for the length of the call.
        handed.emplace_back(frames.begin(), frames.end());
        return true;
    }
    int accept_from = 1, offers = 0;
    std::vector<std::vector<std::pair<platform::SpriteId, int>>> handed;
};

// A room's pictures and those of the rooms that can follow it are handed once, on the first
// frame drawn by a canvas that takes them: the room's own first, each picture once, every frame
// of it; a room with nothing to hand offers nothing.
TEST_F(WorldTest, ARoomHandsItsPicturesAndTheFollowingRoomsToTheFirstCanvasThatTakesThem) {
    int chosen = 2;
    // "nowhere" names no room, and the expected list shows that it adds nothing.
    world.set_room_pictures("a", {[](const World&) { return std::vector<platform::SpriteId>{1}; }, {"b", "nowhere"}});
    world.set_room_pictures("b", {[&](const World&) { return std::vector<platform::SpriteId>{chosen, 1, 0}; }, {"a"}});
    // Starts "a" again now that its pictures are known. The step() after it completes the change
    // with the plain canvas, so the frames drawn on `ahead` are the first ones of the new room.
    world.goto_room("a");
    step();
    AheadCanvas ahead;
    ahead.accept_from = 2;
    world.step(ahead);  // refused: offered again next frame
    world.step(ahead);
    world.step(ahead);
    ASSERT_EQ(ahead.handed.size(), 1u);
    using F = std::vector<std::pair<platform::SpriteId, int>>;
    // Room "a" wants picture 1, which has one frame. Room "b" adds 2 with two frames and 0 with
    // four; its own 1 is left out as already listed.
    EXPECT_EQ(ahead.handed[0], (F{{1, 0}, {2, 0}, {2, 1}, {0, 0}, {0, 1}, {0, 2}, {0, 3}}));
    EXPECT_EQ(world.wanted_pictures(), (std::vector<platform::SpriteId>{1, 2, 0}));

    // The list is worked out as the room's first frame is drawn, after its instances are made.
    chosen = 0;
    world.goto_room("b");
    step();
    world.step(ahead);
    ASSERT_EQ(ahead.handed.size(), 2u);
    // With `chosen` now 0, room "b" lists 0, 1, 0 and room "a" adds 1 again. Without the repeats
    // that leaves the four frames of 0 and the one of 1.
    EXPECT_EQ(ahead.handed[1], (F{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}}));

    world.set_room_pictures("b", {});
    world.goto_room("b");
    step();
    const int offers = ahead.offers;
    world.step(ahead);
    EXPECT_EQ(ahead.offers, offers);
}

}  // namespace
