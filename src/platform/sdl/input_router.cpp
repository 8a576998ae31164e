/*
 * Turns SDL events into one pointer and a back key for the world. Mouse and finger each have a
 * down flag, and a press from one is refused while the other is down, so their gestures do not
 * mix. Moves and releases pass only after a press that was accepted, and positions are clamped to
 * the field on the way.
 */
#include "platform/sdl/input_router.h"

#include <algorithm>
#include <array>

namespace platform::sdl {
namespace {

constexpr std::array<SDL_Scancode, 3> back_keys = {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_BACKSPACE, SDL_SCANCODE_AC_BACK};

// A finger at x = 1.0 maps to field_width, one past the last column, and is pulled back to
// field_width - 1. A drag that leaves the field keeps reporting its edge.
PointerEvent field_event(PointerKind kind, double x, double y) {
    return PointerEvent{kind, std::clamp(x, 0.0, double(field_width - 1)), std::clamp(y, 0.0, double(field_height - 1))};
}

PointerEvent finger_event(PointerKind kind, const SDL_TouchFingerEvent& f) {
    return field_event(kind, double(f.x) * field_width, double(f.y) * field_height);
}

}  // namespace

bool InputRouter::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            return false;
        // With a logical size set, SDL already reports the mouse in field coordinates.
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report touches as mouse events under SDL_TOUCH_MOUSEID; dropping them
            // keeps a touch from counting twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || finger_down_) break;
            mouse_down_ = true;
            tapped_ = true;
            world_.push_pointer(field_event(PointerKind::press, e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouse_down_) break;
            world_.push_pointer(field_event(PointerKind::move, e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            // A press refused above left mouse_down_ false, so its release is dropped too.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouse_down_) break;
            mouse_down_ = false;
            tapped_ = true;
            world_.push_pointer(field_event(PointerKind::release, e.button.x, e.button.y));
            break;
        // SDL's renderer has already mapped fingers into the logical viewport, letterbox
        // taken off, normalised to 0..1 of the field (checked on SDL 2.26).
        case SDL_FINGERDOWN:
            if (finger_down_ || mouse_down_) break;
            finger_ = e.tfinger.fingerId;
            finger_down_ = true;
            tapped_ = true;
            world_.push_pointer(finger_event(PointerKind::press, e.tfinger));
            break;
        case SDL_FINGERMOTION:
            // finger_ means something only while finger_down_ is set, so the flag is tested first.
            if (!finger_down_ || finger_ != e.tfinger.fingerId) break;
            world_.push_pointer(finger_event(PointerKind::move, e.tfinger));
            break;
        case SDL_FINGERUP:
            if (!finger_down_ || finger_ != e.tfinger.fingerId) break;
            finger_down_ = false;
            tapped_ = true;
            world_.push_pointer(finger_event(PointerKind::release, e.tfinger));
            break;
        case SDL_KEYDOWN:
            // Key repeats are ignored, so holding a back key counts as one press.
            if (!e.key.repeat && std::find(back_keys.begin(), back_keys.end(), e.key.keysym.scancode) != back_keys.end())
                world_.push_back_key();
            break;
        default:
            break;
    }
    return true;
}

}  // namespace platform::sdl
