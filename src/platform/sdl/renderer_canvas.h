#pragma once
// Drawing on an SDL renderer. SDL stays out of this header (the renderer is only
// forward-declared), so tools and tests can hold the canvas without SDL's headers.
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/asset_tables.h"
#include "platform/canvas.h"

struct SDL_Renderer;

namespace platform::sdl {

class PicturePainter;

constexpr double min_texture_scale = 0.125;
// Texture scales are whole eighths, so that a window dragged to a new size paints its pictures
// again only when it crosses one.
constexpr int texture_scale_steps = 8;
// The texture scale for a field shown on `output_width` x `output_height` pixels: as many
// texture pixels as the field's own pixels get on the screen, to the next eighth, and never
// more than the pictures are painted at.
double texture_scale_for(int output_width, int output_height);

// A text drawn with characters its font has no glyph for: they show as boxes.
struct TextFault {
    std::string font;     // the font's asset name
    std::string text;     // the line drawn
    std::string missing;  // the characters without a glyph, in order, once each
};

// Draws on an SDL renderer owned by someone else. Coordinates are room coordinates; the view
// offset given to begin_frame is taken off. Sprite frames are painted on first use and kept as
// textures until free_textures() drops them.
class RendererCanvas : public Canvas {
public:
    RendererCanvas(const AssetTables& assets, SDL_Renderer* renderer);
    ~RendererCanvas() override;
    RendererCanvas(const RendererCanvas&) = delete;
    RendererCanvas& operator=(const RendererCanvas&) = delete;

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
    // The same for the sprites' textures alone: the lines of text stay.
    void free_pictures(std::span<const SpriteId> keep);
    // False while a picture asked for in paint_ahead is still being painted: ask again later.
    bool warm(SpriteId sprite, int frame) override;
    bool paint_ahead(std::span<const std::pair<SpriteId, int>> frames) override;
    // How long a frame's end may spend uploading pictures painted ahead. A large one goes up in
    // strips of rows over several frames' ends, and is drawn only once all are up: a draw of it
    // before then puts up the rest at once.
    static constexpr double upload_budget_ms = 2;
    // Whether a picture is partway up in strips.
    bool uploading() const;
    // Pictures painted ahead are taken from `painter` (which outlives the canvas) instead of
    // being painted on first use.
    void set_painter(PicturePainter* painter);
    // How many texture pixels a side the pictures get for each pixel they are painted at: below
    // 1 they are shrunk as they are painted, for a window that shows the field smaller than its
    // own size (see shrink_picture). Textures made before stay as they are. When the scale
    // rises, the latest paint_ahead list is painted again, and its coarser textures are replaced
    // as the new ones go up; until then they show. 1 at first; held to [1/8, 1].
    void set_texture_scale(double scale);
    double texture_scale() const;

    // The bytes its textures hold (sprite frames and lines of text), and those of the pictures
    // painted ahead that it has not taken yet.
    std::size_t texture_bytes() const;
    std::size_t picture_bytes() const;

    // The texts drawn with missing glyphs since the last call, each line once.
    std::vector<TextFault> take_text_faults();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform::sdl
