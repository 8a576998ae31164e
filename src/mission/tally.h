#pragma once
// The post-game room: the result picture, the tally that counts up cash, XP and kills (levelling
// the player up on the way), and "continue", which banks everything into `save`.
#include <array>
#include <optional>

#include "platform/instance.h"
#include "platform/world.h"
#include "shared/control.h"
#include "shared/progress.h"
#include "shared/save_schema.h"

namespace mission {

class obj_pgs : public platform::Instance {
    LH_OBJECT(obj_pgs, platform::Instance)
public:
    void on_create() override;
    void on_step() override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;

    double gold_chp = 0, xp_chp = 0;
    double gold_temp = 0, xp_temp = 0, creep_temp = 0;
    int mode = 0;  // 0 cash, 1 XP, 2 kills, 3 done
    int lvl = 0;   // 1 once the player went up a level here
    std::array<double, shared::max_level + 1> xp_next{};  // index 1..50

    // Frames each count takes.
    static constexpr double cash_frames = 150, xp_frames = 150, kill_frames = 90;

private:
    void count_xp(double step);
};

// "continue": shown and enabled by the tally once it has counted everything up.
class pgs_but : public shared::control {
    LH_OBJECT(pgs_but, shared::control)
public:
    void on_create() override;
    void on_step() override;
    void on_draw(platform::Canvas& canvas) override;
    void on_timer(int n) override;
    void dump_fields(platform::FieldSink& out) const override;

    int used = 0;  // 1 once it has banked: the tally must not enable it again

private:
    void act() override;
    // Leaves the tally once the bank's write has landed, or shows why it did not first.
    void settle_bank();
    // The bank's write while the disk has not answered for it.
    std::optional<shared::SaveFile::Ticket> banking_;
};

// The result, spinning in like the mission's banners and then standing.
class pgs_vic : public platform::Instance {
    LH_OBJECT(pgs_vic, platform::Instance)
public:
    void on_create() override;
    void on_step() override;
    void dump_fields(platform::FieldSink& out) const override;
    int a = 0;
};

// The post-game room.
platform::RoomDef room9_def();

}  // namespace mission
