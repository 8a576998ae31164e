#include "frontend/rooms.h"

#include "frontend/title.h"
#include "mission/hud.h"
#include "mission/main.h"
#include "mission/pause.h"
#include "mission/player.h"
#include "mission/tally.h"
#include "mission/weapons/grenades.h"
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

// Until the title and the weapon shop exist, both lead straight back into a fresh mission,
// so that the loop of missions can be played.
platform::RoomDef stand_in(std::string name) {
    platform::RoomDef r;
    r.name = std::move(name);
    r.code = [](platform::World& w) { w.goto_room("room101"); };
    return r;
}

}  // namespace

void add_rooms(platform::World& world) {
    world.add_room(room0_def());
    world.add_room(stand_in("room1"));
    world.add_room(room101());
    world.add_room(mission::room9_def());
}

}  // namespace frontend
