#pragma once
// Collision shapes in room space: circles and oriented boxes, with the overlap tests the
// frame's collision phase and the circle, place and point tests use.
#include <cstdint>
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

bool shapes_overlap(const Shape& a, const Shape& b);
bool point_in_shape(const Shape& s, double px, double py);

// A uniform grid over the bounds of a frame's shapes, rebuilt each frame, for the broad phase.
class CollisionGrid {
public:
    void build(const std::vector<Aabb>& boxes);
    // Indices (into the boxes given to build) whose cells meet `query`, each once, ascending.
    void query(const Aabb& query, std::vector<int>& out);

private:
    double x0_ = 0, y0_ = 0, cell_ = 64, inv_cell_ = 1.0 / 64;
    int cols_ = 0, rows_ = 0;
    std::vector<int> start_, items_;
    std::vector<std::uint32_t> stamp_;
    std::uint32_t stamp_now_ = 0;
    std::vector<Aabb> boxes_;
    struct CellSpan {
        int c0, c1, r0, r1;
    };
    std::vector<CellSpan> spans_;
    int cell_x(double x) const;
    int cell_y(double y) const;
};

}  // namespace platform
