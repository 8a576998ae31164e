#include "assets/paint.h"

#include <gtest/gtest.h>

#include "support/images.h"

#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>

namespace {

using namespace assets::paint;

constexpr double pi = std::numbers::pi;
constexpr Rgba solid = rgba(255, 255, 255, 255);

// Painted area in logical pixels: the sum of alpha over a transparent image.
double area(const Image& image) {
    double sum = 0;
    for (int y = 0; y < image.pixel_height(); ++y)
        for (int x = 0; x < image.pixel_width(); ++x) sum += image.at(x, y).a / 255.0;
    return sum / (image.density() * image.density());
}

// Logical area of the stored pixels an edge only partly covers.
double soft_area(const Image& image) {
    int soft = 0;
    for (int y = 0; y < image.pixel_height(); ++y)
        for (int x = 0; x < image.pixel_width(); ++x) soft += image.at(x, y).a > 0 && image.at(x, y).a < 255;
    return soft / double(image.density() * image.density());
}

using test_support::same_pixels;

struct AreaCase {
    const char* what;
    std::function<void(Image&)> draw;
    double expected;
};

// Antialiased edges must neither grow nor shrink a shape: its painted area matches the
// geometric one. Shapes that hang over the edges are clipped to exactly what lies inside.
TEST(PaintShapes, CoverTheirGeometricArea) {
    const std::array<Point, 3> triangle{{{10, 10}, {50, 10}, {10, 40}}};
    const std::array<Point, 4> square_over_corner{{{-10, -10}, {10, -10}, {10, 10}, {-10, 10}}};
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
        double soft_at_1 = 0;
        // Painted denser, a shape keeps its logical size and place; its edge gets thinner.
        for (int density : {1, 2, 4}) {
            SCOPED_TRACE(density);
            Image image(64, 64, density);
            c.draw(image);
            EXPECT_NEAR(area(image), c.expected, c.expected * 0.015 + 1);
            if (density == 1) soft_at_1 = soft_area(image);
            else EXPECT_LE(soft_area(image), soft_at_1 * 0.7 / (density / 2));
        }
    }
}

// Faint layers over faint pixels are where integer "over" formulas overflow or drop the
// colour underneath; the result must always lie between the two colours.
TEST(PaintPlot, CompositesBetweenTheTwoColours) {
    for (int da : {0, 1, 2, 5, 40, 128, 230, 255})
        for (int sa : {1, 2, 3, 10, 64, 128, 200, 255})
            for (auto [s, d] : {std::pair{255, 255}, std::pair{0, 255}, std::pair{255, 0}, std::pair{128, 40}}) {
                Image image(1, 1);
                image.at(0, 0) = rgba(d, d, d, da);
                plot(image, 0, 0, rgba(s, s, s, sa));
                const Rgba out = image.at(0, 0);
                SCOPED_TRACE(testing::Message() << "src " << s << "/" << sa << " over " << d << "/" << da);
                if (da > 0) {
                    EXPECT_GE(out.r, std::min(s, d) - 1);
                    EXPECT_LE(out.r, std::max(s, d) + 1);
                } else {
                    EXPECT_NEAR(out.r, s, 1);
                }
                EXPECT_NEAR(out.a, sa + da * (255 - sa) / 255.0, 1);
            }
}

TEST(PaintPlot, DropsWritesOutsideAndScalesByCoverage) {
    Image image(4, 4);
    for (auto [x, y] : {std::pair{-1, 0}, std::pair{4, 0}, std::pair{0, -1}, std::pair{0, 4}}) plot(image, x, y, solid);
    EXPECT_EQ(area(image), 0);
    plot(image, 1, 1, solid, 0.5);
    EXPECT_NEAR(image.at(1, 1).a, 128, 1);
    plot(image, 2, 2, solid, 7);  // coverage is clamped
    EXPECT_EQ(image.at(2, 2).a, 255);
}

TEST(PaintGlow, FallsFromFullAtTheCentreToNothingAtTheRadius) {
    Image image(41, 41);
    glow(image, {20.5, 20.5}, 16, solid);
    EXPECT_GE(image.at(20, 20).a, 230);
    EXPECT_EQ(image.at(20, 38).a, 0);
    EXPECT_EQ(image.at(37, 20).a, 0);
    for (int x = 21; x < 37; ++x) EXPECT_LE(image.at(x, 20).a, image.at(x - 1, 20).a) << x;
}

TEST(PaintFills, GradientAndVignetteReachTheirEnds) {
    Image g(10, 100);
    linear_gradient(g, {0, 0}, {0, 100}, rgba(0, 0, 0), rgba(200, 100, 0));
    EXPECT_NEAR(g.at(5, 0).r, 1, 2);
    EXPECT_NEAR(g.at(5, 99).r, 199, 2);
    EXPECT_NEAR(g.at(5, 50).r, 100, 3);
    EXPECT_NEAR(g.at(5, 50).g, 50, 3);

    Image v(40, 60);
    vignette(v, solid, 0.5, 1.3);
    EXPECT_EQ(v.at(20, 30).a, 0);
    EXPECT_GE(v.at(0, 0).a, 250);
    EXPECT_GT(v.at(0, 30).a, v.at(10, 30).a);
}

TEST(PaintNoise, StaysInRangeAndVariesSmoothly) {
    for (int i = 0; i < 400; ++i) {
        const double x = -50 + i * 0.37, y = 30 - i * 0.23;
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
    EXPECT_NE(hash(1, 2, 3), hash(1, 2, 4));
    EXPECT_NE(value_noise(0.5, 0.5, 1), value_noise(0.5, 0.5, 2));
}

TEST(PaintStars, SameSeedSameSkyOtherSeedOtherSky) {
    Image a(200, 300), b(200, 300), c(200, 300);
    star_field(a, 5, 300, rgba(200, 220, 255));
    star_field(b, 5, 300, rgba(200, 220, 255));
    star_field(c, 6, 300, rgba(200, 220, 255));
    EXPECT_TRUE(same_pixels(a, b));
    EXPECT_FALSE(same_pixels(a, c));
    int lit = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) lit += a.at(x, y).a > 0;
    EXPECT_GE(lit, 250);            // nearly every star lands somewhere visible
    EXPECT_LE(lit, 200 * 300 / 4);  // and the sky stays mostly empty
}

}  // namespace
