#pragma once
// A CPU-side RGBA picture. Sprite painters draw into it; backends upload it.
//
// A picture has a logical size (what painters draw in, and what the sprite table's origin and
// mask are measured in) and a density: it holds density x density pixels per logical pixel, so
// a sprite shown at scale 2 can be painted at density 2 and stay sharp. width() and height()
// are logical; at(), contains(), blend() and data() address the stored pixels.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

class Image {
public:
    Image() = default;
    Image(int width, int height, int density = 1)
        : width_(width), height_(height), density_(std::max(1, density)),
          pixels_(static_cast<std::size_t>(width * density_) * static_cast<std::size_t>(height * density_)) {}

    int width() const { return width_; }
    int height() const { return height_; }
    int density() const { return density_; }
    int pixel_width() const { return width_ * density_; }
    int pixel_height() const { return height_ * density_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < pixel_width() && y < pixel_height(); }

    Rgba& at(int x, int y) { return pixels_[static_cast<std::size_t>(y * pixel_width() + x)]; }
    const Rgba& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y * pixel_width() + x)]; }
    const Rgba* data() const { return pixels_.data(); }

    // Straight-alpha "over" compositing of one pixel; out-of-bounds writes are dropped.
    void blend(int x, int y, Rgba src) {
        if (!contains(x, y) || src.a == 0) return;
        Rgba& d = at(x, y);
        // Everything in units of 1/255 squared, so faint layers cannot overflow a channel.
        const int sa = src.a, da = d.a;
        const int under = da * (255 - sa);
        const int total = sa * 255 + under;
        if (total == 0) {
            d = {};
            return;
        }
        auto mix = [&](int s, int dc) { return static_cast<std::uint8_t>((s * sa * 255 + dc * under + total / 2) / total); };
        d = {mix(src.r, d.r), mix(src.g, d.g), mix(src.b, d.b), static_cast<std::uint8_t>((total + 127) / 255)};
    }

private:
    int width_ = 0, height_ = 0, density_ = 1;
    std::vector<Rgba> pixels_;
};

}  // namespace platform
