/*
 * Adds the rooms and resets the globals before any load can fill them; a run that starts in
 * first_room stops there, with chp as the reset left it.
 */
#include "frontend/game_start.h"

#include "frontend/rooms.h"
#include "platform/world.h"
#include "shared/globals.h"
#include "shared/hand_over.h"
#include "shared/progress.h"
#include "shared/save_keys.h"

namespace frontend {

void prepare_game(platform::World& world, std::string_view room) {
    add_rooms(world);
    shared::reset_globals();
    if (room == first_room) return;
    shared::game_start(world);
    shared::load_title_globals(world);
    shared::load_shop_globals(world);
    shared::globals().chp = shared::read_hand_over(world).chp;
}

}  // namespace frontend
