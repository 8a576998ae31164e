#pragma once
// The pictures enemies make for themselves: birth flashes, ground shadows, hit pictures,
// blink flashes, aura rings and beams. None of them changes play; each ends on its own clock,
// at the end of its animation, or when its owner removes it. A picture that follows an owner
// keeps its last place once the owner is gone; one that only its owner could remove (shadows
// and rings) removes itself then, since nothing else ever will.
#include "platform/instance.h"

namespace enemies {

// The enemies' layer lies under the mission's console (depth 2.5), the top panels and
// everything the player fires. Shadows and rings lie on the ground, under every enemy; a
// dying one is drawn at depth 3, a living one over it, and the pictures an enemy makes over
// both. The splashes where a missile strikes the player's line stay over the console.
constexpr double ground_depth = 4, living_depth = 2.9, effect_depth = 2.8;

// Birth flash of every creature kind and boss, at (x, y - 15).
class obj_revive : public platform::Instance {
    LH_OBJECT(obj_revive, platform::Instance)
public:
    void on_create() override;
    void on_timer(int n) override;
    void on_draw(platform::Canvas& canvas) override;
    static constexpr int life = 143;
};

// The egg's birth flash: the burst at the end of the same picture.
class obj_revive2 : public platform::Instance {
    LH_OBJECT(obj_revive2, platform::Instance)
public:
    void on_create() override;
    void on_timer(int n) override;
    void on_draw(platform::Canvas& canvas) override;
    static constexpr int life = 30;
    static constexpr int first_frame = 80;
};

// The ground shadow of every creature kind, the egg and every boss. It reads its owner's
// shadow scale and offset, its throw and its opacity.
class cr_bug_shd : public platform::Instance {
    LH_OBJECT(cr_bug_shd, platform::Instance)
public:
    void on_create() override;
    void on_step() override;
    void dump_fields(platform::FieldSink& out) const override;
    // Takes the owner's place and looks now (the owner calls it once it has set the owner).
    void follow();
    int owner = 0;
};

// The castle's shadow.
class obj_castle_shd : public platform::Instance {
    LH_OBJECT(obj_castle_shd, platform::Instance)
public:
    void on_create() override;
    void on_step() override;
    void dump_fields(platform::FieldSink& out) const override;
    void follow();
    int owner = 0;
};

// The slash of a landed melee hit; it drifts down the field.
class obj_melee_at : public platform::Instance {
    LH_OBJECT(obj_melee_at, platform::Instance)
public:
    void on_create() override;
    void on_animation_end() override;
};

// The mechflyer's beam, pointing down the field.
class prj_machflyer : public platform::Instance {
    LH_OBJECT(prj_machflyer, platform::Instance)
public:
    void on_create() override;
    void on_step() override;
    void on_animation_end() override;
    static constexpr double fade = 0.035;
};

// The exploder's blast.
class prj_exploder : public platform::Instance {
    LH_OBJECT(prj_exploder, platform::Instance)
public:
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void dump_fields(platform::FieldSink& out) const override;
    int age = 0;  // steps lived
    static constexpr int life = 64;
    static constexpr int fade_after = 54;
};

// The shrinking flash of a blink; obj_blink rides on its owner, obj_blink2 stays.
class blink_flash : public platform::Instance {
    LH_OBJECT(blink_flash, platform::Instance)
public:
    void on_create() override;
    void on_step() override;
    void on_animation_end() override;
    void on_draw(platform::Canvas& canvas) override;
};

class obj_blink : public blink_flash {
    LH_OBJECT(obj_blink, blink_flash)
public:
    void on_step() override;
    void dump_fields(platform::FieldSink& out) const override;
    int owner = 0;
    static constexpr double below = 30;
};

class obj_blink2 : public blink_flash {
    LH_OBJECT(obj_blink2, blink_flash)
};

// An aura ring that rides on its owner until the owner removes it.
class aura_ring : public platform::Instance {
    LH_OBJECT(aura_ring, platform::Instance)
public:
    void on_step() override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;
    int owner = 0;

protected:
    void look(platform::SpriteId sprite);
    virtual double below() const { return 0; }
};

class obj_defiler : public aura_ring {
    LH_OBJECT(obj_defiler, aura_ring)
public:
    void on_create() override;

protected:
    double below() const override { return 20; }
};

class obj_slither : public aura_ring {
    LH_OBJECT(obj_slither, aura_ring)
public:
    void on_create() override;
};

// The beholder's beam: its owner turns it along the sweep and removes it. With an owner set
// it also goes when the owner is gone.
class prj_beholder : public platform::Instance {
    LH_OBJECT(prj_beholder, platform::Instance)
public:
    void on_create() override;
    void on_step() override;
    void dump_fields(platform::FieldSink& out) const override;
    int owner = 0;
};

// The bonerod's drain flash.
class prj_bonerod : public platform::Instance {
    LH_OBJECT(prj_bonerod, platform::Instance)
public:
    void on_create() override;
    void on_timer(int n) override;
    void on_draw(platform::Canvas& canvas) override;
    static constexpr int life = 10;
};

}  // namespace enemies
