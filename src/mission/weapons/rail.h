#pragma once
// The rail gun's slug, which passes through every enemy in its line, each once and weaker
// after each, and the streaks and rings it leaves at every frame of its flight.
#include "mission/weapons/projectiles.h"

namespace mission {

class prj_rail : public projectile {
    LH_OBJECT(prj_rail, projectile)
public:
    void on_create() override;
    void on_begin_step() override;
    void on_collision(platform::Instance& other) override;
    void dump_fields(platform::FieldSink& out) const override;

    double full_dmg = 0;  // 1: every enemy takes the full damage
    // The enemies it has struck. A member, so it goes with the slug however the slug goes: at
    // the end of its life, at a room change or when the mission ends.
    platform::IdList mylist;

    static constexpr double life = 80;
    static constexpr double speed_px = 80;
    static constexpr double decay = 0.85;
};

// The four pieces of the wake: each fades, grows or shrinks by its row of a table.
class rail_wake : public platform::Instance {
    LH_OBJECT(rail_wake, platform::Instance)
public:
    void on_step() override;
    void on_timer(int n) override;
    void on_draw(platform::Canvas& canvas) override;

    // How one kind of wake changes each frame and how it is drawn.
    struct Look {
        platform::SpriteId sprite;
        double life;
        double alpha, alpha_step;
        double xscale_step, yscale, yscale_step;
        enum class Blend { normal, additive, lighten } blend;
        bool depth_up_field;  // moves to the front above the weapon row
    };

protected:
    void start(const Look& look);

private:
    const Look* look_ = nullptr;
};

#define LH_RAIL_WAKE(NAME)                    \
    class NAME : public rail_wake {           \
        LH_OBJECT(NAME, rail_wake)            \
    public:                                   \
        void on_create() override;            \
    };

LH_RAIL_WAKE(prj_rail_trail)
LH_RAIL_WAKE(prj_rail_halo)
LH_RAIL_WAKE(prj_rail_halo2)
LH_RAIL_WAKE(prj_rail_line)

#undef LH_RAIL_WAKE

}  // namespace mission
