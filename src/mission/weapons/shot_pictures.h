#pragma once
// The pictures every shot leaves: the muzzle smoke that follows the gun, the muzzle flash,
// and the ejected cartridge case.
#include "platform/instance.h"

namespace mission {

class muz1 : public platform::Instance {
    LH_OBJECT(muz1, platform::Instance)
public:
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;

    int dt = 0;     // the weapon it follows
    double dx = 0;  // angle offset, degrees
    double dy = 0;  // distance offset, pixels
    // Places the smoke by its weapon at once (the weapon calls it right after setting the fields).
    void follow();
};

class muz_flash : public platform::Instance {
    LH_OBJECT(muz_flash, platform::Instance)
public:
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw(platform::Canvas& canvas) override;
};

class kovan1 : public platform::Instance {
    LH_OBJECT(kovan1, platform::Instance)
public:
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_path_end() override;
    // Starts the flight for a shot at `shot_angle`.
    void launch(double shot_angle);

    bool flying = true;
};

}  // namespace mission
