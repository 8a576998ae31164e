#pragma once
// The pieces the mission's set-up creates around the fight: the mode objects, the spawner,
// the weapon wheels and assist lamps, the counter frame and the start banner.
#include <array>

#include "platform/instance.h"

namespace mission {

// The state every mode object shares (`gm` of `main`).
class game_mode : public platform::Instance {
    LH_OBJECT(game_mode, platform::Instance)
public:
    void dump_fields(platform::FieldSink& out) const override;
    int victory = 0;
};

class game_mode1 : public game_mode {
    LH_OBJECT(game_mode1, game_mode)
};

class game_mode2 : public game_mode {
    LH_OBJECT(game_mode2, game_mode)
public:
    void dump_fields(platform::FieldSink& out) const override;
    int castle = 0;
};

class game_mode3 : public game_mode {
    LH_OBJECT(game_mode3, game_mode)
public:
    void on_create() override;
    void dump_fields(platform::FieldSink& out) const override;
    int egg_cnt = 0, egg_max = 0;
};

class game_mode4 : public game_mode {
    LH_OBJECT(game_mode4, game_mode)
};

class spawner : public platform::Instance {
    LH_OBJECT(spawner, platform::Instance)
public:
    void on_create() override;
    void dump_fields(platform::FieldSink& out) const override;
    int cr_1 = 0, cr_2 = 0, cr_3 = 0;
};

// The top-centre counter frame.
class hud_ust_orta : public platform::Instance {
    LH_OBJECT(hud_ust_orta, platform::Instance)
public:
    void on_create() override;
};

class obj_mis_start_text : public platform::Instance {
    LH_OBJECT(obj_mis_start_text, platform::Instance)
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
