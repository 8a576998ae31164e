// The title's "CREDITS", the credits page and the store buttons.
#include <gtest/gtest.h>

#include "assets/assets.h"
#include "frontend/credits.h"
#include "platform/headless/recording_canvas.h"
#include "platform/headless/recording_system.h"
#include "shared/globals.h"
#include "support/mission_fixture.h"

namespace {

using shared::globals;

class CreditsTest : public test_support::MissionFixture {
protected:
    // Each call queues one event and runs one frame, so a press and a release sent through it are
    // handled in separate frames.
    void touch(platform::PointerKind kind, double x, double y) {
        world().push_pointer({kind, x, y});
        step();
    }
    // Dereferences the search result, so call it only while the room holds this object.
    frontend::object288& credits() { return *world().find<frontend::object288>(); }
    // The texts one frame draws.
    std::vector<platform::DrawOp> texts_of_a_frame() {
        // Drawing needs a full step, so asking for the texts also moves the world on by one frame.
        // The operations are copied out because the canvas ends with this function.
        platform::RecordingCanvas canvas;
        world().step(canvas);
        std::vector<platform::DrawOp> texts;
        for (const auto& op : canvas.ops())
            if (op.kind == platform::DrawKind::text) texts.push_back(op);
        return texts;
    }
};

TEST_F(CreditsTest, AReleaseOverCreditsAfterAPressLeadsToTheCreditsPage) {
    using K = platform::PointerKind;
    start("room0");
    step();
    const double x = credits().x, y = credits().y;
    // A release over it without a press does nothing.
    touch(K::release, x, y);
    // Extra frames give a wrongly requested room change time to happen before the room is checked.
    // The real change at the end of this test needs just one step after the release.
    step(2);
    EXPECT_EQ(world().room(), "room0");

    // Pressed: outlined; sliding off and releasing elsewhere restores the plain text.
    touch(K::press, x, y);
    EXPECT_EQ(credits().glow, 1);
    auto pressed = texts_of_a_frame();
    // The outline shows in the number of draws: the same word is drawn nine times while pressed
    // and once when plain.
    EXPECT_EQ(std::count_if(pressed.begin(), pressed.end(), [](auto& t) { return t.text == "CREDITS"; }), 9);
    touch(K::move, x, y - 300);
    EXPECT_EQ(credits().glow, 0);
    touch(K::release, x, y - 300);
    step(2);
    EXPECT_EQ(world().room(), "room0");
    auto plain = texts_of_a_frame();
    ASSERT_EQ(std::count_if(plain.begin(), plain.end(), [](auto& t) { return t.text == "CREDITS"; }), 1);

    // A release elsewhere after a press on it disarms it too.
    touch(K::press, x, y);
    // No move event comes first here, so the release itself has to notice that it is off the text.
    touch(K::release, 100, 200);
    step(2);
    EXPECT_EQ(world().room(), "room0");

    // The earlier abandoned presses must not keep a complete press and release from working.
    touch(K::press, x, y);
    touch(K::release, x, y);
    step();
    EXPECT_EQ(world().room(), "room11");
}

TEST_F(CreditsTest, TheBackKeyReturnsToTheTitleWhichReloadsTheGlobals) {
    start("room0");
    step();
    // Fixes the value before the save is written, so that 321 further down can only come from a
    // new load.
    ASSERT_EQ(globals().pl_dol, 1500);
    world().goto_room("room11");
    step();
    // Written while the credits page is open, after the title has already loaded its globals;
    // returning must read the file again.
    write_save("[init]\npl_dol=321\n[stimpack]\nno=4\n");
    world().push_back_key();
    step();
    EXPECT_EQ(world().room(), "room0");
    EXPECT_FALSE(world().game_ended());
    EXPECT_EQ(globals().pl_dol, 321);
    EXPECT_EQ(globals().stimpack, 4);
}

TEST_F(CreditsTest, ThePageDrawsItsTwelveLinesInGreenEachWithItsOwnFont) {
    start("room11");
    step();
    const auto texts = texts_of_a_frame();
    const auto* page = world().find<frontend::credits_main>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->txt[5],
              "Some free graphics/sound content is gathered around the web.#We can thank here to content owners if "
              "they claim their #ownership.");
    EXPECT_EQ(page->txt[7], "I also thank my family for their support.");
    // Covers the heading and the invitation as well as the twelve lines. 65280 is 0x00FF00, full
    // green with no red or blue.
    for (const auto& t : texts) {
        EXPECT_GE(t.style.font, 0) << t.text;
        EXPECT_EQ(t.style.colour, 65280u) << t.text;
    }
    // "CREDITS", the twelve lines 40 pixels apart, and the invitation.
    ASSERT_EQ(texts.size(), 14u);
    EXPECT_EQ(texts[0].text, "CREDITS");
    // The heading is at index 0, so line i of the page is text i + 1. Heights are measured from
    // the first line, which puts the twelfth 11 * 40 = 440 below it.
    for (std::size_t i = 0; i < page->txt.size(); ++i) {
        EXPECT_EQ(texts[i + 1].text, page->txt[i]);
        EXPECT_DOUBLE_EQ(texts[i + 1].y - texts[1].y, 40.0 * static_cast<double>(i));
    }
    EXPECT_EQ(texts.back().text, " Try our #other game:");
}

TEST_F(CreditsTest, EachStoreButtonOpensItsAddressOnceOnThePress) {
    start("room11");
    platform::RecordingSystem system;
    world().set_system(&system);
    step();
    auto* own = world().find<frontend::store_link>();
    auto* other = world().find<frontend::object271>();
    ASSERT_TRUE(own && other);
    // The page opens on the press itself, even when the finger then slides off.
    world().push_pointer({platform::PointerKind::press, own->x, own->y});
    // Only the press has been sent at this point, so the address must already be open before any
    // release.
    step();
    ASSERT_EQ(system.opened_urls, (std::vector<std::string>{"market://details?id=org.linehold.game"}));
    world().push_pointer({platform::PointerKind::move, 360, 200});
    // This release must open nothing; a second opening would show as an extra entry in the list
    // compared below.
    world().push_pointer({platform::PointerKind::release, 360, 200});
    step();
    world().push_pointer({platform::PointerKind::press, other->x, other->y});
    // Press and release arrive in the same frame here, and must still open the address just once.
    world().push_pointer({platform::PointerKind::release, other->x, other->y});
    step();
    EXPECT_EQ(system.opened_urls, (std::vector<std::string>{"market://details?id=org.linehold.game",
                                                            "market://details?id=org.linehold.othergame"}));
    // One click for each press; the releases and the slide add none.
    EXPECT_EQ(plays_of(snd::snd_click), 2);
    // Whatever the market does, the game stays where it was.
    step(5);
    EXPECT_EQ(world().room(), "room11");
    // The recording system is local to this test while the world belongs to the fixture and
    // outlives it, so the pointer is taken back before the function ends.
    world().set_system(nullptr);
}

}  // namespace
