#pragma once
// The sniper rifle: it aims by a scope above the finger and fires on release into the
// shrinking lock circle.
#include "mission/weapons/weapon.h"

namespace mission {

class wep_sniper : public weapon {
    LH_OBJECT(wep_sniper, weapon)
    LH_WEAPON_CLASS(shared::weapon_class::sniper_rifle)
public:
    void on_create() override;
    void on_begin_step() override;
    void on_global_press() override;
    void on_global_release() override;
    void on_timer(int n) override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;

    double kapan = 0;
    double pv_x = 0, pv_y = 0;
    int scope = 0;  // the scope while aiming
    double sapma_ang = 0;

    static constexpr double scope_rise = 150;
    // A finger dragged this low gives the aim up.
    static constexpr double give_up_line = 1170;

protected:
    const Traits& traits() const override;

private:
    void remove_scope();
};

// The sniper rifle's scope: only a picture.
class sniper_scope : public platform::Instance {
    LH_OBJECT(sniper_scope, platform::Instance)
public:
    void on_create() override;
};

}  // namespace mission
