/*
 * Turns pointer events into a button's command through two flags: `glow`, which lets a release
 * act, and `held`, which tracks the finger for the pressed look. An accepted press either acts at
 * once or sets both. A release over the control spends `glow` and calls act(), while a release
 * elsewhere or the pointer leaving clears it, unless the control is sticky.
 */
#include "shared/control.h"

#include "platform/canvas.h"

namespace shared {

void control::on_press() {
    if (en != 1) return;
    if (behaviour.obeys_panel && cl_chc != 1) return;
    if (!accepts_press()) return;
    on_armed();
    if (behaviour.trigger == ControlBehaviour::Trigger::press) {
        act();
        return;
    }
    glow = held = 1;
}

void control::on_release() {
    held = 0;
    if (behaviour.trigger != ControlBehaviour::Trigger::release || glow != 1) return;
    // Cleared before act(), so the global release of the same touch finds nothing to disarm and
    // skips on_disarmed().
    glow = 0;
    act();
}

void control::on_global_release() {
    held = 0;
    if (behaviour.sticky) return;
    if (behaviour.release_disarms && glow == 1) {
        glow = 0;
        on_disarmed();
    }
}

void control::on_pointer_leave() {
    held = 0;
    if (behaviour.sticky) return;
    if (behaviour.leave_disarms && glow == 1) {
        glow = 0;
        on_disarmed();
    }
}

void control::set_up(const ControlBehaviour& how, const ControlLooks& pictures, double at_depth, double scale) {
    behaviour = how;
    looks = pictures;
    sprite_index = looks.idle;
    image_speed = 0;
    image_xscale = image_yscale = scale;
    depth = at_depth;
}

platform::SpriteId control::current_look() const {
    if (en != 1) return looks.disabled;
    // A sticky control stays armed after the finger lifts, so its look follows `held` instead.
    const int pressed = behaviour.sticky ? held : glow;
    if (pressed == 1 && looks.pressed >= 0) return looks.pressed;
    return looks.idle;
}

void control::on_draw(platform::Canvas& canvas) {
    if (!visible) return;
    const platform::SpriteId look = current_look();
    if (look >= 0)
        canvas.draw_sprite(look, 0, x, y, image_xscale, image_yscale, image_angle, image_blend, image_alpha);
    if (en == 1 && glow == 1 && looks.glow >= 0) {
        canvas.set_blend(platform::BlendMode::additive);
        canvas.draw_sprite(looks.glow, 0, x, y, image_xscale, image_yscale, image_angle, platform::c_white, image_alpha);
        // The blend mode belongs to the canvas, so it is put back for whatever draws next.
        canvas.set_blend(platform::BlendMode::normal);
    }
}

void control::dump_fields(platform::FieldSink& out) const {
    out.field("en", en);
    out.field("glow", glow);
    out.field("cl_chc", cl_chc);
    out.field("visible", visible);
}

}  // namespace shared
