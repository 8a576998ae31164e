#pragma once
// Missiles that enemies drop down the field. They cannot be shot down or dodged: each falls
// straight down and always strikes the player's line.
#include "platform/instance.h"

namespace enemies {

// The ooze's spit.
class prj_ooze : public platform::Instance {
    LH_OBJECT(prj_ooze, platform::Instance)
public:
    void on_create() override;
    void on_step() override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;
    double dmg = 0;  // the shooter's, copied in right after creation
    static constexpr double fall_speed = 8;
    static constexpr double strike_line = 1015;
};

// The spit's splash.
class prj_ooze_exp : public platform::Instance {
    LH_OBJECT(prj_ooze_exp, platform::Instance)
public:
    void on_create() override;
    void on_timer(int n) override;
    void on_draw(platform::Canvas& canvas) override;
    static constexpr int life = 20;
};

// The stone of the catapult creature and of the Siege castle.
class prj_catapult : public platform::Instance {
    LH_OBJECT(prj_catapult, platform::Instance)
public:
    void on_create() override;
    void on_step() override;
    void dump_fields(platform::FieldSink& out) const override;
    double dmg = 0;  // the shooter's, copied in right after creation
    static constexpr double fall_speed = 8;
    static constexpr double strike_line = 1015;
};

// The stone's burst of dust.
class prj_catapult_exp : public platform::Instance {
    LH_OBJECT(prj_catapult_exp, platform::Instance)
public:
    void on_create() override;
    void on_timer(int n) override;
    static constexpr int life = 32;
};

}  // namespace enemies
