#pragma once
// Missiles that enemies drop down the field. They cannot be shot down or dodged: each falls
// straight down and always strikes the player's line once its y is past its strike line
// (numerically greater: lower on the field), even after its shooter is gone.
#include "platform/instance.h"

namespace enemies {

class enemy_missile : public platform::Instance {
    LH_OBJECT(enemy_missile, platform::Instance)
public:
    void on_step() override;
    void dump_fields(platform::FieldSink& out) const override;
    double dmg = 0;  // the shooter's, copied in right after creation

protected:
    // Pointing and falling down the field.
    void launch(platform::SpriteId sprite, double fall_speed);
    virtual double strike_line() const { return 1015; }
    // What it does at the player's line; the missile is removed after it.
    virtual void strike() = 0;
    // The strike of the spit, the stone and the wyvern's shot: the flash is tested before the
    // damage, so it only comes for a player already low.
    void strike_before_flash(platform::SoundId sound);
};

// The ooze's spit.
class prj_ooze : public enemy_missile {
    LH_OBJECT(prj_ooze, enemy_missile)
public:
    void on_create() override;
    void on_draw(platform::Canvas& canvas) override;
    static constexpr double fall_speed = 8;

protected:
    void strike() override;
};

// The spit's splash.
class prj_ooze_exp : public platform::Instance {
    LH_OBJECT(prj_ooze_exp, platform::Instance)
public:
    void on_create() override;
    void on_timer(int n) override;
    void on_draw(platform::Canvas& canvas) override;
    static constexpr int life = 20;
};

// The stone of the catapult creature and of the Siege castle.
class prj_catapult : public enemy_missile {
    LH_OBJECT(prj_catapult, enemy_missile)
public:
    void on_create() override;
    static constexpr double fall_speed = 8;

protected:
    void strike() override;
};

// The stone's burst of dust.
class prj_catapult_exp : public platform::Instance {
    LH_OBJECT(prj_catapult_exp, platform::Instance)
public:
    void on_create() override;
    void on_timer(int n) override;
    static constexpr int life = 32;
};

// The spider's web shot: it lands lower than the others and webs the weapon of its lane.
class prj_spider : public enemy_missile {
    LH_OBJECT(prj_spider, enemy_missile)
public:
    void on_create() override;
    void on_draw(platform::Canvas& canvas) override;
    static constexpr double fall_speed = 8;
    static constexpr double web_frames = 180;
    static constexpr double web_factor = 1.4;
    // The weapon slot 0..2 under a shot at x.
    static constexpr int lane(double x) { return x < 270 ? 0 : x < 450 ? 1 : 2; }

protected:
    double strike_line() const override { return 1100; }
    void strike() override;

private:
    void web_lane();
};

// The web shot's splash: it swells and fades.
class prj_spider_exp : public platform::Instance {
    LH_OBJECT(prj_spider_exp, platform::Instance)
public:
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw(platform::Canvas& canvas) override;
    static constexpr int life = 25;
};

// The web over a webbed weapon; it fades over its last 30 frames.
class obj_web : public platform::Instance {
    LH_OBJECT(obj_web, platform::Instance)
public:
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw(platform::Canvas& canvas) override;
    static constexpr int fade_frames = 30;
};

// The wyvern's shot: no splash.
class prj_wyvern : public enemy_missile {
    LH_OBJECT(prj_wyvern, enemy_missile)
public:
    void on_create() override;
    void on_draw(platform::Canvas& canvas) override;
    static constexpr double fall_speed = 10;

protected:
    void strike() override;
};

}  // namespace enemies
