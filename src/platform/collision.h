#pragma once
// Collision shapes in room space: circles and oriented boxes, with the overlap tests the
// frame's collision phase and the circle, place and point tests use.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace platform {

enum class ShapeKind { none, circle, box };

struct Aabb {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool overlaps(const Aabb& o) const { return left <= o.right && o.left <= right && top <= o.bottom && o.top <= bottom; }
};

struct Shape {
    ShapeKind kind = ShapeKind::none;
    double cx = 0, cy = 0;       // centre
    double radius = 0;           // circle
    double hw = 0, hh = 0;       // box half extents along its own axes
    double ux = 1, uy = 0;       // box's first axis (unit); the second is (-uy, ux)

    static Shape circle(double x, double y, double r) {
        Shape s;
        s.kind = ShapeKind::circle;
        s.cx = x;
        s.cy = y;
        s.radius = r;
        return s;
    }
    // A box of half extents (hw, hh) about (x, y), turned by `angle` degrees counter-clockwise
    // (on screen, where y grows downward).
    static Shape box(double x, double y, double hw, double hh, double angle);
    Aabb bounds() const;
};

inline Aabb Shape::bounds() const {
    constexpr double inf = std::numeric_limits<double>::infinity();
    // A circle of negative radius or a box of negative extent holds nothing; written so that
    // NaN sizes fall on the same side. Its bounds are inverted and infinite: they meet nothing.
    if (kind == ShapeKind::circle && radius >= 0) return {cx - radius, cy - radius, cx + radius, cy + radius};
    if (kind != ShapeKind::box || !(hw >= 0 && hh >= 0)) return {inf, inf, -inf, -inf};
    const double ex = hw * std::abs(ux) + hh * std::abs(uy);
    const double ey = hw * std::abs(uy) + hh * std::abs(ux);
    return {cx - ex, cy - ey, cx + ex, cy + ey};
}

bool shapes_overlap(const Shape& a, const Shape& b);
bool point_in_shape(const Shape& s, double px, double py);

// Pairs of shapes that overlap, each told once, to the lower of its two indices: box i's
// partners are the boxes j > i that meet it, ascending.
struct OverlapPairs {
    std::vector<int> start;  // box i's partners begin at start[i] and end at start[i + 1]
    std::vector<int> partners;
    std::span<const int> of(int box) const {
        const auto b = static_cast<std::size_t>(box);
        return {partners.data() + start[b], partners.data() + start[b + 1]};
    }
    std::span<int> of(int box) {
        const auto b = static_cast<std::size_t>(box);
        return {partners.data() + start[b], partners.data() + start[b + 1]};
    }
};

// A uniform grid over a frame's boxes, rebuilt each frame, for the broad phase. Each box sits
// in the one cell of its top-left corner, and a query reaches back by the widest and tallest
// box, so a box is counted once and found once; boxes larger than 64 px are kept apart and
// tried against every query. The boxes are copied densely in cell order, so that a query reads
// each row of cells it covers as one run and keeps the ones that meet it without a branch on
// the answer: in a crowd, whether a neighbour's box meets is a coin toss the processor cannot
// predict. A grid answers one query at a time.
class CollisionGrid {
public:
    void build(const std::vector<Aabb>& boxes);
    // Indices (into the boxes given to build) above `after` whose boxes meet `query`, each
    // once, ascending.
    void query(const Aabb& query, std::vector<int>& out, int after = -1) const;
    // The same in the grid's own list, good until the next query.
    std::span<int> found(const Aabb& query, int after = -1) const;
    // Every pair of boxes i < j whose boxes meet, whose shapes (one for each box given to
    // build) overlap, and where box i asks for one of box j's kinds (`asks[i] & kinds[j]`, as
    // bits), found in one pass over each cell and the cells after it, so that a pair is tried
    // once instead of once from either side. The same pairs as a query with each asking box
    // and `after` = i, narrowed by shapes_overlap(shapes[i], shapes[j]) and the kinds, for
    // every box that in_pairs.
    void overlapping_pairs(std::span<const Shape> shapes, std::span<const std::uint64_t> asks,
                           std::span<const std::uint64_t> kinds, OverlapPairs& out) const;
    // The box is in a cell or tried on its own: not one that meets nothing.
    bool in_pairs(int box) const { return cell_of_[static_cast<std::size_t>(box)] != unusable; }

private:
    double x0_ = 0, y0_ = 0;
    double column_ = 16, inv_column_ = 1.0 / 16, row_ = 32, inv_row_ = 1.0 / 32;  // a cell's width and height
    double reach_x_ = 0, reach_y_ = 0;  // the widest and tallest box in a cell
    int cols_ = 0, rows_ = 0;
    std::vector<int> start_;       // where each cell's boxes begin in dense_, and one past the last
    std::vector<Aabb> dense_;      // the boxes in cells, cell by cell, ascending within a cell
    std::vector<int> dense_ids_;   // each one's index in the boxes given to build
    static constexpr int unusable = -1, large = -2;
    std::vector<int> cell_of_;     // each box's cell, or unusable, or large
    std::vector<int> large_;
    std::vector<Aabb> large_boxes_;
    // For the pair pass: each box with its circle (a NaN radius for any other shape), in cell
    // order; the pairs found, then sorted by the higher id.
    struct PairBox {
        Aabb box;
        double cx, cy, radius;
        int id;
    };
    mutable std::vector<PairBox> pair_boxes_, large_pair_boxes_;
    mutable std::vector<int> pair_a_, pair_b_, sort_lo_, sort_hi_, counts_;
    // Bits by box index, all clear between queries: the hits of several cells put in order.
    mutable std::vector<std::uint64_t> seen_;
    mutable std::vector<int> found_;  // what found() answers, and room for every candidate
    int cell_x(double x) const;
    int cell_y(double y) const;
    void put_in_order(int* hits, int count) const;
};

}  // namespace platform
