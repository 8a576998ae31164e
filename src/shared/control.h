#pragma once
// The control layer every button of every screen stands on. A control is armed by a press
// and acts on the release over it while still armed; leaving it or releasing elsewhere
// disarms it, as its screen says. The engine delivers the release over an instance before
// the release anywhere of the same touch, so a control acts before it disarms.
//
// A control that acts on the press (switches, dialog buttons, tiles) acts there instead and
// is never armed. A disabled control (`en` 0) ignores presses and shows its disabled look;
// a blocked one (`cl_chc` 0, while a panel is out) ignores presses and keeps its look.
//
// Screens derive from `control`, say how it behaves in `behaviour`, put their command in
// act(), and may re-test at the act what the enabled state promised (funds spent
// meanwhile): a command that finds itself unable to run calls disable() and returns.
#include "platform/instance.h"
#include "platform/types.h"

namespace shared {

struct ControlBehaviour {
    enum class Trigger { release, press } trigger = Trigger::release;
    bool leave_disarms = true;    // the pointer leaving clears the armed flag
    bool release_disarms = true;  // a release anywhere clears it
    bool obeys_panel = true;      // ignores presses while `cl_chc` is 0
    // The supply and stimpack purchases: the armed flag outlives a release elsewhere and the
    // pointer leaving, which only bring back the idle look; the next release over it acts.
    bool sticky = false;
};

// Its pictures: none drawn where the id is below 0 (the screen's art shows that look).
struct ControlLooks {
    platform::SpriteId idle = platform::no_asset;
    platform::SpriteId pressed = platform::no_asset;
    platform::SpriteId disabled = platform::no_asset;
    platform::SpriteId glow = platform::no_asset;  // additively over the pressed look
};

class control : public platform::Instance {
    LH_OBJECT(control, platform::Instance)
public:
    void on_press() final;
    void on_release() final;
    void on_global_release() final;
    void on_pointer_leave() final;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;

    void enable() { en = 1; }
    // Disabled: disarmed too, so a later release cannot act.
    void disable() {
        en = 0;
        glow = 0;
    }
    void set_enabled(bool on) { on ? enable() : disable(); }
    bool armed() const { return glow == 1; }

    // What every control's create handler sets: how it behaves, its looks (presses hit the
    // idle one), a still picture at `scale`, and its depth.
    void set_up(const ControlBehaviour& how, const ControlLooks& pictures, double at_depth, double scale = 2);

    int en = 1;      // 1 enabled, 0 disabled
    int glow = 0;    // the armed (pressed) flag
    int cl_chc = 1;  // 0 while a panel blocks the control
    int held = 0;    // the pressed look is shown: from the accepted press to the finger's lift or leaving

protected:
    // Looks are drawn at the instance's scale; presses hit the mask of `sprite_index`.
    ControlBehaviour behaviour;
    ControlLooks looks;
    // Whether a press is taken now (a full supply row takes none); a refused press is ignored.
    virtual bool accepts_press() const { return true; }
    // Called on an accepted press, before arming (sounds, pressed pictures of other kinds).
    virtual void on_armed() {}
    // The command.
    virtual void act() = 0;
    // Called whenever the flag is cleared without acting.
    virtual void on_disarmed() {}
    // The look now shown.
    platform::SpriteId current_look() const;
};

}  // namespace shared
