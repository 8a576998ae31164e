#pragma once
// Collision shapes in room space: circles and oriented boxes, with the overlap tests the
// frame's collision phase and the circle, place and point tests use.
#include <cmath>
#include <cstdint>
#include <limits>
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

// A uniform grid over a frame's boxes, rebuilt each frame, for the broad phase. Each box sits
// in the one cell of its top-left corner, and a query reaches back by the widest and tallest
// box, so a box is counted once and found once; boxes larger than a cell are kept apart and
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

private:
    double x0_ = 0, y0_ = 0, cell_ = 64, inv_cell_ = 1.0 / 64;
    double reach_x_ = 0, reach_y_ = 0;  // the widest and tallest box in a cell
    int cols_ = 0, rows_ = 0;
    std::vector<int> start_;       // where each cell's boxes begin in dense_, and one past the last
    std::vector<Aabb> dense_;      // the boxes in cells, cell by cell, ascending within a cell
    std::vector<int> dense_ids_;   // each one's index in the boxes given to build
    std::vector<int> cell_of_;     // while building: each box's cell, or -1 for a large or unusable box
    std::vector<int> large_;
    std::vector<Aabb> large_boxes_;
    // Bits by box index, all clear between queries: the hits of several cells put in order.
    mutable std::vector<std::uint64_t> seen_;
    int cell_x(double x) const;
    int cell_y(double y) const;
    void put_in_order(int* hits, int count) const;
};

}  // namespace platform
