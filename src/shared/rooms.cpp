/*
 * Requests the room change outside the assert, so it still happens where NDEBUG removes asserts.
 */
#include "shared/rooms.h"

#include <cassert>

#include "platform/world.h"

namespace rooms {

void go_to(platform::World& world, std::string_view room) {
    [[maybe_unused]] const bool known = world.goto_room(room);
    assert(known && "no room of that name in the table");
}

}  // namespace rooms
