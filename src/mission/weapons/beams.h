#pragma once
// The laser's standing beam, which burns whatever it covers a share of its damage each frame,
// and the electro gun's bolt, which strikes one enemy and jumps on to the nearest others,
// with the arcs and sparks it leaves.
#include "mission/weapons/projectiles.h"

namespace mission {

class prj_laser : public projectile {
    LH_OBJECT(prj_laser, projectile)
public:
    void on_create() override;
    void on_begin_step() override;
    void on_collision(platform::Instance& other) override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;

    double fade_delay = 0;  // frames added to the life; it also slows the fading
    double con = 0;         // frames lived

    static constexpr double life = 50;
    // Chances in a hundred, each frame of contact.
    static constexpr double ignite_chance = 0.3, blind_chance = 0.3, slow_chance = 0.15;

    // Starts the life once the weapon has set fade_delay.
    void start_life();
};

class prj_electro : public projectile {
    LH_OBJECT(prj_electro, projectile)
public:
    void on_create() override;
    void on_begin_step() override;
    void on_collision(platform::Instance& other) override;
    void dump_fields(platform::FieldSink& out) const override;

    int myi = 0;  // the electro gun, whose muzzle the beams start from
    double jump_dmg = 0.5;
    double jump_max = 0;

    static constexpr double speed_px = 250;
    // The gun's muzzle lies this far along its angle.
    static constexpr double muzzle = 100;

private:
    void strike(enemies::cr_par& e);
};

// An electric arc between two points; it stands on what it starts from and reaches to what
// it ends on while they exist, else to where they were last.
class electro_arc : public platform::Instance {
    LH_OBJECT(electro_arc, platform::Instance)
public:
    void on_create() override;
    void on_step() override { reach(); }
    void on_timer(int n) override;
    void dump_fields(platform::FieldSink& out) const override;

    int myi = 0;     // what it starts from
    int myinst = 0;  // what it reaches, 0 for none
    double end_x = 0, end_y = 0;  // the last point reached

    static constexpr double life = 36;
    // The arc's picture is this long at scale 1.
    static constexpr double length = 1115;

    // Stands and stretches; the creator calls it at once so the arc shows in its first frame.
    void reach();

protected:
    // Where the arc starts while what it starts from exists.
    virtual void start_point(const platform::Instance& from);
};

// The arc from the electro gun's muzzle to what its bolt struck, or to where it left the field.
class prj_electro_trail : public electro_arc {
    LH_OBJECT(prj_electro_trail, electro_arc)
public:
    static constexpr double miss_life = 25;

protected:
    void start_point(const platform::Instance& gun) override;
};

// The same arc between two enemies of a chain.
class prj_electro_trail2 : public electro_arc {
    LH_OBJECT(prj_electro_trail2, electro_arc)
};

// A spark sticking to a struck enemy.
class prj_electrolute : public platform::Instance {
    LH_OBJECT(prj_electrolute, platform::Instance)
public:
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void dump_fields(platform::FieldSink& out) const override;

    int myi = 0;  // the enemy
    double turn = 0;  // degrees a frame
};

}  // namespace mission
