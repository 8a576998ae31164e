#include "frontend/rooms.h"

#include "mission/main.h"
#include "mission/player.h"
#include "mission/weapons/weapon.h"
#include "platform/world.h"

namespace frontend {

using platform::place;

namespace {

// The mission: `player` and the grenade launcher stand ahead of `main`, whose set-up writes
// into them.
platform::RoomDef room101() {
    platform::RoomDef r;
    r.name = "room101";
    r.instances.push_back(place<mission::player>(0, 0));
    r.instances.push_back(place<mission::wep_grenade_launcher>(640, 1170));
    r.instances.push_back(place<mission::main>(0, 0));
    r.instances.push_back(place<mission::obj_rage>(56, 1092));
    return r;
}

}  // namespace

void add_rooms(platform::World& world) { world.add_room(room101()); }

}  // namespace frontend
