#pragma once
// Drawing into memory through SDL's software renderer. SDL stays out of this header.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/asset_tables.h"
#include "platform/canvas.h"
#include "platform/image.h"
#include "platform/sdl/renderer_canvas.h"

namespace platform::sdl {

// Draws into a memory surface through SDL's software renderer: no display needed. Tools use it
// for screenshots, tests to read pixels back.
class SoftwareCanvas : public Canvas {
public:
    explicit SoftwareCanvas(const AssetTables& assets, int width = field_width, int height = field_height);
    ~SoftwareCanvas() override;
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    int width() const;
    int height() const;
    bool save_png(const std::filesystem::path& path);
    // The surface's pixel (straight alpha); outside the surface, all zero.
    Rgba pixel(int x, int y) const;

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
    void free_pictures(std::span<const SpriteId> keep);  // see RendererCanvas
    std::vector<TextFault> take_text_faults();
    // The bytes its textures hold (see RendererCanvas).
    std::size_t texture_bytes() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform::sdl
