#include "platform/collision.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <tuple>
#include <vector>

namespace platform {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

struct BoxArgs {
    double x, y, hw, hh, angle;
};

Shape make_box(const BoxArgs& b) { return Shape::box(b.x, b.y, b.hw, b.hh, b.angle); }

// ---- circles ----

struct CircleCircleCase {
    const char* name;
    double ax, ay, ar, bx, by, br;
    bool meet;
};

constexpr CircleCircleCase circle_circle_cases[] = {
    {"touching side by side", 0, 0, 1, 2, 0, 1, true},
    {"just apart", 0, 0, 1, 2.000001, 0, 1, false},
    {"touching on a 3-4-5 diagonal", 0, 0, 2, 3, 4, 3, true},
    {"short of a 3-4-5 diagonal", 0, 0, 2, 3, 4, 2.999, false},
    {"one inside the other", 0, 0, 10, 1, 1, 1, true},
    {"zero radius on the rim", 0, 0, 5, 3, -4, 0, true},
    {"above the field", -100, -400, 8, -106, -408, 2, true},
};

TEST(CollisionCircle, CircleAgainstCircle) {
    for (const auto& c : circle_circle_cases) {
        const Shape a = Shape::circle(c.ax, c.ay, c.ar);
        const Shape b = Shape::circle(c.bx, c.by, c.br);
        EXPECT_EQ(shapes_overlap(a, b), c.meet) << c.name;
        EXPECT_EQ(shapes_overlap(b, a), c.meet) << c.name << " (swapped)";
    }
}

struct CircleBoxCase {
    const char* name;
    BoxArgs box;
    double cx, cy, r;
    bool meet;
};

constexpr CircleBoxCase circle_box_cases[] = {
    // A square of half side 10: turned 45 degrees its corners reach 14.14 along the axes.
    {"off the flat side", {0, 0, 10, 10, 0}, 13, 0, 2, false},
    {"corner turned towards it", {0, 0, 10, 10, 45}, 13, 0, 2, true},
    {"corner turned towards it, above", {0, 0, 10, 10, 45}, 0, -16, 2, true},
    {"near the corner", {0, 0, 10, 10, 0}, 11, 11, 2, true},
    {"corner turned away", {0, 0, 10, 10, 45}, 11, 11, 2, false},
    {"centre inside the box", {0, 0, 10, 10, 30}, 3, -2, 0.5, true},
    {"box inside the circle", {5, 5, 10, 2, 30}, 0, 0, 50, true},
    // A bar turned +30 lifts its right end to about (17.3, -10); -30 drops it to (17.3, 10).
    {"lifted end, +30", {0, 0, 20, 1, 30}, 17.3, -10, 0.5, true},
    {"lifted end, -30", {0, 0, 20, 1, -30}, 17.3, -10, 0.5, false},
    {"lifted end, 330", {0, 0, 20, 1, 330}, 17.3, -10, 0.5, false},
    {"lifted end, -330", {0, 0, 20, 1, -330}, 17.3, -10, 0.5, true},
    {"far off the field", {200, -400, 30, 30, 15}, 200, -440, 12, true},
};

TEST(CollisionCircle, CircleAgainstRotatedBox) {
    for (const auto& c : circle_box_cases) {
        const Shape b = make_box(c.box);
        const Shape s = Shape::circle(c.cx, c.cy, c.r);
        EXPECT_EQ(shapes_overlap(s, b), c.meet) << c.name;
        EXPECT_EQ(shapes_overlap(b, s), c.meet) << c.name << " (swapped)";
    }
}

// ---- boxes ----

struct BoxBoxCase {
    const char* name;
    BoxArgs a, b;
    bool meet;
};

constexpr BoxBoxCase box_box_cases[] = {
    {"edges touching", {0, 0, 10, 10, 0}, {20, 0, 10, 10, 0}, true},
    {"edges just apart", {0, 0, 10, 10, 0}, {20.001, 0, 10, 10, 0}, false},
    {"apart unturned", {0, 0, 10, 10, 0}, {27, 0, 10, 10, 0}, false},
    {"corners meet only when both turned", {0, 0, 10, 10, 45}, {27, 0, 10, 10, 45}, true},
    {"both turned, corners short", {0, 0, 10, 10, 45}, {28.3, 0, 10, 10, 45}, false},
    {"turned corner pokes into a flat side", {0, 0, 10, 10, 0}, {24, 0, 10, 10, 45}, true},
    // No corner of either lies inside the other.
    {"crossing bars", {0, 0, 20, 1, 0}, {0, 0, 20, 1, 90}, true},
    {"crossing bars, turned", {5, 5, 20, 1, 30}, {5, 5, 20, 1, 120}, true},
};

TEST(CollisionBox, BoxAgainstBox) {
    for (const auto& c : box_box_cases) {
        const Shape a = make_box(c.a), b = make_box(c.b);
        EXPECT_EQ(shapes_overlap(a, b), c.meet) << c.name;
        EXPECT_EQ(shapes_overlap(b, a), c.meet) << c.name << " (swapped)";
    }
}

constexpr BoxBoxCase separated_with_meeting_bounds[] = {
    // Parallel diagonal bars side by side: 14.1 apart across, 4 thick together.
    {"parallel diagonal bars", {0, 0, 20, 2, 45}, {10, 10, 20, 2, 45}, false},
    // Only the turned bar's own short axis separates them: an implementation that tests just
    // one shape's axes passes in one order and fails in the other.
    {"bar across a corner", {0, 0, 10, 10, 0}, {17, 17, 10, 1, 45}, false},
};

TEST(CollisionBox, SeparatingAxisRejectsBoxesWhoseBoundsMeet) {
    for (const auto& c : separated_with_meeting_bounds) {
        const Shape a = make_box(c.a), b = make_box(c.b);
        ASSERT_TRUE(a.bounds().overlaps(b.bounds())) << c.name;
        EXPECT_FALSE(shapes_overlap(a, b)) << c.name;
        EXPECT_FALSE(shapes_overlap(b, a)) << c.name << " (swapped)";
    }
}

struct AngleCase {
    double angle;
    bool tall;
};

constexpr AngleCase angle_cases[] = {
    {0, false}, {180, false}, {-180, false}, {360, false}, {90, true}, {450, true}, {-270, true}, {270, true},
};

TEST(CollisionBox, QuarterTurnsSwapTheExtents) {
    for (const auto& c : angle_cases) {
        const Shape b = Shape::box(0, 0, 20, 10, c.angle);
        EXPECT_EQ(point_in_shape(b, 0, -19), c.tall) << c.angle;
        EXPECT_EQ(point_in_shape(b, 0, 19), c.tall) << c.angle;
        EXPECT_EQ(point_in_shape(b, 19, 0), !c.tall) << c.angle;
        EXPECT_EQ(point_in_shape(b, -19, 0), !c.tall) << c.angle;
        EXPECT_TRUE(point_in_shape(b, 9, 9)) << c.angle;
        // Quarter turns are exact, so the bounds are too.
        const Aabb r = b.bounds();
        const double ex = c.tall ? 10 : 20, ey = c.tall ? 20 : 10;
        EXPECT_EQ(r.left, -ex) << c.angle;
        EXPECT_EQ(r.right, ex) << c.angle;
        EXPECT_EQ(r.top, -ey) << c.angle;
        EXPECT_EQ(r.bottom, ey) << c.angle;
    }
}

TEST(CollisionBox, PositiveAngleLiftsTheRightEndOnScreen) {
    const Shape up = Shape::box(100, 100, 20, 1, 30), down = Shape::box(100, 100, 20, 1, -30);
    // A point along the bar near its right end, which sits up and to the right.
    EXPECT_TRUE(point_in_shape(up, 100 + 16.4, 100 - 9.5));
    EXPECT_FALSE(point_in_shape(up, 100 + 16.4, 100 + 9.5));
    EXPECT_TRUE(point_in_shape(down, 100 + 16.4, 100 + 9.5));
    EXPECT_FALSE(point_in_shape(down, 100 + 16.4, 100 - 9.5));
}

TEST(CollisionBox, BoundsOfTurnedBoxAndCircle) {
    const Aabb b = Shape::box(10, -400, 20, 10, 30).bounds();
    const double ex = 20 * std::cos(std::numbers::pi / 6) + 10 * 0.5, ey = 20 * 0.5 + 10 * std::cos(std::numbers::pi / 6);
    EXPECT_NEAR(b.left, 10 - ex, 1e-9);
    EXPECT_NEAR(b.right, 10 + ex, 1e-9);
    EXPECT_NEAR(b.top, -400 - ey, 1e-9);
    EXPECT_NEAR(b.bottom, -400 + ey, 1e-9);

    const Aabb c = Shape::circle(-5, 7, 3).bounds();
    EXPECT_EQ(c.left, -8);
    EXPECT_EQ(c.top, 4);
    EXPECT_EQ(c.right, -2);
    EXPECT_EQ(c.bottom, 10);
}

// ---- points ----

struct PointCase {
    const char* name;
    double px, py;
    bool inside;
};

constexpr PointCase box_points[] = {
    // Box of half extents 10 x 5 about the origin, unturned.
    {"right edge", 10, 0, true},
    {"corner", 10, 5, true},
    {"opposite corner", -10, -5, true},
    {"past the right edge", 10.0001, 0, false},
    {"past the bottom edge", 0, 5.0001, false},
};

constexpr PointCase quarter_turned_box_points[] = {
    // The same box turned 90 degrees: half extents 5 x 10.
    {"side edge", 5, 0, true},
    {"corner", 5, 10, true},
    {"top edge", 0, -10, true},
    {"past the side edge", 5.0001, 0, false},
};

constexpr PointCase circle_points[] = {
    // Circle of radius 5 about the origin.
    {"on the rim", 5, 0, true},
    {"on the rim, 3-4-5", 3, -4, true},
    {"just outside", 3, 4.0001, false},
    {"centre", 0, 0, true},
};

TEST(CollisionPoint, BoundaryCountsAsInside) {
    const Shape box = Shape::box(0, 0, 10, 5, 0), turned = Shape::box(0, 0, 10, 5, 90);
    const Shape circle = Shape::circle(0, 0, 5);
    for (const auto& c : box_points) EXPECT_EQ(point_in_shape(box, c.px, c.py), c.inside) << c.name;
    for (const auto& c : quarter_turned_box_points)
        EXPECT_EQ(point_in_shape(turned, c.px, c.py), c.inside) << "turned " << c.name;
    for (const auto& c : circle_points) EXPECT_EQ(point_in_shape(circle, c.px, c.py), c.inside) << c.name;
}

TEST(CollisionNone, NoShapeMeetsNothing) {
    const Shape none;
    const Shape others[] = {Shape::circle(0, 0, 100), Shape::box(0, 0, 100, 100, 0), Shape::box(0, 0, 100, 100, 33),
                            none};
    for (const Shape& o : others) {
        EXPECT_FALSE(shapes_overlap(none, o));
        EXPECT_FALSE(shapes_overlap(o, none));
    }
    EXPECT_FALSE(point_in_shape(none, 0, 0));
    const Aabb field{-1e9, -1e9, 1e9, 1e9};
    EXPECT_FALSE(none.bounds().overlaps(field));
    EXPECT_FALSE(field.overlaps(none.bounds()));
    // Squaring a negative radius must not turn it into a real circle.
    EXPECT_FALSE(point_in_shape(Shape::circle(0, 0, -5), 0, 0));
    EXPECT_FALSE(shapes_overlap(Shape::circle(0, 0, -5), Shape::circle(0, 0, 1)));
}

// ---- broad phase ----

// A fixed 64-bit LCG: the test's boxes are the same on every run and every machine.
struct Lcg {
    std::uint64_t state;
    int below(int n) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((state >> 33) % static_cast<std::uint64_t>(n));
    }
};

std::vector<int> brute_force(const std::vector<Aabb>& boxes, const Aabb& q, int after = -1) {
    std::vector<int> out;
    for (int i = after + 1; i < static_cast<int>(boxes.size()); ++i)
        if (boxes[i].overlaps(q)) out.push_back(i);
    return out;
}

// Whole-number coordinates so that many boxes touch exactly; widths of zero give lines and
// points. The spread covers the field and well beyond it on every side.
std::vector<Aabb> random_boxes(Lcg& rng, int n) {
    std::vector<Aabb> boxes;
    for (int i = 0; i < n; ++i) {
        const double x = rng.below(2400) - 900, y = rng.below(2600) - 700;
        boxes.push_back({x, y, x + rng.below(160), y + rng.below(160)});
    }
    return boxes;
}

std::vector<Aabb> random_queries(Lcg& rng, const std::vector<Aabb>& boxes, int n) {
    std::vector<Aabb> queries;
    for (int i = 0; i < n; ++i) {
        const double x = rng.below(3200) - 1300, y = rng.below(3400) - 1100;
        queries.push_back({x, y, x + rng.below(400), y + rng.below(400)});
    }
    // A point query on a box's corner, the whole plane, and somewhere far away.
    queries.push_back({boxes[5].right, boxes[5].bottom, boxes[5].right, boxes[5].bottom});
    queries.push_back({-inf, -inf, inf, inf});
    queries.push_back({50000, 50000, 50100, 50100});
    queries.push_back({-50100, -50100, -50000, -50000});
    return queries;
}

void expect_matches_brute_force(CollisionGrid& grid, const std::vector<Aabb>& boxes,
                                const std::vector<Aabb>& queries, const char* label) {
    std::vector<int> got;
    const int n = static_cast<int>(boxes.size());
    for (std::size_t k = 0; k < queries.size(); ++k) {
        const Aabb& q = queries[k];
        // Everything, then only the boxes after one, from the first to past the last.
        for (const int after : {-1, static_cast<int>(k) % (n + 1) - 1, n / 2, n - 1}) {
            grid.query(q, got, after);
            ASSERT_EQ(got, brute_force(boxes, q, after))
                << label << " query " << k << " after " << after << " [" << q.left << ", " << q.top << ", " << q.right
                << ", " << q.bottom << "]";
        }
    }
}

TEST(CollisionGrid, QueryMatchesBruteForce) {
    Lcg rng{20240611};
    std::vector<Aabb> boxes = random_boxes(rng, 300);
    const std::vector<Aabb> queries = random_queries(rng, boxes, 300);
    CollisionGrid grid;

    grid.build(boxes);
    expect_matches_brute_force(grid, boxes, queries, "field");

    // One huge box in the middle stretches the grid far past its cell cap.
    boxes.insert(boxes.begin() + 150, Aabb{-1e6, -2e6, 1e6, 2e6});
    grid.build(boxes);
    expect_matches_brute_force(grid, boxes, queries, "huge");

    // A box is found from its corner's cell, reaching back by the widest box: queries that just
    // touch a box's far edges, with coordinates that do not divide evenly, far from the origin
    // too, must still find it.
    for (const double origin : {0.0, 3.0e7}) {
        std::vector<Aabb> odd;
        std::vector<Aabb> touching;
        for (int i = 0; i < 200; ++i) {
            const double x = origin + rng.below(90000) / 7.0 - 3000, y = origin + rng.below(90000) / 13.0 - 2000;
            const Aabb b{x, y, x + rng.below(640) / 9.9, y + rng.below(640) / 10.1};
            odd.push_back(b);
            touching.push_back({b.right, b.bottom, b.right + rng.below(50) / 3.0, b.bottom + rng.below(50) / 3.0});
            touching.push_back({b.right, b.top, b.right, b.top});
        }
        grid.build(odd);
        expect_matches_brute_force(grid, odd, touching, origin == 0 ? "touching" : "touching, far out");
    }

    // A smaller rebuild must not see the last frame's boxes.
    boxes.resize(40);
    for (Aabb& b : boxes) b = {b.left + 7, b.top - 3, b.right + 7, b.bottom - 3};
    grid.build(boxes);
    expect_matches_brute_force(grid, boxes, queries, "rebuilt");
}

TEST(CollisionGrid, EmptyGridAndNonBoxQueriesFindNothing) {
    CollisionGrid grid;
    std::vector<int> out{99, 98};
    grid.query({-inf, -inf, inf, inf}, out);
    EXPECT_TRUE(out.empty());

    grid.build({});
    out = {99};
    grid.query({-inf, -inf, inf, inf}, out);
    EXPECT_TRUE(out.empty());

    grid.build({{0, 0, 10, 10}});
    for (const Aabb& q : {Aabb{nan, 0, 10, 10}, Aabb{0, 0, 10, nan}, Aabb{10, 0, 0, 10}, Shape{}.bounds()}) {
        out = {99};
        grid.query(q, out);
        EXPECT_TRUE(out.empty()) << q.left << ", " << q.top << ", " << q.right << ", " << q.bottom;
    }
}

TEST(CollisionGrid, UnusableBoxesAreSkipped) {
    const std::vector<Aabb> boxes = {
        {0, 0, 10, 10},
        {nan, 0, 10, 10},
        {0, 0, inf, 10},
        {300, -400, 340, -380},
        {-inf, -inf, inf, inf},
        {10, 10, 0, 0},  // crossed edges
        {-1e308, -1e308, 1e308, 1e308},
        {nan, nan, nan, nan},
        {700, 1270, 720, 1280},
    };
    CollisionGrid grid;
    grid.build(boxes);
    std::vector<int> out;
    grid.query({-inf, -inf, inf, inf}, out);
    EXPECT_EQ(out, (std::vector<int>{0, 3, 6, 8}));
    grid.query({5, 5, 6, 6}, out);
    EXPECT_EQ(out, (std::vector<int>{0, 6}));
    grid.query({320, -390, 320, -390}, out);
    EXPECT_EQ(out, (std::vector<int>{3, 6}));

    grid.build({{nan, nan, nan, nan}, {inf, 0, inf, 1}});
    grid.query({-inf, -inf, inf, inf}, out);
    EXPECT_TRUE(out.empty());
}

// ---- the pair pass ----

// A crowd of shapes of every kind: whole-number circles that touch exactly (3-4-5 offsets),
// boxes turned by quarter turns and by odd angles, sizes past a cell (tried on their own),
// shapes that hold nothing, and a few that meet nothing at all.
std::vector<Shape> random_shapes(Lcg& rng, int n, double origin, double step) {
    std::vector<Shape> shapes;
    for (int i = 0; i < n; ++i) {
        const double x = origin + rng.below(700) * step, y = origin + rng.below(1000) * step;
        switch (rng.below(12)) {
        case 0: shapes.push_back(Shape::box(x, y, rng.below(60), rng.below(20), 90.0 * rng.below(4))); break;
        case 1: shapes.push_back(Shape::box(x, y, rng.below(30), rng.below(30), rng.below(3600) / 10.0)); break;
        case 2: shapes.push_back(Shape::circle(x, y, -1 - rng.below(5))); break;
        case 3: shapes.push_back(Shape::circle(x, y, 33 + rng.below(100))); break;
        case 4: shapes.push_back(rng.below(4) == 0 ? Shape::circle(x, y, nan) : Shape{}); break;
        case 5: shapes.push_back(Shape::circle(x, y, inf)); break;
        default: {
            // Offsets of 5 between neighbours, on a 3-4-5 diagonal, with radii summing to it.
            const double cx = origin + rng.below(140) * 5 * step, cy = origin + rng.below(200) * 5 * step;
            shapes.push_back(Shape::circle(cx + rng.below(2) * 3, cy + rng.below(2) * 4, (1 + rng.below(24)) * step));
        }
        }
    }
    return shapes;
}

struct Pair {
    int lo, hi;
    bool operator==(const Pair&) const = default;
};

std::vector<Pair> all_pairs(const OverlapPairs& pairs, int n) {
    std::vector<Pair> out;
    for (int i = 0; i < n; ++i)
        for (const int j : pairs.of(i)) out.push_back({i, j});
    return out;
}

// What each asking box would have made of a query with `after` = itself, the shapes tried and
// the kinds it asks for.
std::vector<Pair> brute_force_pairs(const std::vector<Shape>& shapes, const std::vector<Aabb>& boxes,
                                    const std::vector<std::uint64_t>& asks, const std::vector<std::uint64_t>& kinds) {
    const auto usable = [](const Aabb& b) {
        return std::isfinite(b.left) && std::isfinite(b.top) && std::isfinite(b.right) && std::isfinite(b.bottom) &&
               b.left <= b.right && b.top <= b.bottom;
    };
    std::vector<Pair> out;
    const int n = static_cast<int>(shapes.size());
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if ((asks[i] & kinds[j]) != 0 && usable(boxes[i]) && usable(boxes[j]) && boxes[i].overlaps(boxes[j]) &&
                shapes_overlap(shapes[i], shapes[j]))
                out.push_back({i, j});
    return out;
}

TEST(CollisionGrid, OverlappingPairsMatchBruteForce) {
    Lcg rng{20261231};
    CollisionGrid grid;
    OverlapPairs pairs;
    // Near the origin on whole numbers, and far out on steps that do not divide evenly.
    for (const auto& [origin, step, label] :
         {std::tuple{0.0, 1.0, "field"}, std::tuple{3.0e7, 1 / 7.0, "far out"}, std::tuple{-50.0, 0.1, "packed"}}) {
        for (const int n : {600, 40, 1}) {
            std::vector<Shape> shapes = random_shapes(rng, n, origin, step);
            std::vector<Aabb> boxes;
            std::vector<std::uint64_t> asks, kinds;
            for (const Shape& s : shapes) {
                boxes.push_back(s.bounds());
                asks.push_back(static_cast<std::uint64_t>(rng.below(4)));  // nothing, either kind, or both
                kinds.push_back(static_cast<std::uint64_t>(1 + rng.below(3)));
            }
            grid.build(boxes);
            grid.overlapping_pairs(shapes, asks, kinds, pairs);
            const std::vector<Pair> want = brute_force_pairs(shapes, boxes, asks, kinds);
            EXPECT_EQ(all_pairs(pairs, n), want) << label << ", " << n << " shapes";
            if (n == 600) {
                EXPECT_GT(want.size(), 300u) << label << ": too few pairs to tell anything";
            }
            for (int i = 0; i < n; ++i)
                EXPECT_EQ(grid.in_pairs(i), std::isfinite(boxes[i].left) && std::isfinite(boxes[i].right) &&
                                                std::isfinite(boxes[i].top) && std::isfinite(boxes[i].bottom) &&
                                                boxes[i].left <= boxes[i].right && boxes[i].top <= boxes[i].bottom)
                    << label << " box " << i;
        }
    }
    // No shapes at all, and only shapes that meet nothing.
    grid.build({});
    grid.overlapping_pairs({}, {}, {}, pairs);
    EXPECT_EQ(pairs.start, std::vector<int>{0});
    const std::vector<Shape> none = {Shape{}, Shape::circle(0, 0, -1), Shape::circle(0, 0, nan)};
    grid.build({none[0].bounds(), none[1].bounds(), none[2].bounds()});
    const std::vector<std::uint64_t> all(3, ~std::uint64_t{0});
    grid.overlapping_pairs(none, all, all, pairs);
    EXPECT_TRUE(pairs.partners.empty());
}

}  // namespace
}  // namespace platform
