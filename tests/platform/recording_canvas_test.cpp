/*
 * Checks a canvas that keeps a list of the calls made on it, so that drawing can be examined
 * without a screen. Calls that change state are listed beside the drawing calls, and a drawing
 * entry also carries the view offset, blend and circle segments in force when it was made. Lookups
 * by text and by kind read the same list.
 */
#include "platform/headless/recording_canvas.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(RecordingCanvas, RecordsCallsInOrderWithTheStateInForce) {
    RecordingCanvas c;
    c.begin_frame(5, 7);
    c.set_circle_segments(64);
    c.draw_circle(1, 2, 3, true, c_red, 0.5);
    c.set_blend(BlendMode::additive);
    c.draw_sprite(4, 2, 10, 20, -1, 2, 90, c_green, 0.25);
    c.set_blend_factors(BlendFactor::one, BlendFactor::inv_src_colour);
    c.draw_line(1, 2, 3, 4, 6, c_blue, 1);
    c.set_blend(BlendMode::normal);
    c.draw_rect(0, 0, 9, 9, false, c_yellow, 1);
    c.end_frame();

    const auto& ops = c.ops();
    // Setters and frame marks take a place too, so ten calls make ten entries and the indices
    // below follow the call order.
    ASSERT_EQ(ops.size(), 10u);
    const DrawKind kinds[] = {DrawKind::begin_frame, DrawKind::set_circle_segments, DrawKind::circle,
                              DrawKind::set_blend,   DrawKind::sprite,              DrawKind::set_blend_factors,
                              DrawKind::line,        DrawKind::set_blend,           DrawKind::rect,
                              DrawKind::end_frame};
    for (std::size_t i = 0; i < std::size(kinds); ++i) EXPECT_EQ(ops[i].kind, kinds[i]) << i;

    const DrawOp& circle = ops[2];
    EXPECT_EQ(circle.circle_segments, 64);
    EXPECT_TRUE(circle.outline);
    EXPECT_EQ(circle.radius, 3);
    EXPECT_EQ(circle.colour, c_red);
    EXPECT_EQ(circle.view_x, 5);
    EXPECT_EQ(circle.view_y, 7);
    // No blend was set before the circle, so this is the mode a frame starts with here; the
    // additive mode set afterwards must not reach back into this entry.
    EXPECT_EQ(circle.blend_mode, BlendMode::normal);

    const DrawOp& sprite = ops[4];
    EXPECT_EQ(sprite.blend_mode, BlendMode::additive);
    EXPECT_FALSE(sprite.factor_blend);
    EXPECT_EQ(sprite.sprite, 4);
    EXPECT_EQ(sprite.frame, 2);
    EXPECT_EQ(sprite.xscale, -1);
    EXPECT_EQ(sprite.yscale, 2);
    EXPECT_EQ(sprite.angle, 90);
    EXPECT_EQ(sprite.blend, c_green);
    EXPECT_EQ(sprite.alpha, 0.25);

    const DrawOp& line = ops[6];
    // The factor pair set just before the line replaces the additive mode that the sprite used.
    EXPECT_TRUE(line.factor_blend);
    EXPECT_EQ(line.src_factor, BlendFactor::one);
    EXPECT_EQ(line.dest_factor, BlendFactor::inv_src_colour);
    EXPECT_EQ(line.width, 6);
    EXPECT_EQ(line.x2, 3);
    EXPECT_EQ(line.y2, 4);

    // Going back to a plain mode ends the factor pair.
    EXPECT_FALSE(ops[8].factor_blend);
    EXPECT_EQ(ops[8].blend_mode, BlendMode::normal);
}

TEST(RecordingCanvas, TextHelpersFindWhatWasDrawn) {
    RecordingCanvas c;
    TextStyle style;
    style.font = 3;
    style.halign = HAlign::center;
    c.draw_text(1, 2, "SCORE", style);
    c.draw_rect(0, 0, 1, 1, true, c_white, 1);
    // The same style object serves all three draws, so red applies from the second text on.
    style.colour = c_red;
    c.draw_text(3, 4, "100", style);
    c.draw_text(5, 6, "SCORE", style);

    EXPECT_EQ(c.texts(), (std::vector<std::string>{"SCORE", "100", "SCORE"}));
    EXPECT_EQ(c.count(DrawKind::text), 3u);
    EXPECT_EQ(c.count(DrawKind::rect), 1u);

    // The pointer leads to an entry in the canvas's list, so it is read before clear() empties
    // that list.
    const DrawOp* score = c.find_text("SCORE");
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->x, 1);  // the first of the two
    EXPECT_EQ(score->style.font, 3);
    EXPECT_EQ(score->style.halign, HAlign::center);
    EXPECT_EQ(c.find_text("100")->style.colour, c_red);
    // The whole string must match; a prefix finds nothing.
    EXPECT_EQ(c.find_text("SCOR"), nullptr);

    c.clear();
    EXPECT_TRUE(c.ops().empty());
    EXPECT_EQ(c.find_text("SCORE"), nullptr);
}

TEST(RecordingCanvas, ClearKeepsTheState) {
    RecordingCanvas c;
    c.begin_frame(0, 100);
    c.set_blend(BlendMode::subtract);
    // Two overloads: without an argument, clear empties the list and adds no entry; with a colour,
    // it is a drawing call and is recorded. That leaves one entry, which still shows the blend and
    // view set before the list was emptied.
    c.clear();
    c.clear(c_black);
    ASSERT_EQ(c.ops().size(), 1u);
    EXPECT_EQ(c.ops()[0].kind, DrawKind::clear);
    EXPECT_EQ(c.ops()[0].blend_mode, BlendMode::subtract);
    EXPECT_EQ(c.ops()[0].view_y, 100);
}

}  // namespace
}  // namespace platform
