#pragma once
// A mission world for the overlays and the post-game room: the game's rooms, the post-game
// room, and title and weapon-shop rooms that stay put, so that a test sees where a road led.
#include <string>
#include <string_view>

#include "assets/assets.h"
#include "frontend/game_start.h"
#include "frontend/rooms.h"
#include "mission/banners.h"
#include "mission/game_modes.h"
#include "mission/main.h"
#include "mission/pause.h"
#include "mission/player.h"
#include "mission/tally.h"
#include "platform/world.h"
#include "shared/globals.h"
#include "support/mission_fixture.h"

namespace test_support {

class OverlayFixture : public MissionFixture {
protected:
    void SetUp() override { write_save(starter_save); }

    // A new world, not yet in a room: globals set now hold when the first room is entered.
    platform::World& prepare(std::uint64_t seed = 1) {
        const bool pause_placed = table_places_pause();
        world_ = std::make_unique<platform::World>(assets::tables(), folder_.path());
        mixer_ = std::make_unique<platform::Mixer>(assets::tables().sounds);
        world_->set_audio(mixer_.get());
        world_->random().set_seed(seed);
        frontend::prepare_game(*world_, "room101");
        if (!world_->room_def("room9")) world_->add_room(mission::room9_def());
        world_->add_room(inert("room0"));
        world_->add_room(inert("room1"));
        // The pause control stands first in the mission room, so that its room end can wake
        // the instances it froze before they get theirs.
        if (!pause_placed) {
            platform::RoomDef r = *world_->room_def("room101");
            r.instances.insert(r.instances.begin(), platform::place<mission::pause_obj>(0, 0));
            world_->add_room(std::move(r));
        }
        return *world_;
    }
    platform::World& enter(std::string_view room) {
        EXPECT_TRUE(world_->start(room));
        return *world_;
    }
    platform::World& start_mission(int chapter) {
        set_tmp("gen", "chp", chapter);
        prepare();
        return enter("room101");
    }

    mission::player& the_player() { return *world().find<mission::player>(); }
    mission::game_mode& the_mode() {
        return *world().get<mission::game_mode>(world().find<mission::main>()->gm);
    }
    // The player dies; the mode object notices it in this frame's step.
    void kill_player() {
        the_player().hp = 0;
        step();
    }
    void press(double x, double y) { world().push_pointer({platform::PointerKind::press, x, y}); }
    void release(double x, double y) { world().push_pointer({platform::PointerKind::release, x, y}); }
    void tap(double x, double y) {
        press(x, y);
        release(x, y);
        step();
    }
    void back() {
        world().push_back_key();
        step();
    }

private:
    static platform::RoomDef inert(std::string name) {
        platform::RoomDef r;
        r.name = std::move(name);
        return r;
    }
    bool table_places_pause() {
        platform::World scratch(assets::tables(), folder_.path());
        frontend::add_rooms(scratch);
        return scratch.start("room101") && scratch.find<mission::pause_obj>() != nullptr;
    }
};

}  // namespace test_support
