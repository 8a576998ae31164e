#pragma once
// PNG files of 32-bit pixels, written with libpng at a fast zlib level: a screenshot is
// taken mid-run, and the default level spends most of its time squeezing out a few percent.
#include <cstdint>
#include <filesystem>

namespace platform::sdl {

// `pixels`: rows of `width` ARGB8888 values (alpha in the high byte), `pitch` bytes apart.
// False when the file could not be written; a partial file is removed.
bool write_png(const std::filesystem::path& path, int width, int height, const std::uint8_t* pixels, int pitch);

}  // namespace platform::sdl
