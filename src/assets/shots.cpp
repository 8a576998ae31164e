// The pictures a shot leaves: the gun's shadow, muzzle smoke and flash, the cartridge case.
#include <cmath>

#include "assets/asset_parts.h"
#include "assets/paint.h"

namespace assets::detail {

using namespace paint;

void paint_pistol_shadow(Image& image, int) {
    fill_round_rect(image, {4, 8}, {44, 16}, 3, rgba(0, 0, 0, 90));
    fill_round_rect(image, {10, 12}, {20, 22}, 2, rgba(0, 0, 0, 90));
}

void paint_muzzle_smoke(Image& image, int frame) {
    // A puff that swells and thins over its frames.
    const double t = static_cast<double>(frame) / (muzzle_smoke_frames - 1);
    const double r = 5 + 10 * t;
    glow(image, {16, 16}, r, rgba(255, 190, 120, static_cast<int>(150 * (1 - 0.7 * t))), 1.5);
    for (int k = 0; k < 5; ++k) {
        const double a = k * 1.3 + t * 2;
        glow(image, {16 + std::cos(a) * r * 0.5, 16 + std::sin(a) * r * 0.5}, r * 0.5,
             rgba(200, 200, 210, static_cast<int>(90 * (1 - t))), 1.5);
    }
}

void paint_muzzle_flash(Image& image, int) {
    // A star of light thrown forward from the muzzle at the origin (8, 16).
    glow(image, {12, 16}, 14, rgba(255, 220, 140, 230));
    const Point tip[] = {{8, 10}, {62, 16}, {8, 22}};
    fill_polygon(image, tip, rgba(255, 200, 90, 170));
    const Point core[] = {{8, 13}, {40, 16}, {8, 19}};
    fill_polygon(image, core, rgba(255, 255, 230, 240));
    line(image, {10, 16}, {24, 4}, 2, rgba(255, 210, 120, 180));
    line(image, {10, 16}, {24, 28}, 2, rgba(255, 210, 120, 180));
}

void paint_cartridge(Image& image, int) {
    fill_round_rect(image, {1, 1}, {5, 11}, 1.5, rgba(220, 170, 60));
    line(image, {1.5, 3}, {4.5, 3}, 1, rgba(255, 230, 150));
}

}  // namespace assets::detail
