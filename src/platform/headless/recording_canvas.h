#pragma once
// A canvas that keeps every call as a value, so tests can check what a drawer asked for
// (and with which blend mode, circle precision and view) without rendering anything.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"

namespace platform {

enum class DrawKind {
    begin_frame,
    end_frame,
    clear,
    background,
    sprite,
    sprite_stretched,
    sprite_part,
    sprite_corners,
    line,
    rect,
    circle,
    text,
    set_blend,
    set_blend_factors,
    set_circle_segments,
    free_textures,
};

// One recorded call. Fields a call does not carry keep their defaults. Points: (x, y) is the
// position or the first point, (x2, y2) the second point (lines, rectangles) and the rest the
// remaining corners of draw_sprite_corners. (w, h) is the stretched size, the part's size or
// the room size of a background; (left, top) the part's corner in the sprite.
struct DrawOp {
    DrawKind kind = DrawKind::begin_frame;
    SpriteId sprite = no_asset;
    int frame = 0;
    double x = 0, y = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
    double left = 0, top = 0, w = 0, h = 0;
    double xscale = 1, yscale = 1;
    double angle = 0;
    Colour blend = c_white;
    double alpha = 1;
    Colour colour = c_white;
    bool outline = false;
    double width = 0;
    double radius = 0;
    std::string text;
    TextStyle style{};

    // State in force when the call was made.
    BlendMode blend_mode = BlendMode::normal;
    bool factor_blend = false;  // set_blend_factors is in force instead of blend_mode
    BlendFactor src_factor = BlendFactor::src_alpha, dest_factor = BlendFactor::inv_src_alpha;
    int circle_segments = 24;
    double view_x = 0, view_y = 0;
};

class RecordingCanvas : public Canvas {
public:
    void begin_frame(double view_x, double view_y) override;
    void end_frame() override;
    void clear(Colour colour) override;
    void draw_background(SpriteId sprite, double room_width, double room_height) override;
    void draw_sprite(SpriteId sprite, int frame, double x, double y, double xscale, double yscale, double angle,
                     Colour blend, double alpha) override;
    void draw_sprite_stretched(SpriteId sprite, int frame, double x, double y, double w, double h, Colour blend,
                               double alpha) override;
    void draw_sprite_part(SpriteId sprite, int frame, double left, double top, double w, double h, double x,
                          double y, double xscale, double yscale, Colour blend, double alpha) override;
    void draw_sprite_corners(SpriteId sprite, int frame, double x1, double y1, double x2, double y2, double x3,
                             double y3, double x4, double y4, double alpha) override;
    void draw_line(double x1, double y1, double x2, double y2, double width, Colour colour, double alpha) override;
    void draw_rect(double x1, double y1, double x2, double y2, bool outline, Colour colour, double alpha) override;
    void draw_circle(double x, double y, double radius, bool outline, Colour colour, double alpha) override;
    void draw_text(double x, double y, std::string_view text, const TextStyle& style) override;
    void set_blend(BlendMode mode) override;
    void set_blend_factors(BlendFactor src, BlendFactor dest) override;
    void set_circle_segments(int segments) override;
    using Canvas::free_textures;
    void free_textures(std::span<const SpriteId> keep) override;

    const std::vector<DrawOp>& ops() const { return ops_; }
    // Forgets the recorded calls; the blend mode, circle segments and view stay as they are.
    void clear() { ops_.clear(); }

    // Every drawn string, in drawing order.
    std::vector<std::string> texts() const;
    std::size_t count(DrawKind kind) const;
    // The first text op drawing exactly `text`, or null.
    const DrawOp* find_text(std::string_view text) const;

private:
    DrawOp& record(DrawKind kind);

    std::vector<DrawOp> ops_;
    DrawOp state_;  // only the state fields are used
};

}  // namespace platform
