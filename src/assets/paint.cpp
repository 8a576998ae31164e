#include "assets/paint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace assets::paint {

namespace {

double clamp01(double v) { return v < 0 ? 0 : v > 1 ? 1 : v; }
// Rounds a value already known to lie in [0, 255].
std::uint8_t to_byte(double v) { return static_cast<std::uint8_t>(v + 0.5); }
double smoothstep(double e0, double e1, double v) {
    const double t = clamp01((v - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// One stored pixel in logical pixels: shapes fade out over it, so edges stay as sharp as the
// picture's density allows.
double pixel(const Image& image) { return 1.0 / image.density(); }
// Coverage of a point `inside` logical pixels within an edge (negative: outside).
double edge(const Image& image, double inside) { return clamp01(inside / pixel(image) + 0.5); }
// Lines thinner than a stored pixel fade rather than vanish.
double thinness(const Image& image, double width) { return std::min(width / pixel(image), 1.0); }

// A layer whose alpha times coverage is below this moves no channel of an opaque pixel by
// half a step (whatever the two colours), so the blend leaves that pixel as it is.
constexpr double faintest = 0.499;
bool too_faint(Rgba under, double weight) { return under.a == 255 && weight < faintest; }

// The distance from a glow's centre or spine beyond which t^power (t falling from 1 there to 0
// at `radius`) is too faint at `alpha`, with a margin far wider than any rounding; 0 for none.
double faint_reach(double radius, int alpha, double power) {
    if (alpha < 1 || power <= 0) return 0;
    return radius * (1 - std::pow(faintest / alpha, 1 / power));
}

// From the segment's nearest point to (px, py).
Point segment_offset(Point a, Point b, double px, double py) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    const double t = len2 > 0 ? clamp01(((px - a.x) * dx + (py - a.y) * dy) / len2) : 0;
    return {px - (a.x + t * dx), py - (a.y + t * dy)};
}

// Where a shape's coverage is nothing or whole, its exact distance (a hypot) is not needed.
// `beyond(q)` and `within(q)` take a squared distance and answer only when its root is
// surely past `far` or surely short of `near`: the margin is far wider than the rounding of
// either root, so a pixel they answer for gets the very coverage the distance would give.
// Bounds too small for the margin answer nothing.
struct Reach {
    double near2 = -1, far2 = 1e300;
    Reach(double near, double far) {
        if (near > 1e-3) near2 = (near * (1 - 1e-6)) * (near * (1 - 1e-6));
        if (far > 1e-3) far2 = (far * (1 + 1e-6)) * (far * (1 + 1e-6));
    }
    bool beyond(double q) const { return q > far2; }
    bool within(double q) const { return q < near2; }
};

double round_rect_distance(Point min, Point max, double radius, double px, double py) {
    const double hx = (max.x - min.x) / 2, hy = (max.y - min.y) / 2;
    const double r = std::min({radius, hx, hy});
    const double qx = std::fabs(px - (min.x + hx)) - hx + r;
    const double qy = std::fabs(py - (min.y + hy)) - hy + r;
    // Only beside a corner is the distance out of both sides a length of two.
    const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
    const double out = ox == 0 ? oy : oy == 0 ? ox : std::sqrt(ox * ox + oy * oy);
    return out + std::min(std::max(qx, qy), 0.0) - r;
}

// shade() over the box [x0, x1) x [y0, y1) but for the stored pixels whose centres lie in the
// hole [hx0, hx1] x [hy0, hy1], where the caller knows `cover` to be nothing.
template <class Cover>
void shade_around(Image& image, double x0, double y0, double x1, double y1, double hx0, double hy0, double hx1,
                  double hy1, Rgba c, Cover cover) {
    const int d = image.density();
    const int ix0 = std::max(0, static_cast<int>(std::floor(x0 * d)));
    const int iy0 = std::max(0, static_cast<int>(std::floor(y0 * d)));
    const int ix1 = std::min(image.pixel_width(), static_cast<int>(std::ceil(x1 * d)));
    const int iy1 = std::min(image.pixel_height(), static_cast<int>(std::ceil(y1 * d)));
    // The hole's columns: those whose centres (x + 0.5) / d lie in [hx0, hx1].
    const int hole0 = static_cast<int>(std::ceil(hx0 * d - 0.5)), hole1 = static_cast<int>(std::floor(hx1 * d - 0.5));
    const auto run = [&](int y, int from, int to) {
        for (int x = from; x < to; ++x) {
            const double a = cover((x + 0.5) / d, (y + 0.5) / d);
            if (a > 0) plot_pixel(image, x, y, c, a);
        }
    };
    for (int y = iy0; y < iy1; ++y) {
        const double cy = (y + 0.5) / d;
        if (cy < hy0 || cy > hy1 || hole0 > hole1) {
            run(y, ix0, ix1);
            continue;
        }
        run(y, ix0, std::min(ix1, hole0));
        run(y, std::max(ix0, hole1 + 1), ix1);
    }
}

// plot_pixel() of one colour at full coverage, for many pixels: over a given alpha, each
// channel comes out of the byte under it alone, so each result is worked out once.
class Over {
public:
    explicit Over(Rgba c) : c_(c), sa_(c.a / 255.0) {}
    void operator()(Rgba& d) {
        if (sa_ <= 0) return;
        if (d.a == 0 || sa_ >= 1) {
            d = {c_.r, c_.g, c_.b, to_byte(sa_ * 255)};
            return;
        }
        if (d.a != under_) {
            under_ = d.a;
            da_ = d.a / 255.0 * (1 - sa_);
            out_ = sa_ + da_;
            alpha_ = to_byte(out_ * 255);
            for (auto& k : known_) k.fill(-1);
        }
        d = {channel(0, c_.r, d.r), channel(1, c_.g, d.g), channel(2, c_.b, d.b), alpha_};
    }

private:
    std::uint8_t channel(std::size_t i, int s, std::uint8_t dc) {
        std::int16_t& k = known_[i][dc];
        if (k < 0) k = to_byte((s * sa_ + dc * da_) / out_);
        return static_cast<std::uint8_t>(k);
    }
    Rgba c_;
    double sa_, da_ = 0, out_ = 0;
    int under_ = -1;
    std::uint8_t alpha_ = 0;
    std::array<std::array<std::int16_t, 256>, 3> known_{};
};

std::uint32_t mix32(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// The smallest upright box that holds every point.
struct Extent {
    double x0, y0, x1, y1;
};
Extent extent(std::span<const Point> points) {
    Extent e{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Point& p : points) {
        e.x0 = std::min(e.x0, p.x);
        e.y0 = std::min(e.y0, p.y);
        e.x1 = std::max(e.x1, p.x);
        e.y1 = std::max(e.y1, p.y);
    }
    return e;
}

}  // namespace

Rgba fade(Rgba c, double alpha) {
    c.a = to_byte(c.a * clamp01(alpha));
    return c;
}


void plot(Image& image, int x, int y, Rgba c, double coverage) {
    const int d = image.density();
    for (int py = y * d; py < (y + 1) * d; ++py)
        for (int px = x * d; px < (x + 1) * d; ++px) plot_pixel(image, px, py, c, coverage);
}

void plot_pixel(Image& image, int x, int y, Rgba c, double coverage) {
    if (!image.contains(x, y)) return;
    const double weight = c.a * clamp01(coverage);
    const double sa = weight / 255;
    if (sa <= 0) return;
    // Straight-alpha "over", worked in doubles so faint layers neither overflow nor lose
    // the colour already there. Over nothing, or opaque, it gives the colour itself.
    Rgba& d = image.at(x, y);
    if (too_faint(d, weight)) return;
    if (d.a == 0 || sa >= 1) {
        d = {c.r, c.g, c.b, to_byte(sa * 255)};
        return;
    }
    // Over an opaque pixel its weight is 1 - sa, and the total often exactly 1, which a
    // division would leave as it is.
    const double da = d.a == 255 ? 1 - sa : d.a / 255.0 * (1 - sa);
    const double out = sa + da;
    if (out == 1) {
        auto channel = [&](int s, int dc) { return to_byte(s * sa + dc * da); };
        d = {channel(c.r, d.r), channel(c.g, d.g), channel(c.b, d.b), 255};
        return;
    }
    auto channel = [&](int s, int dc) { return to_byte((s * sa + dc * da) / out); };
    d = {channel(c.r, d.r), channel(c.g, d.g), channel(c.b, d.b), to_byte(out * 255)};
}

void fill(Image& image, Rgba c) {
    Over over(c);
    for (int y = 0; y < image.pixel_height(); ++y)
        for (int x = 0; x < image.pixel_width(); ++x) over(image.at(x, y));
}

// edge() is whole a stored pixel inside a shape's border and nothing a stored pixel outside.
void fill_circle(Image& image, Point p, double radius, Rgba c) {
    const double e = radius + 1;
    const Reach reach(radius - pixel(image) / 2, radius + pixel(image) / 2);
    shade(image, p.x - e, p.y - e, p.x + e, p.y + e, c, [&](double x, double y) {
        const double dx = x - p.x, dy = y - p.y, q = dx * dx + dy * dy;
        if (reach.beyond(q)) return 0.0;
        if (reach.within(q)) return 1.0;
        return edge(image, radius - std::hypot(dx, dy));
    });
}

void ring(Image& image, Point p, double radius, double width, Rgba c) {
    const double e = radius + width / 2 + 1;
    const double thin = thinness(image, width);
    // Nothing beyond `outside` or short of `hole`; whole between `inner` and `outer`.
    const double band = width / 2 + pixel(image) / 2, core = width / 2 - pixel(image) / 2;
    const Reach outside(0, radius + band), hole(radius - band, 0);
    const Reach outer(core > 0 ? radius + core : 0, 0), inner(0, core > 0 ? radius - core : 1e300);
    shade(image, p.x - e, p.y - e, p.x + e, p.y + e, c, [&](double x, double y) {
        const double dx = x - p.x, dy = y - p.y, q = dx * dx + dy * dy;
        if (outside.beyond(q) || hole.within(q)) return 0.0;
        if (outer.within(q) && inner.beyond(q)) return thin;
        const double d = std::fabs(std::hypot(dx, dy) - radius) - width / 2;
        return edge(image, -d) * thin;
    });
}

// shade() over the glow's box, but for the pixels it is too faint for.
void glow(Image& image, Point p, double radius, Rgba c, double power) {
    if (radius <= 0) return;
    const Reach reach(0, radius), tail(0, faint_reach(radius, c.a, power));
    const int d = image.density();
    const int ix0 = std::max(0, static_cast<int>(std::floor((p.x - radius) * d)));
    const int iy0 = std::max(0, static_cast<int>(std::floor((p.y - radius) * d)));
    const int ix1 = std::min(image.pixel_width(), static_cast<int>(std::ceil((p.x + radius) * d)));
    const int iy1 = std::min(image.pixel_height(), static_cast<int>(std::ceil((p.y + radius) * d)));
    if (ix0 >= ix1) return;
    // Across a row a glow is the same each side of its centre: a column whose offset is exactly
    // another's turned round takes that one's cover. Column x faces column `facing` - x when
    // the centre lies on a column's middle or edge.
    const double facing = 2 * p.x * d - 1;
    const bool faces = facing == std::floor(facing) && facing > 0 && facing < 2.0 * ix1;
    const int across = faces ? static_cast<int>(facing) : 0;
    constexpr double unknown = -1;
    std::vector<double> covers(static_cast<std::size_t>(ix1 - ix0), unknown);
    for (int y = iy0; y < iy1; ++y) {
        const double dy = (y + 0.5) / d - p.y;
        for (int x = ix0; x < ix1; ++x) {
            double& a = covers[static_cast<std::size_t>(x - ix0)];
            const double dx = (x + 0.5) / d - p.x, q = dx * dx + dy * dy;
            a = unknown;
            if (reach.beyond(q)) continue;
            if (image.at(x, y).a == 255 && tail.beyond(q)) continue;
            if (const int m = across - x; faces && m >= ix0 && m < x && (m + 0.5) / d - p.x == -dx)
                a = covers[static_cast<std::size_t>(m - ix0)];
            if (a == unknown) {
                const double t = 1 - std::hypot(dx, dy) / radius;
                a = t > 0 ? std::pow(t, power) : 0.0;
            }
            if (a > 0) plot_pixel(image, x, y, c, a);
        }
    }
}

void line(Image& image, Point a, Point b, double width, Rgba c) {
    const double e = width / 2 + 1;
    const double thin = thinness(image, width);
    const Reach reach(width / 2 - pixel(image) / 2, width / 2 + pixel(image) / 2);
    shade(image, std::min(a.x, b.x) - e, std::min(a.y, b.y) - e, std::max(a.x, b.x) + e, std::max(a.y, b.y) + e, c,
          [&](double x, double y) {
              const Point o = segment_offset(a, b, x, y);
              const double q = o.x * o.x + o.y * o.y;
              if (reach.beyond(q)) return 0.0;
              if (reach.within(q)) return thin;
              return edge(image, width / 2 - std::hypot(o.x, o.y)) * thin;
          });
}

void glow_line(Image& image, Point a, Point b, double radius, Rgba c, double power) {
    if (radius <= 0) return;
    const Reach reach(0, radius), tail(0, faint_reach(radius, c.a, power));
    shade_over(image, std::min(a.x, b.x) - radius, std::min(a.y, b.y) - radius, std::max(a.x, b.x) + radius,
               std::max(a.y, b.y) + radius, c, [&](double x, double y, Rgba under) {
              const Point o = segment_offset(a, b, x, y);
              const double q = o.x * o.x + o.y * o.y;
              if (reach.beyond(q) || (under.a == 255 && tail.beyond(q))) return 0.0;
              const double t = 1 - std::hypot(o.x, o.y) / radius;
              return t > 0 ? std::pow(t, power) : 0.0;
          });
}

void polyline(Image& image, std::span<const Point> points, double width, Rgba c, bool closed) {
    if (points.size() < 2) return;
    // One pass over the union of the segments, so joints are not blended twice.
    const Extent box = extent(points);
    const double x0 = box.x0, y0 = box.y0, x1 = box.x1, y1 = box.y1;
    const double e = width / 2 + 1;
    const double thin = thinness(image, width);
    const std::size_t n = points.size();
    const std::size_t segments = closed ? n : n - 1;
    // A segment surely within the line's core makes the pixel whole; one surely beyond its
    // edge, or more than `e` off along either axis, is not the nearest unless all are, and then
    // the pixel is not covered either way.
    const Reach reach(width / 2 - pixel(image) / 2, width / 2 + pixel(image) / 2);
    struct Near {
        std::size_t segment;
        double from, to;  // the columns' centres it may be near
    };
    std::vector<Near> near;  // the segments the row's centres lie within `e` of, down the picture
    const auto cover = [&](double x, double y) {
        double d = 1e300;
        for (const Near& s : near) {
            if (x < s.from || x > s.to) continue;
            const Point o = segment_offset(points[s.segment], points[(s.segment + 1) % n], x, y);
            const double q = o.x * o.x + o.y * o.y;
            if (reach.within(q)) return thin;
            if (!reach.beyond(q)) d = std::min(d, std::hypot(o.x, o.y));
        }
        return edge(image, width / 2 - d) * thin;
    };
    // A pixel farther than `e` from every segment is not covered: each row visits only the
    // spans of the segments' boxes grown by `e`, the box of the whole outline's middle left out.
    const int d = image.density();
    const int iy0 = std::max(0, static_cast<int>(std::floor((y0 - e) * d)));
    const int iy1 = std::min(image.pixel_height(), static_cast<int>(std::ceil((y1 + e) * d)));
    const int ix0 = std::max(0, static_cast<int>(std::floor((x0 - e) * d)));
    const int ix1 = std::min(image.pixel_width(), static_cast<int>(std::ceil((x1 + e) * d)));
    std::vector<std::pair<int, int>> spans;
    for (int y = iy0; y < iy1; ++y) {
        const double cy = (y + 0.5) / d;
        spans.clear();
        near.clear();
        for (std::size_t i = 0; i < segments; ++i) {
            const Point& a = points[i];
            const Point& b = points[(i + 1) % n];
            if (cy < std::min(a.y, b.y) - e || cy > std::max(a.y, b.y) + e) continue;
            near.push_back({i, std::min(a.x, b.x) - e, std::max(a.x, b.x) + e});
            // The columns whose centres lie within the grown box, and one more each side.
            spans.emplace_back(std::max(ix0, static_cast<int>(std::floor((std::min(a.x, b.x) - e) * d)) - 1),
                               std::min(ix1, static_cast<int>(std::ceil((std::max(a.x, b.x) + e) * d)) + 1));
        }
        std::sort(spans.begin(), spans.end());
        int next = ix0;  // the columns left of it are done
        for (const auto& [from, to] : spans)
            for (int x = std::max(from, next); x < to; ++x) {
                const double a = cover((x + 0.5) / d, cy);
                if (a > 0) plot_pixel(image, x, y, c, a);
                next = x + 1;
            }
    }
}

// fill_where()'s 4 x 4 samples with its even-odd test, worked a sample row at a time: the
// edges' crossings of the row are found once, sorted, and passed over from left to right, so a
// sample is inside when an odd number of crossings lie to its right.
void fill_polygon(Image& image, std::span<const Point> points, Rgba c) {
    if (points.size() < 3) return;
    const Extent box = extent(points);
    const double x0 = box.x0, y0 = box.y0, x1 = box.x1, y1 = box.y1;
    const std::size_t n = points.size();
    const int d = image.density();
    const int px0 = std::max(static_cast<int>(std::floor(x0)) * d, 0);
    const int py0 = std::max(static_cast<int>(std::floor(y0)) * d, 0);
    const int px1 = std::min(static_cast<int>(std::ceil(x1)) * d, image.pixel_width());
    const int py1 = std::min(static_cast<int>(std::ceil(y1)) * d, image.pixel_height());
    const double step = 1.0 / (4 * d);
    std::array<std::vector<double>, 4> crossings;
    std::array<std::size_t, 4> passed{};
    for (int y = py0; y < py1; ++y) {
        for (int sy = 0; sy < 4; ++sy) {
            const double sample_y = static_cast<double>(y) / d + (sy + 0.5) * step;
            std::vector<double>& row = crossings[static_cast<std::size_t>(sy)];
            row.clear();
            for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
                const Point& a = points[i];
                const Point& b = points[j];
                if ((a.y > sample_y) != (b.y > sample_y)) row.push_back((b.x - a.x) * (sample_y - a.y) / (b.y - a.y) + a.x);
            }
            std::sort(row.begin(), row.end());
            passed[static_cast<std::size_t>(sy)] = 0;
        }
        for (int x = px0; x < px1; ++x) {
            int hits = 0;
            for (std::size_t sy = 0; sy < 4; ++sy) {
                const std::vector<double>& row = crossings[sy];
                std::size_t& k = passed[sy];
                for (int sx = 0; sx < 4; ++sx) {
                    const double sample_x = static_cast<double>(x) / d + (sx + 0.5) * step;
                    while (k < row.size() && !(sample_x < row[k])) ++k;
                    if ((row.size() - k) % 2 == 1) ++hits;
                }
            }
            if (hits) plot_pixel(image, x, y, c, hits / 16.0);
        }
    }
}

void fill_round_rect(Image& image, Point min, Point max, double radius, Rgba c) {
    shade(image, min.x - 1, min.y - 1, max.x + 1, max.y + 1, c,
          [&](double x, double y) { return edge(image, -round_rect_distance(min, max, radius, x, y)); });
}

// Deep inside, beyond the corners' arcs, a point lies at least `e` from every side, where no
// stored pixel (at most one logical pixel) is covered: that middle is never visited.
void round_rect_outline(Image& image, Point min, Point max, double radius, double width, Rgba c) {
    const double e = width / 2 + 1;
    const double thin = thinness(image, width);
    const double r = std::min({radius, (max.x - min.x) / 2, (max.y - min.y) / 2});
    const double m = std::max(r, e);
    shade_around(image, min.x - e, min.y - e, max.x + e, max.y + e, min.x + m, min.y + m, max.x - m, max.y - m, c,
                 [&](double x, double y) {
                     return edge(image, width / 2 - std::fabs(round_rect_distance(min, max, radius, x, y))) * thin;
                 });
}

void linear_gradient(Image& image, Point from, Point to, Rgba c0, Rgba c1) {
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double len2 = dx * dx + dy * dy;
    const auto colour = [&](double x, double y) {
        const double t = len2 > 0 ? ((x - from.x) * dx + (y - from.y) * dy) / len2 : 0;
        return mix(c0, c1, t);
    };
    // Along the rows of an upright gradient, or the columns of a level one, the colour holds
    // (the term of the other axis is a zero): it is mixed once for each.
    const int d = image.density();
    if (dx == 0) {
        for (int y = 0; y < image.pixel_height(); ++y) {
            Over over(colour(0.5 / d, (y + 0.5) / d));
            for (int x = 0; x < image.pixel_width(); ++x) over(image.at(x, y));
        }
        return;
    }
    if (dy == 0) {
        std::vector<Rgba> columns(static_cast<std::size_t>(image.pixel_width()));
        for (int x = 0; x < image.pixel_width(); ++x) columns[static_cast<std::size_t>(x)] = colour((x + 0.5) / d, 0.5 / d);
        for (int y = 0; y < image.pixel_height(); ++y)
            for (int x = 0; x < image.pixel_width(); ++x) plot_pixel(image, x, y, columns[static_cast<std::size_t>(x)]);
        return;
    }
    shade_each(image, colour);
}

void vignette(Image& image, Rgba c, double inner, double outer) {
    const double hw = image.width() / 2.0, hh = image.height() / 2.0;
    // Inside `inner` the vignette is nothing, beyond `outer` whole.
    const Reach reach(inner, outer);
    const auto cover = [&](double nx, double ny) {
        const double q = nx * nx + ny * ny;
        if (outer > inner && reach.within(q)) return 0.0;
        if (outer > inner && reach.beyond(q)) return 1.0;
        return smoothstep(inner, outer, std::hypot(nx, ny));
    };
    // It is the same in each quadrant: a column or row whose offset from the middle is exactly
    // another's turned round takes its cover from that one.
    const int d = image.density(), pw = image.pixel_width(), ph = image.pixel_height();
    const auto offset = [d](int i, double half) { return ((i + 0.5) / d - half) / half; };
    std::vector<double> nx(static_cast<std::size_t>(pw)), covers(nx.size());
    for (int x = 0; x < pw; ++x) nx[static_cast<std::size_t>(x)] = offset(x, hw);
    const auto work_out = [&](double ny) {
        for (std::size_t x = 0; x < covers.size(); ++x) {
            const std::size_t m = covers.size() - 1 - x;
            covers[x] = m < x && nx[m] == -nx[x] ? covers[m] : cover(nx[x], ny);
        }
    };
    const auto paint = [&](int y) {
        for (int x = 0; x < pw; ++x)
            if (const double a = covers[static_cast<std::size_t>(x)]; a > 0) plot_pixel(image, x, y, c, a);
    };
    for (int y = 0; y < ph - 1 - y; ++y) {
        const double ny = offset(y, hh), mirrored = offset(ph - 1 - y, hh);
        work_out(ny);
        paint(y);
        if (mirrored != -ny) work_out(mirrored);
        paint(ph - 1 - y);
    }
    if (ph % 2 == 1) {
        work_out(offset(ph / 2, hh));
        paint(ph / 2);
    }
}

std::uint32_t hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    return mix32(x * 0x9e3779b1U ^ mix32(y * 0x85ebca77U ^ mix32(seed + 0x27d4eb2fU)));
}

double hash01(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    return (hash(x, y, seed) >> 8) * (1.0 / 16777216.0);
}

double value_noise(double x, double y, std::uint32_t seed) {
    const double fx = std::floor(x), fy = std::floor(y);
    // Lattice coordinates wrap as unsigned, so negative inputs stay well defined.
    const auto ix = static_cast<std::uint32_t>(static_cast<std::int64_t>(fx));
    const auto iy = static_cast<std::uint32_t>(static_cast<std::int64_t>(fy));
    const double tx = smoothstep(0, 1, x - fx), ty = smoothstep(0, 1, y - fy);
    const double a = hash01(ix, iy, seed), b = hash01(ix + 1, iy, seed);
    const double c = hash01(ix, iy + 1, seed), d = hash01(ix + 1, iy + 1, seed);
    const double top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

double fbm(double x, double y, std::uint32_t seed, int octaves) {
    double sum = 0, weight = 1, total = 0, f = 1;
    for (int o = 0; o < octaves; ++o) {
        sum += weight * value_noise(x * f, y * f, seed + static_cast<std::uint32_t>(o) * 7919U);
        total += weight;
        weight *= 0.5;
        f *= 2;
    }
    return total > 0 ? sum / total : 0;
}

void star_field(Image& image, std::uint32_t seed, int count, Rgba tint) {
    const Rgba white = rgba(255, 255, 255);
    for (int i = 0; i < count; ++i) {
        const auto n = static_cast<std::uint32_t>(i);
        const double x = hash01(n, 1, seed) * image.width();
        const double y = hash01(n, 2, seed) * image.height();
        const double b = hash01(n, 3, seed);
        const double kind = hash01(n, 4, seed);
        // Few bright stars, many faint ones.
        const double brightness = 0.25 + 0.75 * b * b * b;
        const Rgba c = mix(white, tint, hash01(n, 5, seed));
        plot(image, static_cast<int>(x), static_cast<int>(y), c, brightness);
        if (kind > 0.9) glow(image, {x + 0.5, y + 0.5}, 1.5 + 2.5 * hash01(n, 6, seed), fade(c, 0.5 * brightness));
        if (kind > 0.985) {
            const double len = 4 + 5 * hash01(n, 7, seed);
            glow_line(image, {x + 0.5 - len, y + 0.5}, {x + 0.5 + len, y + 0.5}, 1.2, fade(c, 0.7));
            glow_line(image, {x + 0.5, y + 0.5 - len}, {x + 0.5, y + 0.5 + len}, 1.2, fade(c, 0.7));
        }
    }
}

}  // namespace assets::paint
