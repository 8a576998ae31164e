#pragma once
// SDL's input events turned into the world's pointer and back key. Includes SDL: for the
// backend's own sources only.
#include <SDL.h>

#include <utility>

#include "platform/world.h"

namespace platform::sdl {

// Feeds SDL's input to the world. One finger (the first down) or the left mouse button is the
// pointer.
class InputRouter {
public:
    explicit InputRouter(World& world) : world_(world) {}

    // False when the window was closed.
    bool handle(const SDL_Event& e);
    // Whether a press or release was handed to the world since the last call.
    bool take_tapped() { return std::exchange(tapped_, false); }

private:
    World& world_;
    bool mouse_down_ = false;
    // A plain value and a flag: GCC's Release build misreads an optional's state here.
    SDL_FingerID finger_ = 0;
    bool finger_down_ = false;
    bool tapped_ = false;
};

}  // namespace platform::sdl
