#pragma once
// The blade spray's large blade, which sends out rings of small blades as it flies, and the
// ring blades themselves.
#include "mission/weapons/projectiles.h"

namespace mission {

class prj_blade : public projectile {
    LH_OBJECT(prj_blade, projectile)
public:
    void on_create() override;
    void on_begin_step() override;
    void on_timer(int n) override;
    void on_collision(platform::Instance& other) override;
    void dump_fields(platform::FieldSink& out) const override;

    double blade_delay = 25;  // frames between rings
    double blade_max = 16;    // ring blades per ring

    static constexpr double speed_px = 12;
    static constexpr double first_ring = 10;
    // An explosive blade hurts every live enemy whose origin lies nearer than this.
    static constexpr double blast_reach = 80;

private:
    void ring();
};

class prj_blade_2 : public projectile {
    LH_OBJECT(prj_blade_2, projectile)
public:
    void on_create() override;
    void on_begin_step() override;
    void on_collision(platform::Instance& other) override;

    static constexpr double speed_px = 25;
    // Ring blades stop by the weapon row on the way down.
    static constexpr double field_bottom = 1050;
};

}  // namespace mission
