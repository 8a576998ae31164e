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

// Drawn with the brightening blend: opaque black around the light.
void paint_muzzle_flash(Image& image, int) {
    fill(image, rgba(0, 0, 0));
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

// Shown at half size and less: painted large, so that the shell in flight is a grenade.
void paint_grenade_shell(Image& image, int) {
    const Point c{16, 16};
    glow(image, c, 16, rgba(120, 255, 140, 160));
    fill_circle(image, c, 10, rgba(40, 70, 50));
    ring(image, c, 10, 2, rgba(150, 255, 170));
    line(image, {c.x - 6, c.y}, {c.x + 6, c.y}, 1.4, rgba(150, 255, 170, 160));
    fill_round_rect(image, {c.x - 3, c.y - 14}, {c.x + 3, c.y - 9}, 1, rgba(190, 200, 210));
    fill_circle(image, {c.x + 4, c.y - 4}, 2.2, rgba(255, 255, 200));
}

void paint_grenade_shadow(Image& image, int) { fill_circle(image, {16, 16}, 10, rgba(0, 0, 0, 110)); }

void paint_aim_circle(Image& image, int frame) {
    // A ring of the blast's size (radius 50 at scale 1) with ticks that run round it.
    ring(image, {50, 50}, 48, 2, rgba(255, 120, 60, 200));
    const double turn = frame * 2 * 3.14159265358979323846 / aim_circle_frames / 8;
    for (int k = 0; k < 8; ++k) {
        const double a = turn + k * 3.14159265358979323846 / 4;
        line(image, {50 + 40 * std::cos(a), 50 + 40 * std::sin(a)}, {50 + 47 * std::cos(a), 50 + 47 * std::sin(a)}, 2,
             rgba(255, 200, 120, 220));
    }
    glow(image, {50, 50}, 6, rgba(255, 150, 80, 200));
}

template <int Length, int Width>
void paint_gun_shadow(Image& image, int) {
    const double top = 12 - Width / 2.0;
    fill_round_rect(image, {2, top}, {2.0 + Length, top + Width}, 3, rgba(0, 0, 0, 90));
    fill_round_rect(image, {10, 12}, {20, 22}, 2, rgba(0, 0, 0, 90));
}
template void paint_gun_shadow<40, 7>(Image&, int);
template void paint_gun_shadow<38, 9>(Image&, int);
template void paint_gun_shadow<46, 6>(Image&, int);
template void paint_gun_shadow<44, 9>(Image&, int);
template void paint_gun_shadow<46, 12>(Image&, int);
template void paint_gun_shadow<47, 5>(Image&, int);
template void paint_gun_shadow<42, 8>(Image&, int);
template void paint_gun_shadow<46, 14>(Image&, int);
template void paint_gun_shadow<42, 6>(Image&, int);
template void paint_gun_shadow<46, 9>(Image&, int);
template void paint_gun_shadow<45, 10>(Image&, int);
template void paint_gun_shadow<44, 12>(Image&, int);

void paint_lock_mark(Image& image, int) {
    // Four brackets closing on the marked enemy, with a hot dot at its heart.
    const Rgba c = rgba(255, 60, 110, 230);
    const Point centre{24, 24};
    for (int k = 0; k < 4; ++k) {
        const double sx = k % 2 ? 1 : -1, sy = k / 2 ? 1 : -1;
        const Point corner{centre.x + 18 * sx, centre.y + 18 * sy};
        line(image, corner, {corner.x - 8 * sx, corner.y}, 2, c);
        line(image, corner, {corner.x, corner.y - 8 * sy}, 2, c);
    }
    ring(image, centre, 9, 1.2, fade(c, 0.7));
    glow(image, centre, 5, rgba(255, 120, 160, 220));
}

void paint_laser_point(Image& image, int) {
    // A thin aiming line, 621 pixels at scale 1, fading a little toward its far end.
    const double w = image.width();
    constexpr int pieces = 16;
    for (int k = 0; k < pieces; ++k) {
        const double x0 = w * k / pieces, x1 = w * (k + 1) / pieces;
        const double a = 0.9 - 0.5 * k / pieces;
        glow_line(image, {x0, 3}, {x1, 3}, 3, fade(rgba(255, 60, 120), 0.5 * a));
        line(image, {x0, 3}, {x1, 3}, 1, fade(rgba(255, 170, 200), a));
    }
}

void paint_shotgun_smoke(Image& image, int frame) {
    // A grey cloud that spreads and thins as it drifts apart.
    const double t = static_cast<double>(frame) / (shotgun_smoke_frames - 1);
    const double r = 8 + 12 * t;
    for (int k = 0; k < 6; ++k) {
        const double a = k * 1.05 + t;
        glow(image, {24 + std::cos(a) * r * 0.6, 24 + std::sin(a) * r * 0.6}, r * 0.6,
             rgba(170, 170, 175, static_cast<int>(120 * (1 - 0.6 * t))), 1.5);
    }
}

void paint_sniper_scope(Image& image, int) {
    // Cross hairs with a gap at the centre, inside a thin ring.
    const Rgba c = rgba(60, 255, 90, 220);
    ring(image, {32, 32}, 24, 2, c);
    line(image, {32, 2}, {32, 26}, 2, c);
    line(image, {32, 38}, {32, 62}, 2, c);
    line(image, {2, 32}, {26, 32}, 2, c);
    line(image, {38, 32}, {62, 32}, 2, c);
    fill_circle(image, {32, 32}, 1.5, rgba(255, 60, 60, 255));
}

}  // namespace assets::detail
