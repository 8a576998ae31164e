#include "platform/collision.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <numbers>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

// Cells are narrower than they are tall, and both smaller than the boxes they hold may be: a
// query reaches back by the widest and tallest box anyway, and in a dense crowd the narrower
// cells leave fewer candidates that do not meet. A box wider or taller than `largest_in_cells`
// is tried on its own.
constexpr double largest_in_cells = 64;
constexpr double base_row = 32;
constexpr double base_column = 16;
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
    const double t = (x - x0_) * inv_column_;
    if (!(t > 0)) return 0;
    if (t >= cols_ - 1) return cols_ - 1;
    return static_cast<int>(t);
}

int CollisionGrid::cell_y(double y) const {
    const double t = (y - y0_) * inv_row_;
    if (!(t > 0)) return 0;
    if (t >= rows_ - 1) return rows_ - 1;
    return static_cast<int>(t);
}

void CollisionGrid::build(const std::vector<Aabb>& boxes) {
    // A box with a NaN or infinite edge, or with its edges crossed, lands in no cell and meets
    // no query, and cannot stretch the grid. So does a box larger than `largest_in_cells`: it
    // would make every query reach far back, so it is tried on its own instead.
    const int n = static_cast<int>(boxes.size());
    cell_of_.resize(boxes.size());
    large_.clear();
    large_boxes_.clear();
    seen_.assign((boxes.size() + 63) / 64, 0);
    double min_x = inf, min_y = inf, max_x = -inf, max_y = -inf;
    reach_x_ = reach_y_ = 0;
    for (int i = 0; i < n; ++i) {
        const Aabb& b = boxes[i];
        cell_of_[i] = unusable;
        if (!finite_box(b)) continue;
        const double w = b.right - b.left, h = b.bottom - b.top;
        if (!(w <= largest_in_cells && h <= largest_in_cells)) {
            cell_of_[i] = large;
            large_.push_back(i);
            large_boxes_.push_back(b);
            continue;
        }
        cell_of_[i] = 0;
        if (w > reach_x_) reach_x_ = w;
        if (h > reach_y_) reach_y_ = h;
        if (b.left < min_x) min_x = b.left;
        if (b.left > max_x) max_x = b.left;
        if (b.top < min_y) min_y = b.top;
        if (b.top > max_y) max_y = b.top;
    }
    if (min_x > max_x) {
        cols_ = rows_ = 0;
        start_.assign(1, 0);
        dense_.clear();
        dense_ids_.clear();
        return;
    }
    // A little more than the measured reach, so that the query's own rounding can never leave
    // out a box that ends exactly at its edge.
    reach_x_ *= 1 + 1e-9;
    reach_y_ *= 1 + 1e-9;

    // Spans divided before subtracting so that corners near the double limit cannot overflow.
    x0_ = min_x;
    y0_ = min_y;
    column_ = std::max(base_column, max_x / max_cells_across - min_x / max_cells_across);
    row_ = std::max(base_row, max_y / max_cells_across - min_y / max_cells_across);
    inv_column_ = 1 / column_;
    inv_row_ = 1 / row_;
    const auto across = [](double lo, double hi, double size) {
        const double cells = std::floor((hi - lo) / size) + 1;
        return cells >= max_cells_across ? max_cells_across : static_cast<int>(cells);
    };
    cols_ = across(min_x, max_x, column_);
    rows_ = across(min_y, max_y, row_);

    // CSR: count into each cell's end, prefix-sum, then fill backwards so that every cell ends
    // up holding its boxes in ascending order and start_ ends up at each cell's beginning.
    const int cells = cols_ * rows_;
    start_.assign(static_cast<std::size_t>(cells) + 1, 0);
    for (int i = 0; i < n; ++i) {
        if (cell_of_[i] < 0) continue;
        const Aabb& b = boxes[i];
        cell_of_[i] = cell_y(b.top) * cols_ + cell_x(b.left);
        ++start_[cell_of_[i]];
    }
    for (int c = 1; c <= cells; ++c) start_[c] += start_[c - 1];
    dense_.resize(static_cast<std::size_t>(start_[cells]));
    dense_ids_.resize(dense_.size());
    for (int i = n - 1; i >= 0; --i) {
        if (cell_of_[i] < 0) continue;
        const int at = --start_[cell_of_[i]];
        dense_[at] = boxes[i];
        dense_ids_[at] = i;
    }
}

namespace {

// The test of Aabb::overlaps, with every comparison made: the answer is a number to add, not
// a branch to take. The query is never NaN here, and no kept box is.
struct Reach {
#if defined(__SSE2__)
    __m128d near, far;  // (left, top) and (right, bottom)
    explicit Reach(const Aabb& q) : near(_mm_loadu_pd(&q.left)), far(_mm_loadu_pd(&q.right)) {}
    int meets(const Aabb& b) const {
        // Both pairs of edges at once; 3 is both axes.
        const int axes = _mm_movemask_pd(
            _mm_and_pd(_mm_cmple_pd(_mm_loadu_pd(&b.left), far), _mm_cmple_pd(near, _mm_loadu_pd(&b.right))));
        return (axes + 1) >> 2;
    }
#else
    Aabb q;
    explicit Reach(const Aabb& box) : q(box) {}
    int meets(const Aabb& b) const {
        return static_cast<int>(b.left <= q.right) & static_cast<int>(q.left <= b.right) &
               static_cast<int>(b.top <= q.bottom) & static_cast<int>(q.top <= b.bottom);
    }
#endif
};
static_assert(offsetof(Aabb, top) == offsetof(Aabb, left) + sizeof(double) &&
              offsetof(Aabb, bottom) == offsetof(Aabb, right) + sizeof(double));

}  // namespace

// Several cells' hits, each cell's ascending, sorted into one ascending list. Up to 8 go by
// insertion; up to 16 go straight to their places, each counting the hits below it over all 16 slots at once. More go
// through the bit set: the words between the least and greatest hit are read once, unless they
// are so spread out that sorting is cheaper.
void CollisionGrid::put_in_order(int* hits, int count) const {
    constexpr int few = 16;
    if (count <= 8) {
        // So few that the branches cost less than counting.
        for (int a = 1; a < count; ++a) {
            const int v = hits[a];
            int b = a;
            for (; b > 0 && hits[b - 1] > v; --b) hits[b] = hits[b - 1];
            hits[b] = v;
        }
        return;
    }
    if (count <= few) {
        // Four lanes of four; a comparison gives -1 in each lane where it holds.
        using Lanes = int __attribute__((vector_size(16)));
        int slots[few];
        std::fill(slots, slots + few, std::numeric_limits<int>::max());
        std::copy(hits, hits + count, slots);
        Lanes keys[few / 4];
        std::memcpy(keys, slots, sizeof keys);
        const int groups = (count + 3) / 4;
        for (int i = 0; i < count; ++i) {
            const int key = slots[i];
            Lanes below = keys[0] < key;
            for (int g = 1; g < groups; ++g) below += keys[g] < key;
            hits[-(below[0] + below[1] + below[2] + below[3])] = key;
        }
        return;
    }
    std::uint64_t* const words = seen_.data();
    int lo = hits[0], hi = hits[0];
    for (int j = 0; j < count; ++j) {
        const int h = hits[j];
        lo = h < lo ? h : lo;
        hi = h > hi ? h : hi;
        words[h >> 6] |= std::uint64_t{1} << (h & 63);
    }
    const int first = lo >> 6, last = hi >> 6;
    if (last - first > 2 * count + 8) {
        for (int j = 0; j < count; ++j) words[hits[j] >> 6] = 0;
        std::sort(hits, hits + count);
        return;
    }
    int* o = hits;
    for (int w = first; w <= last; ++w) {
        std::uint64_t bits = words[w];
        words[w] = 0;
        for (; bits != 0; bits &= bits - 1) *o++ = w * 64 + std::countr_zero(bits);
    }
}

void CollisionGrid::query(const Aabb& q, std::vector<int>& out, int after) const {
    const std::span<const int> hits = found(q, after);
    out.assign(hits.begin(), hits.end());
}

std::span<int> CollisionGrid::found(const Aabb& q, int after) const {
    // An inverted or NaN query is not a box; Aabb::overlaps would give it odd answers.
    if (!(q.left <= q.right && q.top <= q.bottom)) return {};
    int c0 = 0, c1 = -1, r0 = 0, r1 = -1;
    std::size_t most = large_.size();
    if (cols_ > 0) {
        // A box meeting the query has its corner no further back than its own size, give or
        // take the rounding of the subtraction.
        const double back_x = q.left - reach_x_ - std::abs(q.left) * 1e-12;
        const double back_y = q.top - reach_y_ - std::abs(q.top) * 1e-12;
        c0 = cell_x(back_x), c1 = cell_x(q.right), r0 = cell_y(back_y), r1 = cell_y(q.bottom);
        for (int r = r0; r <= r1; ++r) most += static_cast<std::size_t>(start_[r * cols_ + c1 + 1] - start_[r * cols_ + c0]);
    }
    if (most == 0) return {};
    // Every candidate is written; only a hit moves the end on.
    if (found_.size() < most) found_.resize(std::max(most, 2 * found_.size()));
    int* const o = found_.data();
    const Reach reach(q);
    int count = 0;
    int runs = 0;  // rows that gave a hit: each is ascending only if it spans one cell
    // Two loops, so that a query for every index pays nothing for the test of `after`.
    const auto scan = [&](auto forward) {
        for (int r = r0; r <= r1; ++r) {
            const int row = r * cols_;
            const int before = count;
            for (int k = start_[row + c0], end = start_[row + c1 + 1]; k < end; ++k) {
                const int id = dense_ids_[k];
                o[count] = id;
                count += forward ? reach.meets(dense_[k]) & static_cast<int>(id > after) : reach.meets(dense_[k]);
            }
            runs += count != before;
        }
    };
    if (after >= 0)
        scan(std::true_type{});
    else
        scan(std::false_type{});
    const int from_cells = count;
    for (std::size_t j = 0; j < large_.size(); ++j) {
        o[count] = large_[j];
        count += reach.meets(large_boxes_[j]) & static_cast<int>(large_[j] > after);
    }
    // One row within one cell, and no large box, is already in order.
    if (count > 1 && (runs > 1 || c1 > c0 || (count > from_cells && from_cells > 0))) put_in_order(o, count);
    return {o, static_cast<std::size_t>(count)};
}

void CollisionGrid::overlapping_pairs(std::span<const Shape> shapes, std::span<const std::uint64_t> asks,
                                      std::span<const std::uint64_t> kinds, OverlapPairs& out) const {
    const int n = static_cast<int>(cell_of_.size());
    out.start.assign(static_cast<std::size_t>(n) + 1, 0);
    out.partners.clear();
    // A circle that holds something keeps its radius; everything else gets a NaN radius and goes
    // through shapes_overlap.
    bool all_circles = true;
    const auto pair_box = [&](const Aabb& box, int id) {
        const Shape& s = shapes[static_cast<std::size_t>(id)];
        const bool plain = s.kind == ShapeKind::circle && s.radius >= 0;
        all_circles &= plain;
        return PairBox{box, s.cx, s.cy, plain ? s.radius : std::numeric_limits<double>::quiet_NaN(), id};
    };
    const std::size_t dense_count = dense_.size();
    pair_boxes_.resize(dense_count);
    for (std::size_t k = 0; k < dense_count; ++k) pair_boxes_[k] = pair_box(dense_[k], dense_ids_[k]);
    large_pair_boxes_.clear();
    for (std::size_t j = 0; j < large_.size(); ++j) large_pair_boxes_.push_back(pair_box(large_boxes_[j], large_[j]));

    // The pairs whose boxes meet and whose shapes overlap, each as the two ids in the order met.
    int count = 0;
    const auto room = [&](int more) {
        const std::size_t need = static_cast<std::size_t>(count) + static_cast<std::size_t>(more);
        if (pair_a_.size() >= need) return;
        pair_a_.resize(std::max(need, 2 * pair_a_.size()));
        pair_b_.resize(pair_a_.size());
    };
    // Two circles without a branch on the answer, the test written term for term as
    // shapes_overlap makes it (it gives the same answer from either side).
    const auto circles_meet = [](const PairBox& a, const PairBox& b) {
        const double dx = b.cx - a.cx, dy = b.cy - a.cy;
        const double r = a.radius + b.radius;
        return static_cast<int>(dx * dx + dy * dy <= r * r);
    };
    const auto overlap = [&](const PairBox& a, const PairBox& b, int meets) {
        if (a.radius == a.radius && b.radius == b.radius) return circles_meet(a, b);
        const int lo = std::min(a.id, b.id), hi = std::max(a.id, b.id);
        return static_cast<int>(
            meets != 0 && shapes_overlap(shapes[static_cast<std::size_t>(lo)], shapes[static_cast<std::size_t>(hi)]));
    };
    // One box against a run of dense boxes; only a kept pair moves the end on. A crowd of
    // circles alone needs no test of the kind.
    const auto against = [&](const PairBox& a, int from, int to) {
        if (from >= to) return;
        room(to - from);
        const Reach reach(a.box);
        int* const first = pair_a_.data();
        int* const second = pair_b_.data();
        const PairBox* const others = pair_boxes_.data();
        if (all_circles) {
            for (int k = from; k < to; ++k) {
                const PairBox& b = others[k];
                first[count] = a.id;
                second[count] = b.id;
                count += reach.meets(b.box) & circles_meet(a, b);
            }
        } else {
            for (int k = from; k < to; ++k) {
                const PairBox& b = others[k];
                const int meets = reach.meets(b.box);
                first[count] = a.id;
                second[count] = b.id;
                count += meets & overlap(a, b, meets);
            }
        }
    };

    // A pair in two cells is tried from the box in the earlier cell (in row order), whose own
    // query would reach it: the cells after its own in its row, and the rows below, as far as
    // the box reaches.
    for (int r = 0; r < rows_; ++r) {
        for (int p = start_[r * cols_], row_end = start_[(r + 1) * cols_]; p < row_end; ++p) {
            const PairBox& a = pair_boxes_[static_cast<std::size_t>(p)];
            const int c0 = cell_x(a.box.left - reach_x_ - std::abs(a.box.left) * 1e-12), c1 = cell_x(a.box.right);
            const int r1 = cell_y(a.box.bottom);
            against(a, p + 1, start_[r * cols_ + c1 + 1]);
            for (int rr = r + 1; rr <= r1; ++rr) against(a, start_[rr * cols_ + c0], start_[rr * cols_ + c1 + 1]);
        }
    }
    // Boxes kept out of the cells meet every box and each other.
    for (std::size_t j = 0; j < large_pair_boxes_.size(); ++j) {
        const PairBox& g = large_pair_boxes_[j];
        against(g, 0, static_cast<int>(dense_count));
        const Reach reach(g.box);
        for (std::size_t j2 = j + 1; j2 < large_pair_boxes_.size(); ++j2) {
            const PairBox& b = large_pair_boxes_[j2];
            const int meets = reach.meets(b.box);
            if (meets && overlap(g, b, meets)) {
                room(1);
                pair_a_[static_cast<std::size_t>(count)] = g.id;
                pair_b_[static_cast<std::size_t>(count)] = b.id;
                ++count;
            }
        }
    }

    // Each pair as its lower and higher id, kept when the lower asks for one of the higher's
    // kinds, and counted by the higher.
    const auto ids = static_cast<std::size_t>(n) + 1;
    counts_.assign(ids, 0);
    int kept = 0;
    for (int k = 0; k < count; ++k) {
        const int a = pair_a_[static_cast<std::size_t>(k)], b = pair_b_[static_cast<std::size_t>(k)];
        const int lo = a < b ? a : b, hi = a < b ? b : a;
        const int keep = static_cast<int>((asks[static_cast<std::size_t>(lo)] & kinds[static_cast<std::size_t>(hi)]) != 0);
        pair_a_[static_cast<std::size_t>(kept)] = lo;
        pair_b_[static_cast<std::size_t>(kept)] = hi;
        counts_[static_cast<std::size_t>(hi)] += keep;
        kept += keep;
    }

    // Two stable counting passes, by the higher index and then by the lower, put each box's
    // partners in ascending order without comparing them; the second is counted during the
    // first.
    const auto pairs = static_cast<std::size_t>(kept);
    sort_lo_.resize(pairs);
    sort_hi_.resize(pairs);
    int sum = 0;
    for (int& c : counts_) {
        const int here = c;
        c = sum;
        sum += here;
    }
    for (std::size_t k = 0; k < pairs; ++k) {
        const int lo = pair_a_[k];
        const auto at = static_cast<std::size_t>(counts_[static_cast<std::size_t>(pair_b_[k])]++);
        sort_lo_[at] = lo;
        sort_hi_[at] = pair_b_[k];
        ++out.start[static_cast<std::size_t>(lo) + 1];
    }
    for (int i = 0; i < n; ++i) out.start[static_cast<std::size_t>(i) + 1] += out.start[static_cast<std::size_t>(i)];
    counts_.assign(out.start.begin(), out.start.end() - 1);
    out.partners.resize(pairs);
    for (std::size_t k = 0; k < pairs; ++k)
        out.partners[static_cast<std::size_t>(counts_[static_cast<std::size_t>(sort_lo_[k])]++)] = sort_hi_[k];
}

}  // namespace platform
