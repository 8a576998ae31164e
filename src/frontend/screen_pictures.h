#pragma once
// What each screen shows and which screens can follow it (platform::RoomPictures): a screen's pictures are painted on spare processors while
// the screen before it shows, and a flush of textures keeps the ones the next screens share.
#include <string_view>
#include <vector>

#include "platform/world.h"

namespace frontend {

// Tells the world what each of the game's rooms shows and which rooms can follow it.
void describe_screens(platform::World& world);
// The pictures a room of the game shows, in the world as it stands; none for a room it does
// not know.
std::vector<platform::SpriteId> screen_pictures(const platform::World& world, std::string_view room);

// The pictures the loading screen hands on to the mission (1..48): the warm-up frames' first,
// then what the mission shows besides its enemies; outside 1..48, none.
std::vector<platform::SpriteId> mission_screen_pictures(const platform::World& world, int mission);

}  // namespace frontend
