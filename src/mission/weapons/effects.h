#pragma once
// The pictures a hit leaves behind: flight streaks, sparks, the green splashes on the enemy
// and the floating combat text. None of them touches the game's state.
#include <string>

#include "platform/instance.h"

namespace mission {

// The streak a bullet leaves every frame, and once more where it strikes.
class prj_pistol_trail : public platform::Instance {
    LH_OBJECT(prj_pistol_trail, platform::Instance)
public:
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;
};

class prj_shotgun_trail : public platform::Instance {
    LH_OBJECT(prj_shotgun_trail, platform::Instance)
public:
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void dump_fields(platform::FieldSink& out) const override;
};

// The flash of a blaster bolt where it strikes.
class prj_blaster_trail : public platform::Instance {
    LH_OBJECT(prj_blaster_trail, platform::Instance)
public:
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;
};

// The spark at the point of a hit.
class obj_hit : public platform::Instance {
    LH_OBJECT(obj_hit, platform::Instance)
public:
    void on_create() override;
    void on_timer(int n) override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;
};

// The splash that rides on the hit enemy for a moment.
class obj_bloodsp1 : public platform::Instance {
    LH_OBJECT(obj_bloodsp1, platform::Instance)
public:
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;

    int tm = 0;  // the enemy it follows
};

// The splash left on the ground where the enemy was hit.
class obj_bloodsp2 : public platform::Instance {
    LH_OBJECT(obj_bloodsp2, platform::Instance)
public:
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;
};

// Floating combat text; made through write_up.
class obj_crit : public platform::Instance {
    LH_OBJECT(obj_crit, platform::Instance)
public:
    void on_create() override;
    void on_timer(int n) override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;

    std::string txt;
    platform::Colour my_c = platform::c_red;
    double alp = 1;
};

// Alpha and scale only ever fade toward nothing; they never pass below it.
inline double fade_by(double value, double amount) { return value - amount > 0 ? value - amount : 0; }

}  // namespace mission
