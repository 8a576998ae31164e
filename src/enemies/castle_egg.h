#pragma once
// The Hunter egg; the Siege castle, the other enemy that never walks, is declared with the
// model in cr_par.h. Both are built in castle_egg.cpp.
#include "enemies/cr_par.h"

namespace enemies {

// Lies where it was laid. Destroyed, it counts for the Hunter mode; left alone until its hatch
// time, it turns into one of the mission's creature kinds.
class cre_egg : public cr_par {
    LH_OBJECT(cre_egg, cr_par)
public:
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;

    // Frames from laying to hatching in a mission of `chapter`.
    static constexpr double hatch_time(int chapter) { return 500 - 2.0 * chapter; }

protected:
    void on_death() override;

private:
    void hatch();
};

}  // namespace enemies
