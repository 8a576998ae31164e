#pragma once
// Everything that hurts enemies by area: the rocket and its flame, the rocket blast, the small
// blast of explosive bullets, the six grenade blasts with their pictures, the fading extra
// shadow of an enemy a grenade blast caught, and the view shake.
//
// A blast does its damage once, in one pass over every enemy one frame after it is made
// (its timer 1); afterwards it is a picture until its life ends. No blast is swallowed and
// none performs the enemies' user event.
#include <span>

#include "platform/instance.h"

namespace enemies {
class cr_par;
}

namespace mission {

class area_blast : public platform::Instance {
    LH_OBJECT(area_blast, platform::Instance)
public:
    void on_timer(int n) override;
    void on_draw(platform::Canvas& canvas) override;

protected:
    // Random angle, the pass one frame on and the removal after `life` frames.
    void start(platform::SpriteId sprite, double life, bool additive_draw);
    virtual void pass() {}
    bool additive = true;
};

// The small blast an explosive bullet leaves where it strikes: damage and a full push only.
class prj_rocket_exp3 : public area_blast {
    LH_OBJECT(prj_rocket_exp3, area_blast)
public:
    void on_create() override;
    void dump_fields(platform::FieldSink& out) const override;

    double dmg = 0;
    double kb = 0;

protected:
    void pass() override;
};

// The rocket's blast: damage, slow, a throw and the knock-up.
class prj_rocket_exp2 : public area_blast {
    LH_OBJECT(prj_rocket_exp2, area_blast)
public:
    void on_create() override;
    void dump_fields(platform::FieldSink& out) const override;

    double dmg = 0;
    double kb = 0;
    double slow = 0;

    // Throws fall off with the distance between these bounds (pixels a frame).
    static constexpr double throw_min = 3, throw_max = 6;

protected:
    void pass() override;
};

// The same picture, shown by an explosive large blade: no damage and no pass.
prj_rocket_exp2& rocket_blast_picture(platform::World& world, double x, double y);

class prj_rocket : public platform::Instance {
    LH_OBJECT(prj_rocket, platform::Instance)
public:
    void on_create() override;
    void on_end_step() override;
    void on_timer(int n) override;
    void on_collision(platform::Instance& other) override;
    std::span<const platform::ObjectType* const> collision_types() const override;
    void dump_fields(platform::FieldSink& out) const override;

    double dmg = 0;
    double kb = 0;
    double aoe_bonus = 1;
    double slow = 0;
    int trail = 0;  // its flame

    static constexpr double life = 100;
    static constexpr double launch_speed = 3, thrust = 0.3;
    // The blast goes off this far ahead of the rocket.
    static constexpr double blast_ahead = 50;

private:
    void remove();
};

// The flame, carried by its rocket; it goes when the rocket goes.
class prj_rocket_trail : public platform::Instance {
    LH_OBJECT(prj_rocket_trail, platform::Instance)
public:
    void on_create() override;
    void on_end_step() override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;

    int rocket = 0;
};

// A rocket with its flame, flying from (x, y) along `direction`.
prj_rocket& launch_rocket(platform::World& world, double x, double y, double direction, double dmg, double kb,
                          double aoe_bonus = 1, double slow = 0);

// --- grenade blasts ---

enum class blast_motion { away, impulse, pull, none };

// What sets one grenade blast apart from the others.
struct grenade_rule {
    int grenade_class;
    double life;
    bool additive;
    double alpha;
    double shrink;  // of both scales, a frame
    blast_motion motion;
    bool stuns, freezes, knocks_up;
};

class grenade_blast : public area_blast {
    LH_OBJECT(grenade_blast, area_blast)
public:
    void on_create() override;
    void on_step() override;
    void dump_fields(platform::FieldSink& out) const override;

    double grenade_dmg = 0;
    double grenade_radius = 0;
    double grenade_class_mod = 0;  // seconds of stun, % of extra throw or % of slowing

    virtual const grenade_rule& rule() const = 0;

    // The picture's radius at scale 1; the shell scales it to grenade_radius / 50.
    static constexpr double reach_at_scale_1 = 50;

protected:
    void pass() override;
};

#define LH_GRENADE_BLAST(NAME)                            \
    class NAME : public grenade_blast {                   \
        LH_OBJECT(NAME, grenade_blast)                    \
    public:                                               \
        const grenade_rule& rule() const override;        \
    };

LH_GRENADE_BLAST(prj_gre_exp2)      // frag
LH_GRENADE_BLAST(prj_gre_exp_stun)  // stun
LH_GRENADE_BLAST(prj_gre_exp_kb)    // impulse
LH_GRENADE_BLAST(prj_gre_BH2)       // black hole
LH_GRENADE_BLAST(prj_gre_slow2)     // freeze
LH_GRENADE_BLAST(prj_nuke2)         // nuke

#undef LH_GRENADE_BLAST

// The blast of a grenade_class (1..6) at (x, y), scaled to its radius; null for another class.
grenade_blast* create_grenade_blast(platform::World& world, int grenade_class, double x, double y, double dmg,
                                    double radius, double class_mod);

// How hard the blasts move an enemy at distance d, in pixels a frame.
double rocket_throw_speed(double kb, double d);
double grenade_throw_speed(double d);
double impulse_throw_speed(double d, double class_mod);
double black_hole_pull_speed(double d);
// A grenade's damage at distance d: all of it within a third of the radius, then falling.
double grenade_damage(double dmg, double radius, double d);

// --- pictures ---

class blast_picture : public platform::Instance {
    LH_OBJECT(blast_picture, platform::Instance)
public:
    void on_timer(int n) override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;

    bool additive = true;

protected:
    void start(platform::SpriteId sprite, double life);
};

class prj_gre_exp : public blast_picture {
    LH_OBJECT(prj_gre_exp, blast_picture)
public:
    void on_create() override;
};

class prj_gre_BH : public blast_picture {
    LH_OBJECT(prj_gre_BH, blast_picture)
public:
    void on_create() override;
    void on_step() override;
};

class prj_nuke : public blast_picture {
    LH_OBJECT(prj_nuke, blast_picture)
public:
    void on_create() override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;

    int a = 0;  // 1: drawn additively; otherwise drawn normally, whatever `additive` says
};

class gre_glow : public platform::Instance {
    LH_OBJECT(gre_glow, platform::Instance)
public:
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;
};

// A thrown enemy's extra shadow; its angle is the direction it was thrown in.
class sh_temp : public platform::Instance {
    LH_OBJECT(sh_temp, platform::Instance)
public:
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void dump_fields(platform::FieldSink& out) const override;

    int owner = 0;

    static constexpr double life = 25;
    // How far the shadow slides out per unit of the owner's growth in the air.
    static constexpr double air_reach = 70;
};

// Shakes the view along pat_shake1, turned at random, then puts it back.
class obj_shake : public platform::Instance {
    LH_OBJECT(obj_shake, platform::Instance)
public:
    void on_create() override;
    void on_step() override;
    void on_path_end() override;
    void dump_fields(platform::FieldSink& out) const override;

    static constexpr double path_speed_px = 25;
};

}  // namespace mission
