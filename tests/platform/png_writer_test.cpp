#include "platform/sdl/png_writer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace platform::sdl {
namespace {

std::filesystem::path temp_png(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("linehold_png_" + std::to_string(::getpid()) + "_" + name + ".png");
}

// Every channel of every pixel, alpha included, comes back as it was given, in any row layout:
// a wrong byte order, a lost row or a pitch taken for the width shows here.
TEST(PngWriter, EveryChannelComesBackExactly) {
    struct Case {
        int width, height, padding;  // padding: bytes after each row, filled with junk
    };
    for (const Case c : {Case{1, 1, 0}, Case{37, 23, 12}, Case{64, 3, 0}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const int pitch = c.width * 4 + c.padding;
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(pitch) * c.height, 0xA5);
        std::uint32_t seed = 12345;
        auto argb_at = [&](int x, int y) {
            std::uint32_t v = 0;
            std::memcpy(&v, pixels.data() + y * pitch + x * 4, sizeof v);
            return v;
        };
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) {
                // Rows 1 and 2 repeat row 0 where they can; the rest is noise in all four channels.
                seed = seed * 1664525u + 1013904223u;
                const std::uint32_t v = (y == 1 || y == 2) ? argb_at(x, 0) : seed;
                std::memcpy(pixels.data() + y * pitch + x * 4, &v, sizeof v);
            }
        const auto path = temp_png(std::to_string(c.width));
        ASSERT_TRUE(write_png(path, c.width, c.height, pixels.data(), pitch));

        SDL_Surface* loaded = IMG_Load(path.string().c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        SDL_Surface* back = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->w, c.width);
        EXPECT_EQ(back->h, c.height);
        for (int y = 0; y < std::min(c.height, back->h); ++y)
            for (int x = 0; x < std::min(c.width, back->w); ++x) {
                std::uint32_t got = 0;
                std::memcpy(&got, static_cast<const std::uint8_t*>(back->pixels) + y * back->pitch + x * 4, sizeof got);
                ASSERT_EQ(got, argb_at(x, y)) << x << "," << y;
            }
        SDL_FreeSurface(back);
        std::filesystem::remove(path);
    }
}

TEST(PngWriter, RefusesAnEmptyPictureAndLeavesNoFile) {
    const std::uint32_t pixel = 0xFF102030u;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&pixel);
    const auto path = temp_png("empty");
    EXPECT_FALSE(write_png(path, 0, 1, bytes, 4));
    EXPECT_FALSE(write_png(path, 1, 0, bytes, 4));
    EXPECT_FALSE(write_png(path, 1, 1, nullptr, 4));
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace platform::sdl
