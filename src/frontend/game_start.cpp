#include "frontend/game_start.h"

#include "frontend/rooms.h"
#include "platform/world.h"
#include "shared/globals.h"

namespace frontend {

void prepare_game(platform::World& world) {
    add_rooms(world);
    shared::reset_globals();
    shared::game_start(world);
    // Until the title and the weapon shop exist, their loads run here, once.
    shared::load_title_globals(world);
    shared::load_shop_globals(world);
}

}  // namespace frontend
