#pragma once
// Small text helpers for the HUD's read-outs and the item texts.
#include <string>

namespace shared {

// A whole number as text, "-" sign included.
std::string whole(double v);
// Left-pads `text` with `fill` to `width` characters.
std::string pad_left(std::string text, std::size_t width, char fill);
// A number in an item text or on a shop sheet: a whole value without decimals, any other with
// two, rounded (35 → "35", 32.5 → "32.50", 1.2345 → "1.23").
std::string number_text(double v);

}  // namespace shared
