#pragma once
#include <utility>
#include <span>
// What the game draws on. Coordinates are room coordinates; the canvas applies the view.
// Every call carries what it draws with: there is no current font, colour or alpha to leak
// from one drawer to the next. Only the blend mode and the circle precision are state; the
// world resets the blend mode to normal before each instance draws.
#include <string_view>

#include "platform/types.h"

namespace platform {

enum class BlendMode { normal, additive, subtract, max };

// Factor-pair blending, mapped by each backend onto the nearest mode it supports. The pair
// (dest_colour, src_alpha) brightens what lies below: pictures drawn with it are opaque black
// where they leave the field unchanged, and their drawing alpha scales the light they add
// (it does not weigh the destination, which would darken the field as they fade).
enum class BlendFactor { zero, one, src_colour, inv_src_colour, src_alpha, inv_src_alpha, dest_alpha, inv_dest_alpha, dest_colour, inv_dest_colour };

enum class HAlign { left, center, right };
enum class VAlign { top, middle, bottom };

struct TextStyle {
    FontId font = no_asset;
    Colour colour = c_white;
    double alpha = 1;
    HAlign halign = HAlign::left;
    VAlign valign = VAlign::top;
    double xscale = 1, yscale = 1;
    double angle = 0;  // degrees, counter-clockwise
};

class Canvas {
public:
    virtual ~Canvas() = default;

    // A frame begins with the view offset (room coordinates of the screen's top left).
    virtual void begin_frame(double view_x, double view_y) = 0;
    virtual void end_frame() = 0;

    virtual void clear(Colour colour) = 0;
    // Stretches a sprite over the whole room area (backgrounds).
    virtual void draw_background(SpriteId sprite, double room_width, double room_height) = 0;

    virtual void draw_sprite(SpriteId sprite, int frame, double x, double y, double xscale, double yscale,
                             double angle, Colour blend, double alpha) = 0;
    virtual void draw_sprite_stretched(SpriteId sprite, int frame, double x, double y, double w, double h,
                                       Colour blend, double alpha) = 0;
    // A rectangle (left, top, w, h) of the sprite's pixels, drawn with its top left at (x, y).
    virtual void draw_sprite_part(SpriteId sprite, int frame, double left, double top, double w, double h,
                                  double x, double y, double xscale, double yscale, Colour blend, double alpha) = 0;
    // The sprite's four corners placed at four points (top left, top right, bottom right, bottom left).
    virtual void draw_sprite_corners(SpriteId sprite, int frame, double x1, double y1, double x2, double y2,
                                     double x3, double y3, double x4, double y4, double alpha) = 0;

    virtual void draw_line(double x1, double y1, double x2, double y2, double width, Colour colour, double alpha) = 0;
    virtual void draw_rect(double x1, double y1, double x2, double y2, bool outline, Colour colour, double alpha) = 0;
    virtual void draw_circle(double x, double y, double radius, bool outline, Colour colour, double alpha) = 0;
    // '#' in the text breaks the line.
    virtual void draw_text(double x, double y, std::string_view text, const TextStyle& style) = 0;

    virtual void set_blend(BlendMode mode) = 0;
    virtual void set_blend_factors(BlendFactor src, BlendFactor dest) = 0;
    virtual void set_circle_segments(int segments) = 0;

    // Drops every texture but those of the pictures in `keep`; they are painted again on their
    // next use.
    virtual void free_textures(std::span<const SpriteId> /*keep*/) {}
    void free_textures() { free_textures(std::span<const SpriteId>{}); }
    // Paints a sprite's frame ahead of its first draw, where the canvas keeps what it paints
    // until free_textures(); false when it keeps nothing, so that asking again is pointless.
    virtual bool warm(SpriteId, int) { return false; }
    // Starts painting these sprite frames off the game's thread, where the canvas can: its
    // later draws and warm() take them from there. A later list takes over from this one: what
    // this one has not begun and the later one does not name stays unpainted. False where it
    // cannot.
    virtual bool paint_ahead(std::span<const std::pair<SpriteId, int>> /*frames*/) { return false; }
};

// A canvas that draws nothing: the headless loop draws into it when no picture is wanted,
// so draw handlers still run and the game's state never depends on whether it was shown.
class NullCanvas : public Canvas {
public:
    void begin_frame(double, double) override {}
    void end_frame() override {}
    void clear(Colour) override {}
    void draw_background(SpriteId, double, double) override {}
    void draw_sprite(SpriteId, int, double, double, double, double, double, Colour, double) override {}
    void draw_sprite_stretched(SpriteId, int, double, double, double, double, Colour, double) override {}
    void draw_sprite_part(SpriteId, int, double, double, double, double, double, double, double, double, Colour,
                          double) override {}
    void draw_sprite_corners(SpriteId, int, double, double, double, double, double, double, double, double,
                             double) override {}
    void draw_line(double, double, double, double, double, Colour, double) override {}
    void draw_rect(double, double, double, double, bool, Colour, double) override {}
    void draw_circle(double, double, double, bool, Colour, double) override {}
    void draw_text(double, double, std::string_view, const TextStyle&) override {}
    void set_blend(BlendMode) override {}
    void set_blend_factors(BlendFactor, BlendFactor) override {}
    void set_circle_segments(int) override {}
};

}  // namespace platform
