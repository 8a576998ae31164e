// The sprite table and the painters for backgrounds, HUD pieces and the fortress.
// Most sprites are drawn at twice their size, so they are painted at half the size they
// show at, with lines a pixel or two wide.
#include <array>
#include <cmath>
#include <iterator>
#include <numbers>
#include <vector>

#include "assets/asset_parts.h"
#include "assets/assets.h"
#include "assets/paint.h"

namespace assets::detail {

namespace {

using namespace paint;
using platform::box_mask;
using platform::circle_mask;
using platform::SpriteInfo;

constexpr double pi = std::numbers::pi;

// --- backgrounds ---

struct BackgroundStyle {
    std::uint32_t seed;
    Rgba top, bottom;      // the base gradient
    Rgba cloud, wisp;      // the nebula's two hues
    Rgba core;             // one large faint glow
    Rgba stars;
};

constexpr BackgroundStyle background_styles[] = {
    {11, rgba(2, 4, 14), rgba(6, 10, 30), rgba(30, 60, 170), rgba(90, 50, 180), rgba(60, 90, 200), rgba(180, 200, 255)},
    {23, rgba(8, 2, 14), rgba(20, 6, 30), rgba(120, 40, 170), rgba(200, 60, 140), rgba(150, 60, 190), rgba(230, 200, 255)},
    {37, rgba(1, 10, 12), rgba(4, 22, 26), rgba(20, 140, 140), rgba(40, 90, 170), rgba(40, 160, 150), rgba(190, 255, 240)},
    {41, rgba(12, 4, 2), rgba(28, 10, 6), rgba(150, 50, 20), rgba(170, 100, 40), rgba(180, 80, 30), rgba(255, 220, 190)},
    {59, rgba(5, 8, 6), rgba(14, 20, 16), rgba(70, 110, 80), rgba(110, 120, 110), rgba(90, 120, 100), rgba(220, 240, 220)},
};

double smooth(double e0, double e1, double v) {
    const double t = std::clamp((v - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

template <int I>
void paint_background(Image& image, int) {
    const BackgroundStyle& s = background_styles[I];
    const int w = image.width(), h = image.height();
    linear_gradient(image, {0, 0}, {0, static_cast<double>(h)}, s.top, s.bottom);

    // The nebula changes slowly, so it is worked out on a coarse grid and interpolated.
    constexpr int step = 8;
    const int gw = w / step + 2, gh = h / step + 2;
    std::vector<float> density(static_cast<std::size_t>(gw * gh)), hue(density.size());
    for (int gy = 0; gy < gh; ++gy)
        for (int gx = 0; gx < gw; ++gx) {
            const double x = gx * step / 260.0, y = gy * step / 260.0;
            // Large lanes of cloud, broken up by finer noise.
            const double lanes = value_noise(x * 0.6, y * 0.6, s.seed + 1);
            const double cloud = fbm(x, y, s.seed, 4);
            const double ridge = 1 - std::fabs(2 * fbm(x * 1.7, y * 1.7, s.seed + 2, 4) - 1);
            const double d = smooth(0.42, 0.78, cloud) * (0.35 + 0.65 * lanes) + 0.35 * std::pow(ridge, 6) * lanes;
            const auto i = static_cast<std::size_t>(gy * gw + gx);
            density[i] = static_cast<float>(std::min(d, 1.0));
            hue[i] = static_cast<float>(fbm(x * 0.8, y * 0.8, s.seed + 3, 3));
        }
    // Each value is interpolated along the grid's rows first, then down: the rows' part is the
    // same for a whole band of `step` rows, so it is worked out once for the band.
    struct Along {
        std::vector<double> top, rise;  // by column: the band's upper row, and down to its lower
    };
    const auto along = [&](const std::vector<float>& v, int gy, Along& out) {
        out.top.resize(static_cast<std::size_t>(w));
        out.rise.resize(static_cast<std::size_t>(w));
        const auto gwu = static_cast<std::size_t>(gw);
        for (int x = 0; x < w; ++x) {
            const auto i = static_cast<std::size_t>(gy * gw + x / step);
            const double tx = (x % step) / static_cast<double>(step);
            const double top = v[i] + (v[i + 1] - v[i]) * tx;
            const double bottom = v[i + gwu] + (v[i + gwu + 1] - v[i + gwu]) * tx;
            out.top[static_cast<std::size_t>(x)] = top;
            out.rise[static_cast<std::size_t>(x)] = bottom - top;
        }
    };
    Along hue_band, density_band;
    for (int y = 0; y < h; ++y) {
        const int gy = y / step;
        const double ty = (y % step) / static_cast<double>(step);
        if (y % step == 0) {
            along(hue, gy, hue_band);
            along(density, gy, density_band);
        }
        for (int x = 0; x < w; ++x) {
            const auto i = static_cast<std::size_t>(x);
            const Rgba c = mix(s.cloud, s.wisp, smooth(0.35, 0.65, hue_band.top[i] + hue_band.rise[i] * ty));
            plot(image, x, y, c, 0.38 * (density_band.top[i] + density_band.rise[i] * ty));
        }
    }

    const double cx = (0.2 + 0.6 * hash01(1, 0, s.seed)) * w, cy = (0.15 + 0.7 * hash01(2, 0, s.seed)) * h;
    glow(image, {cx, cy}, 0.45 * w, fade(s.core, 0.16), 2.5);
    star_field(image, s.seed, w * h / 1300, s.stars);
}

// --- RAGE ---

void paint_rage(Image& image, int) {
    const Point c{30, 30};
    const Rgba red = rgba(255, 60, 48), dark = rgba(36, 4, 6);
    glow(image, c, 30, rgba(255, 40, 30, 120));
    fill_circle(image, c, 25, fade(dark, 0.9));
    ring(image, c, 26, 2.5, red);
    ring(image, c, 22, 1, rgba(255, 130, 100, 150));
    // A skull: cranium, jaw, then eyes, nose and teeth cut back out in the dark colour.
    glow(image, {30, 30}, 18, rgba(255, 50, 30, 90));
    fill_circle(image, {30, 26}, 11, red);
    fill_round_rect(image, {23, 29}, {37, 41}, 3, red);
    fill_circle(image, {25.5, 27}, 3.3, dark);
    fill_circle(image, {34.5, 27}, 3.3, dark);
    constexpr std::array<Point, 3> nose{{{30, 30}, {28, 34}, {32, 34}}};
    fill_polygon(image, nose, dark);
    for (double x : {26.5, 30.0, 33.5}) line(image, {x, 36}, {x, 41}, 1, dark);
    fill_circle(image, {25.5, 27}, 1, rgba(255, 200, 120));
    fill_circle(image, {34.5, 27}, 1, rgba(255, 200, 120));
}

void paint_rage_glow(Image& image, int) { vignette(image, rgba(255, 90, 24, 235), 0.55, 1.3); }

void paint_player_blood(Image& image, int) {
    vignette(image, rgba(150, 0, 0, 200), 0.6, 1.35);
    vignette(image, rgba(230, 20, 10, 120), 0.95, 1.4);
}

// --- HUD ---

void paint_hud_ust_orta(Image& image, int) {
    const Rgba edge = rgba(90, 210, 255);
    constexpr std::array<Point, 4> panel{{{0.5, 0}, {41.5, 0}, {37, 19}, {5, 19}}};
    // Opaque, like the top panels beside it: enemies pass under it.
    fill_polygon(image, panel, rgba(8, 14, 30));
    constexpr std::array<Point, 4> rim{{{0.5, 0.5}, {5, 19}, {37, 19}, {41.5, 0.5}}};
    polyline(image, rim, 2.5, fade(edge, 0.3));
    polyline(image, rim, 1, edge);
    line(image, {9, 16.5}, {33, 16.5}, 1, fade(edge, 0.4));
}

struct LampStyle {
    Rgba core, halo, rim;
};

constexpr LampStyle lamp_styles[] = {
    {rgba(110, 255, 120), rgba(60, 255, 80, 150), rgba(150, 255, 160)},  // selected weapon
    {rgba(58, 60, 64), rgba(0, 0, 0, 0), rgba(96, 98, 104)},             // off
    {rgba(90, 240, 255), rgba(40, 220, 255, 150), rgba(160, 250, 255)},  // assist fire on
};

template <int I>
void paint_lamp(Image& image, int) {
    const LampStyle& s = lamp_styles[I];
    glow(image, {10, 6}, 10, s.halo);
    fill_round_rect(image, {1, 1}, {19, 11}, 5, rgba(16, 20, 26, 230));
    fill_round_rect(image, {3, 3}, {17, 9}, 3, s.core);
    line(image, {6.5, 4.5}, {13.5, 4.5}, 1, fade(mix(s.core, rgba(255, 255, 255), 0.6), 0.6));
    round_rect_outline(image, {1, 1}, {19, 11}, 5, 1, s.rim);
}

// --- gears ---

struct GearStyle {
    int teeth;
    double r_out, r_root, r_in, hub;
    int spokes;
    Rgba fill, edge;
};

constexpr GearStyle gear_styles[] = {
    {16, 29, 25.5, 19, 5, 6, rgba(40, 70, 120, 200), rgba(120, 205, 255)},  // weapon wheel
    {8, 11.5, 8.5, 3.5, 0, 0, rgba(80, 64, 36, 210), rgba(255, 200, 110)},    // the small gear
};

// The radius of the toothed edge at angle `a`: flat tops and roots joined by short ramps.
double gear_edge(const GearStyle& g, double a) {
    const double phase = a * g.teeth / (2 * pi) - std::floor(a * g.teeth / (2 * pi));
    const double u = std::fabs(phase - 0.5) * 2;  // 0 on a tooth's middle, 1 between teeth
    return g.r_root + (g.r_out - g.r_root) * std::clamp((0.75 - u) / 0.3, 0.0, 1.0);
}

template <int I>
void paint_gear(Image& image, int) {
    const GearStyle& g = gear_styles[I];
    const Point c{image.width() / 2.0, image.height() / 2.0};
    glow(image, c, g.r_out + 1, fade(g.edge, 0.25), 3);
    fill_where(image, 0, 0, image.width(), image.height(), g.fill, [&](double x, double y) {
        const double dx = x - c.x, dy = y - c.y, r = std::hypot(dx, dy);
        if (r <= g.hub) return true;
        if (r >= g.r_in) return r <= gear_edge(g, std::atan2(dy, dx));
        for (int k = 0; k < g.spokes; ++k) {
            const double a = 2 * pi * k / g.spokes;
            // Distance across the spoke's line through the centre, on the spoke's own side.
            if (dx * std::cos(a) + dy * std::sin(a) > 0 && std::fabs(-dx * std::sin(a) + dy * std::cos(a)) < 1.3)
                return true;
        }
        return false;
    });
    std::vector<Point> contour;
    const int samples = g.teeth * 20;
    for (int k = 0; k < samples; ++k) {
        const double a = 2 * pi * k / samples;
        const double r = gear_edge(g, a);
        contour.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    polyline(image, contour, 1, g.edge, true);
    ring(image, c, g.r_in, 1, g.edge);
    if (g.hub > 0) ring(image, c, g.hub, 1, g.edge);
}

// --- fortress ---

// The castle stands at the top of the field, where the top panels are: its picture hangs
// below its place, so that its skyline and its health bar show under the panels. Its mask
// keeps the box the picture once had, so hits land where they always did.
struct Block {
    int x0, x1, top, merlon;
};

constexpr Block castle_blocks[] = {
    {4, 30, 6, 4},    // left tower
    {90, 116, 6, 4},  // right tower
    {30, 90, 14, 5},  // curtain wall
    {44, 76, 8, 4},   // keep
};
constexpr int castle_base = 34;
constexpr int merlon_depth = 3;

// The skyline over pixel column x, or the base where nothing stands.
int castle_top(int x) {
    int top = castle_base;
    for (const Block& b : castle_blocks)
        if (x >= b.x0 && x < b.x1) top = std::min(top, b.top + ((x - b.x0) / b.merlon % 2 ? merlon_depth : 0));
    return top;
}

void paint_castle_body(Image& image) {
    const Rgba edge = rgba(255, 190, 90), light = rgba(255, 170, 60);
    fill_where(image, 0, 0, image.width(), image.height(), rgba(22, 26, 46, 240),
               [](double x, double y) { return y >= castle_top(static_cast<int>(x)); });
    // The outline follows the skyline's steps.
    std::vector<Point> outline;
    int prev = castle_base;
    for (int x = 0; x <= image.width(); ++x) {
        const int top = x < image.width() ? castle_top(x) : castle_base;
        if (top != prev) {
            outline.push_back({x + 0.0, prev - 0.5});
            outline.push_back({x + 0.0, top - 0.5});
            prev = top;
        }
    }
    polyline(image, outline, 3, fade(edge, 0.25), true);
    polyline(image, outline, 1, edge, true);

    // Gate, windows and a pennant on the keep.
    fill_round_rect(image, {52, 19}, {68, 40}, 8, rgba(4, 4, 10, 250));
    round_rect_outline(image, {52, 19}, {68, 40}, 8, 1, edge);
    for (double x : {56.0, 60.0, 64.0}) line(image, {x, 22}, {x, 33}, 0.8, fade(edge, 0.6));
    for (const Point& w : {Point{17, 15}, Point{103, 15}, Point{54, 14}, Point{66, 14}, Point{17, 26}, Point{103, 26}}) {
        glow(image, w, 5, fade(light, 0.35));
        fill_round_rect(image, {w.x - 1.5, w.y - 3}, {w.x + 1.5, w.y + 3}, 1.5, light);
    }
    line(image, {60, 8}, {60, 1}, 1, edge);
    constexpr std::array<Point, 3> pennant{{{60.5, 1}, {68, 3.5}, {60.5, 6}}};
    fill_polygon(image, pennant, rgba(255, 80, 60));
}

// The picture keeps its old box above the castle's place, for the mask, and the body hangs
// below it: 40 rows above the place, 17 empty rows below it, then the body.
constexpr int castle_above = 40, castle_drop = 17;

void paint_castle(Image& image, int) {
    Image body(image.width(), castle_base, image.density());
    paint_castle_body(body);
    const int skip = (castle_above + castle_drop) * image.density();
    for (int y = 0; y < body.pixel_height(); ++y)
        for (int x = 0; x < body.pixel_width(); ++x) image.at(x, y + skip) = body.at(x, y);
}

constexpr SpriteInfo sprite_rows[] = {
    {"bg1", 720, 1280, 0, 0, 1, {}, paint_background<0>},
    {"bg2", 720, 1280, 0, 0, 1, {}, paint_background<1>},
    {"bg3", 720, 1280, 0, 0, 1, {}, paint_background<2>},
    {"bg4", 720, 1280, 0, 0, 1, {}, paint_background<3>},
    {"bg5", 720, 1280, 0, 0, 1, {}, paint_background<4>},
    {"spr_rage", 60, 60, 30, 30, 1, circle_mask(30), paint_rage, 2},
    {"spr_rage_glow", 36, 64, 0, 0, 1, {}, paint_rage_glow},
    {"spr_player_blood", 180, 320, 0, 0, 1, {}, paint_player_blood},
    {"spr_hud_ust_orta", 42, 20, 0, 0, 1, {}, paint_hud_ust_orta, 2},
    {"sprite292", 20, 12, 10, 6, 1, whole_box(20, 12, 10, 6), paint_lamp<0>, 2},
    {"sprite293", 20, 12, 10, 6, 1, whole_box(20, 12, 10, 6), paint_lamp<1>, 2},
    {"sprite316", 20, 12, 10, 6, 1, whole_box(20, 12, 10, 6), paint_lamp<2>, 2},
    {"spr_cark", 60, 60, 30, 30, 1, circle_mask(30), paint_gear<0>, 2},
    {"sprite119", 24, 24, 12, 12, 1, {}, paint_gear<1>, 2},
    {"spr_wep_pistol", 48, 24, 16, 12, recoil_frames, whole_box(48, 24, 16, 12), paint_recoiling<paint_wep_pistol>, 2},
    {"spr_wep_magnum", 48, 24, 16, 12, recoil_frames, whole_box(48, 24, 16, 12), paint_recoiling<paint_wep_magnum>, 2},
    {"spr_wep_smg", 48, 24, 16, 12, recoil_frames, whole_box(48, 24, 16, 12), paint_recoiling<paint_wep_smg>, 2},
    {"spr_wep_shotgun", 48, 24, 16, 12, recoil_frames, whole_box(48, 24, 16, 12), paint_recoiling<paint_wep_shotgun>, 2},
    {"spr_wep_blaster", 48, 24, 16, 12, recoil_frames, whole_box(48, 24, 16, 12), paint_recoiling<paint_wep_blaster>, 2},
    {"spr_wep_autogun", 48, 24, 16, 12, recoil_frames, whole_box(48, 24, 16, 12), paint_recoiling<paint_wep_autogun>, 2},
    {"spr_wep_chaingun", 48, 24, 16, 12, recoil_frames, whole_box(48, 24, 16, 12), paint_recoiling<paint_wep_chaingun>, 2},
    {"spr_wep_laser", 48, 24, 16, 12, recoil_frames, whole_box(48, 24, 16, 12), paint_recoiling<paint_wep_laser>, 2},
    {"spr_wep_sniper", 48, 24, 16, 12, recoil_frames, whole_box(48, 24, 16, 12), paint_recoiling<paint_wep_sniper>, 2},
    {"spr_wep_rocket", 48, 24, 16, 12, recoil_frames, whole_box(48, 24, 16, 12), paint_recoiling<paint_wep_rocket>, 2},
    {"spr_wep_rail", 48, 24, 16, 12, recoil_frames, whole_box(48, 24, 16, 12), paint_recoiling<paint_wep_rail>, 2},
    {"spr_wep_electrogun", 48, 24, 16, 12, recoil_frames, whole_box(48, 24, 16, 12), paint_recoiling<paint_wep_electrogun>, 2},
    {"spr_wep_blade_launcher", 48, 24, 16, 12, recoil_frames, whole_box(48, 24, 16, 12), paint_recoiling<paint_wep_blade_launcher>, 2},
    {"spr_grenade_launcher", 40, 20, 12, 10, 1, whole_box(40, 20, 12, 10), paint_grenade_launcher, 2},
    {"spr_pistol_shd", 48, 24, 16, 12, 1, {}, paint_pistol_shadow, 2},
    {"muz1", 32, 32, 16, 16, muzzle_smoke_frames, {}, paint_muzzle_smoke},
    {"muz_flash", 64, 32, 8, 16, 1, {}, paint_muzzle_flash},
    {"kovan1", 6, 12, 3, 6, 1, {}, paint_cartridge},
    {"spr_grenade_shell", 32, 32, 16, 16, 1, {}, paint_grenade_shell},
    {"spr_gre_shd", 32, 32, 16, 16, 1, {}, paint_grenade_shadow},
    {"objgec", 100, 100, 50, 50, aim_circle_frames, {}, paint_aim_circle},
    {"spr_castle", 120, castle_above + castle_drop + castle_base, 60, castle_above, 1, whole_box(120, 80, 60, 40), paint_castle, 4},
    {"spr_revolver_shd", 48, 24, 16, 12, 1, {}, paint_gun_shadow<40, 7>, 2},
    {"spr_smg_shd", 48, 24, 16, 12, 1, {}, paint_gun_shadow<38, 9>, 2},
    {"spr_shotgun_shd", 48, 24, 16, 12, 1, {}, paint_gun_shadow<46, 6>, 2},
    {"spr_autogun_shd", 48, 24, 16, 12, 1, {}, paint_gun_shadow<44, 9>, 2},
    {"spr_chaingun_shd", 48, 24, 16, 12, 1, {}, paint_gun_shadow<46, 12>, 2},
    {"spr_sniper_shd", 48, 24, 16, 12, 1, {}, paint_gun_shadow<47, 5>, 2},
    {"blood1", 48, 48, 24, 24, shotgun_smoke_frames, {}, paint_shotgun_smoke},
    {"sniper_scope", 64, 64, 32, 32, 1, {}, paint_sniper_scope},
    {"spr_blaster_shd", 48, 24, 16, 12, 1, {}, paint_gun_shadow<42, 8>, 2},
    {"spr_launcher_shd", 48, 24, 16, 12, 1, {}, paint_gun_shadow<46, 14>, 2},
    {"spr_laser_shd", 48, 24, 16, 12, 1, {}, paint_gun_shadow<42, 6>, 2},
    {"spr_railgun_shd", 48, 24, 16, 12, 1, {}, paint_gun_shadow<46, 9>, 2},
    {"spr_electrogun_shd", 48, 24, 16, 12, 1, {}, paint_gun_shadow<45, 10>, 2},
    {"spr_bladelauncher_shd", 48, 24, 16, 12, 1, {}, paint_gun_shadow<44, 12>, 2},
    {"sprite317", 48, 48, 24, 24, 1, {}, paint_lock_mark},
    {"spr_laser_point", 621, 6, 0, 3, 1, {}, paint_laser_point},
};

constexpr std::string_view sprite_names[] = {LH_SPRITES_CORE(LH_ASSET_NAME)};
static_assert(names_in_order(sprite_rows, sprite_names), "rows must follow LH_SPRITES_CORE");

}  // namespace

std::span<const SpriteInfo> core_sprites() { return sprite_rows; }

}  // namespace assets::detail
