#pragma once
// Drawing and the desktop window over SDL. SDL stays out of this header (the renderer is only
// forward-declared), so tools and tests can hold these classes without SDL's headers.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/asset_tables.h"
#include "platform/canvas.h"
#include "platform/frame_times.h"
#include "platform/image.h"
#include "platform/world.h"

struct SDL_Renderer;

namespace platform::sdl {

class PicturePainter;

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
    void free_textures(std::span<const SpriteId> keep) override;
    // False while a picture asked for in paint_ahead is still being painted: ask again later.
    bool warm(SpriteId sprite, int frame) override;
    bool paint_ahead(std::span<const std::pair<SpriteId, int>> frames) override;
    // Pictures painted ahead are taken from `painter` (which outlives the canvas) instead of
    // being painted on first use.
    void set_painter(PicturePainter* painter);

    // The texts drawn with missing glyphs since the last call, each line once.
    std::vector<TextFault> take_text_faults();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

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
    void free_textures(std::span<const SpriteId> keep) override;
    std::vector<TextFault> take_text_faults();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The machine services of a desktop (or phone) session.
class SdlSystem : public System {
public:
    void keep_screen_on(bool on) override;
    void open_url(std::string_view url) override;
    void end_game() override;

private:
    bool url_failure_logged_ = false;
};

// The desktop game: a resizable window showing the field letterboxed, a fixed-step loop at the
// world's frame rate, and mouse, touch and back keys turned into the world's input.
class WindowApp {
public:
    WindowApp(const AssetTables& assets, World& world);
    ~WindowApp();
    WindowApp(const WindowApp&) = delete;
    WindowApp& operator=(const WindowApp&) = delete;

    // Runs until the window is closed or the game ends; 0 on a normal end, 1 if SDL failed.
    int run();
    // Keeps every step's time (simulation and drawing) and prints a summary when run() ends,
    // with the times of the presents apart: there a GPU-less renderer does the drawing's work.
    void report_frame_times(FrameTimes::Clock::time_point launch) {
        times_.emplace(launch);
        presents_.emplace(launch);
    }

    // The window's canvas takes the pictures `painter` paints ahead (it outlives run()).
    void set_painter(PicturePainter* painter) { painter_ = painter; }
    // Runs `f` once, on the game's thread, right after the first frame reaches the screen.
    void set_after_first_frame(std::function<void()> f) { after_first_frame_ = std::move(f); }

private:
    AssetTables assets_;
    World& world_;
    PicturePainter* painter_ = nullptr;
    std::function<void()> after_first_frame_;
    SdlSystem system_;
    std::optional<FrameTimes> times_, presents_;
};

}  // namespace platform::sdl
