/*
 * Turns canvas calls into DrawOp values appended to ops_, without rendering. record() makes the
 * op, stamps it with the settings held in state_ and returns it for the caller to fill in its own
 * arguments. begin_frame() and the blend and circle setters change state_ before recording, so
 * their own ops already carry the new values. The queries at the end read ops_ in call order.
 */
#include "platform/headless/recording_canvas.h"

#include <algorithm>

namespace platform {

// The reference points into ops_ and may dangle after the next record(), so callers fill it in at
// once. A new state field in DrawOp has to be copied here as well, or recorded ops would show its
// default.
DrawOp& RecordingCanvas::record(DrawKind kind) {
    DrawOp& op = ops_.emplace_back();
    op.kind = kind;
    op.blend_mode = state_.blend_mode;
    op.factor_blend = state_.factor_blend;
    op.src_factor = state_.src_factor;
    op.dest_factor = state_.dest_factor;
    op.circle_segments = state_.circle_segments;
    op.view_x = state_.view_x;
    op.view_y = state_.view_y;
    return op;
}

// The view stays in state_ until the next begin_frame(); end_frame() does not reset it.
void RecordingCanvas::begin_frame(double view_x, double view_y) {
    state_.view_x = view_x;
    state_.view_y = view_y;
    record(DrawKind::begin_frame);
}

void RecordingCanvas::end_frame() { record(DrawKind::end_frame); }

// Records a call, unlike the overload without arguments, which empties ops_.
void RecordingCanvas::clear(Colour colour) { record(DrawKind::clear).colour = colour; }

void RecordingCanvas::draw_background(SpriteId sprite, double room_width, double room_height) {
    DrawOp& op = record(DrawKind::background);
    op.sprite = sprite;
    op.w = room_width;
    op.h = room_height;
}

// Arguments are kept exactly as passed: frame is neither wrapped nor checked against the sprite.
void RecordingCanvas::draw_sprite(SpriteId sprite, int frame, double x, double y, double xscale, double yscale,
                                  double angle, Colour blend, double alpha) {
    DrawOp& op = record(DrawKind::sprite);
    op.sprite = sprite;
    op.frame = frame;
    op.x = x;
    op.y = y;
    op.xscale = xscale;
    op.yscale = yscale;
    op.angle = angle;
    op.blend = blend;
    op.alpha = alpha;
}

void RecordingCanvas::draw_sprite_stretched(SpriteId sprite, int frame, double x, double y, double w, double h,
                                            Colour blend, double alpha) {
    DrawOp& op = record(DrawKind::sprite_stretched);
    op.sprite = sprite;
    op.frame = frame;
    op.x = x;
    op.y = y;
    op.w = w;
    op.h = h;
    op.blend = blend;
    op.alpha = alpha;
}

// The size is stored before scaling: a part 16 wide drawn at xscale 2 has w 16, not 32.
void RecordingCanvas::draw_sprite_part(SpriteId sprite, int frame, double left, double top, double w, double h,
                                       double x, double y, double xscale, double yscale, Colour blend,
                                       double alpha) {
    DrawOp& op = record(DrawKind::sprite_part);
    op.sprite = sprite;
    op.frame = frame;
    op.left = left;
    op.top = top;
    op.w = w;
    op.h = h;
    op.x = x;
    op.y = y;
    op.xscale = xscale;
    op.yscale = yscale;
    op.blend = blend;
    op.alpha = alpha;
}

// This call takes no blend colour, so blend stays white in the op.
void RecordingCanvas::draw_sprite_corners(SpriteId sprite, int frame, double x1, double y1, double x2, double y2,
                                          double x3, double y3, double x4, double y4, double alpha) {
    DrawOp& op = record(DrawKind::sprite_corners);
    op.sprite = sprite;
    op.frame = frame;
    op.x = x1;
    op.y = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.x3 = x3;
    op.y3 = y3;
    op.x4 = x4;
    op.y4 = y4;
    op.alpha = alpha;
}

// The thickness goes into width; w stays 0, as it holds sizes of areas.
void RecordingCanvas::draw_line(double x1, double y1, double x2, double y2, double width, Colour colour,
                                double alpha) {
    DrawOp& op = record(DrawKind::line);
    op.x = x1;
    op.y = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.width = width;
    op.colour = colour;
    op.alpha = alpha;
}

// Both corners are kept in the order given, not turned into a size: (30, 20) to (10, 10) has x 30
// and x2 10, with w and h at 0.
void RecordingCanvas::draw_rect(double x1, double y1, double x2, double y2, bool outline, Colour colour,
                                double alpha) {
    DrawOp& op = record(DrawKind::rect);
    op.x = x1;
    op.y = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.outline = outline;
    op.colour = colour;
    op.alpha = alpha;
}

void RecordingCanvas::draw_circle(double x, double y, double radius, bool outline, Colour colour, double alpha) {
    DrawOp& op = record(DrawKind::circle);
    op.x = x;
    op.y = y;
    op.radius = radius;
    op.outline = outline;
    op.colour = colour;
    op.alpha = alpha;
}

void RecordingCanvas::draw_text(double x, double y, std::string_view text, const TextStyle& style) {
    DrawOp& op = record(DrawKind::text);
    op.x = x;
    op.y = y;
    // Copied, since the view's characters may be gone by the time the op is read.
    op.text = std::string(text);
    op.style = style;
    // Repeated from the style so that colour and alpha can be read from the same fields as for
    // other ops.
    op.colour = style.colour;
    op.alpha = style.alpha;
}

void RecordingCanvas::set_blend(BlendMode mode) {
    state_.blend_mode = mode;
    // The factors stay in state_ and still appear in later ops, so a reader must look at
    // factor_blend before using them.
    state_.factor_blend = false;
    record(DrawKind::set_blend);
}

// blend_mode keeps its last value but is not in force until set_blend() is called again.
void RecordingCanvas::set_blend_factors(BlendFactor src, BlendFactor dest) {
    state_.factor_blend = true;
    state_.src_factor = src;
    state_.dest_factor = dest;
    record(DrawKind::set_blend_factors);
}

void RecordingCanvas::set_circle_segments(int segments) {
    state_.circle_segments = segments;
    record(DrawKind::set_circle_segments);
}

// The ids to keep are not stored; the op shows only that the call was made, and when.
void RecordingCanvas::free_textures(std::span<const SpriteId>) { record(DrawKind::free_textures); }

// Returns copies, so the strings outlast a later clear().
std::vector<std::string> RecordingCanvas::texts() const {
    std::vector<std::string> out;
    for (const DrawOp& op : ops_)
        if (op.kind == DrawKind::text) out.push_back(op.text);
    return out;
}

// Setter calls and frame marks are ops too and can be counted like drawing calls.
std::size_t RecordingCanvas::count(DrawKind kind) const {
    return static_cast<std::size_t>(std::count_if(ops_.begin(), ops_.end(), [&](const DrawOp& op) { return op.kind == kind; }));
}

// The pointer leads into ops_, so use it before the next recorded call or clear(). Matching is on
// the whole string: "Play" does not find "Play again".
const DrawOp* RecordingCanvas::find_text(std::string_view text) const {
    for (const DrawOp& op : ops_)
        if (op.kind == DrawKind::text && op.text == text) return &op;
    return nullptr;
}

}  // namespace platform
