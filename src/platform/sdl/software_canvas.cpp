/*
 * Draws into a surface in memory through SDL's software renderer, so that the result can be read
 * back pixel by pixel or written as a PNG. The constructor builds a chain of surface, renderer and
 * canvas, in which each link is made only if the one before it exists. Drawing calls are forwarded
 * through Impl::target(), which falls back to a null canvas when the chain is incomplete. Reading
 * goes straight to the surface, after a flush of the renderer's queued drawing.
 */
#include "platform/sdl/software_canvas.h"

#include "platform/sdl/png_writer.h"
#include "platform/sdl/sdl_handles.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace platform::sdl {

// The members stand in order of dependence: the renderer draws into the surface and the canvas
// uses the renderer. Members are destroyed in reverse, so keep this order.
struct SoftwareCanvas::Impl {
    SurfacePtr surface;
    RendererPtr renderer;
    std::optional<RendererCanvas> canvas;
    NullCanvas null_canvas;  // stands in when SDL could not make the surface

    // The cast gives both branches the common type Canvas&; without it the conditional would have
    // two unrelated class types.
    Canvas& target() { return canvas ? static_cast<Canvas&>(*canvas) : null_canvas; }
};

SoftwareCanvas::SoftwareCanvas(const AssetTables& assets, int width, int height) : impl_(std::make_unique<Impl>()) {
    // Sizes below 1 are raised to 1, so a request for 0 x 40 makes a 1 x 40 surface.
    impl_->surface.reset(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888));
    if (impl_->surface) impl_->renderer.reset(SDL_CreateSoftwareRenderer(impl_->surface.get()));
    if (impl_->renderer) impl_->canvas.emplace(assets, impl_->renderer.get());
}

SoftwareCanvas::~SoftwareCanvas() {
    impl_->canvas.reset();  // its textures belong to the renderer
}

// Reports the surface's real size, which may differ from the one asked for; 0 means there is no
// surface.
int SoftwareCanvas::width() const { return impl_->surface ? impl_->surface->w : 0; }
int SoftwareCanvas::height() const { return impl_->surface ? impl_->surface->h : 0; }

bool SoftwareCanvas::save_png(const std::filesystem::path& path) {
    if (!impl_->renderer) return false;
    // SDL may batch render commands, so without the flush the surface could lack the latest
    // drawing.
    SDL_RenderFlush(impl_->renderer.get());
    SDL_Surface* s = impl_->surface.get();
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
    // The pitch goes along because a row may take more bytes than width times 4.
    const bool ok = write_png(path, s->w, s->h, static_cast<const std::uint8_t*>(s->pixels), s->pitch);
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return ok;
}

// Gives a default Rgba outside the surface or when it can't be read.
Rgba SoftwareCanvas::pixel(int x, int y) const {
    SDL_Surface* s = impl_->surface.get();
    // The renderer test must come first: a renderer implies a surface, so `s` is not null by the
    // time its size is read.
    if (!impl_->renderer || x < 0 || y < 0 || x >= s->w || y >= s->h) return {};
    SDL_RenderFlush(impl_->renderer.get());
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return {};
    Uint32 v = 0;
    // Rows are `pitch` bytes apart and pixels 4: with a pitch of 400, pixel (3, 2) starts at byte
    // 2 * 400 + 3 * 4 = 812.
    SDL_memcpy(&v, static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4, sizeof v);
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    // Unpacks by the surface's format, so the result doesn't depend on the machine's byte order.
    SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

void SoftwareCanvas::begin_frame(double view_x, double view_y) { impl_->target().begin_frame(view_x, view_y); }
void SoftwareCanvas::end_frame() { impl_->target().end_frame(); }
void SoftwareCanvas::clear(Colour colour) { impl_->target().clear(colour); }
void SoftwareCanvas::draw_background(SpriteId sprite, double room_width, double room_height) {
    impl_->target().draw_background(sprite, room_width, room_height);
}
void SoftwareCanvas::draw_sprite(SpriteId sprite, int frame, double x, double y, double xscale, double yscale,
                                 double angle, Colour blend, double alpha) {
    impl_->target().draw_sprite(sprite, frame, x, y, xscale, yscale, angle, blend, alpha);
}
void SoftwareCanvas::draw_sprite_stretched(SpriteId sprite, int frame, double x, double y, double w, double h,
                                           Colour blend, double alpha) {
    impl_->target().draw_sprite_stretched(sprite, frame, x, y, w, h, blend, alpha);
}
void SoftwareCanvas::draw_sprite_part(SpriteId sprite, int frame, double left, double top, double w, double h,
                                      double x, double y, double xscale, double yscale, Colour blend, double alpha) {
    impl_->target().draw_sprite_part(sprite, frame, left, top, w, h, x, y, xscale, yscale, blend, alpha);
}
void SoftwareCanvas::draw_sprite_corners(SpriteId sprite, int frame, double x1, double y1, double x2, double y2,
                                         double x3, double y3, double x4, double y4, double alpha) {
    impl_->target().draw_sprite_corners(sprite, frame, x1, y1, x2, y2, x3, y3, x4, y4, alpha);
}
void SoftwareCanvas::draw_line(double x1, double y1, double x2, double y2, double width, Colour colour,
                               double alpha) {
    impl_->target().draw_line(x1, y1, x2, y2, width, colour, alpha);
}
void SoftwareCanvas::draw_rect(double x1, double y1, double x2, double y2, bool outline, Colour colour,
                               double alpha) {
    impl_->target().draw_rect(x1, y1, x2, y2, outline, colour, alpha);
}
void SoftwareCanvas::draw_circle(double x, double y, double radius, bool outline, Colour colour, double alpha) {
    impl_->target().draw_circle(x, y, radius, outline, colour, alpha);
}
void SoftwareCanvas::draw_text(double x, double y, std::string_view text, const TextStyle& style) {
    impl_->target().draw_text(x, y, text, style);
}
void SoftwareCanvas::set_blend(BlendMode mode) { impl_->target().set_blend(mode); }
void SoftwareCanvas::set_blend_factors(BlendFactor src, BlendFactor dest) { impl_->target().set_blend_factors(src, dest); }
void SoftwareCanvas::set_circle_segments(int segments) { impl_->target().set_circle_segments(segments); }
void SoftwareCanvas::free_textures(std::span<const SpriteId> keep) { impl_->target().free_textures(keep); }
void SoftwareCanvas::free_pictures(std::span<const SpriteId> keep) {
    // RendererCanvas adds this call itself rather than overriding one of Canvas, so it can't go
    // through target().
    if (impl_->canvas) impl_->canvas->free_pictures(keep);
}
std::vector<TextFault> SoftwareCanvas::take_text_faults() {
    return impl_->canvas ? impl_->canvas->take_text_faults() : std::vector<TextFault>{};
}
std::size_t SoftwareCanvas::texture_bytes() const { return impl_->canvas ? impl_->canvas->texture_bytes() : 0; }

}  // namespace platform::sdl
