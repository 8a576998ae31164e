#pragma once
// The grenade button and the shells it throws: a press shows the aim circle, a release above
// the throw line throws one shell of the loadout's grenade type to the release point, where
// it bursts into the blast of its class.
#include "platform/instance.h"

namespace mission {

// Releases at or below this line throw nothing.
constexpr double throw_line = 1040;

class wep_grenade_launcher : public platform::Instance {
    LH_OBJECT(wep_grenade_launcher, platform::Instance)
public:
    void on_create() override;
    void on_press() override;
    void on_step() override;
    void on_global_release() override;
    void dump_fields(platform::FieldSink& out) const override;

    int pressed = 0;
    int aim = 0;  // the aim circle while pressed
    double grenade_radius = 200, grenade_dmg = 135, grenade_class_mod = 0;

private:
    void throw_to(double tx, double ty);
};

// The aim circle.
class objgec : public platform::Instance {
    LH_OBJECT(objgec, platform::Instance)
public:
    void on_create() override;
};

// A shell in flight; each grenade_class has its own object.
class grenade_shell : public platform::Instance {
    LH_OBJECT(grenade_shell, platform::Instance)
public:
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_path_end() override;
    void dump_fields(platform::FieldSink& out) const override;

    virtual int grenade_class() const = 0;

    double grenade_radius = 200, grenade_dmg = 135, grenade_class_mod = 0;
    int shd = 0;
};

#define LH_SHELL(NAME, CLASS)                                        \
    class NAME : public grenade_shell {                              \
        LH_OBJECT(NAME, grenade_shell)                               \
    public:                                                          \
        int grenade_class() const override { return CLASS; }         \
    };

LH_SHELL(wep_grenade, 1)
LH_SHELL(wep_grenade2, 2)
LH_SHELL(wep_grenade3, 3)
LH_SHELL(wep_grenade4, 4)
LH_SHELL(wep_grenade5, 5)
LH_SHELL(wep_grenade6, 6)

#undef LH_SHELL

// A shell's shadow on the ground.
class gre_shd : public platform::Instance {
    LH_OBJECT(gre_shd, platform::Instance)
public:
    void on_create() override;
    void on_step() override;
    void dump_fields(platform::FieldSink& out) const override;
    int owner = 0;
};

}  // namespace mission
