#pragma once
// The pause control of the mission room, with its sound and music switches. The back key
// freezes everything else; a double tap on the pause screen leaves for the title.
#include "platform/instance.h"
#include "shared/control.h"

namespace mission {

class pause_obj : public platform::Instance {
    LH_OBJECT(pause_obj, platform::Instance)
public:
    void on_create() override;
    void on_back() override;
    void on_global_press() override;
    void on_timer(int n) override;
    void on_room_end() override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;

    int paused = 0;
    int pressed = 0;  // 1 while a first tap waits for its second
    int opt_snd = 0, opt_music = 0;

    static constexpr int double_tap_frames = 20;
    static constexpr double switch_band = 270;  // taps with y up to this belong to the switches
};

// A switch of the pause screen: acts on the press, showing its on or off picture.
class pause_switch : public shared::control {
    LH_OBJECT(pause_switch, shared::control)
public:
    void dump_fields(platform::FieldSink& out) const override;
    int on = 1;

protected:
    void start(platform::SpriteId on_picture, platform::SpriteId off_picture, bool is_on);
    void flip();

private:
    platform::SpriteId on_picture_ = platform::no_asset, off_picture_ = platform::no_asset;
};

// Sound effects on or off; writes `init`/`sound` of `save` at once.
class obj_opt_snd : public pause_switch {
    LH_OBJECT(obj_opt_snd, pause_switch)
public:
    void on_create() override;

private:
    void act() override;
};

// Music on or off; writes `init`/`music` of `save` at once.
class obj_opt_music : public pause_switch {
    LH_OBJECT(obj_opt_music, pause_switch)
public:
    void on_create() override;

private:
    void act() override;
};

}  // namespace mission
