#pragma once
// What the game does once before its first room: the room table, the game-start work and
// the globals that the title and the weapon shop load from `save`.
#include <string_view>

namespace platform {
class World;
}

namespace frontend {

// The room a run begins in.
constexpr std::string_view first_room = "room101";

void prepare_game(platform::World& world);

}  // namespace frontend
