#include "frontend/rooms.h"

#include "armory/armour_shop.h"
#include "armory/character.h"
#include "armory/grenade_shop.h"
#include "armory/module_shop.h"
#include "armory/weapon_shop.h"
#include "frontend/credits.h"
#include "frontend/loading.h"
#include "frontend/loadout.h"
#include "frontend/mission_select.h"
#include "frontend/screen_pictures.h"
#include "frontend/tabs.h"
#include "frontend/title.h"
#include "mission/hud.h"
#include "mission/main.h"
#include "mission/pause.h"
#include "mission/player.h"
#include "mission/tally.h"
#include "mission/weapons/grenades.h"
#include "mission/weapons/weapon.h"
#include "platform/world.h"
#include "shared/rooms.h"

namespace frontend {

using platform::place;

namespace {

// The mission: `player` and the grenade launcher stand ahead of `main`, whose set-up writes
// into them.
platform::RoomDef room101() {
    platform::RoomDef r;
    r.name = rooms::mission;
    // Pause stands first: when the room is left it wakes what it froze, so that everything
    // after it gets its room end.
    r.instances.push_back(place<mission::pause_obj>(0, 0));
    r.instances.push_back(place<mission::player>(0, 0));
    r.instances.push_back(place<mission::wep_grenade_launcher>(640, 1170));
    r.instances.push_back(place<mission::main>(0, 0));
    // The dial reads the weapon row of `main`, so the instruments come after it.
    mission::place_hud(r);
    r.instances.push_back(place<mission::obj_rage>(56, 1092));
    return r;
}

}  // namespace

void add_rooms(platform::World& world) {
    world.add_room(room0_def());
    // The tab screens, each with the bar marking its own tab.
    platform::RoomDef shops[] = {armory::room1_def(), armory::room2_def(), armory::room3_def(), armory::room4_def(),
                                 armory::room5_def()};
    for (int n = 1; platform::RoomDef& shop : shops) {
        place_tabs(shop, n++);
        world.add_room(std::move(shop));
    }
    world.add_room(room6_def());
    world.add_room(room7_def());
    world.add_room(room8_def());
    world.add_room(room101());
    world.add_room(mission::room9_def());
    world.add_room(room11_def());
    describe_screens(world);
}

}  // namespace frontend
