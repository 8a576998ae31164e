// The room names the game goes by are the rooms its table holds; a name it lacks is caught.
#include <gtest/gtest.h>

#include <string_view>

#include "shared/rooms.h"
#include "support/mission_fixture.h"

namespace {

class RoomsTest : public test_support::MissionFixture {};

TEST_F(RoomsTest, EveryNamedRoomIsInTheTable) {
    start(rooms::title);
    for (std::string_view name : rooms::all) EXPECT_NE(world().room_def(name), nullptr) << name;
}

TEST_F(RoomsTest, GoingToARoomTheTableLacksStopsADebugBuildAndIsIgnoredOtherwise) {
    start(rooms::title);
    EXPECT_DEBUG_DEATH(rooms::go_to(world(), "room10"), "no room of that name");
    step();
    EXPECT_EQ(world().room(), rooms::title);
    rooms::go_to(world(), rooms::credits);
    step();
    EXPECT_EQ(world().room(), rooms::credits);
}

}  // namespace
