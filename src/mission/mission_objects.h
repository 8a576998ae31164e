#pragma once
// The pieces the mission's set-up creates around the weapon row: the weapon wheels, the
// assist lamps, and the counter frame of the modes.
#include <array>

#include "platform/instance.h"

namespace mission {

// The top-centre counter frame.
class hud_ust_orta : public platform::Instance {
    LH_OBJECT(hud_ust_orta, platform::Instance)
public:
    void on_create() override;
};

// The assist lamp under a loadout position: shows whether its weapon is selected or in assist
// fire, and a press switches the assist fire of a weapon that has it.
class obj_wep_lamp : public platform::Instance {
    LH_OBJECT(obj_wep_lamp, platform::Instance)
public:
    void on_create() override;
    void on_press() override;
    void dump_fields(platform::FieldSink& out) const override;
    int no = 0;
};

// The weapon wheel under a loadout position: turns with its weapon's aim, and a press selects
// that weapon.
class cark : public platform::Instance {
    LH_OBJECT(cark, platform::Instance)
public:
    void on_create() override;
    void on_step() override;
    void on_press() override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;
    int no = 0;
    int en = 0;  // 1 when the position holds a weapon; a disabled wheel neither turns nor answers
};

}  // namespace mission
