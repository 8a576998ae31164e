#pragma once
// Painting on platform::Image for the generated sprites. Everything composites straight-alpha
// "over" through plot(), which drops writes outside the picture; nothing here keeps state,
// so the same calls always give the same pixels.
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
// Straight interpolation of all four channels, t in [0, 1].
Rgba mix(Rgba a, Rgba b, double t);

// Blends `c` with its alpha scaled by `coverage` (clamped to [0, 1]).
void plot(Image& image, int x, int y, Rgba c, double coverage = 1);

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

// Fills every pixel whose 4 x 4 sub-samples fall `inside(x, y)`, weighted by how many do.
// Only pixels within [x0, x1) x [y0, y1) are visited.
template <class Inside>
void fill_where(Image& image, int x0, int y0, int x1, int y1, Rgba c, Inside inside) {
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, image.width());
    y1 = std::min(y1, image.height());
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    if (inside(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4)) ++hits;
            if (hits) plot(image, x, y, c, hits / 16.0);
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
