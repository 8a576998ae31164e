#pragma once
// The player's bullets, bolts, pellets and sniper shots, and the hit contract they carry out
// on the enemies they touch. A weapon makes each projectile, points it (direction, speed,
// image_angle), tints it by its effect and fills the fields below.
#include <span>
#include <string_view>

#include "platform/instance.h"

namespace enemies {
class cr_par;
}

namespace mission {

// What every projectile of the hit contract carries.
class projectile : public platform::Instance {
    LH_OBJECT(projectile, platform::Instance)
public:
    void on_timer(int n) override;
    // Every projectile reacts to touching any enemy.
    std::span<const platform::ObjectType* const> collision_types() const override;
    void dump_fields(platform::FieldSink& out) const override;

    double dmg = 0;
    double kb = 0;
    int ignite = 0, stun = 0, blind = 0, explosive = 0, penetrate = 0;
    double slow = 0;  // the weapon's slow parameter, 0 for none

    static constexpr double life = 100;
    // Shots that fly past this height have left the field.
    static constexpr double field_top = -50;
};

// The bullet of the pistol, magnum, SMG, AutoGun and chain gun.
class prj_pistol : public projectile {
    LH_OBJECT(prj_pistol, projectile)
public:
    void on_create() override;
    void on_end_step() override;
    void on_collision(platform::Instance& other) override;
    void dump_fields(platform::FieldSink& out) const override;

    int penned = 0;       // the enemy it has passed through
    double boss_dmg = 1;  // boss factor (the AutoGun gives 1 + its own)
    double bc_dmg = 1;    // big-creature factor (the magnum gives 1.25)

    // The streak's tint in flight, and at a hit (where the explosive tint does not show).
    platform::Colour flight_tint() const;
    platform::Colour hit_tint() const;
    // Leaves a streak here along the line of flight.
    void streak(platform::Colour tint);
};

class prj_blaster : public projectile {
    LH_OBJECT(prj_blaster, projectile)
public:
    void on_create() override;
    void on_begin_step() override;
    void on_collision(platform::Instance& other) override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;

    int penned = 0;

    void flash();
};

class prj_shotgun : public projectile {
    LH_OBJECT(prj_shotgun, projectile)
public:
    void on_create() override;
    void on_step() override;
    void on_collision(platform::Instance& other) override;

    platform::Colour flight_tint() const;
    void streak(platform::Colour tint);
};

// The sniper rifle's point shot: placed at the aimed point, it can strike only in the
// collision pass of the frame it is made in.
class sniper_bullet : public projectile {
    LH_OBJECT(sniper_bullet, projectile)
public:
    void on_create() override;
    void on_timer(int n) override;
    void on_collision(platform::Instance& other) override;
    void on_step() override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;

    int dd = 0;  // 1 once spent
    double crit = 1;

    // A shot nearer than this to the enemy's origin is a critical hit.
    static constexpr double crit_reach = 12;
    static constexpr double life = 19;
};

// Floating combat text rising from the calling instance ("Crit!", "Gulp!").
void write_up(platform::Instance& caller, double dy, platform::Colour colour, std::string_view text);

}  // namespace mission
