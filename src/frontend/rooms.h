#pragma once
// The game's room table.
namespace platform {
class World;
}

namespace frontend {

// Adds every room of the game to the world.
void add_rooms(platform::World& world);

}  // namespace frontend
