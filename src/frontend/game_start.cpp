#include "frontend/game_start.h"

#include "frontend/rooms.h"
#include "platform/world.h"
#include "shared/globals.h"
#include "shared/progress.h"
#include "shared/save_keys.h"

namespace frontend {

void prepare_game(platform::World& world) {
    add_rooms(world);
    shared::reset_globals();
    shared::game_start(world);
    // Until the title and the weapon shop exist, their loads run here, once.
    shared::load_title_globals(world);
    shared::load_shop_globals(world);
    // The mission select sets the chosen mission with its hand-over; until it exists the
    // hand-over alone names it.
    shared::globals().chp = shared::valid_mission(shared::open_tmp(world).read_real(shared::sec::gen, "chp", 1));
}

}  // namespace frontend
