#pragma once
// The status markers that ride on an enemy while it is stunned, blinded or slowed.
#include "platform/instance.h"

namespace enemies {
class cr_par;
}

namespace mission {

// A marker follows its owner and removes itself once the owner is gone or no longer alive.
class status_marker : public platform::Instance {
    LH_OBJECT(status_marker, platform::Instance)
public:
    void on_end_step() override;
    void on_timer(int n) override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;

    // Places the marker on its owner; false (and the marker removed) when the owner is gone.
    bool follow();

    int owner = 0;
    double ofsx = 0;  // vertical offset from the owner's origin
};

class obj_stun : public status_marker {
    LH_OBJECT(obj_stun, status_marker)
public:
    void on_create() override;
    void on_end_step() override;

    static constexpr double life = 80;
};

class obj_blind : public status_marker {
    LH_OBJECT(obj_blind, status_marker)
public:
    void on_create() override;

    static constexpr double life = 150;
};

// Lives until the owner's slow ends: the owner removes it through `slow_obj`.
class obj_slow : public status_marker {
    LH_OBJECT(obj_slow, status_marker)
public:
    void on_create() override;
};

// Makes a marker of type M on `owner`, `ofsx` below its origin.
template <class M>
M& mark(enemies::cr_par& owner, double ofsx = 0);

}  // namespace mission
