// The font table: families that ship with fonts-dejavu-core and fonts-dseg. The digital face
// is the fourteen-segment one: the game writes words in it as well as digits.
#include <iterator>

#include "assets/asset_parts.h"
#include "assets/assets.h"

namespace assets::detail {

namespace {

using platform::FontInfo;

constexpr FontInfo font_rows[] = {
    {"font0", "DejaVu Sans", 20, false},
    {"font1", "DejaVu Sans", 28, true},
    {"font2", "DejaVu Sans", 48, true},          // the boss warning
    {"font3", "DSEG14 Classic", 20, false},      // counters and the pause line
    {"font_rage", "DSEG14 Classic", 32, false},  // the RAGE countdown and "XX"
    {"font4", "DejaVu Sans", 22, true},          // floating combat text
};

constexpr std::string_view font_names[] = {LH_FONTS(LH_ASSET_NAME)};
static_assert(std::size(font_rows) == fnt::count);
static_assert(names_in_order(font_rows, font_names), "font rows must follow LH_FONTS");

}  // namespace

std::span<const FontInfo> font_table() { return font_rows; }

}  // namespace assets::detail
