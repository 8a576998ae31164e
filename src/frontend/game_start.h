#pragma once
// What the game does once before its first room: the room table and the globals.
#include <string_view>

#include "shared/rooms.h"

namespace platform {
class World;
}

namespace frontend {

// The room a run begins in.
constexpr std::string_view first_room = rooms::title;

// Prepares a run that will begin in `room`. A run begun on the title gets its start-up from
// the title itself. One begun further in (the runner, tests) gets here what the screens it
// skipped would have done: the game-start work, the title's and the weapon shop's loads
// from `save`, and the mission that `tmp` names as the chosen one.
void prepare_game(platform::World& world, std::string_view room);

}  // namespace frontend
