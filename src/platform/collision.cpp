#include "platform/collision.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace platform {

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

// Inverted and infinite, so it is the identity of a union and meets no finite box.
constexpr Aabb empty_box{inf, inf, -inf, -inf};

constexpr double base_cell = 64;
constexpr int max_cells_across = 128;

// A circle of negative radius or a box of negative extent holds nothing; written so that NaN
// sizes fall on the same side.
bool holds_nothing(const Shape& s) {
    switch (s.kind) {
    case ShapeKind::circle: return !(s.radius >= 0);
    case ShapeKind::box: return !(s.hw >= 0 && s.hh >= 0);
    case ShapeKind::none: break;
    }
    return true;
}

bool finite_box(const Aabb& b) {
    return std::isfinite(b.left) && std::isfinite(b.top) && std::isfinite(b.right) && std::isfinite(b.bottom) &&
           b.left <= b.right && b.top <= b.bottom;
}

struct Axis {
    double x, y;
};

Axis first_axis(const Shape& s) { return {s.ux, s.uy}; }
Axis second_axis(const Shape& s) { return {-s.uy, s.ux}; }
double dot(Axis a, double x, double y) { return a.x * x + a.y * y; }

// Half the length of a box's shadow on a unit axis.
double box_reach(const Shape& b, Axis n) {
    return b.hw * std::abs(dot(first_axis(b), n.x, n.y)) + b.hh * std::abs(dot(second_axis(b), n.x, n.y));
}

bool circle_circle(const Shape& a, const Shape& b) {
    const double dx = b.cx - a.cx, dy = b.cy - a.cy;
    const double r = a.radius + b.radius;
    return dx * dx + dy * dy <= r * r;
}

bool circle_box(const Shape& c, const Shape& b) {
    const double dx = c.cx - b.cx, dy = c.cy - b.cy;
    const double lx = dot(first_axis(b), dx, dy);
    const double ly = dot(second_axis(b), dx, dy);
    const double ex = lx - std::clamp(lx, -b.hw, b.hw);
    const double ey = ly - std::clamp(ly, -b.hh, b.hh);
    return ex * ex + ey * ey <= c.radius * c.radius;
}

bool box_box(const Shape& a, const Shape& b) {
    const double dx = b.cx - a.cx, dy = b.cy - a.cy;
    // A box's own axes use its exact half extents; the projection would only add rounding.
    const Axis axes[4] = {first_axis(a), second_axis(a), first_axis(b), second_axis(b)};
    for (int i = 0; i < 4; ++i) {
        const Axis n = axes[i];
        const double ra = i == 0 ? a.hw : i == 1 ? a.hh : box_reach(a, n);
        const double rb = i == 2 ? b.hw : i == 3 ? b.hh : box_reach(b, n);
        if (!(std::abs(dot(n, dx, dy)) <= ra + rb)) return false;
    }
    return true;
}

}  // namespace

Shape Shape::box(double x, double y, double hw, double hh, double angle) {
    Shape s;
    s.kind = ShapeKind::box;
    s.cx = x;
    s.cy = y;
    s.hw = hw;
    s.hh = hh;
    // Most angles already lie within one turn, where the remainder is the angle itself.
    double turn = angle >= 0 && angle < 360.0 ? angle : std::fmod(angle, 360.0);
    if (turn < 0) turn += 360.0;
    if (turn >= 360.0) turn = 0;  // a tiny negative angle rounds up to a full turn
    // Quarter turns get exact axes so that rotated tiles keep their edges exactly where drawn.
    if (turn == 0) {
        s.ux = 1, s.uy = 0;
    } else if (turn == 90) {
        s.ux = 0, s.uy = -1;
    } else if (turn == 180) {
        s.ux = -1, s.uy = 0;
    } else if (turn == 270) {
        s.ux = 0, s.uy = 1;
    } else {
        const double a = turn * (std::numbers::pi / 180.0);
        s.ux = std::cos(a);
        s.uy = -std::sin(a);  // y grows downward, so counter-clockwise on screen is negative y
    }
    return s;
}

Aabb Shape::bounds() const {
    if (holds_nothing(*this)) return empty_box;
    if (kind == ShapeKind::circle) return {cx - radius, cy - radius, cx + radius, cy + radius};
    const double ex = hw * std::abs(ux) + hh * std::abs(uy);
    const double ey = hw * std::abs(uy) + hh * std::abs(ux);
    return {cx - ex, cy - ey, cx + ex, cy + ey};
}

bool shapes_overlap(const Shape& a, const Shape& b) {
    if (holds_nothing(a) || holds_nothing(b)) return false;
    if (a.kind == ShapeKind::circle) return b.kind == ShapeKind::circle ? circle_circle(a, b) : circle_box(a, b);
    return b.kind == ShapeKind::circle ? circle_box(b, a) : box_box(a, b);
}

bool point_in_shape(const Shape& s, double px, double py) {
    if (holds_nothing(s)) return false;
    const double dx = px - s.cx, dy = py - s.cy;
    if (s.kind == ShapeKind::circle) return dx * dx + dy * dy <= s.radius * s.radius;
    return std::abs(dot(first_axis(s), dx, dy)) <= s.hw && std::abs(dot(second_axis(s), dx, dy)) <= s.hh;
}

// Clamped in double before the conversion: infinite query edges are fine, and a huge spread
// cannot overflow the int. Monotonic in x, which is all the broad phase needs to be exact.
int CollisionGrid::cell_x(double x) const {
    // Above 0 the truncation is the floor; the library floor call costs more than the rest.
    const double t = (x - x0_) * inv_cell_;
    if (!(t > 0)) return 0;
    if (t >= cols_ - 1) return cols_ - 1;
    return static_cast<int>(t);
}

int CollisionGrid::cell_y(double y) const {
    const double t = (y - y0_) * inv_cell_;
    if (!(t > 0)) return 0;
    if (t >= rows_ - 1) return rows_ - 1;
    return static_cast<int>(t);
}

void CollisionGrid::build(const std::vector<Aabb>& boxes) {
    // A box with a NaN or infinite edge, or with its edges crossed, becomes the empty box: it
    // lands in no cell and meets no query, and cannot stretch the grid.
    boxes_.assign(boxes.begin(), boxes.end());
    double min_x = inf, min_y = inf, max_x = -inf, max_y = -inf;
    for (Aabb& b : boxes_) {
        if (!finite_box(b)) {
            b = empty_box;
            continue;
        }
        min_x = std::min(min_x, b.left);
        min_y = std::min(min_y, b.top);
        max_x = std::max(max_x, b.right);
        max_y = std::max(max_y, b.bottom);
    }
    stamp_.resize(boxes_.size());
    if (min_x > max_x) {
        cols_ = rows_ = 0;
        start_.assign(1, 0);
        items_.clear();
        return;
    }

    // Spans divided before subtracting so that boxes near the double limit cannot overflow.
    const double span_cell = std::max(max_x / max_cells_across - min_x / max_cells_across,
                                      max_y / max_cells_across - min_y / max_cells_across);
    x0_ = min_x;
    y0_ = min_y;
    cell_ = std::max(base_cell, span_cell);
    inv_cell_ = 1 / cell_;
    const auto across = [this](double lo, double hi) {
        const double n = std::floor((hi - lo) / cell_) + 1;
        return n >= max_cells_across ? max_cells_across : static_cast<int>(n);
    };
    cols_ = across(min_x, max_x);
    rows_ = across(min_y, max_y);

    // CSR: count into each cell's end, prefix-sum, then fill backwards so that every cell ends
    // up holding its boxes in ascending order and start_ ends up at each cell's beginning.
    const int cells = cols_ * rows_;
    start_.assign(static_cast<std::size_t>(cells) + 1, 0);
    // Each box's cells are worked out once, for the count, and kept for the fill.
    const int n = static_cast<int>(boxes_.size());
    spans_.resize(boxes_.size());
    for (int i = 0; i < n; ++i) {
        const Aabb& b = boxes_[i];
        CellSpan& span = spans_[i];
        if (!finite_box(b)) {
            span = CellSpan{0, -1, 0, -1};
            continue;
        }
        span = CellSpan{cell_x(b.left), cell_x(b.right), cell_y(b.top), cell_y(b.bottom)};
        for (int r = span.r0; r <= span.r1; ++r)
            for (int c = span.c0; c <= span.c1; ++c) ++start_[r * cols_ + c];
    }
    for (int c = 1; c <= cells; ++c) start_[c] += start_[c - 1];
    items_.resize(static_cast<std::size_t>(start_[cells]));
    for (int i = n - 1; i >= 0; --i) {
        const CellSpan& span = spans_[i];
        for (int r = span.r0; r <= span.r1; ++r)
            for (int c = span.c0; c <= span.c1; ++c) items_[--start_[r * cols_ + c]] = i;
    }
}

void CollisionGrid::query(const Aabb& q, std::vector<int>& out) {
    out.clear();
    // An inverted or NaN query is not a box; Aabb::overlaps would give it odd answers.
    if (cols_ == 0 || !(q.left <= q.right && q.top <= q.bottom)) return;
    if (++stamp_now_ == 0) {
        std::fill(stamp_.begin(), stamp_.end(), 0);
        stamp_now_ = 1;
    }
    const int c0 = cell_x(q.left), c1 = cell_x(q.right), r0 = cell_y(q.top), r1 = cell_y(q.bottom);
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            const int cell = r * cols_ + c;
            for (int k = start_[cell]; k < start_[cell + 1]; ++k) {
                const int i = items_[k];
                if (stamp_[i] == stamp_now_) continue;
                stamp_[i] = stamp_now_;
                if (boxes_[i].overlaps(q)) out.push_back(i);
            }
        }
    }
    std::sort(out.begin(), out.end());
}

}  // namespace platform
