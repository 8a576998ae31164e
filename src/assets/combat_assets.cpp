// Projectiles, blasts, hit effects and shot pictures, in the order of list_combat.h.
// Shots, streaks and splashes are painted near-white: the game tints them by their effect,
// and a tint multiplies. Explosions play their frames once over their life.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

#include "assets/asset_parts.h"
#include "assets/assets.h"
#include "assets/paint.h"
#include "assets/synth.h"

namespace assets::detail {

namespace {

using namespace paint;
using platform::box_mask;
using platform::circle_mask;
using platform::SoundInfo;
using platform::SpriteInfo;

constexpr double pi = std::numbers::pi;
constexpr Rgba white = rgba(255, 255, 255);

Point centre(const Image& image) { return {image.width() / 2.0, image.height() / 2.0}; }

// A star of `points` tips between radii `outer` and `inner`, turned by `turn` radians.
std::vector<Point> star(Point c, int points, double outer, double inner, double turn) {
    // Even k lands on the outer radius and odd k on the inner one, pi / points apart. Five points
    // give ten vertices 36 degrees apart, and the first is a tip pointing along `turn`.
    std::vector<Point> v;
    for (int k = 0; k < 2 * points; ++k) {
        const double a = turn + pi * k / points;
        const double r = k % 2 ? inner : outer;
        v.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return v;
}

Point polar(Point c, double r, double a) { return {c.x + r * std::cos(a), c.y + r * std::sin(a)}; }

// --- shots ---

// Drawn at alpha 0.6 over the darkest field, so the head and its tail are painted bold.
void paint_prj_pistol(Image& image, int) {
    // The soft glow starts at x 2 but the solid core only at 9, so the tail thins out behind the
    // head at 32.
    glow_line(image, {2, 5}, {33, 5}, 4.5, fade(white, 0.8), 1.5);
    line(image, {9, 5}, {32, 5}, 3, white);
    fill_circle(image, {32, 5}, 3, white);
}

void paint_prj_blaster(Image& image, int) {
    const Rgba halo = rgba(255, 190, 245);
    glow(image, {18, 7}, 7, fade(halo, 0.9), 1.5);
    // An ellipse with half axes 12 and 3.6 around (13, 7): it spans x 1 to 25 and y 3.4 to 10.6,
    // so it trails behind the head, which is centred at x 18 on the sprite's origin.
    fill_where(image, 0, 0, image.width(), image.height(), fade(halo, 0.75), [](double x, double y) {
        const double u = (x - 13) / 12, v = (y - 7) / 3.6;
        return u * u + v * v < 1;
    });
    glow_line(image, {6, 7}, {20, 7}, 3, fade(white, 0.8));
    fill_circle(image, {18, 7}, 2.2, white);
}

void paint_prj_shotgun(Image& image, int) {
    glow(image, {6, 3}, 3.5, fade(white, 0.7));
    fill_circle(image, {6, 3}, 1.5, white);
}

void paint_sniper_bullet(Image& image, int) {
    const Point c = centre(image);
    glow(image, c, 6, fade(rgba(210, 240, 255), 0.8));
    // The inner radius of 1.2 against 5.5 makes the four tips needle-thin, so this reads as a
    // glint and not as a square.
    const auto s = star(c, 4, 5.5, 1.2, 0);
    fill_polygon(image, s, white);
}

// A streak fading out behind its head at the right end.
void streak(Image& image, double mid, double width) {
    const double w = image.width();
    constexpr int pieces = 12;
    // The fade is made of 12 flat pieces, each with one alpha. It rises with the square of t:
    // about 0.31 at the tail, 0.475 for the sixth piece (t = 0.5) and 1 at the head. In the
    // 48-wide pistol trail a piece is 4 long.
    for (int k = 0; k < pieces; ++k) {
        const double x0 = w * k / pieces, x1 = w * (k + 1) / pieces;
        const double t = (k + 1.0) / pieces;
        line(image, {x0, mid}, {x1, mid}, width, fade(white, 0.3 + 0.7 * t * t));
    }
}

// The middle line and the width are tied to the heights in sprite_rows: 2 of 4 here, 1.5 of 3 for
// the shotgun. A change of picture height must be carried over to them.
void paint_pistol_trail(Image& image, int) { streak(image, 2, 3); }
void paint_shotgun_trail(Image& image, int) { streak(image, 1.5, 1.5); }

void paint_blaster_trail(Image& image, int) {
    const Point c = centre(image);
    const Rgba pink = rgba(255, 170, 240);
    glow(image, c, 16, fade(pink, 0.9), 1.6);
    line(image, {c.x - 14, c.y}, {c.x + 14, c.y}, 1.2, fade(white, 0.8));
    line(image, {c.x, c.y - 8}, {c.x, c.y + 8}, 1, fade(white, 0.6));
    fill_circle(image, c, 3, white);
}

void paint_hit(Image& image, int frame) {
    const Point c = centre(image);
    // Three frames give t = 0, 0.5 and 1, so the reach grows 12, 17, 22 and stays inside the half
    // width of 24. A fourth frame would take t past 1 and the rays over the edge.
    const double t = frame / 2.0;
    const double reach = 12 + 10 * t;
    glow(image, c, reach, fade(rgba(255, 240, 200), 0.9 - 0.3 * t), 1.5);
    for (int k = 0; k < 8; ++k) {
        const double a = pi * k / 4 + 0.3 * frame;
        // Odd rays are 0.6 as long as even ones. On frame 0 they end at 7.2 and 12; on frame 2
        // they start at radius 7 and end at 13.2 and 22, so the burst opens from its middle.
        const double r = (k % 2 ? 0.6 : 1.0) * reach;
        line(image, polar(c, 3 + 4 * t, a), polar(c, r, a), 2 - 0.5 * t, fade(white, 1 - 0.35 * t));
    }
    fill_circle(image, c, 4 - t, white);
}

// Droplets flung out from the centre, further with each frame.
void paint_bloodsp1(Image& image, int frame) {
    const Point c = centre(image);
    const double t = frame / 5.0;
    fill_circle(image, c, 7 - 3 * t, fade(white, 0.9 - 0.3 * t));
    for (int k = 0; k < 11; ++k) {
        // The hashes take the droplet's index and fixed numbers but not the frame, so a droplet
        // keeps its direction, speed and size through the six frames. With the frame mixed in,
        // droplets would jump about instead of flying outward.
        const double a = 2 * pi * hash01(static_cast<std::uint32_t>(k), 1, 71);
        const double r = (5 + 11 * hash01(static_cast<std::uint32_t>(k), 2, 71)) * (0.5 + t);
        const double size = 1 + 2 * hash01(static_cast<std::uint32_t>(k), 3, 71);
        // Unclamped, r can reach 16 * 1.5 = 24, outside the picture. The cap of 17 plus the
        // largest droplet radius of 3 comes to 20, the picture's half width.
        const Point p = polar(c, std::min(r, 17.0), a);
        line(image, polar(c, std::min(r * 0.6, 15.0), a), p, size * 0.7, fade(white, 0.6));
        fill_circle(image, p, size * (1 - 0.3 * t), fade(rgba(235, 255, 235), 0.95));
    }
}

// A splat on the ground; the game shows its last frame.
void paint_bloodsp2(Image& image, int frame) {
    const Point c = centre(image);
    // The four frames grow the splat through 0.7, 0.8, 0.9 and 1.0 of its full size; the outline's
    // shape stays the same because the noise below doesn't depend on the frame.
    const double grow = 0.7 + 0.1 * frame;
    fill_where(image, 0, 0, image.width(), image.height(), fade(rgba(225, 255, 225), 0.85), [&](double x, double y) {
        const double dx = x - c.x, dy = y - c.y;
        const double a = std::atan2(dy, dx);
        // The noise is sampled along a circle, through cos and sin of the angle, and not by the
        // angle itself. atan2 jumps from pi to -pi on the left side, and sampling by angle would
        // leave a visible notch there. At full size the edge lies between 6.5 and 9.5.
        const double edge = grow * (6.5 + 3 * value_noise(3 + 2 * std::cos(a), 3 + 2 * std::sin(a), 29));
        return std::hypot(dx, dy) < edge;
    });
    for (int k = 0; k < 6; ++k) {
        const double a = 2 * pi * hash01(static_cast<std::uint32_t>(k), 5, 31);
        // These loose drops sit at 10 to 14 at full size, beyond the splat's outermost edge of
        // 9.5, and they scale with it so the gap holds on the smaller frames.
        const double r = grow * (10 + 4 * hash01(static_cast<std::uint32_t>(k), 6, 31));
        fill_circle(image, polar(c, r, a), 1.2 + hash01(static_cast<std::uint32_t>(k), 7, 31), fade(white, 0.8));
    }
}

// --- markers ---

void paint_stun(Image& image, int frame) {
    const Point c = centre(image);
    const Rgba yellow = rgba(255, 235, 80);
    ring(image, c, 13, 1, fade(yellow, 0.4));
    for (int k = 0; k < 5; ++k) {
        const double a = 2 * pi * k / 5;
        const Point p = polar(c, 13, a);
        // The cosine repeats every four steps, the sprite's frame count, so the animation loops
        // without a jump. Star 0 goes 1, 0.75, 0.5, 0.75, and its neighbours run the same cycle
        // one step ahead of each other.
        const double twinkle = 0.75 + 0.25 * std::cos(pi * (frame + k) / 2);
        glow(image, p, 6, fade(yellow, 0.5 * twinkle));
        // Only the outer radius twinkles. At its smallest it is 2.25, still above the inner 1.9,
        // so the shape remains a star. Turning it by `a` points its first tip away from the
        // centre.
        fill_polygon(image, star(p, 5, 4.5 * twinkle, 1.9, a), mix(yellow, white, 0.3));
    }
}

void paint_blind(Image& image, int frame) {
    const Rgba green = rgba(120, 255, 120);
    const double open = 1 - 0.2 * frame;  // the lid closes over the frames
    std::vector<Point> lid;
    // The moving edge runs from corner to corner, both included. Its arch is 6 high on frame 0 and
    // 2.4 on frame 3, so the eye narrows but doesn't shut.
    for (int k = 0; k <= 16; ++k) {
        const double u = k / 16.0;
        lid.push_back({4 + 24 * u, 10 - 6 * open * std::sin(pi * u)});
    }
    // The still edge runs back from 15 to 1, leaving out both corners, which the first loop has
    // already added. The closed outline therefore has 17 + 15 = 32 points with none doubled.
    for (int k = 15; k > 0; --k) {
        const double u = k / 16.0;
        lid.push_back({4 + 24 * u, 10 + 6 * std::sin(pi * u)});
    }
    glow(image, {16, 10}, 14, fade(green, 0.35));
    polyline(image, lid, 2.5, fade(green, 0.3), true);
    polyline(image, lid, 1.2, green, true);
    // The pupil sinks half a unit a frame to stay under the lid. On frame 3 the lid's peak is at y
    // 7.6 and the pupil's top at 8.9; left in place, the pupil would stick out at 7.4.
    fill_circle(image, {16, 10 + 0.5 * frame}, 2.6, green);
    line(image, {6, 18}, {26, 2}, 1.6, mix(green, white, 0.4));
}

void paint_slow(Image& image, int) {
    const Point c = centre(image);
    const Rgba ice = rgba(120, 230, 255);
    glow(image, c, 17, fade(ice, 0.35));
    for (int k = 0; k < 6; ++k) {
        const double a = pi * k / 3;
        const Point tip = polar(c, 14, a);
        line(image, c, tip, 1.6, ice);
        // Two pairs of barbs on each arm of 14, branching at 7 and 10.5 and leaning outward by 0.8
        // radians to either side.
        for (double along : {7.0, 10.5}) {
            const Point b = polar(c, along, a);
            line(image, b, polar(b, 3.5, a + 0.8), 1, mix(ice, white, 0.4));
            line(image, b, polar(b, 3.5, a - 0.8), 1, mix(ice, white, 0.4));
        }
    }
    fill_circle(image, c, 2.5, white);
}

// --- the rocket ---

void paint_rocket(Image& image, int) {
    const Rgba edge = rgba(255, 150, 80);
    const Rgba body = rgba(38, 34, 40, 240);
    constexpr std::array<Point, 5> hull{{{3, 3}, {22, 3}, {29, 6}, {22, 9}, {3, 9}}};
    fill_polygon(image, hull, body);
    // The rim is stroked twice, wide and faint and then thin and solid, which gives a neon edge.
    // Both strokes follow the fill, or the body would cover their inner halves.
    polyline(image, hull, 2.4, fade(edge, 0.25), true);
    polyline(image, hull, 1, edge, true);
    constexpr std::array<Point, 3> fin_top{{{3, 3}, {9, 3}, {1, 0.5}}};
    constexpr std::array<Point, 3> fin_bottom{{{3, 9}, {9, 9}, {1, 11.5}}};
    fill_polygon(image, fin_top, edge);
    fill_polygon(image, fin_bottom, edge);
    fill_circle(image, {26, 6}, 1.2, mix(edge, white, 0.5));
}

// Painted behind its origin at the right end, where the rocket's tail sits at scale 2.
void paint_rocket_trail(Image& image, int frame) {
    // The three frames give lengths of about 30.0, 30.2 and 23.8. The sine can't stretch the flame
    // past 28 * 1.15 = 32.2, so its far end stays right of x 0.8 and is not cut off.
    const double flicker = 1 + 0.15 * std::sin(2.1 * frame + 0.5);
    const double tail = 33, length = 28 * flicker;
    glow_line(image, {tail - length, 5}, {tail, 5}, 5, fade(rgba(255, 110, 30), 0.7), 1.5);
    glow_line(image, {tail - length * 0.6, 5}, {tail, 5}, 3, fade(rgba(255, 200, 80), 0.9));
    line(image, {tail - length * 0.35, 5}, {tail, 5}, 1.4, white);
}

// --- explosions ---

struct BurstStyle {
    // `frames` must equal the frame count of the sprite's row, since paint_burst divides by frames
    // - 1: with 12, the last frame, 11, gives t = 1. A smaller value would drive t past 1, and a
    // value of 1 would divide by zero. `seed` gives each style its own outline and grain.
    Rgba hot, mid, cool;
    std::uint32_t seed;
    int frames;
};

// Looked up by paint_burst's template argument, so the order here is tied to the numbers used in
// sprite_rows. Taking the index as a template argument leaves a plain (image, frame) function that
// fits a row.
constexpr BurstStyle burst_styles[] = {
    {rgba(255, 250, 210), rgba(255, 170, 50), rgba(200, 50, 20), 5, 12},   // rocket
    {rgba(255, 245, 200), rgba(255, 140, 40), rgba(170, 40, 20), 17, 12},  // grenade
    {rgba(250, 255, 210), rgba(190, 255, 80), rgba(60, 140, 30), 43, 12},  // nuke
};

template <int I>
void paint_burst(Image& image, int frame) {
    const BurstStyle& s = burst_styles[I];
    const Point c = centre(image);
    const double t = frame / (s.frames - 1.0);
    // The square root makes the blast leap out and then slow down. In a 128-wide picture (c.x =
    // 64) the radius is 19.2 on frame 0, about 39.9 on frame 3 and 58.9 on frame 11.
    const double radius = (0.3 + 0.62 * std::sqrt(t)) * c.x;
    const double strength = 1 - 0.6 * t;
    // The cap matters late in the life: on the last frame 58.9 * 1.25 is about 73.6, and a glow
    // that wide would be cut off square by the picture's sides at 64.
    glow(image, c, std::min(radius * 1.25, c.x), fade(s.mid, 0.45 * strength), 1.8);
    shade_each(image, [&](double x, double y) {
        const double dx = x - c.x, dy = y - c.y;
        const double a = std::atan2(dy, dx);
        // Sampling around a circle closes the outline with no seam, as in paint_bloodsp2. The 3 *
        // t slides that circle through the noise, so the lobes change shape gradually from frame
        // to frame instead of being redrawn at random.
        const double lobes = value_noise(4 + 2.5 * std::cos(a), 4 + 2.5 * std::sin(a) + 3 * t, s.seed);
        const double edge = radius * (0.72 + 0.28 * lobes);
        const double u = std::hypot(dx, dy) / edge;
        if (u >= 1) return Rgba{};
        // Rounding down to whole units keeps the grain the same whatever the image's pixel
        // density. Adding the frame number moves the sample on, so the fire seethes.
        const double grain = fbm(std::floor(x) / 9.0, std::floor(y) / 9.0 + frame, s.seed + 1, 3);
        // The hot core shrinks with age. At t = 0 the colour is pure `hot` out to u = 0.23; at t =
        // 1 even the centre is already 0.3 of the way to `mid`.
        const Rgba inner = mix(s.hot, s.mid, std::clamp(u * 1.3 + t * 0.6 - 0.3, 0.0, 1.0));
        // The cool colour takes over from the rim inward, late. At t = 0 it adds at most 0.2, from
        // the grain alone; at the rim on the last frame the sum is at least 1.3, so the clamp
        // makes it fully `cool`.
        const Rgba col = mix(inner, s.cool, std::clamp(u * t * 1.5 + 0.4 * grain - 0.2, 0.0, 1.0));
        return fade(col, (1 - u * u * u) * strength * (0.75 + 0.25 * grain));
    });
    ring(image, c, radius, 1.5, fade(s.hot, 0.8 * strength));
}

// --- grenade blasts: the picture is also the blast's reach, a circle of radius 50 ---

enum class Mark { shards, bolts, chevrons, vortex, crystals, trefoil };

// `fill` carries its own alpha, which paint_blast_ring uses as it stands, while `rim` is solid and
// is faded where it is drawn.
struct RingStyle {
    Rgba rim, fill;
    Mark mark;
};

// Looked up by paint_blast_ring's template argument, so the order must follow the numbers 0 to 5
// in sprite_rows. The fills are thin, alpha 55 to 80, except for the vortex's near-black 200.
constexpr RingStyle ring_styles[] = {
    {rgba(255, 160, 60), rgba(255, 120, 40, 60), Mark::shards},
    {rgba(255, 240, 90), rgba(255, 230, 60, 55), Mark::bolts},
    {rgba(90, 170, 255), rgba(60, 130, 255, 55), Mark::chevrons},
    {rgba(190, 90, 255), rgba(10, 0, 20, 200), Mark::vortex},
    {rgba(140, 235, 255), rgba(110, 210, 255, 80), Mark::crystals},
    {rgba(210, 255, 90), rgba(170, 255, 60, 60), Mark::trefoil},
};

template <int I>
void paint_blast_ring(Image& image, int) {
    const RingStyle& s = ring_styles[I];
    const Point c = centre(image);
    const Rgba bright = mix(s.rim, white, 0.45);
    // The disc and the rim at 47 lie just inside the mask's radius of 50; the rim is 3 wide and
    // ends at 48.5. The glow runs out to 50, within the half width of 52.
    fill_circle(image, c, 47, s.fill);
    glow(image, c, 50, fade(s.rim, 0.3), 3);
    switch (s.mark) {
        case Mark::shards:
            for (int k = 0; k < 12; ++k) {
                // The spokes are 30 degrees apart and the hash turns each by at most 0.2 radians,
                // about 11 degrees, so they look uneven yet can't cross or change order.
                const double a = pi * k / 6 + 0.2 * hash01(static_cast<std::uint32_t>(k), 0, 3);
                line(image, polar(c, 16, a), polar(c, 38, a), 1.5, fade(bright, 0.8));
            }
            break;
        case Mark::bolts:
            for (int k = 0; k < 6; ++k) {
                const double a = pi * k / 3;
                std::vector<Point> zig;
                // Five joints at radii 10, 18, 26, 34 and 42, swinging 0.18 radians to alternate
                // sides of the ray, make one zigzag.
                for (int j = 0; j <= 4; ++j) zig.push_back(polar(c, 10 + 8 * j, a + (j % 2 ? 0.18 : -0.18)));
                polyline(image, zig, 1.4, bright);
            }
            break;
        case Mark::chevrons:
            for (int k = 0; k < 8; ++k) {
                const double a = pi * k / 4;
                for (double r : {22.0, 34.0}) {
                    // The arms start at radius r, a quarter radian to either side, and meet 5
                    // further out, so the chevrons point away from the centre, as a push would.
                    const Point tip = polar(c, r + 5, a);
                    line(image, polar(c, r, a - 0.25), tip, 1.6, bright);
                    line(image, polar(c, r, a + 0.25), tip, 1.6, bright);
                }
            }
            break;
        case Mark::vortex:
            for (int arm = 0; arm < 3; ++arm) {
                std::vector<Point> spiral;
                for (int j = 0; j <= 30; ++j) {
                    const double u = j / 30.0;
                    // Each arm starts at radius 12, just outside the black core of 11, and ends at
                    // 46, just inside the rim, turning 2.6 radians on the way. The core is painted
                    // afterwards to trim the arms' inner ends.
                    spiral.push_back(polar(c, 12 + 34 * u, 2 * pi * arm / 3 + 2.6 * u));
                }
                polyline(image, spiral, 2, fade(s.rim, 0.85));
            }
            fill_circle(image, c, 11, rgba(0, 0, 0, 250));
            ring(image, c, 11, 1.5, bright);
            break;
        case Mark::crystals:
            for (int k = 0; k < 6; ++k) {
                const double a = pi * k / 3 + pi / 6;
                const Point tip = polar(c, 40, a);
                line(image, polar(c, 8, a), tip, 2, bright);
                const Point b = polar(c, 26, a);
                line(image, b, polar(b, 8, a + 0.7), 1.2, bright);
                line(image, b, polar(b, 8, a - 0.7), 1.2, bright);
            }
            break;
        case Mark::trefoil:
            for (int k = 0; k < 3; ++k) {
                // The blades are centred at -90, 30 and 150 degrees. Each is one radian wide,
                // about 57 degrees, which leaves gaps of about 63.
                const double a = 2 * pi * k / 3 - pi / 2;
                std::vector<Point> blade{polar(c, 9, a - 0.5), polar(c, 34, a - 0.5), polar(c, 34, a + 0.5),
                                         polar(c, 9, a + 0.5)};
                fill_polygon(image, blade, fade(s.rim, 0.55));
            }
            fill_circle(image, c, 5, bright);
            break;
    }
    // The rim goes on after the marks so that those reaching close to it, such as the vortex arms
    // at 46, end cleanly beneath it.
    ring(image, c, 47, 3, fade(s.rim, 0.9));
    ring(image, c, 47, 1, bright);
}

// The black hole's picture: arms winding in, turning frame by frame.
void paint_gre_bh(Image& image, int frame) {
    const Point c = centre(image);
    const Rgba purple = rgba(170, 80, 255);
    glow(image, c, c.x, fade(purple, 0.35), 2);
    shade_each(image, [&](double x, double y) {
        const double dx = x - c.x, dy = y - c.y;
        const double r = std::hypot(dx, dy);
        // The arms are kept between radius 8 and 62. The inner limit is smaller than the black
        // disc of 14 painted below, so no gap shows between the disc and the arms.
        if (r < 8 || r > c.x - 2) return Rgba{};
        // A frame turns the picture by 15 degrees. The eight frames add up to 120, exactly the
        // spacing of the three arms, so the last frame runs into the first unnoticed. Another
        // frame count or number of arms needs another step.
        const double a = std::atan2(dy, dx) + pi * frame / 12;
        const double arm = std::cos(3 * a + r * 0.12);
        if (arm <= 0.55) return Rgba{};
        // Subtracting the cut-off of 0.55 and dividing by 0.45 stretches what is left over 0 to 1,
        // so an arm's sides start at zero alpha instead of a hard edge. The last factor thins the
        // arms toward the rim.
        return fade(mix(purple, white, 1 - r / c.x), (arm - 0.55) / 0.45 * (1 - r / c.x));
    });
    fill_circle(image, c, 14, rgba(0, 0, 0, 250));
    ring(image, c, 14, 2, mix(purple, white, 0.5));
}

// Drawn with the brightening blend: opaque black around the light.
void paint_gre_glow(Image& image, int) {
    fill(image, rgba(0, 0, 0));
    const Point c = centre(image);
    // The light ends at the half width, so the corners stay black and add nothing; a wider glow
    // would show the picture's square outline on the field.
    glow(image, c, c.x, white, 1.6);
}

void paint_sh_temp(Image& image, int) {
    // An ellipse with half axes 14 and 6.5 in one flat half-transparent black, leaving 2 units
    // free at the sides and 1.5 above and below.
    fill_where(image, 0, 0, image.width(), image.height(), rgba(0, 0, 0, 130), [](double x, double y) {
        const double u = (x - 16) / 14, v = (y - 8) / 6.5;
        return u * u + v * v < 1;
    });
}

// --- beams, bolts, slugs and blades ---

// The laser beam, reaching from its origin at the left end up the field; it narrows with its
// height scale. Pink-white, drawn additively.
void paint_prj_laser(Image& image, int) {
    const double w = image.width(), mid = image.height() / 2.0;
    // Three layers, from wide and pink to thin and white, build the beam. Their radii derive from
    // the height, so a change to the row's height changes the glow but not the core's 1.2.
    glow_line(image, {2, mid}, {w - 2, mid}, mid, fade(rgba(255, 50, 130), 0.85), 1.4);
    glow_line(image, {2, mid}, {w - 2, mid}, mid * 0.5, fade(rgba(255, 150, 200), 0.9));
    line(image, {2, mid}, {w - 2, mid}, 1.2, white);
    glow(image, {3, mid}, mid * 1.6, fade(rgba(255, 170, 210), 0.9));
}

// Never seen (the bolt flies at alpha 0): a faint line over the frame's flight behind it.
void paint_prj_electro(Image& image, int) {
    const double w = image.width(), mid = image.height() / 2.0;
    line(image, {0, mid}, {w, mid}, 2, fade(white, 0.5));
}

// An electric arc 1115 pixels long at scale 1, a different jag on each frame. Near-white, so
// that the bolt's tint shows. Drawn segment by segment: one pass over the whole length for
// every joint would cost far more than the arc is worth.
void paint_electro_trail(Image& image, int frame) {
    const double w = image.width(), mid = image.height() / 2.0;
    // Seeding by frame gives each of the four frames its own jags, while painting the same frame
    // again gives the same arc.
    const auto seed = static_cast<std::uint32_t>(97 + frame);
    for (int strand = 0; strand < 2; ++strand) {
        std::vector<Point> arc;
        constexpr int joints = 40;
        for (int k = 0; k <= joints; ++k) {
            const double u = static_cast<double>(k) / joints;
            const double taper = std::sin(pi * u);
            // The jag is largest in the middle of the arc and 0.3 of that near the ends. With the
            // height of 32 it reaches 13 to either side, or 7.8 for the second strand. The 3 held
            // back leaves room for the halo, 2.5 to each side of the line.
            const double jag = (hash01(static_cast<std::uint32_t>(k), static_cast<std::uint32_t>(strand), seed) - 0.5) *
                               (strand ? 0.6 : 1.0) * (mid - 3) * 2 * (0.3 + 0.7 * taper);
            // The first and last joints are pinned to the middle line, so both strands meet at the
            // ends and the arc starts exactly at its origin.
            arc.push_back({w * u, mid + (k == 0 || k == joints ? 0 : jag)});
        }
        const Rgba halo = fade(rgba(150, 230, 255), strand ? 0.3 : 0.45);
        const Rgba core = fade(mix(rgba(170, 240, 255), white, 0.6), strand ? 0.7 : 1);
        // The strand's whole halo is laid down before its core. In a single loop, the halo of the
        // next segment would wash over the core at the joint just painted.
        for (std::size_t k = 0; k + 1 < arc.size(); ++k) line(image, arc[k], arc[k + 1], strand ? 3 : 5, halo);
        for (std::size_t k = 0; k + 1 < arc.size(); ++k) line(image, arc[k], arc[k + 1], strand ? 1 : 1.8, core);
    }
}

// A spark, shown at the odd scale of 0.04 across and 0.1 high: painted as a 20 x 20 star of
// crackling rays at twice that size, then stretched onto the picture.
void paint_electrolute(Image& image, int) {
    constexpr double sx = 0.04, sy = 0.1, fine = 2;
    // For the row's 500 x 200 this comes to 40 x 40, since 500 * 0.04 * 2 and 200 * 0.1 * 2 are
    // both 40. The square is what makes the spark look round once the game squeezes it.
    Image shown(static_cast<int>(image.width() * sx * fine), static_cast<int>(image.height() * sy * fine));
    const Point c = centre(shown);
    for (int k = 0; k < 7; ++k) {
        const double a = 2 * pi * (k + 0.4 * hash01(static_cast<std::uint32_t>(k), 1, 131)) / 7;
        // Rays are 10 to 19 long on this canvas, short of its half width of 20. Each bends at half
        // its length, where the direction shifts by 0.35 radians.
        const double r = (5 + 4.5 * hash01(static_cast<std::uint32_t>(k), 2, 131)) * fine;
        const Point kink = polar(c, r / 2, a + 0.35);
        const Point tip = polar(c, r, a);
        for (const auto& [width, colour] : {std::pair{3.2 * fine, fade(rgba(140, 220, 255), 0.5)}, std::pair{1.2 * fine, white}}) {
            line(shown, c, kink, width, colour);
            line(shown, kink, tip, width * 0.6, colour);
        }
    }
    glow(shown, c, 4 * fine, white);
    const double per_pixel = 1.0 / image.density();
    for (int y = 0; y < image.pixel_height(); ++y)
        for (int x = 0; x < image.pixel_width(); ++x) {
            // Takes each picture pixel back to the small canvas by nearest pixel: x = 250, y = 100
            // at density 1 lands on (20, 20), the centre. A canvas pixel is thus spread over 12.5
            // by 5 units, and the contains() test keeps rounding at the far edges in bounds.
            const int u = static_cast<int>(x * per_pixel * sx * fine), v = static_cast<int>(y * per_pixel * sy * fine);
            if (shown.contains(u, v)) image.at(x, y) = shown.at(u, v);
        }
}

// The slug: a violet-white dart with its head at the right end.
void paint_prj_rail(Image& image, int) {
    const double w = image.width(), mid = image.height() / 2.0;
    glow_line(image, {2, mid}, {w - 3, mid}, mid, fade(rgba(170, 130, 255), 0.6), 1.5);
    // This second glow covers only the front half, on top of the first, so the slug brightens
    // toward its head.
    glow_line(image, {w * 0.5, mid}, {w - 3, mid}, mid, fade(rgba(190, 160, 255), 0.9), 1.5);
    line(image, {w * 0.6, mid}, {w - 3, mid}, 2, mix(rgba(210, 190, 255), white, 0.5));
    // In the 88-wide picture this is x 84, the row's origin, so the bright head sits on the slug's
    // own position and the rest trails behind it. Keep the two together when resizing.
    fill_circle(image, {w - 4, mid}, 2.2, white);
}

// One frame's length of the slug's streak, ending at the origin at its right end.
void paint_rail_trail(Image& image, int) {
    const double w = image.width(), mid = image.height() / 2.0;
    glow_line(image, {0, mid}, {w, mid}, mid, fade(rgba(150, 110, 255), 0.7), 1.5);
    line(image, {0, mid}, {w, mid}, 1.2, rgba(225, 215, 255));
}

// The rings the slug leaves: a soft one that widens and fades, and a bright one for the
// factor-pair blend, opaque black wherever it leaves the field as it is.
void paint_rail_halo(Image& image, int) {
    const Point c = centre(image);
    // Pulled in by 3 so that the stroke, 1.5 to either side of radius 13, isn't clipped by the
    // picture's edge at 16.
    ring(image, c, c.x - 3, 3, fade(rgba(160, 120, 255), 0.5));
    ring(image, c, c.x - 3, 1, fade(rgba(220, 200, 255), 0.7));
}

void paint_rail_halo2(Image& image, int) {
    const Point c = centre(image);
    // The test accepts every pixel, so the whole picture becomes opaque before the ring is drawn;
    // a transparent corner would not carry the black that the blend relies on.
    fill_where(image, 0, 0, image.width(), image.height(), rgba(0, 0, 0), [](double, double) { return true; });
    ring(image, c, c.x - 4, 4, rgba(150, 120, 230));
    ring(image, c, c.x - 4, 1.5, rgba(255, 250, 255));
}

void paint_rail_line(Image& image, int) {
    const double w = image.width(), mid = image.height() / 2.0;
    line(image, {0, mid}, {w, mid}, 1, fade(rgba(235, 225, 255), 0.8));
}

// A saw blade seen from above: teeth round a dark hub, near-white so a slow tint shows.
void paint_saw(Image& image, int teeth, double outer, double inner) {
    // The teeth alternate between `outer` and `inner`, and the hub's ring and disc are fractions
    // of `inner`. For an inner radius of 9 they come to 4.95 and 2.7, so the hub can't run into
    // the teeth.
    const Point c = centre(image);
    glow(image, c, outer + 4, fade(rgba(210, 225, 255), 0.35));
    const auto blade = star(c, teeth, outer, inner, 0.2);
    fill_polygon(image, blade, rgba(190, 200, 215, 240));
    polyline(image, blade, 1, white, true);
    ring(image, c, inner * 0.55, 1.2, rgba(120, 130, 150));
    fill_circle(image, c, inner * 0.3, rgba(30, 34, 44));
}

void paint_prj_blade(Image& image, int) { paint_saw(image, 10, 13, 9); }
void paint_prj_blade_2(Image& image, int) { paint_saw(image, 6, 13, 8); }

// A row gives the name, width, height, origin, frame count, mask and painter. Masks are measured
// from the origin: the pistol's -12 to 3 around x 30 covers 18 to 33, the front of the shot. A
// frame count is also built into its painter's arithmetic: paint_hit divides by 2 for its 3 frames
// and paint_bloodsp1 by 5 for its 6. Change both together.
constexpr SpriteInfo sprite_rows[] = {
    {"spr_prj_pistol", 36, 10, 30, 5, 1, box_mask(-12, -2, 3, 2), paint_prj_pistol},
    {"spr_prj_blaster", 28, 14, 18, 7, 1, circle_mask(5), paint_prj_blaster},
    {"spr_prj_shotgun", 10, 6, 6, 3, 1, circle_mask(2.5), paint_prj_shotgun},
    {"spr_sniper_bullet", 12, 12, 6, 6, 1, circle_mask(2), paint_sniper_bullet},
    {"spr_pistol_trail", 48, 4, 47, 2, 1, {}, paint_pistol_trail},
    {"spr_shotgun_trail", 56, 3, 55, 1, 1, {}, paint_shotgun_trail},
    {"spr_blaster_trail", 32, 32, 16, 16, 1, {}, paint_blaster_trail},
    {"spr_hit", 48, 48, 24, 24, 3, {}, paint_hit},
    {"spr_bloodsp1", 40, 40, 20, 20, 6, {}, paint_bloodsp1},
    {"spr_bloodsp2", 32, 32, 16, 16, 4, {}, paint_bloodsp2},
    {"spr_stun", 40, 40, 20, 20, 4, {}, paint_stun},
    {"spr_blind", 32, 20, 16, 10, 4, {}, paint_blind},
    {"spr_slow", 36, 36, 18, 18, 1, {}, paint_slow},
    {"spr_rocket", 32, 12, 16, 6, 1, box_mask(-14, -4, 14, 4), paint_rocket},
    {"spr_rocket_trail", 40, 10, 40, 5, 3, {}, paint_rocket_trail},
    {"spr_rocket_exp", 128, 128, 64, 64, 12, circle_mask(56), paint_burst<0>},
    {"spr_gre_exp2", 104, 104, 52, 52, 1, circle_mask(50), paint_blast_ring<0>},
    {"spr_gre_exp_stun", 104, 104, 52, 52, 1, circle_mask(50), paint_blast_ring<1>},
    {"spr_gre_exp_kb", 104, 104, 52, 52, 1, circle_mask(50), paint_blast_ring<2>},
    {"spr_gre_BH2", 104, 104, 52, 52, 1, circle_mask(50), paint_blast_ring<3>},
    {"spr_gre_slow2", 104, 104, 52, 52, 1, circle_mask(50), paint_blast_ring<4>},
    {"spr_nuke2", 104, 104, 52, 52, 1, circle_mask(50), paint_blast_ring<5>},
    {"spr_gre_exp", 128, 128, 64, 64, 12, {}, paint_burst<1>},
    {"spr_gre_BH", 128, 128, 64, 64, 8, {}, paint_gre_bh},
    {"spr_nuke", 128, 128, 64, 64, 12, {}, paint_burst<2>},
    {"spr_gre_glow", 64, 64, 32, 32, 1, {}, paint_gre_glow},
    {"spr_sh_temp", 32, 16, 16, 8, 1, {}, paint_sh_temp},
    {"spr_prj_laser", 600, 10, 0, 5, 1, box_mask(0, -4, 600, 4), paint_prj_laser, 2},
    // The bolt's reach covers the whole frame's flight behind it, so that nothing is leapt over.
    {"spr_prj_electro", 256, 12, 252, 6, 1, box_mask(-252, -6, 4, 6), paint_prj_electro},
    {"spr_electro_trail", 1115, 32, 0, 16, 4, {}, paint_electro_trail},
    {"spr_electrolute", 500, 200, 250, 100, 1, {}, paint_electrolute},
    // The slug's streak is a frame's flight long, so that it meets whatever it passes.
    {"spr_prj_rail", 88, 10, 84, 5, 1, box_mask(-84, -5, 4, 5), paint_prj_rail},
    {"spr_rail_trail", 80, 8, 80, 4, 1, {}, paint_rail_trail},
    {"spr_rail_halo", 32, 32, 16, 16, 1, {}, paint_rail_halo, 2},
    {"spr_rail_halo2", 32, 32, 16, 16, 1, {}, paint_rail_halo2, 2},
    {"spr_rail_line", 80, 4, 80, 2, 1, {}, paint_rail_line},
    {"spr_prj_blade", 32, 32, 16, 16, 1, circle_mask(13), paint_prj_blade},
    {"spr_prj_blade_2", 32, 32, 16, 16, 1, circle_mask(15), paint_prj_blade_2},
};

constexpr std::string_view sprite_names[] = {LH_SPRITES_COMBAT(LH_ASSET_NAME)};
// Without this, two swapped rows would still compile, and their ids would quietly show each
// other's pictures.
static_assert(rows_follow(std::span<const SpriteInfo>(sprite_rows), std::span<const std::string_view>(sprite_names)),
              "rows must follow LH_SPRITES_COMBAT");

// --- sounds ---

using namespace synth;

// This family's noise streams, and its slightly longer end ramp.
double noise(std::size_t i, std::uint32_t seed) { return synth::noise(i, seed, 0xb1a5); }
// Being declared in this namespace, this and noise() hide synth's functions of the same names, so
// the plain calls below get this family's settings. The buffer is taken by value and moved on, so
// callers that move theirs in avoid a copy.
std::vector<float> finish(std::vector<double> v, double peak = 0.85) { return synth::finish(std::move(v), peak, 0.005); }

// A short crack over a thump.
std::vector<float> synth_hit1() {
    std::vector<double> v(samples(0.12));
    double low = 0, phase = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = time_of(i);
        const double n = noise(i, 11);
        // A one-pole low-pass: `low` follows the noise slowly, and n - low is the bright remainder
        // used for the crack. It carries over from sample to sample, so the samples must be made
        // in order.
        low += pole(1200) * (n - low);
        // The pitch falls from 230 Hz toward 90. Summing frequency / rate keeps the wave
        // continuous while the pitch moves; multiplying the current frequency by t would bend it
        // wrongly.
        phase += (90 + 140 * std::exp(-t / 0.02)) / rate;
        v[i] = 0.8 * env(t, 0.0004, 0.012) * (n - low) + env(t, 0.001, 0.035) * std::sin(two_pi * phase);
    }
    return finish(std::move(v), 0.8);
}

// Two wet swallows sliding down.
std::vector<float> synth_ooze_gulp() {
    std::vector<double> v(samples(0.45));
    double phase = 0, wet = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = time_of(i);
        double s = 0;
        // Each gulp lasts 0.2 s and the second starts at 0.22, so they never overlap and can share
        // one phase.
        for (const auto& [at, from, to] : {std::array{0.0, 320.0, 110.0}, std::array{0.22, 260.0, 90.0}}) {
            const double c = t - at;
            if (c < 0 || c > 0.2) continue;
            // The slide is even in ratio, not in hertz: the first gulp goes from 320 to 110 and
            // passes about 188 Hz halfway. The half-sine below is zero at both ends of a gulp, so
            // neither starts nor stops with a click.
            const double f = from * std::pow(to / from, c / 0.2);
            phase += f / rate;
            s += std::sin(two_pi * phase) * std::sin(pi * c / 0.2) * (1 + 0.4 * std::sin(two_pi * 28 * c));
        }
        wet += pole(600) * (noise(i, 13) - wet);
        v[i] = s + 0.6 * wet * std::exp(-t / 0.15);
    }
    return finish(std::move(v), 0.8);
}

// A boom: noise closing down from bright to dark over a falling low tone.
std::vector<float> synth_rocket_exp() {
    const double length = 0.9;
    std::vector<double> v(samples(length));
    double low = 0, lower = 0, phase = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = time_of(i);
        const double n = noise(i, 17);
        // The cut-off starts at 4200 Hz and settles toward 200, so the blast opens bright and
        // darkens. `lower` filters the result once more at 150 for the weight underneath.
        low += pole(200 + 4000 * std::exp(-t / 0.08)) * (n - low);
        lower += pole(150) * (low - lower);
        phase += (40 + 50 * std::exp(-t / 0.1)) / rate;
        const double body = env(t, 0.003, 0.25);
        // tanh keeps the sum within -1 to 1 however the layers pile up, and its soft squashing
        // thickens the loud start.
        v[i] = std::tanh(1.8 * (body * (low + 1.5 * lower) + 0.9 * env(t, 0.002, 0.3) * std::sin(two_pi * phase)));
    }
    return finish(std::move(v));
}

// The black hole opening: a rush of air drawn inward over a tone falling away.
std::vector<float> synth_bh1() {
    const double length = 0.8;
    std::vector<double> v(samples(length));
    double band = 0, band_low = 0, phase = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = time_of(i), u = t / length;
        const double n = noise(i, 19);
        // The cut-off glides from 3000 Hz to 150. The second filter follows at 0.3 of it, and the
        // difference of the two is a band of noise that slides down with it.
        const double cut = 3000 * std::pow(0.05, u);
        band += pole(cut) * (n - band);
        band_low += pole(cut * 0.3) * (band - band_low);
        phase += 420 * std::pow(0.1, u) / rate;
        // Rises to its peak at u = 0.42 and is back to zero at u = 0.83, about 0.67 s in. The min
        // holds it there; without it the sine would turn negative and the sound would swell up
        // again at the end.
        const double swell = std::sin(pi * std::min(1.0, u * 1.2));
        v[i] = swell * (0.7 * (band - band_low) + 0.6 * std::sin(two_pi * phase));
    }
    return finish(std::move(v));
}

// Its deep wobbling hum.
std::vector<float> synth_bh2() {
    const double length = 0.95;
    std::vector<double> v(samples(length));
    double rumble = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = time_of(i), u = t / length;
        rumble += pole(120) * (noise(i, 23) - rumble);
        const double wobble = 1 + 0.35 * std::sin(two_pi * 7 * t);
        // 97 Hz is one above the octave of 48, so the two tones drift slowly against each other,
        // and the 3 Hz term bends the upper one a little. The hum never quite settles.
        const double hum = std::sin(two_pi * 48 * t) + 0.5 * std::sin(two_pi * 97 * t + 0.3 * std::sin(two_pi * 3 * t));
        // Fades in over 0.05 s and then falls in a straight line to zero at the full length. The
        // rumble is raised by 2.5 because its 120 Hz filter leaves little of the noise.
        v[i] = std::min(1.0, t / 0.05) * (1 - u) * wobble * (hum + 2.5 * rumble);
    }
    return finish(std::move(v));
}

// Ice cracking: a run of sharp clicks with bright pings.
std::vector<float> synth_freeze1() {
    std::vector<double> v(samples(0.5));
    constexpr std::array<double, 6> cracks{0.0, 0.04, 0.07, 0.13, 0.2, 0.31};
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = time_of(i);
        const double n = noise(i, 29);
        double s = 0;
        for (std::size_t k = 0; k < cracks.size(); ++k) {
            // Time since this crack began; a negative value means it hasn't sounded yet. Cracks
            // still ringing are summed, so close ones overlap.
            const double c = t - cracks[k];
            if (c < 0) continue;
            // The pings cycle through 2600, 3300 and 4000 Hz, and each crack is a tenth weaker
            // than the one before, down to half strength for the sixth.
            const double f = 2600 + 700 * static_cast<double>(k % 3);
            s += (1 - 0.1 * static_cast<double>(k)) *
                 (env(c, 0.0003, 0.006) * n + 0.5 * env(c, 0.0005, 0.05) * std::sin(two_pi * f * c));
        }
        v[i] = s;
    }
    return finish(std::move(v), 0.8);
}

// Frost spreading: a shimmer of high partials, trembling as it fades.
std::vector<float> synth_freeze2() {
    const double length = 0.85;
    std::vector<double> v(samples(length));
    constexpr std::array<double, 5> partials{1568, 2093, 2637, 3136, 4186};
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = time_of(i);
        double s = 0;
        for (std::size_t k = 0; k < partials.size(); ++k) {
            // The partials enter 0.03 s apart, the last at 0.12. They tremble at 9, 11, 13, 15 and
            // 17 Hz, so they don't pulse together.
            const double at = 0.03 * static_cast<double>(k);
            const double tremble = 0.7 + 0.3 * std::sin(two_pi * (9 + 2 * static_cast<double>(k)) * t);
            s += env(t - at, 0.01, 0.25) * tremble * std::sin(two_pi * partials[k] * t);
        }
        v[i] = s + 0.15 * env(t, 0.02, 0.2) * noise(i, 31);
    }
    return finish(std::move(v), 0.75);
}

// An arc striking: 0.8 s of faint build-up the game skips, then a snapping crackle.
std::vector<float> synth_electrohit2() {
    std::vector<double> v(samples(1.25));
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = time_of(i);
        const double n = noise(i, 37);
        // The noise climbs from silence to only 0.05 by 0.8 s. The strike below counts its time
        // from that same moment, so the three uses of 0.8 must move together, along with the point
        // to which the game skips.
        if (t < 0.8) {
            v[i] = 0.05 * (t / 0.8) * n;
            continue;
        }
        const double c = t - 0.8;
        // Chops the noise into snaps: full level for the first 6 ms of every 35, a quarter of it
        // for the rest.
        const double snaps = std::fmod(c, 0.035) < 0.006 ? 1 : 0.25;
        v[i] = env(c, 0.0005, 0.1) * n * snaps + 0.4 * env(c, 0.001, 0.08) * std::sin(two_pi * 180 * c);
    }
    return finish(std::move(v), 0.75);
}

// The last column repeats the length used inside the generator, so a sound made longer or shorter
// needs the same change here.
constexpr SoundInfo sound_rows[] = {
    {"snd_hit1", synth_hit1, samples(0.12)},
    {"snd_ooze_gulp", synth_ooze_gulp, samples(0.45)},
    {"snd_rocket_exp", synth_rocket_exp, samples(0.9)},
    {"snd_BH1", synth_bh1, samples(0.8)},
    {"snd_BH2", synth_bh2, samples(0.95)},
    {"snd_freeze1", synth_freeze1, samples(0.5)},
    {"snd_freeze2", synth_freeze2, samples(0.85)},
    {"snd_electrohit2", synth_electrohit2, samples(1.25)},
};

constexpr std::string_view sound_names[] = {LH_SOUNDS_COMBAT(LH_ASSET_NAME)};
static_assert(rows_follow(std::span<const SoundInfo>(sound_rows), std::span<const std::string_view>(sound_names)),
              "rows must follow LH_SOUNDS_COMBAT");

}  // namespace

// The spans view arrays fixed at compile time that live as long as the program, so callers may
// keep them.
std::span<const platform::SpriteInfo> combat_sprites() { return sprite_rows; }
std::span<const platform::SoundInfo> combat_sounds() { return sound_rows; }
// This family has no paths; the empty span lets tables() join it in its place without shifting the
// ids of the families after it.
std::span<const platform::PathInfo> combat_paths() { return {}; }

}  // namespace assets::detail
