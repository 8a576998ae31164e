#include "platform/sdl/png_writer.h"

#include <png.h>

#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

namespace platform::sdl {

namespace {

constexpr int zlib_level = 1;

// One filter for every row. On the game's pictures (gradients, glows, large plain areas) "up"
// makes files as small as libpng's own choice, which tries all five filters on every row and
// took over half of the time.
constexpr int row_filter = PNG_FILTER_UP;

// An ARGB8888 value as the bytes R, G, B, A, in a shape the compiler turns into vector shuffles.
std::uint32_t rgba_bytes(std::uint32_t argb) {
    if constexpr (std::endian::native == std::endian::little)
        return (argb & 0xFF00FF00u) | ((argb >> 16) & 0xFFu) | ((argb & 0xFFu) << 16);
    else
        return std::rotl(argb, 8);
}

// Everything a longjmp out of libpng could skip lives here, outside the jumping frame.
struct Job {
    std::FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::vector<png_byte> row;
};

bool encode(Job& job, int width, int height, const std::uint8_t* pixels, int pitch) {
    if (setjmp(png_jmpbuf(job.png))) return false;
    png_init_io(job.png, job.file);
    png_set_compression_level(job.png, zlib_level);
    png_set_filter(job.png, PNG_FILTER_TYPE_BASE, row_filter);
    png_set_IHDR(job.png, job.info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(job.png, job.info);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* src = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
        png_byte* out = job.row.data();
        for (int x = 0; x < width; ++x) {
            std::uint32_t v = 0;
            std::memcpy(&v, src + 4 * x, sizeof v);
            v = rgba_bytes(v);
            std::memcpy(out + 4 * x, &v, sizeof v);
        }
        png_write_row(job.png, job.row.data());
    }
    png_write_end(job.png, nullptr);
    return true;
}

}  // namespace

bool write_png(const std::filesystem::path& path, int width, int height, const std::uint8_t* pixels, int pitch) {
    if (width <= 0 || height <= 0 || !pixels) return false;
    Job job;
    job.row.resize(static_cast<std::size_t>(width) * 4);
    job.file = std::fopen(path.c_str(), "wb");
    if (!job.file) return false;
    job.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (job.png) job.info = png_create_info_struct(job.png);
    bool ok = job.png && job.info && encode(job, width, height, pixels, pitch);
    png_destroy_write_struct(&job.png, &job.info);
    ok = std::fclose(job.file) == 0 && ok;
    if (!ok) std::remove(path.c_str());
    return ok;
}

}  // namespace platform::sdl
