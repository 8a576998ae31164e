#pragma once
// Small value types the whole engine speaks in.
#include <cstdint>

namespace platform {

// 24-bit colour with blue in the high byte (0xBBGGRR), as the game's data writes it.
using Colour = std::uint32_t;

constexpr Colour c_white = 16777215;
constexpr Colour c_black = 0;
constexpr Colour c_red = 255;
constexpr Colour c_green = 65280;
constexpr Colour c_blue = 16711680;
constexpr Colour c_yellow = 65535;
constexpr Colour c_silver = 12632256;
constexpr Colour c_orange = 4235519;
constexpr Colour c_magenta = 16711935;
constexpr Colour c_cyan = 16776960;
constexpr Colour c_grey = 4210752;
constexpr Colour c_purple = 8388736;

constexpr std::uint8_t colour_red(Colour c) { return static_cast<std::uint8_t>(c & 0xFF); }
constexpr std::uint8_t colour_green(Colour c) { return static_cast<std::uint8_t>((c >> 8) & 0xFF); }
constexpr std::uint8_t colour_blue(Colour c) { return static_cast<std::uint8_t>((c >> 16) & 0xFF); }
constexpr Colour make_colour(int r, int g, int b) {
    return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

// Asset handles are indices into the asset tables; below 0 means none.
using SpriteId = int;
using SoundId = int;
using FontId = int;
using PathId = int;
constexpr int no_asset = -1;

// The logical field.
constexpr int field_width = 720;
constexpr int field_height = 1280;

}  // namespace platform
