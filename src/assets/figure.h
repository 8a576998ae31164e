#pragma once
// Creature and boss figures drawn in design units: a figure is laid out on a square of
// `units` units facing right (drawn turned to 270 it faces down the field) and painted at
// whatever size its picture has, so the same drawing serves any painted size. A pose says
// where in its walk, attack or death a frame falls.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <string_view>
#include <vector>

#include "assets/paint.h"
#include "platform/asset_tables.h"

namespace assets::figure {

using namespace paint;

constexpr double pi = std::numbers::pi;
constexpr double two_pi = 2 * pi;

struct Pose {
    double phase = 0;   // walking or idle phase, radians
    double swing = 0;   // how far the limbs move: 1 walking, small standing
    double lunge = 0;   // thrown forward, units
    double open = 0;    // the attack's build-up: 0 .. 1
    double glow = 0.7;  // the inner light
    double dead = 0;    // 0 alive .. 1 a dark husk
};

// Draws on an image with the figure's units scaled to its size.
class Pen {
public:
    Pen(Image& image, double units) : image_(image), s_(image.width() / units) {}
    Image& image() { return image_; }
    double scale() const { return s_; }
    Point p(Point u) const { return {ox_ + u.x * s_, oy_ + u.y * s_}; }
    // Draws everything after it `z` times larger about the point `c` (units).
    void zoom(Point c, double z) {
        ox_ += c.x * s_ * (1 - z);
        oy_ += c.y * s_ * (1 - z);
        s_ *= z;
    }

    void ellipse(Point c, double rx, double ry, Rgba colour) {
        const Point q = p(c);
        const double ax = rx * s_, ay = ry * s_;
        fill_where(image_, static_cast<int>(q.x - ax - 1), static_cast<int>(q.y - ay - 1), static_cast<int>(q.x + ax + 2),
                   static_cast<int>(q.y + ay + 2), colour, [&](double x, double y) {
                       const double dx = (x - q.x) / ax, dy = (y - q.y) / ay;
                       return dx * dx + dy * dy <= 1;
                   });
    }
    // An ellipse outline, by its distance to each stored pixel (first order: f / |grad f|).
    void rim(Point c, double rx, double ry, double width, Rgba colour) {
        const Point q = p(c);
        const double ax = rx * s_, ay = ry * s_, half = width * s_ / 2;
        const double px = 1.0 / image_.density();
        const double thin = std::min(width * s_ / px, 1.0);
        shade(image_, q.x - ax - half - 1, q.y - ay - half - 1, q.x + ax + half + 1, q.y + ay + half + 1, colour,
              [&](double x, double y) {
                  const double dx = x - q.x, dy = y - q.y;
                  const double f = dx * dx / (ax * ax) + dy * dy / (ay * ay) - 1;
                  const double g = 2 * std::sqrt(dx * dx / (ax * ax * ax * ax) + dy * dy / (ay * ay * ay * ay));
                  const double d = g > 0 ? std::fabs(f) / g : ax;
                  return std::clamp((half - d) / px + 0.5, 0.0, 1.0) * thin;
              });
    }
    // A dark plate with a lit rim: the look of every body part.
    void plate(Point c, double rx, double ry, Rgba body, Rgba edge, double width = 0.8) {
        ellipse(c, rx, ry, body);
        rim(c, rx, ry, width, edge);
    }
    void dot(Point c, double r, Rgba colour) { fill_circle(image_, p(c), r * s_, colour); }
    void halo(Point c, double r, Rgba colour, double power = 2) { glow(image_, p(c), r * s_, colour, power); }
    void stroke(Point a, Point b, double width, Rgba colour) { line(image_, p(a), p(b), width * s_, colour); }
    // A limb: a dark stroke under a thin lit one.
    void limb(Point a, Point b, double width, Rgba dark, Rgba lit) {
        stroke(a, b, width, dark);
        stroke(a, b, std::min(0.6, width * 0.45), lit);
    }
    void path(std::span<const Point> pts, double width, Rgba colour, bool closed = false) {
        std::vector<Point> q;
        for (Point u : pts) q.push_back(p(u));
        polyline(image_, q, width * s_, colour, closed);
    }
    void shape(std::span<const Point> pts, Rgba colour) {
        std::vector<Point> q;
        for (Point u : pts) q.push_back(p(u));
        fill_polygon(image_, q, colour);
    }
    void band(Point c, double r, double width, Rgba colour) { ring(image_, p(c), r * s_, width * s_, colour); }

private:
    Image& image_;
    double s_;
    double ox_ = 0, oy_ = 0;
};

inline Point at(Point c, double angle, double r) { return {c.x + r * std::cos(angle), c.y + r * std::sin(angle)}; }
inline Point lerp(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// The colours a figure's parts take as it dies: the rim dims toward grey, the light goes out.
struct Tints {
    Rgba shell, rim, core, dark;
};
inline Tints tints(Rgba rim, Rgba core, const Pose& p) {
    const double life = 1 - 0.75 * p.dead;
    return {rgba(14, 26, 30, 250), mix(fade(rim, life), rgba(60, 60, 60), p.dead * 0.6), fade(core, life * p.glow),
            rgba(24, 40, 52, 250)};
}

// The four pictures of a figure from its drawing: a walk cycle, an attack that builds up to
// its hit frame and strikes, an idle stand, and a death.
using Drawing = void (*)(Pen&, const Pose&);

template <Drawing Draw, int Units, int Frames>
void walk(Image& image, int frame) {
    Pen pen(image, Units);
    const double ph = two_pi * frame / Frames;
    Draw(pen, {.phase = ph, .swing = 1, .lunge = 0.3 * std::sin(2 * ph)});
}

template <Drawing Draw, int Units, int Frames>
void stand(Image& image, int frame) {
    Pen pen(image, Units);
    const double ph = two_pi * frame / Frames;
    Draw(pen, {.phase = ph, .swing = 0.15, .glow = 0.6 + 0.15 * std::sin(ph)});
}

template <Drawing Draw, int Units, int Frames, int Hit>
void attack(Image& image, int frame) {
    Pen pen(image, Units);
    Pose p;
    const double hit = Hit;
    if (frame < hit - 2) {
        const double u = frame / std::max(1.0, hit - 2);
        p = {.lunge = -1.5 * u, .open = u, .glow = 0.6 + 0.4 * u};
    } else if (frame < hit + 4) {
        const double v = (frame - hit + 2) / 6;
        p = {.lunge = -1.5 + 5 * v, .open = 1 - 0.5 * v, .glow = 1};
    } else {
        const double w = (frame - hit - 4) / std::max(1.0, Frames - hit - 4);
        p = {.lunge = 3.5 * (1 - w), .open = 0.5 * (1 - w), .glow = 1 - 0.35 * w};
    }
    p.phase = 0.3 * frame;
    Draw(pen, p);
}

template <Drawing Draw, int Units, int Frames>
void death(Image& image, int frame) {
    Pen pen(image, Units);
    const double u = frame / static_cast<double>(Frames - 1);
    Draw(pen, {.open = 0.4 * (1 - u), .glow = 0.8 * (1 - u), .dead = u});
}

// A family's rows given their names in the order of its list, so that the rows themselves
// can be written by macro without them.
template <std::size_t N>
constexpr std::array<platform::SpriteInfo, N> named(const platform::SpriteInfo (&rows)[N],
                                                    const std::string_view (&names)[N]) {
    std::array<platform::SpriteInfo, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        out[i] = rows[i];
        out[i].name = names[i];
    }
    return out;
}

}  // namespace assets::figure
