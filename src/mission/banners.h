#pragma once
// The mission's banners and the revive prompt.
#include "platform/instance.h"
#include "shared/control.h"

namespace mission {

// What every banner shares: it spins in from far away, stands, then widens and fades out.
class obj_banner : public platform::Instance {
    LH_OBJECT(obj_banner, platform::Instance)
public:
    void on_create() override;
    void on_step() override;
    void dump_fields(platform::FieldSink& out) const override;

    int a = 0;  // frames since creation

    static constexpr int lifetime = 180;
    static constexpr int entrance = 40;   // frames of the spin-in
    static constexpr int exit_from = 141;  // first frame of the fade-out
};

// Over the mission's first seconds; `main` plays the start sound with it.
class obj_mis_start_text : public obj_banner {
    LH_OBJECT(obj_mis_start_text, obj_banner)
public:
    void on_create() override;
    void on_timer(int n) override;
};

// Ends a won mission: the armour's bonuses are added to the tallies on the way out.
class obj_vict_text : public obj_banner {
    LH_OBJECT(obj_vict_text, obj_banner)
public:
    void on_create() override;
    void on_timer(int n) override;
};

// Ends a lost mission.
class obj_defeat_text : public obj_banner {
    LH_OBJECT(obj_defeat_text, obj_banner)
public:
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;

    static constexpr int sting_at = 36;  // the value of `a` at which the low sting sounds
};

// Offered to a player who dies with a stimpack left: the whole game slows to 10 frames a
// second while it waits for an answer.
class obj_stimpack : public platform::Instance {
    LH_OBJECT(obj_stimpack, platform::Instance)
public:
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;

    int cnt = 60;  // frames left
    int but_use = 0, but_decline = 0, icon = 0;

    static constexpr int wait_frames = 60;
    static constexpr int slow_rate = 10;
};

// A button of the prompt: acts on the press.
class stimpack_button : public shared::control {
    LH_OBJECT(stimpack_button, shared::control)
public:
    void dump_fields(platform::FieldSink& out) const override;
    int prompt = 0;

protected:
    void start(platform::SpriteId picture);
};

// "Use": a full restore for one stimpack.
class obj_stimpack_but1 : public stimpack_button {
    LH_OBJECT(obj_stimpack_but1, stimpack_button)
public:
    void on_create() override;

private:
    void act() override;
};

// "No": the mission is lost.
class obj_stimpack_but2 : public stimpack_button {
    LH_OBJECT(obj_stimpack_but2, stimpack_button)
public:
    void on_create() override;

private:
    void act() override;
};

class obj_stimpack_icon : public platform::Instance {
    LH_OBJECT(obj_stimpack_icon, platform::Instance)
public:
    void on_create() override;
};

// The normal pace, restored whenever the prompt closes or the mission room is left.
constexpr int normal_frame_rate = 60;

}  // namespace mission
