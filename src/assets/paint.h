#pragma once
// Painting on platform::Image for the generated sprites. Everything composites straight-alpha
// "over" and drops writes outside the picture; nothing here keeps state, so the same calls
// always give the same pixels. Coordinates are the picture's logical pixels: every shape is
// worked out per stored pixel, so a picture painted at density 2 or 4 has edges one stored
// pixel wide, as sharp as it is shown.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

#include "platform/image.h"

namespace assets::paint {

using platform::Image;
using platform::Rgba;

struct Point {
    double x = 0, y = 0;
};

constexpr Rgba rgba(int r, int g, int b, int a = 255) {
    auto c = [](int v) { return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); };
    return {c(r), c(g), c(b), c(a)};
}
// The colour with its alpha multiplied by `alpha`.
Rgba fade(Rgba c, double alpha);
// Straight interpolation of all four channels, t in [0, 1]. Here, so that the many painters
// that mix a colour for each pixel have it inline.
inline Rgba mix(Rgba a, Rgba b, double t) {
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    auto m = [t](int u, int v) { return static_cast<std::uint8_t>(u + (v - u) * t + 0.5); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

// Blends `c` with its alpha scaled by `coverage` (clamped to [0, 1]) over the logical pixel
// (x, y), that is over all its density x density stored pixels.
void plot(Image& image, int x, int y, Rgba c, double coverage = 1);
// The same for one stored pixel.
void plot_pixel(Image& image, int px, int py, Rgba c, double coverage = 1);

// Visits every stored pixel whose centre lies in the logical box [x0, x1) x [y0, y1) (clipped
// to the picture) and blends `c` weighted by `cover(x, y, under)`, given the centre in logical
// pixels and the stored pixel as it is before.
template <class Cover>
void shade_over(Image& image, double x0, double y0, double x1, double y1, Rgba c, Cover cover) {
    const int d = image.density();
    const int ix0 = std::max(0, static_cast<int>(std::floor(x0 * d)));
    const int iy0 = std::max(0, static_cast<int>(std::floor(y0 * d)));
    const int ix1 = std::min(image.pixel_width(), static_cast<int>(std::ceil(x1 * d)));
    const int iy1 = std::min(image.pixel_height(), static_cast<int>(std::ceil(y1 * d)));
    for (int y = iy0; y < iy1; ++y)
        for (int x = ix0; x < ix1; ++x) {
            const double a = cover((x + 0.5) / d, (y + 0.5) / d, image.at(x, y));
            if (a > 0) plot_pixel(image, x, y, c, a);
        }
}
// The same, weighted by `cover(x, y)`.
template <class Cover>
void shade(Image& image, double x0, double y0, double x1, double y1, Rgba c, Cover cover) {
    shade_over(image, x0, y0, x1, y1, c, [&](double x, double y, Rgba) { return cover(x, y); });
}
// Visits every stored pixel with the centre of it in logical pixels; `colour(x, y)` gives the
// colour to blend there (alpha 0 for none).
template <class Colour>
void shade_each(Image& image, Colour colour) {
    const int d = image.density();
    for (int y = 0; y < image.pixel_height(); ++y)
        for (int x = 0; x < image.pixel_width(); ++x) plot_pixel(image, x, y, colour((x + 0.5) / d, (y + 0.5) / d));
}

// Blends `c` over the whole picture. Pictures for the brightening factor-pair blend start
// with opaque black: under that blend it leaves the field unchanged.
void fill(Image& image, Rgba c);
void fill_circle(Image& image, Point centre, double radius, Rgba c);
// A ring of the given line width centred on `radius`.
void ring(Image& image, Point centre, double radius, double width, Rgba c);
// A soft radial glow: full alpha at the centre, falling as (1 - d / radius)^power.
void glow(Image& image, Point centre, double radius, Rgba c, double power = 2);
// A line with round caps.
void line(Image& image, Point a, Point b, double width, Rgba c);
// A soft halo around a segment, fading to nothing `radius` away from it.
void glow_line(Image& image, Point a, Point b, double radius, Rgba c, double power = 2);
void polyline(Image& image, std::span<const Point> points, double width, Rgba c, bool closed = false);
// Even-odd filled polygon.
void fill_polygon(Image& image, std::span<const Point> points, Rgba c);
void fill_round_rect(Image& image, Point min, Point max, double radius, Rgba c);
void round_rect_outline(Image& image, Point min, Point max, double radius, double width, Rgba c);
// Blends a gradient over the whole image: c0 at `from`, c1 at `to`, held beyond both ends.
void linear_gradient(Image& image, Point from, Point to, Rgba c0, Rgba c1);
// Transparent inside, rising towards the edges: `inner` and `outer` are distances from the
// centre in half-extents (1 is the middle of an edge, about 1.41 a corner).
void vignette(Image& image, Rgba c, double inner, double outer);

// Fills every stored pixel whose 4 x 4 sub-samples fall `inside(x, y)` (logical pixels),
// weighted by how many do. Only pixels within the logical box [x0, x1) x [y0, y1) are visited.
template <class Inside>
void fill_where(Image& image, int x0, int y0, int x1, int y1, Rgba c, Inside inside) {
    const int d = image.density();
    x0 = std::max(x0 * d, 0);
    y0 = std::max(y0 * d, 0);
    x1 = std::min(x1 * d, image.pixel_width());
    y1 = std::min(y1 * d, image.pixel_height());
    const double step = 1.0 / (4 * d);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    if (inside(static_cast<double>(x) / d + (sx + 0.5) * step, static_cast<double>(y) / d + (sy + 0.5) * step))
                        ++hits;
            if (hits) plot_pixel(image, x, y, c, hits / 16.0);
        }
}

// Hash-based noise, the same on every machine.
std::uint32_t hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed);
// A number in [0, 1) from the hash.
double hash01(std::uint32_t x, std::uint32_t y, std::uint32_t seed);
// Smooth lattice noise in [0, 1], one lattice cell per unit.
double value_noise(double x, double y, std::uint32_t seed);
// Octaves of value noise, each twice the frequency and half the weight; in [0, 1].
double fbm(double x, double y, std::uint32_t seed, int octaves);

// Scatters `count` stars: mostly single pixels, some with a halo, a few with flares.
void star_field(Image& image, std::uint32_t seed, int count, Rgba tint);

}  // namespace assets::paint
