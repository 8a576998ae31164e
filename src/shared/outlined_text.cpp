/*
 * Builds the outline from shifted copies: `style` is a copy of its own, so it can take the outline
 * colour and then its first colour again for the centre text, drawn last to lie on top.
 */
#include "shared/outlined_text.h"

#include <array>

namespace shared {

void text_outline(platform::Canvas& canvas, double x, double y, std::string_view text, platform::TextStyle style,
                  platform::Colour outline) {
    static constexpr std::array<std::array<int, 2>, 8> offsets = {
        {{1, 1}, {-1, -1}, {0, 1}, {1, 0}, {0, -1}, {-1, 0}, {-1, 1}, {1, -1}}};
    const platform::Colour colour = style.colour;
    style.colour = outline;
    for (const auto& o : offsets) canvas.draw_text(x + o[0], y + o[1], text, style);
    style.colour = colour;
    canvas.draw_text(x, y, text, style);
}

}  // namespace shared
