#pragma once
// Text with a one-pixel outline, for lettering that stands on busy art.
#include <string_view>

#include "platform/canvas.h"

namespace shared {

// Text with a one-pixel outline: eight copies in the outline colour, then the text.
void text_outline(platform::Canvas& canvas, double x, double y, std::string_view text, platform::TextStyle style,
                  platform::Colour outline);

}  // namespace shared
