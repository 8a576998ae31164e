// The enemies' pictures: how long each lives, what it follows, how it fades, and the
// pictures themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "assets/assets.h"
#include "enemies/cr_par.h"
#include "enemies/enemy_effects.h"
#include "enemy_fixture.h"
#include "platform/headless/recording_canvas.h"
#include "platform/image.h"
#include "shared/globals.h"
#include "support/images.h"

namespace {

using namespace enemies;
using enemy_test::EnemyFixture;

class EnemyEffects : public EnemyFixture {};

// Every picture that ends by itself, made between two frames: it is there for `frames - 1`
// more frames and gone after `frames`, and its opacity never leaves 0..1 meanwhile.
TEST_F(EnemyEffects, EachEndsOnItsOwnClockWithItsOpacityInRange) {
    struct Case {
        const char* name;
        std::function<platform::Instance&(platform::World&)> make;
        int frames;
    };
    const Case cases[] = {
        {"obj_revive", [](platform::World& w) -> platform::Instance& { return w.create<obj_revive>(300, 300); }, 143},
        {"obj_revive2", [](platform::World& w) -> platform::Instance& { return w.create<obj_revive2>(300, 300); }, 30},
        {"obj_melee_at", [](platform::World& w) -> platform::Instance& { return w.create<obj_melee_at>(300, 300); }, 10},
        {"prj_machflyer", [](platform::World& w) -> platform::Instance& { return w.create<prj_machflyer>(300, 300); }, 20},
        {"prj_exploder", [](platform::World& w) -> platform::Instance& { return w.create<prj_exploder>(300, 300); }, 64},
        {"obj_blink", [](platform::World& w) -> platform::Instance& { return w.create<obj_blink>(300, 300); }, 12},
        {"obj_blink2", [](platform::World& w) -> platform::Instance& { return w.create<obj_blink2>(300, 300); }, 12},
        {"prj_bonerod", [](platform::World& w) -> platform::Instance& { return w.create<prj_bonerod>(300, 300); }, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int id = c.make(world()).id();
        for (int f = 1; f < c.frames; ++f) {
            step(1);
            const platform::Instance* e = world().get(id);
            ASSERT_NE(e, nullptr) << f;
            EXPECT_GE(e->image_alpha, 0) << f;
            EXPECT_LE(e->image_alpha, 1) << f;
            EXPECT_GE(e->image_xscale, 0) << f;
        }
        step(1);
        EXPECT_EQ(world().get(id), nullptr);
    }
}

// The arrival flash's frames that nothing paints ahead are never drawn: the spin is made by a
// creature as it is born and by the castle's egg, each drawn through its whole life.
TEST_F(EnemyEffects, TheArrivalFlashNeverDrawsItsUnshownFrames) {
    const platform::SpriteInfo& info = *world().assets().sprite(spr::spr_revive);
    ASSERT_GT(info.unshown_count, 0);
    std::vector<std::pair<platform::SpriteId, int>> ahead;
    world().assets().add_frames(spr::spr_revive, ahead);
    EXPECT_EQ(ahead.size(), static_cast<std::size_t>(info.frames - info.unshown_count));
    for (const auto& [sprite, frame] : ahead) EXPECT_TRUE(info.shown(frame)) << frame;

    spawn(300, 400);  // a bug is born in its arrival flash
    world().create<obj_revive2>(200, 300);
    platform::RecordingCanvas canvas;
    std::vector<int> drawn;
    for (int f = 0; f < obj_revive::life + 2; ++f) {
        canvas.clear();
        world().step(canvas);
        for (const platform::DrawOp& op : canvas.ops())
            if (op.kind == platform::DrawKind::sprite && op.sprite == spr::spr_revive) drawn.push_back(op.frame);
    }
    ASSERT_FALSE(drawn.empty());
    EXPECT_TRUE(std::find(drawn.begin(), drawn.end(), info.unshown_first - 1) != drawn.end());
    EXPECT_TRUE(std::find(drawn.begin(), drawn.end(), info.frames - 1) != drawn.end());
    for (const int frame : drawn) EXPECT_TRUE(info.shown(frame)) << frame;
}

TEST_F(EnemyEffects, LooksAtCreation) {
    const auto& revive = world().create<obj_revive>(0, 0);
    EXPECT_EQ(revive.image_alpha, 0.8);
    EXPECT_EQ(revive.image_xscale, 2);
    EXPECT_EQ(revive.image_speed, 0.25);
    // The egg's flash is the burst at the end of the same picture, and plays to its end.
    auto& revive2 = world().create<obj_revive2>(0, 0);
    EXPECT_EQ(revive2.sprite_index, revive.sprite_index);
    EXPECT_EQ(revive2.image_index, 80);
    const platform::SpriteInfo* picture = assets::tables().sprite(revive2.sprite_index);
    ASSERT_NE(picture, nullptr);
    EXPECT_GE(picture->frames, 80 + obj_revive2::life);

    const auto& beam = world().create<prj_machflyer>(0, 0);
    EXPECT_EQ(beam.image_angle, 270);
    const auto& ray = world().create<prj_beholder>(0, 0);
    EXPECT_EQ(ray.image_xscale, 1.7);
    const auto& blink = world().create<obj_blink2>(0, 0);
    EXPECT_EQ(blink.image_xscale, 1.2);
    EXPECT_EQ(blink.image_yscale, 0.6);
    EXPECT_EQ(blink.image_speed, 2);
    const auto& ring = world().create<obj_defiler>(0, 0);
    EXPECT_EQ(ring.image_angle, 270);
    EXPECT_EQ(ring.image_alpha, 0.2);
    EXPECT_EQ(ring.image_speed, 0.5);
}

TEST_F(EnemyEffects, TheSlashDriftsDownAndTheBlastFadesAfterItsFiftyFourthFrame) {
    auto& slash = world().create<obj_melee_at>(300, 300);
    step(5);
    EXPECT_NEAR(slash.y, 310, 1e-9);
    EXPECT_NEAR(slash.x, 300, 1e-9);

    auto& blast = world().create<prj_exploder>(300, 300);
    EXPECT_GE(blast.image_angle, 0);
    EXPECT_LT(blast.image_angle, 360);
    EXPECT_EQ(blast.image_xscale, 2);
    step(54);
    EXPECT_EQ(blast.image_alpha, 1);
    step(3);
    EXPECT_NEAR(blast.image_alpha, 0.7, 1e-9);
}

TEST_F(EnemyEffects, ABlinkRidesOnItsOwnerAndStaysPutOnceTheOwnerIsGone) {
    cre_bug& owner = born(300, 400);
    auto& blink = world().create<obj_blink>(owner.x, owner.y + 30);
    blink.owner = owner.id();
    auto& left = world().create<obj_blink2>(owner.x, owner.y + 30);
    const double left_x = left.x, left_y = left.y;
    step(3);
    EXPECT_NEAR(blink.x, owner.x, 1e-9);
    // It takes the owner's place in its step, before the owner's motion of that frame.
    EXPECT_NEAR(blink.y, owner.y - 40 / 30.0 + 30, 1e-9);
    EXPECT_NEAR(blink.image_xscale, 1.2 - 3 * 0.06, 1e-9);
    EXPECT_NEAR(blink.image_alpha, 1 - 3 * 0.04, 1e-9);
    EXPECT_EQ(left.x, left_x);
    EXPECT_EQ(left.y, left_y);

    const double x = blink.x, y = blink.y;
    owner.destroy();
    step(2);
    ASSERT_TRUE(blink.exists());
    EXPECT_EQ(blink.x, x);
    EXPECT_EQ(blink.y, y);
}

TEST_F(EnemyEffects, RingsRideOnTheirOwnerAndGoWithIt) {
    cre_bug& owner = born(300, 400);
    auto& defiler_ring = world().create<obj_defiler>(owner.x, owner.y);
    defiler_ring.owner = owner.id();
    auto& slither_ring = world().create<obj_slither>(owner.x, owner.y);
    slither_ring.owner = owner.id();
    auto& beam = world().create<prj_beholder>(owner.x, owner.y);
    beam.owner = owner.id();
    auto& loose_beam = world().create<prj_beholder>(owner.x, owner.y);
    step(1);
    // The rings take the owner's place in their step, before the owner's motion of that frame.
    const double owner_y = owner.y - 40 / 30.0;
    EXPECT_NEAR(defiler_ring.y, owner_y + 20, 1e-9);
    EXPECT_NEAR(slither_ring.y, owner_y, 1e-9);
    EXPECT_EQ(defiler_ring.depth, ground_depth);

    const int rings[] = {defiler_ring.id(), slither_ring.id(), beam.id()};
    owner.destroy();
    step(1);
    for (const int id : rings) EXPECT_EQ(world().get(id), nullptr);
    // A beam given no owner stays until whoever made it removes it.
    EXPECT_NE(world().get(loose_beam.id()), nullptr);
}

TEST_F(EnemyEffects, TheShadowFollowsOnTheGroundAndSlidesAndFadesInTheAir) {
    cre_bug& owner = born(300, 400);
    auto* shadow = world().get<cr_bug_shd>(owner.shd);
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->depth, ground_depth);
    owner.d_ofsx = 5;
    owner.d_ofsy = -10;
    owner.shdx = 0.8;
    owner.shdy = 1.5;
    owner.image_alpha = 0.4;
    shadow->follow();
    EXPECT_EQ(shadow->x, owner.x + 5);
    EXPECT_EQ(shadow->y, owner.y - 10);
    EXPECT_EQ(shadow->image_xscale, 0.8);
    EXPECT_EQ(shadow->image_yscale, 1.5);
    EXPECT_EQ(shadow->image_alpha, 0.4);

    struct Case {
        double scale, alpha;
    };
    // 2 - s, held within 0..1 (a creature at 2 is lost from the throw's first frame; the small
    // bats of 1.4 keep 0.6; something drawn smaller than 1 would not go above 1).
    const Case cases[] = {{1.4, 0.6}, {1.7, 0.3}, {2, 0}, {2.3, 0}, {2.96, 0}, {1, 1}, {0.5, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        owner.intheair = 1;
        owner.image_xscale = c.scale;
        owner.image_yscale = c.scale * 1.1;
        shadow->follow();
        EXPECT_NEAR(shadow->image_alpha, c.alpha, 1e-12);
        EXPECT_NEAR(shadow->x, owner.x + 5 + (c.scale - 1) * 70, 1e-9);
        EXPECT_NEAR(shadow->y, owner.y - 10 + (c.scale - 1) * 35, 1e-9);
        EXPECT_NEAR(shadow->image_xscale, c.scale * 0.8, 1e-12);
        EXPECT_NEAR(shadow->image_yscale, c.scale * 1.1 * 1.5, 1e-12);
    }
}

TEST_F(EnemyEffects, ShadowsWhoseOwnerIsGoneRemoveThemselves) {
    cre_bug& a = born(200, 400);
    cre_bug& b = born(500, 400);
    const int shadow_a = a.shd;
    const int shadow_b = b.shd;
    a.destroy();
    step(1);
    EXPECT_EQ(world().get(shadow_a), nullptr);

    // An enemy whose shadow went first is still removed and paid as usual.
    world().get(shadow_b)->destroy();
    b.hp = 0;
    const int id_b = b.id();
    step(1 + 178);
    EXPECT_EQ(world().get(id_b), nullptr);
    EXPECT_EQ(shared::globals().creep_kill, 1);

    auto& castle = world().create<cre_castle>(360, 0);
    auto* castle_shadow = world().get<obj_castle_shd>(castle.shd);
    ASSERT_NE(castle_shadow, nullptr);
    EXPECT_EQ(castle_shadow->x, 350);
    EXPECT_EQ(castle_shadow->y, 20);
    EXPECT_EQ(castle_shadow->image_xscale, 2.6);
    EXPECT_EQ(castle_shadow->image_yscale, 2.5);
    castle.hp = -1;
    step(31);
    EXPECT_NEAR(castle_shadow->image_alpha, castle.image_alpha, 1e-12);
    EXPECT_LT(castle_shadow->image_alpha, 1);
    const int castle_id = castle.id();
    step(30);
    EXPECT_EQ(world().get(castle_id), nullptr);
    EXPECT_EQ(world().count<obj_castle_shd>(), 0);
}

// --- the pictures ---

const platform::SpriteInfo& sprite(platform::SpriteId id) { return *assets::tables().sprite(id); }

platform::Image paint(platform::SpriteId id, int frame) {
    const platform::SpriteInfo& s = sprite(id);
    platform::Image image(s.width, s.height);
    s.paint(image, frame);
    return image;
}

// The mean x of the pixels that pass `pick`, weighted by their alpha.
template <class Pick>
double centroid_x(const platform::Image& image, Pick pick) {
    double sum = 0, weight = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const platform::Rgba c = image.at(x, y);
            if (!pick(c)) continue;
            sum += (x + 0.5) * c.a;
            weight += c.a;
        }
    return weight > 0 ? sum / weight : -1;
}

TEST(EnemyPictures, TheBugIsAnimatedInEveryPoseAndFacesRight) {
    for (const platform::SpriteId id : {spr::spr_bug_walk, spr::spr_bug_at, spr::spr_bug_stand, spr::spr_bug_death}) {
        const platform::SpriteInfo& s = sprite(id);
        SCOPED_TRACE(std::string(s.name));
        EXPECT_GE(s.frames, 8);
        EXPECT_EQ(s.mask.kind, platform::MaskKind::circle);
        EXPECT_FALSE(test_support::same_pixels(paint(id, 0), paint(id, s.frames / 2)));
    }
    // The yellow eyes sit at the front: drawn turned to 270 the bug then faces down the field.
    const platform::Image walk = paint(spr::spr_bug_walk, 0);
    const double eyes = centroid_x(walk, [](platform::Rgba c) { return c.r > 200 && c.g > 200 && c.b < 190 && c.a > 100; });
    EXPECT_GT(eyes, sprite(spr::spr_bug_walk).xorigin + 4);
    // The attack picture lasts at least to the stand pose, so it never restarts mid-swing.
    EXPECT_GE(sprite(spr::spr_bug_at).frames, 60);
}

TEST(EnemyPictures, FlamesHaveThirtyFramesAndRiseLeftOfTheirOrigin) {
    const platform::SpriteInfo& flame = sprite(spr::sprite171);
    EXPECT_EQ(flame.frames, 30);
    for (int f : {0, 10, 29}) {
        const double cx = centroid_x(paint(spr::sprite171, f), [](platform::Rgba c) { return c.a > 64; });
        EXPECT_LT(cx, flame.xorigin) << f;
    }
}

}  // namespace
