#pragma once
// Comparing pictures in tests: every stored pixel, so that a dense picture is compared whole.
#include <cstring>

#include "platform/image.h"

namespace test_support {

inline bool same_pixels(const platform::Image& a, const platform::Image& b) {
    return a.pixel_width() == b.pixel_width() && a.pixel_height() == b.pixel_height() &&
           std::memcmp(a.data(), b.data(),
                       sizeof(platform::Rgba) * static_cast<std::size_t>(a.pixel_width()) *
                           static_cast<std::size_t>(a.pixel_height())) == 0;
}

}  // namespace test_support
