// The control layer: arming, acting, disarming, the disabled and blocked states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/assets.h"
#include "platform/canvas.h"
#include "platform/headless/recording_canvas.h"
#include "platform/world.h"
#include "shared/control.h"
#include "support/mission_fixture.h"

namespace {

// A button over the box of the "continue" picture (186 x 70 about its centre).
class test_button : public shared::control {
    LH_OBJECT(test_button, shared::control)
public:
    void on_create() override {
        sprite_index = looks.idle = spr::spr_pgs_but;
        looks.disabled = spr::spr_pgs_but_glow;
    }
    void configure(shared::ControlBehaviour b) { behaviour = b; }
    int acts = 0;

private:
    void act() override { ++acts; }
};

// Stands ahead of the button and disables it on every release anywhere: the button must
// already have acted by then.
class disabler : public platform::Instance {
    LH_OBJECT(disabler, platform::Instance)
public:
    void on_global_release() override {
        if (auto* b = world().get<test_button>(button)) b->disable();
    }
    int button = 0;
};

using Trigger = shared::ControlBehaviour::Trigger;

class ControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.add_room(platform::RoomDef{"room", 720, 1280, "", platform::c_black, {}, {}});
        world.start("room");
    }
    test_button& make(shared::ControlBehaviour b = {}) {
        auto& d = world.create<disabler>(0, 0);
        auto& t = world.create<test_button>(360, 640);
        t.configure(b);
        if (with_disabler) d.button = t.id();
        else d.destroy();
        return t;
    }
    // Runs "p X", "m X", "r X" (press, move, release at x; y stays 640), one a frame.
    void run(const std::string& script) {
        for (std::size_t i = 0; i + 2 < script.size() + 1; i += 4) {
            const char verb = script[i];
            const double x = script[i + 2] == 'o' ? 360 : 40;  // o over the button, _ off it
            const auto kind = verb == 'p' ? platform::PointerKind::press
                              : verb == 'm' ? platform::PointerKind::move
                                            : platform::PointerKind::release;
            world.push_pointer({kind, x, 640});
            world.step(canvas);
        }
    }
    test_support::TempFolder folder;
    platform::World world{assets::tables(), folder.path()};
    platform::NullCanvas canvas;
    bool with_disabler = false;
};

TEST_F(ControlTest, ArmsOnPressAndActsOnTheReleaseOverIt) {
    struct Case {
        const char* script;
        bool leave_disarms, release_disarms;
        int acts;
    };
    const Case cases[] = {
        {"p o r o", true, true, 1},          // press and release over it
        {"p o r _", true, true, 0},          // released elsewhere
        {"r o", true, true, 0},              // a release with no press
        {"p _ r o", true, true, 0},          // pressed elsewhere
        {"p o m _ m o r o", true, true, 0},  // slid off and back: leaving disarmed it
        {"p o m _ m o r o", false, true, 1}, // a control that leaving does not disarm
        {"p o r _ r o", false, true, 0},     // the release elsewhere disarmed it
        {"p o r _ r o", false, false, 1},    // kept armed until its own release
        {"p o r o r o", true, true, 1},      // one press acts once
    };
    test_button* previous = nullptr;
    for (const Case& c : cases) {
        if (previous) previous->destroy();
        test_button& b = make({Trigger::release, c.leave_disarms, c.release_disarms, true});
        previous = &b;
        run(c.script);
        EXPECT_EQ(b.acts, c.acts) << c.script << " leave " << c.leave_disarms << " release " << c.release_disarms;
        if (c.release_disarms) {
            EXPECT_FALSE(b.armed()) << c.script;
        }
    }
}

TEST_F(ControlTest, TheReleaseOverItComesBeforeAnyReleaseAnywhere) {
    with_disabler = true;
    test_button& b = make();
    run("p o r o");
    EXPECT_EQ(b.acts, 1);
    EXPECT_EQ(b.en, 0);  // the release anywhere ran after it
}

TEST_F(ControlTest, DisabledAndBlockedControlsIgnorePresses) {
    test_button& b = make();
    b.disable();
    run("p o r o");
    EXPECT_EQ(b.acts, 0);
    EXPECT_FALSE(b.armed());

    // Disabled while armed: the release no longer acts.
    b.enable();
    run("p o");
    ASSERT_TRUE(b.armed());
    b.disable();
    run("r o");
    EXPECT_EQ(b.acts, 0);

    b.enable();
    b.cl_chc = 0;
    run("p o r o");
    EXPECT_EQ(b.acts, 0);

    // A control that no panel blocks.
    b.destroy();
    test_button& free = make({Trigger::release, true, true, false});
    free.cl_chc = 0;
    run("p o r o");
    EXPECT_EQ(free.acts, 1);
}

TEST_F(ControlTest, APressControlActsAtOnceAndIsNeverArmed) {
    test_button& b = make({Trigger::press, true, true, true});
    run("p o");
    EXPECT_EQ(b.acts, 1);
    EXPECT_FALSE(b.armed());
    run("r o");
    EXPECT_EQ(b.acts, 1);
}

TEST_F(ControlTest, ShowsTheDisabledLook) {
    test_button& b = make();
    platform::RecordingCanvas rec;
    world.step(rec);
    b.disable();
    world.step(rec);
    int idle = 0, disabled = 0;
    for (const auto& op : rec.ops()) {
        if (op.kind != platform::DrawKind::sprite) continue;
        if (op.sprite == spr::spr_pgs_but) ++idle;
        if (op.sprite == spr::spr_pgs_but_glow) ++disabled;
    }
    EXPECT_EQ(idle, 1);
    EXPECT_EQ(disabled, 1);
}

}  // namespace
