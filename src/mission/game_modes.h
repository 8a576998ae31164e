#pragma once
// The four mode objects: each owns the mission's outcome. They test defeat every frame (and
// hand a dead player with stimpacks to the revive prompt), test or time their own victory,
// and at victory stop the waves, show the banner and kill every enemy so that all of them pay.
#include <array>

#include "platform/instance.h"

namespace mission {

class game_mode : public platform::Instance {
    LH_OBJECT(game_mode, platform::Instance)
public:
    // The counters draw over their frame, the top panels and every enemy (the castle's top
    // reaches up to them).
    static constexpr double counter_depth = -101;
    game_mode() { depth = counter_depth; }

    void on_step() override;
    void dump_fields(platform::FieldSink& out) const override;

    int victory = 0;  // the `victory` value set

protected:
    // Defeat, or the revive prompt while stimpacks are left.
    void defeat_test();
    virtual void victory_test() {}
    void victory_steps();
    // The counters are drawn in the digital font, over a faint row of eights where they have one.
    void draw_counter(platform::Canvas& canvas, double x, double y, std::string_view text, bool faint_row) const;
    int chapter() const;
};

// Survival: a countdown of 4 × mission + 120 seconds, with extra clusters from mission 7 on.
class game_mode1 : public game_mode {
    LH_OBJECT(game_mode1, game_mode)
public:
    void on_create() override;
    void on_timer(int n) override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;

    int ch_cnt_max = 0, ch_cnt = 0, cnt_min = 0, cnt_sec = 0;
    int timer = 0;  // the extra clusters' period
};

// Siege: won when the castle falls.
class game_mode2 : public game_mode {
    LH_OBJECT(game_mode2, game_mode)
public:
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;
    int castle = 0;

protected:
    void victory_test() override;
};

// Hunter: won when 15 + mission eggs are destroyed.
class game_mode3 : public game_mode {
    LH_OBJECT(game_mode3, game_mode)
public:
    void on_create() override;
    void on_timer(int n) override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;
    int egg_cnt = 0, egg_max = 0;

protected:
    void victory_test() override;
};

// Boss: won when the mission's boss or bosses are dead.
class game_mode4 : public game_mode {
    LH_OBJECT(game_mode4, game_mode)
public:
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void dump_fields(platform::FieldSink& out) const override;

    int c_boss = 0, c_boss2 = 0;  // boss_index of the mission's bosses
    int go = 0;
    int my_boss = 0;
    std::array<int, 4> my_boss_more{};  // my_boss1..my_boss4

protected:
    void victory_test() override;
};

// "Incoming Boss!"
class obj_warning : public platform::Instance {
    LH_OBJECT(obj_warning, platform::Instance)
public:
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw(platform::Canvas& canvas) override;
    double alpha = 0.7;
};

// The Survival victory's fireworks.
class sur_end : public platform::Instance {
    LH_OBJECT(sur_end, platform::Instance)
public:
    void on_create() override;
    void on_timer(int n) override;
};

// Survival: the counter text for a number of seconds ("02:04").
std::string survival_clock(int seconds);

}  // namespace mission
