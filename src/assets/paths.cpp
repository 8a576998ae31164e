// The path table, in pixels relative to where the path is started.
#include <iterator>

#include "assets/asset_parts.h"
#include "assets/assets.h"

namespace assets::detail {

namespace {

using platform::PathInfo;
using platform::PathPoint;

// A spent cartridge flicked up and to the right, falling away.
constexpr PathPoint kovan_points[] = {
    {0, 0, 100}, {10, -20, 100}, {22, -30, 100}, {34, -26, 100},
    {44, -10, 100}, {52, 14, 100}, {58, 40, 100}, {62, 68, 100},
};

// A small jitter that dies down and comes back to where it started: at 25 pixels a frame
// the view shakes for about a third of a second.
constexpr PathPoint shake_points[] = {
    {0, 0, 100},  {6, -4, 100},  {-5, 6, 100}, {6, 3, 100},  {-6, -5, 100}, {4, 6, 100},
    {-6, 1, 100}, {5, -6, 100},  {-4, 5, 100}, {5, -2, 100}, {-5, -3, 100}, {3, 5, 100},
    {-4, -2, 100}, {3, -3, 100}, {-3, 3, 100}, {2, -2, 100}, {-2, 1, 100},  {1, -1, 100},
};

constexpr PathInfo path_rows[] = {
    {"path_kovan", kovan_points, false},
    {"pat_shake1", shake_points, true},
};

constexpr std::string_view path_names[] = {LH_PATHS_CORE(LH_ASSET_NAME)};
static_assert(names_in_order(path_rows, path_names), "rows must follow LH_PATHS_CORE");

}  // namespace

std::span<const PathInfo> core_paths() { return path_rows; }

}  // namespace assets::detail
