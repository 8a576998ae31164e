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

// The assist lamp under a loadout position.
class obj_wep_lamp : public platform::Instance {
    LH_OBJECT(obj_wep_lamp, platform::Instance)
public:
    void on_create() override;
    void dump_fields(platform::FieldSink& out) const override;
    int no = 0;
};

// The weapon wheel under a loadout position.
class cark : public platform::Instance {
    LH_OBJECT(cark, platform::Instance)
public:
    void on_create() override;
    void dump_fields(platform::FieldSink& out) const override;
    int no = 0;
    int en = 0;
};

}  // namespace mission
