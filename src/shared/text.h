#pragma once
// Small text helpers for the HUD's read-outs.
#include <string>

namespace shared {

// A whole number as text, "-" sign included.
std::string whole(double v);
// Left-pads `text` with `fill` to `width` characters.
std::string pad_left(std::string text, std::size_t width, char fill);

}  // namespace shared
