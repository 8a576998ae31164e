#pragma once
// A CPU-side RGBA picture. Sprite painters draw into it; backends upload it.
#include <cstdint>
#include <vector>

namespace platform {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

class Image {
public:
    Image() = default;
    Image(int width, int height) : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height)) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    Rgba& at(int x, int y) { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }
    const Rgba& at(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }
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
    int width_ = 0, height_ = 0;
    std::vector<Rgba> pixels_;
};

}  // namespace platform
