/*
 * Checks the painters of assets/paint in two ways. The earlier tests paint small pictures and hold
 * them to geometry, to bounds, or to a second picture made from a seed; the PaintShortCuts tests
 * paint the same shape twice, once with the library and once with the plain formulas in namespace
 * reference, and compare the stored pixels. Shapes are given in logical pixels while at()
 * addresses stored ones, density times as many along each axis, so the helpers keep converting
 * between the two. In the tests an unqualified painter name is the library's, and the slow twin
 * needs the reference:: prefix.
 */
#include "assets/paint.h"

#include <gtest/gtest.h>

#include "support/images.h"

#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>
#include <span>
#include <vector>

namespace {

using namespace assets::paint;

constexpr double pi = std::numbers::pi;
// Full alpha matters here: the alpha a shape leaves on a transparent image is then its coverage
// alone, which is what area() adds up.
constexpr Rgba solid = rgba(255, 255, 255, 255);

// Painted area in logical pixels: the sum of alpha over a transparent image.
double area(const Image& image) {
    // The loops run over stored pixels, so the sum grows with the square of the density. At
    // density 2 one fully covered logical pixel is four stored ones, and 4 / (2 * 2) brings it
    // back to 1.
    double sum = 0;
    for (int y = 0; y < image.pixel_height(); ++y)
        for (int x = 0; x < image.pixel_width(); ++x) sum += image.at(x, y).a / 255.0;
    return sum / (image.density() * image.density());
}

// Logical area of the stored pixels an edge only partly covers.
double soft_area(const Image& image) {
    // Counts whole pixels, however faint, so this measures how wide the soft edge is and not how
    // much paint it holds.
    int soft = 0;
    for (int y = 0; y < image.pixel_height(); ++y)
        for (int x = 0; x < image.pixel_width(); ++x) soft += image.at(x, y).a > 0 && image.at(x, y).a < 255;
    return soft / double(image.density() * image.density());
}

using test_support::same_pixels;

// One shape for the area test: draw paints it on a transparent 64 by 64 image, and expected is the
// area in logical pixels that should remain inside that image.
struct AreaCase {
    const char* what;
    std::function<void(Image&)> draw;
    double expected;
};

// Antialiased edges must neither grow nor shrink a shape: its painted area matches the
// geometric one. Shapes that hang over the edges are clipped to exactly what lies inside.
TEST(PaintShapes, CoverTheirGeometricArea) {
    // Legs of 40 and 30 give the expected area 40 * 30 / 2 = 600.
    const std::array<Point, 3> triangle{{{10, 10}, {50, 10}, {10, 40}}};
    // A 20 by 20 square centred on the image's corner: only the quarter from (0, 0) to (10, 10) is
    // visible, hence 100.
    const std::array<Point, 4> square_over_corner{{{-10, -10}, {10, -10}, {10, 10}, {-10, 10}}};
    // The line's expected area includes round caps: 40 * 4 for the body plus two half discs of
    // radius 2, which is pi * 4. The line leaving the right edge keeps 64 - 40 = 24 of its length
    // and one cap, pi * 2. The ring is its circumference times its width. The rounded rectangle is
    // 40 * 30 less what four corners of radius 5 cut away, (4 - pi) * 25.
    const std::array<AreaCase, 8> cases{{
        {"circle", [](Image& i) { fill_circle(i, {32, 32}, 10, solid); }, pi * 100},
        {"circle over a corner", [](Image& i) { fill_circle(i, {0, 0}, 10, solid); }, pi * 100 / 4},
        {"ring", [](Image& i) { ring(i, {32, 32}, 20, 2, solid); }, 2 * pi * 20 * 2},
        {"line", [](Image& i) { line(i, {10, 32}, {50, 32}, 4, solid); }, 40 * 4 + pi * 4},
        {"line off the right edge", [](Image& i) { line(i, {40, 32}, {100, 32}, 4, solid); }, 24 * 4 + pi * 2},
        {"triangle", [&](Image& i) { fill_polygon(i, triangle, solid); }, 600},
        {"square over a corner", [&](Image& i) { fill_polygon(i, square_over_corner, solid); }, 100},
        {"rounded rectangle", [](Image& i) { fill_round_rect(i, {10, 10}, {50, 40}, 5, solid); },
         1200 - (4 - pi) * 25},
    }};
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Filled by the density 1 pass and read by the denser ones, so 1 has to stay first in the
        // list.
        double soft_at_1 = 0;
        // Painted denser, a shape keeps its logical size and place; its edge gets thinner.
        for (int density : {1, 2, 4}) {
            SCOPED_TRACE(density);
            Image image(64, 64, density);
            c.draw(image);
            // The slack is 1.5 percent plus one logical pixel, so small shapes aren't held to a
            // fraction of a pixel: the square of area 100 may be off by 2.5.
            EXPECT_NEAR(area(image), c.expected, c.expected * 0.015 + 1);
            // An edge about one stored pixel wide halves its logical area each time the density
            // doubles. The bound leaves room above that: 0.7 of the first value at density 2, and
            // 0.7 / 2 = 0.35 at density 4, where 0.25 would be ideal. A shape with no soft pixels
            // passes as 0 <= 0.
            if (density == 1) soft_at_1 = soft_area(image);
            else EXPECT_LE(soft_area(image), soft_at_1 * 0.7 / (density / 2));
        }
    }
}

// Faint layers over faint pixels are where integer "over" formulas overflow or drop the
// colour underneath; the result must always lie between the two colours.
TEST(PaintPlot, CompositesBetweenTheTwoColours) {
    // Destination alpha starts at 0 to include an empty pixel; source alpha starts at 1, since a
    // source of 0 would leave nothing to composite.
    for (int da : {0, 1, 2, 5, 40, 128, 230, 255})
        for (int sa : {1, 2, 3, 10, 64, 128, 200, 255})
            for (auto [s, d] : {std::pair{255, 255}, std::pair{0, 255}, std::pair{255, 0}, std::pair{128, 40}}) {
                Image image(1, 1);
                image.at(0, 0) = rgba(d, d, d, da);
                plot(image, 0, 0, rgba(s, s, s, sa));
                const Rgba out = image.at(0, 0);
                SCOPED_TRACE(testing::Message() << "src " << s << "/" << sa << " over " << d << "/" << da);
                // With an empty destination there is no second colour to lie between, so the
                // result must be the source colour itself, even at alpha 1. The one step of slack
                // here and below allows for rounding to bytes.
                if (da > 0) {
                    EXPECT_GE(out.r, std::min(s, d) - 1);
                    EXPECT_LE(out.r, std::max(s, d) + 1);
                } else {
                    EXPECT_NEAR(out.r, s, 1);
                }
                // Alpha follows the same "over" rule: 128 over 128 gives 128 + 128 * 127 / 255,
                // about 191.7, so 191 and 192 both pass.
                EXPECT_NEAR(out.a, sa + da * (255 - sa) / 255.0, 1);
            }
}

TEST(PaintPlot, DropsWritesOutsideAndScalesByCoverage) {
    Image image(4, 4);
    // One step beyond each of the four sides. The area check that follows shows that no such write
    // wrapped round into a neighbouring row or column.
    for (auto [x, y] : {std::pair{-1, 0}, std::pair{4, 0}, std::pair{0, -1}, std::pair{0, 4}}) plot(image, x, y, solid);
    EXPECT_EQ(area(image), 0);
    // Half of 255 is 127.5, so either neighbouring byte is accepted.
    plot(image, 1, 1, solid, 0.5);
    EXPECT_NEAR(image.at(1, 1).a, 128, 1);
    plot(image, 2, 2, solid, 7);  // coverage is clamped
    EXPECT_EQ(image.at(2, 2).a, 255);
}

TEST(PaintGlow, FallsFromFullAtTheCentreToNothingAtTheRadius) {
    Image image(41, 41);
    // Pixel 20 has its centre at 20.5, so the glow sits exactly on a pixel centre and that pixel
    // is at distance 0. Pixels 37 and 38 have centres 17 and 18 away, beyond the radius of 16, and
    // must stay untouched.
    glow(image, {20.5, 20.5}, 16, solid);
    EXPECT_GE(image.at(20, 20).a, 230);
    EXPECT_EQ(image.at(20, 38).a, 0);
    EXPECT_EQ(image.at(37, 20).a, 0);
    // Walks right along the centre row from the middle to the first pixel beyond the reach. Equal
    // neighbours pass, since bytes near the faint end may repeat.
    for (int x = 21; x < 37; ++x) EXPECT_LE(image.at(x, 20).a, image.at(x - 1, 20).a) << x;
}

TEST(PaintFills, GradientAndVignetteReachTheirEnds) {
    Image g(10, 100);
    // Colours are taken at pixel centres, so the ends aren't met exactly: row 0 lies at 0.5 of 100
    // and gives red 1, row 99 lies at 99.5 and gives 199.
    linear_gradient(g, {0, 0}, {0, 100}, rgba(0, 0, 0), rgba(200, 100, 0));
    EXPECT_NEAR(g.at(5, 0).r, 1, 2);
    EXPECT_NEAR(g.at(5, 99).r, 199, 2);
    EXPECT_NEAR(g.at(5, 50).r, 100, 3);
    EXPECT_NEAR(g.at(5, 50).g, 50, 3);

    Image v(40, 60);
    // Distances are scaled by half the width and half the height, so the middle of a side is about
    // 1 and a corner about 1.41. With the range 0.5 to 1.3 the centre stays clear and the corner
    // is full. Pixel (0, 30), at 0.975, is partly covered, while (10, 30), at 0.475, is still
    // clear.
    vignette(v, solid, 0.5, 1.3);
    EXPECT_EQ(v.at(20, 30).a, 0);
    EXPECT_GE(v.at(0, 0).a, 250);
    EXPECT_GT(v.at(0, 30).a, v.at(10, 30).a);
}

TEST(PaintNoise, StaysInRangeAndVariesSmoothly) {
    for (int i = 0; i < 400; ++i) {
        // The samples cross zero on both axes, x from -50 up to about 98 and y from 30 down to
        // about -62, so negative coordinates are covered as well.
        const double x = -50 + i * 0.37, y = 30 - i * 0.23;
        // Kept as the base of the slope check further down: a step of 0.01 at a slope of 1.5 moves
        // the value by 0.015 at most, just under the bound of 0.016.
        const double n = value_noise(x, y, 9);
        ASSERT_GE(n, 0);
        ASSERT_LE(n, 1);
        // The slope of smoothstep-blended lattice noise is at most 1.5 a unit in each axis.
        ASSERT_LE(std::fabs(value_noise(x + 0.01, y, 9) - n), 0.016);
        const double f = fbm(x, y, 9, 5);
        ASSERT_GE(f, 0);
        ASSERT_LE(f, 1);
    }
    // Neighbouring inputs and seeds give unrelated hashes.
    EXPECT_NE(hash(1, 2, 3), hash(2, 1, 3));
    // The swapped pair above catches a hash that merely adds its inputs; this pair changes the
    // last argument alone.
    EXPECT_NE(hash(1, 2, 3), hash(1, 2, 4));
    EXPECT_NE(value_noise(0.5, 0.5, 1), value_noise(0.5, 0.5, 2));
}

TEST(PaintStars, SameSeedSameSkyOtherSeedOtherSky) {
    // a and b are painted with identical arguments and must match to the pixel; c differs in the
    // second argument only.
    Image a(200, 300), b(200, 300), c(200, 300);
    star_field(a, 5, 300, rgba(200, 220, 255));
    star_field(b, 5, 300, rgba(200, 220, 255));
    star_field(c, 6, 300, rgba(200, 220, 255));
    EXPECT_TRUE(same_pixels(a, b));
    EXPECT_FALSE(same_pixels(a, c));
    // Counts pixels touched, not stars. The lower bound of 250 for 300 stars leaves room for some
    // to share a pixel; the upper one, 15000, is 50 pixels a star.
    int lit = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) lit += a.at(x, y).a > 0;
    EXPECT_GE(lit, 250);            // nearly every star lands somewhere visible
    EXPECT_LE(lit, 200 * 300 / 4);  // and the sky stays mostly empty
}

// The outline, polyline and polygon painters visit only where a shape can cover: they must give
// what working out every pixel of their box gives (the outline's corners are a length of two
// by another route, so a channel may round one step apart).
namespace reference {

double clamp01(double v) { return v < 0 ? 0 : v > 1 ? 1 : v; }
// Turns a signed distance, positive inside the shape and in logical pixels, into coverage. The
// outline itself gets 0.5 and the ramp is one stored pixel wide: at density 2, inside = 0.1 gives
// 0.1 * 2 + 0.5 = 0.7, and from 0.25 on the pixel is whole.
double edge(const Image& image, double inside) { return clamp01(inside * image.density() + 0.5); }
// A stroke thinner than a stored pixel is dimmed, not narrowed: width 0.4 gives a factor of 0.4 at
// density 1, and 1 at density 4, where it spans 1.6 pixels.
double thinness(const Image& image, double width) { return std::min(width * image.density(), 1.0); }

// Signed distance to the outline, negative inside. For a box from (0, 0) to (40, 20) with radius
// 5, the centre gives qx = -15 and qy = -5, so the result is 0 + -5 - 5 = -10, the distance to the
// nearest long side.
double round_rect_distance(Point min, Point max, double radius, double px, double py) {
    const double hx = (max.x - min.x) / 2, hy = (max.y - min.y) / 2;
    // A radius above half the shorter side would make the corner arcs overlap. The 40 by 30 box
    // with radius 40 in the test below ends up with 15.
    const double r = std::min({radius, hx, hy});
    // The absolute value folds the four quarters onto one, so a single corner stands for all of
    // them; qx and qy are then offsets from the centre of that corner's arc.
    const double qx = std::fabs(px - (min.x + hx)) - hx + r;
    const double qy = std::fabs(py - (min.y + hy)) - hy + r;
    // The first term counts beyond the arc's centre lines, the second only when both offsets are
    // negative, deep inside. Subtracting r moves the zero from the arc's centre out to the
    // outline.
    return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - r;
}

double segment_distance(Point a, Point b, double px, double py) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    // Clamping keeps the nearest point on the segment, so past an end the distance is measured to
    // that end, which gives strokes their round caps. When a and b coincide, t is 0 and the
    // distance is to that one point, avoiding a division by zero.
    const double t = len2 > 0 ? clamp01(((px - a.x) * dx + (py - a.y) * dy) / len2) : 0;
    return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}

void round_rect_outline(Image& image, Point min, Point max, double radius, double width, Rgba c) {
    const double e = width / 2 + 1;
    // The call finds the library's shade, because the one in this namespace is declared only
    // further down; the same holds for polyline. Painting loop and blending are thus common to
    // both sides and only the coverage is compared. Moving these functions below that declaration
    // would change which one they use.
    shade(image, min.x - e, min.y - e, max.x + e, max.y + e, c, [&](double x, double y) {
        // The absolute value makes the stroke straddle the outline, half its width to each side.
        return edge(image, width / 2 - std::fabs(round_rect_distance(min, max, radius, x, y))) * thinness(image, width);
    });
}

// The smallest upright box that holds every point.
struct Extent {
    double x0, y0, x1, y1;
};
// Starts from the first point, so the list must hold at least one.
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

void polyline(Image& image, std::span<const Point> points, double width, Rgba c, bool closed) {
    const Extent box = extent(points);
    const double x0 = box.x0, y0 = box.y0, x1 = box.x1, y1 = box.y1;
    // Half the stroke plus one logical pixel, enough to keep the soft edge, which reaches half a
    // stored pixel beyond the stroke, inside the box.
    const double e = width / 2 + 1;
    // A closed line has one segment more, from the last point back to the first; the modulo in the
    // loop below makes that wrap.
    const std::size_t n = points.size(), segments = closed ? n : n - 1;
    shade(image, x0 - e, y0 - e, x1 + e, y1 + e, c, [&](double x, double y) {
        // The nearest segment decides, and the pixel is painted once. Painting segment by segment
        // would blend a translucent colour twice where two of them meet.
        double d = 1e300;
        for (std::size_t i = 0; i < segments; ++i) d = std::min(d, segment_distance(points[i], points[(i + 1) % n], x, y));
        return edge(image, width / 2 - d) * thinness(image, width);
    });
}

void fill_polygon(Image& image, std::span<const Point> points, Rgba c) {
    const Extent box = extent(points);
    const double x0 = box.x0, y0 = box.y0, x1 = box.x1, y1 = box.y1;
    const std::size_t n = points.size();
    // Rounding outwards keeps partly covered pixels at the border inside the box.
    fill_where(image, static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
               static_cast<int>(std::ceil(x1)), static_cast<int>(std::ceil(y1)), c, [&](double x, double y) {
                   bool in = false;
                   // j trails i by one and begins at the last point, so the closing edge is tested
                   // too.
                   for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
                       const Point& a = points[i];
                       const Point& b = points[j];
                       // Even-odd rule: each edge crossed to the right of the point flips the
                       // answer, so the middle of a self-crossing star stays empty. Comparing both
                       // ends with the same strict > counts a shared corner once and skips level
                       // edges, which also keeps b.y - a.y from being zero in the division.
                       if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
                   }
                   return in;
               });
}

// The blend and the round shapes as every pixel works them out in full: the painters skip the
// distance where coverage is surely nothing or whole, blend over nothing or opaque by copying,
// mix a gradient's colour once for each row or column, and fill from the bytes underneath.
void plot_pixel(Image& image, int x, int y, Rgba c, double coverage = 1) {
    if (!image.contains(x, y)) return;
    const double sa = c.a * clamp01(coverage) / 255;
    // Besides saving work, this keeps out above zero for the divisions below when the pixel
    // underneath is empty.
    if (sa <= 0) return;
    Rgba& d = image.at(x, y);
    // The share of the old pixel that still shows through the new layer.
    const double da = d.a / 255.0 * (1 - sa);
    const double out = sa + da;
    // Colours are stored without alpha multiplied in, so the weighted sum is divided by the
    // resulting alpha; adding 0.5 rounds to the nearest byte. Source 200 at alpha 128 over an
    // opaque 100 gives 100.4 + 49.8 = 150.2, stored as 150.
    auto channel = [&](int s, int dc) { return static_cast<std::uint8_t>((s * sa + dc * da) / out + 0.5); };
    d = {channel(c.r, d.r), channel(c.g, d.g), channel(c.b, d.b), static_cast<std::uint8_t>(out * 255 + 0.5)};
}

// Takes its box in logical pixels and hands cover the logical position of each stored pixel's
// centre: at density 2, column 5 is asked about at 5.5 / 2 = 2.75. Coverage of zero or less, and
// NaN, paints nothing.
template <class Cover>
void shade(Image& image, double x0, double y0, double x1, double y1, Rgba c, Cover cover) {
    const int d = image.density();
    // The box is rounded outwards in stored pixels and then cut to the image, so a shape hanging
    // over an edge needs no care from its caller.
    for (int y = std::max(0, static_cast<int>(std::floor(y0 * d))); y < std::min(image.pixel_height(), static_cast<int>(std::ceil(y1 * d))); ++y)
        for (int x = std::max(0, static_cast<int>(std::floor(x0 * d))); x < std::min(image.pixel_width(), static_cast<int>(std::ceil(x1 * d))); ++x)
            if (const double a = cover((x + 0.5) / d, (y + 0.5) / d); a > 0) plot_pixel(image, x, y, c, a);
}

void fill_circle(Image& image, Point p, double radius, Rgba c) {
    const double e = radius + 1;
    shade(image, p.x - e, p.y - e, p.x + e, p.y + e, c,
          [&](double x, double y) { return edge(image, radius - std::hypot(x - p.x, y - p.y)); });
}

void ring(Image& image, Point p, double radius, double width, Rgba c) {
    const double e = radius + width / 2 + 1;
    shade(image, p.x - e, p.y - e, p.x + e, p.y + e, c, [&](double x, double y) {
        // Positive within half a width of the circle. When the width exceeds twice the radius the
        // hole closes: radius 3 and width 10 give -(3 - 5) = 2 at the centre, which is whole.
        return edge(image, -(std::fabs(std::hypot(x - p.x, y - p.y) - radius) - width / 2)) * thinness(image, width);
    });
}

// The box is exactly the radius, without the extra pixel of the hard-edged shapes, because
// coverage has already faded to zero there.
void glow(Image& image, Point p, double radius, Rgba c, double power) {
    shade(image, p.x - radius, p.y - radius, p.x + radius, p.y + radius, c, [&](double x, double y) {
        const double t = 1 - std::hypot(x - p.x, y - p.y) / radius;
        // The test also keeps pow away from a negative base, which gives NaN for a power such as
        // 2.5. Halfway out, that power leaves 0.5 to the 2.5, about 0.18.
        return t > 0 ? std::pow(t, power) : 0.0;
    });
}

// The same formula as one segment of polyline, so equal end points paint a round dot.
void line(Image& image, Point a, Point b, double width, Rgba c) {
    const double e = width / 2 + 1;
    shade(image, std::min(a.x, b.x) - e, std::min(a.y, b.y) - e, std::max(a.x, b.x) + e, std::max(a.y, b.y) + e, c,
          [&](double x, double y) { return edge(image, width / 2 - segment_distance(a, b, x, y)) * thinness(image, width); });
}

void glow_line(Image& image, Point a, Point b, double radius, Rgba c, double power) {
    shade(image, std::min(a.x, b.x) - radius, std::min(a.y, b.y) - radius, std::max(a.x, b.x) + radius,
          std::max(a.y, b.y) + radius, c, [&](double x, double y) {
              // Falls off as in glow, but from the nearest point of the segment, which rounds the
              // glow off past both ends.
              const double t = 1 - segment_distance(a, b, x, y) / radius;
              return t > 0 ? std::pow(t, power) : 0.0;
          });
}

void vignette(Image& image, Rgba c, double inner, double outer) {
    const double hw = image.width() / 2.0, hh = image.height() / 2.0;
    shade(image, 0, 0, image.width(), image.height(), c, [&](double x, double y) {
        // Each axis is scaled by its own half size, so lines of equal shade are ellipses that
        // follow the picture's shape. outer must differ from inner, as their difference is the
        // divisor.
        const double t = clamp01((std::hypot((x - hw) / hw, (y - hh) / hh) - inner) / (outer - inner));
        // Smoothstep, flat at both ends so no rim shows: 0.25 becomes 0.156, 0.5 stays 0.5.
        return t * t * (3 - 2 * t);
    });
}

Rgba mix(Rgba a, Rgba b, double t) {
    t = clamp01(t);
    // The channels arrive as int, so v - u may go negative for a falling channel: from 200 to 100
    // at t = 0.25 gives 175.
    auto m = [t](int u, int v) { return static_cast<std::uint8_t>(u + (v - u) * t + 0.5); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

void linear_gradient(Image& image, Point from, Point to, Rgba c0, Rgba c1) {
    const double dx = to.x - from.x, dy = to.y - from.y, len2 = dx * dx + dy * dy;
    const int d = image.density();
    for (int y = 0; y < image.pixel_height(); ++y)
        for (int x = 0; x < image.pixel_width(); ++x) {
            const double px = (x + 0.5) / d, py = (y + 0.5) / d;
            // Projects the pixel centre onto the line from start to end; what lies before or past
            // it takes the end colour through the clamp in mix. With both points equal the whole
            // image gets c0. The colour is blended over what is there, so a translucent one lets
            // it show.
            plot_pixel(image, x, y, mix(c0, c1, len2 > 0 ? ((px - from.x) * dx + (py - from.y) * dy) / len2 : 0));
        }
}

void fill(Image& image, Rgba c) {
    for (int y = 0; y < image.pixel_height(); ++y)
        for (int x = 0; x < image.pixel_width(); ++x) plot_pixel(image, x, y, c);
}

}  // namespace reference

// The largest difference of any channel of any stored pixel.
int largest_difference(const Image& a, const Image& b) {
    int most = 0;
    for (int y = 0; y < a.pixel_height(); ++y)
        for (int x = 0; x < a.pixel_width(); ++x) {
            const Rgba p = a.at(x, y), q = b.at(x, y);
            // The bytes widen to int before the subtraction, so a difference can go negative and
            // abs works as meant.
            most = std::max({most, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
        }
    return most;
}

TEST(PaintShortCuts, OutlinesPolylinesAndPolygonsMatchEveryPixelWorkedOut) {
    // Translucent on purpose: a pixel painted twice would come out different from one painted
    // once.
    const Rgba c = rgba(80, 220, 255, 200);
    const Rgba under = rgba(10, 20, 40, 255);
    struct Outline {
        Point min, max;
        double radius, width;
    };
    // Radius above and below the halo's reach, none, larger than the box; a box thinner than
    // its halo; one hanging over the picture's edges; lines thinner than a pixel.
    const std::array<Outline, 7> outlines = {{{{14, 14}, {106, 66}, 18, 11},
                                             {{14, 14}, {106, 66}, 2, 6},
                                             {{5, 5}, {115, 75}, 0, 2},
                                             {{20, 20}, {60, 50}, 40, 3},
                                             {{10, 30}, {110, 34}, 1, 5},
                                             {{-10, -8}, {130, 90}, 12, 11},
                                             {{30.3, 20.7}, {90.6, 60.2}, 6.5, 0.4}}};
    const std::array<Point, 4> diamond = {{{60, 5}, {115, 40}, {60, 75}, {5, 40}}};
    // The last point lies beyond the right edge of the 120 wide picture.
    const std::array<Point, 5> zigzag = {{{5, 70}, {30, 10}, {60, 70}, {90, 10}, {125, 60}}};
    const std::array<Point, 4> box = {{{10, 10}, {110, 10}, {110, 70}, {10, 70}}};
    // The edges cross one another, which exercises the even-odd rule, and the tip sticks out above
    // the picture.
    const std::array<Point, 5> star = {{{60, -5}, {95, 78}, {8, 26}, {112, 26}, {25, 78}}};
    // Has an inward corner, and fractional coordinates that fall between pixel centres.
    const std::array<Point, 6> notch = {{{4, 4}, {116, 4}, {116, 76}, {70, 76}, {60, 30.5}, {50.25, 76}}};
    for (const int density : {1, 2, 4}) {
        auto compare = [&](const char* what, int i, const std::function<void(Image&)>& fast,
                           const std::function<void(Image&)>& slow, int tolerance) {
            // Fresh images for each comparison, both prepared with the library's fill, so a
            // difference can only come from the shape itself.
            Image a(120, 80, density), b(120, 80, density);
            fill(a, under);
            fill(b, under);
            fast(a);
            slow(b);
            EXPECT_LE(largest_difference(a, b), tolerance) << what << " " << i << " at density " << density;
        };
        for (int i = 0; const Outline& o : outlines) {
            compare("outline", i++, [&](Image& im) { round_rect_outline(im, o.min, o.max, o.radius, o.width, c); },
                    [&](Image& im) { reference::round_rect_outline(im, o.min, o.max, o.radius, o.width, c); }, 1);
        }
        for (const double width : {0.6, 2.0, 7.0}) {
            // The cast only labels a failure; width 0.6 shows up as 0.
            compare("diamond", static_cast<int>(width), [&](Image& im) { polyline(im, diamond, width, c, true); },
                    [&](Image& im) { reference::polyline(im, diamond, width, c, true); }, 0);
            compare("zigzag", static_cast<int>(width), [&](Image& im) { polyline(im, zigzag, width, c, false); },
                    [&](Image& im) { reference::polyline(im, zigzag, width, c, false); }, 0);
            compare("box", static_cast<int>(width), [&](Image& im) { polyline(im, box, width, c, true); },
                    [&](Image& im) { reference::polyline(im, box, width, c, true); }, 0);
        }
        compare("star", 0, [&](Image& im) { fill_polygon(im, star, c); },
                [&](Image& im) { reference::fill_polygon(im, star, c); }, 0);
        compare("notch", 0, [&](Image& im) { fill_polygon(im, notch, c); },
                [&](Image& im) { reference::fill_polygon(im, notch, c); }, 0);
    }
}

// Over nothing, over opaque pixels and over pixels of every alpha, at every density, each short
// cut gives the very bytes of the full formulas.
TEST(PaintShortCuts, RoundShapesGlowsGradientsAndFillsMatchTheFullFormulas) {
    // Transparent, opaque, and a field where colour and alpha change from pixel to pixel.
    const std::array<std::function<Rgba(int, int)>, 3> unders = {
        [](int, int) { return Rgba{}; }, [](int x, int y) { return rgba(x % 256, y % 256, 40, 255); },
        [](int x, int y) { return rgba((x * 7) % 256, (y * 5) % 256, (x + y) % 256, (x * 3 + y * 11) % 256); }};
    // A faint layer leaves opaque pixels as they are over much of its reach.
    const Rgba c = rgba(90, 230, 140, 170), opaque = rgba(250, 120, 30, 255), faint = rgba(40, 80, 160, 40);
    // The same call in both versions; a difference of even one step in one channel fails.
    struct Case {
        const char* what;
        std::function<void(Image&)> fast, slow;
    };
    // Radii and widths below, at and well above a stored pixel; a centre off the picture.
    const std::vector<Case> cases = {
        {"circle", [&](Image& i) { fill_circle(i, {40.3, 30.6}, 17.2, c); },
         [&](Image& i) { reference::fill_circle(i, {40.3, 30.6}, 17.2, c); }},
        {"small opaque circle", [&](Image& i) { fill_circle(i, {10, 10}, 0.7, opaque); },
         [&](Image& i) { reference::fill_circle(i, {10, 10}, 0.7, opaque); }},
        {"circle off the corner", [&](Image& i) { fill_circle(i, {-5, 70}, 30, c); },
         [&](Image& i) { reference::fill_circle(i, {-5, 70}, 30, c); }},
        {"ring", [&](Image& i) { ring(i, {60, 40}, 25, 6, c); }, [&](Image& i) { reference::ring(i, {60, 40}, 25, 6, c); }},
        {"thin ring", [&](Image& i) { ring(i, {60.5, 40.5}, 12, 0.4, opaque); },
         [&](Image& i) { reference::ring(i, {60.5, 40.5}, 12, 0.4, opaque); }},
        {"ring wider than its radius", [&](Image& i) { ring(i, {30, 30}, 3, 10, c); },
         [&](Image& i) { reference::ring(i, {30, 30}, 3, 10, c); }},
        {"glow", [&](Image& i) { glow(i, {50, 35}, 40, c, 2.5); }, [&](Image& i) { reference::glow(i, {50, 35}, 40, c, 2.5); }},
        {"small glow", [&](Image& i) { glow(i, {20.25, 20.75}, 1.5, opaque, 2); },
         [&](Image& i) { reference::glow(i, {20.25, 20.75}, 1.5, opaque, 2); }},
        {"faint glow", [&](Image& i) { glow(i, {60, 40}, 55, faint, 2); },
         [&](Image& i) { reference::glow(i, {60, 40}, 55, faint, 2); }},
        {"faint glow line", [&](Image& i) { glow_line(i, {10, 20}, {90, 60}, 14, faint, 2.5); },
         [&](Image& i) { reference::glow_line(i, {10, 20}, {90, 60}, 14, faint, 2.5); }},
        {"line", [&](Image& i) { line(i, {5, 70}, {110, 12.5}, 5, c); },
         [&](Image& i) { reference::line(i, {5, 70}, {110, 12.5}, 5, c); }},
        {"hairline", [&](Image& i) { line(i, {5.5, 5}, {100, 60}, 0.6, opaque); },
         [&](Image& i) { reference::line(i, {5.5, 5}, {100, 60}, 0.6, opaque); }},
        {"dot", [&](Image& i) { line(i, {30, 30}, {30, 30}, 3, c); }, [&](Image& i) { reference::line(i, {30, 30}, {30, 30}, 3, c); }},
        {"glow line", [&](Image& i) { glow_line(i, {10, 40}, {100, 44}, 9, c, 2); },
         [&](Image& i) { reference::glow_line(i, {10, 40}, {100, 44}, 9, c, 2); }},
        {"vignette", [&](Image& i) { vignette(i, c, 0.6, 1.3); }, [&](Image& i) { reference::vignette(i, c, 0.6, 1.3); }},
        {"vignette within the corners", [&](Image& i) { vignette(i, opaque, 0.2, 0.9); },
         [&](Image& i) { reference::vignette(i, opaque, 0.2, 0.9); }},
        {"upright gradient", [&](Image& i) { linear_gradient(i, {0, 0}, {0, 80}, c, opaque); },
         [&](Image& i) { reference::linear_gradient(i, {0, 0}, {0, 80}, c, opaque); }},
        {"level gradient", [&](Image& i) { linear_gradient(i, {100, 7}, {20, 7}, opaque, c); },
         [&](Image& i) { reference::linear_gradient(i, {100, 7}, {20, 7}, opaque, c); }},
        {"slanted gradient", [&](Image& i) { linear_gradient(i, {0, 0}, {120, 80}, c, opaque); },
         [&](Image& i) { reference::linear_gradient(i, {0, 0}, {120, 80}, c, opaque); }},
        {"fill", [&](Image& i) { fill(i, c); }, [&](Image& i) { reference::fill(i, c); }},
        {"opaque fill", [&](Image& i) { fill(i, opaque); }, [&](Image& i) { reference::fill(i, opaque); }},
    };
    for (const int density : {1, 2, 4})
        for (std::size_t u = 0; u < unders.size(); ++u) {
            // Built from stored pixel coordinates, so the pattern keeps its pixel-to-pixel changes
            // at higher densities instead of being enlarged.
            Image under(120, 80, density);
            for (int y = 0; y < under.pixel_height(); ++y)
                for (int x = 0; x < under.pixel_width(); ++x) under.at(x, y) = unders[u](x, y);
            for (const Case& k : cases) {
                // Each case starts again from the untouched field, so one case's paint can't hide
                // another's error.
                Image a = under, b = under;
                k.fast(a);
                k.slow(b);
                EXPECT_EQ(largest_difference(a, b), 0) << k.what << " over field " << u << " at density " << density;
            }
        }
    // Odd sizes, where the middle row and column face themselves, and a density whose pixel
    // centres are not exact, where facing columns and rows are only near each other's offsets.
    for (const int density : {1, 3}) {
        // At density 1 the middle column is 20 and the middle row 18, with centres exactly on the
        // vignette's axes. At density 3 centres such as 0.5 / 3 have no exact binary form.
        Image a(41, 37, density), b(41, 37, density);
        fill(a, opaque);
        fill(b, opaque);
        vignette(a, c, 0.3, 1.1);
        reference::vignette(b, c, 0.3, 1.1);
        // Painted on top of the vignette, so both images need the same order. The centre lies on a
        // column's middle but on the border between two rows, which tests both kinds of symmetry
        // at density 1.
        glow(a, {20.5, 18}, 15, c, 2);
        reference::glow(b, {20.5, 18}, 15, c, 2);
        EXPECT_EQ(largest_difference(a, b), 0) << "odd sizes at density " << density;
    }
}

}  // namespace
