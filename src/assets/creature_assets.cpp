// Pictures of creature kinds 8 to 14, the ant and their missiles, and their sounds, in the
// order of list_creatures.h. Each kind has its own silhouette and colour: the catapult's
// throwing arm, the bugger's brood sac, the defiler's spiked crest, the bonerod's spine, the
// beholder's eye, the slither's coils, the spider's eight legs and the small red ant.
#include <span>
#include <vector>

#include "assets/asset_parts.h"
#include "assets/assets.h"
#include "assets/figure.h"
#include "assets/synth.h"

namespace assets::detail {

namespace {

using namespace figure;
using platform::SoundInfo;
using platform::SpriteInfo;

constexpr int units = 32;
constexpr double cy = 16;
constexpr Rgba eye = rgba(255, 246, 150);

// Legs in pairs along a body, stepping in turn; they fold in as the creature dies.
void legs(Pen& pen, const Pose& p, const Tints& t, double from, double to, int pairs, double root_dy, double reach,
          double width = 1.3) {
    for (int i = 0; i < pairs; ++i)
        for (int side : {-1, 1}) {
            const double along = pairs > 1 ? from + (to - from) * i / (pairs - 1) : from;
            const double s = std::sin(p.phase + pi * ((i + (side > 0)) % 2)) * p.swing;
            const double r = reach * (1 - 0.6 * p.dead);
            const Point root{along, cy + side * root_dy};
            const Point knee{along + 0.8 * s + (i - 0.5 * (pairs - 1)) * 0.8, cy + side * (root_dy + r * 0.6)};
            const Point foot{along + 2.2 * s + (i - 0.5 * (pairs - 1)) * 2, cy + side * (root_dy + r)};
            pen.limb(root, knee, width, t.dark, t.rim);
            pen.limb(knee, foot, width * 0.8, t.dark, t.rim);
        }
}

void eyes(Pen& pen, Point head, double spread, double r, const Pose& p) {
    for (int side : {-1, 1}) pen.dot({head.x + 0.8, head.y + side * spread}, r, fade(eye, 1 - 0.75 * p.dead));
}

// A wheeled frame with a long arm that swings over to throw its stone.
void draw_catapult(Pen& pen, const Pose& p) {
    const Tints t = tints(rgba(255, 200, 90), rgba(255, 150, 40), p);
    pen.halo({15, cy}, 15, fade(t.rim, 0.15));
    legs(pen, p, t, 9, 21, 2, 5, 5, 1.6);
    pen.plate({15, cy}, 8, 6, t.shell, t.rim);
    pen.halo({15, cy}, 5, t.core, 1.4);
    // The arm: back over the frame at rest, swung forward at the throw.
    const double swing = p.dead > 0 ? -0.4 : -1.1 + 1.9 * std::clamp(p.open * 1.4 - 0.2 + p.lunge * 0.1, 0.0, 1.0);
    const Point pivot{17, cy};
    const Point tip = at(pivot, pi + swing, 11);
    pen.limb(pivot, tip, 1.8, t.dark, t.rim);
    pen.plate(tip, 2.6, 2.6, rgba(86, 74, 62), t.rim, 0.6);
    pen.plate({23, cy}, 3, 3.2, t.shell, t.rim);
    eyes(pen, {23, cy}, 1.4, 0.8, p);
}

// A fat brood sac that pulses, dotted with unborn ants.
void draw_bugger(Pen& pen, const Pose& p) {
    const Tints t = tints(rgba(255, 120, 220), rgba(255, 90, 180), p);
    const double pulse = 1 + 0.06 * std::sin(p.phase * 2) + 0.1 * p.open;
    pen.halo({12, cy}, 15, fade(t.rim, 0.18));
    legs(pen, p, t, 14, 22, 3, 3, 6);
    pen.plate({11, cy}, 9 * pulse, 8 * pulse, t.shell, t.rim, 1);
    pen.halo({11, cy}, 7 * pulse, t.core, 1.3);
    for (int k = 0; k < 5; ++k) {
        const Point egg = at({11, cy}, k * two_pi / 5 + 0.4, 4.5 * pulse);
        pen.plate(egg, 1.4, 1, fade(rgba(255, 200, 240), 1 - 0.7 * p.dead), t.rim, 0.3);
    }
    pen.plate({22 + 0.5 * p.lunge, cy}, 3, 3, t.shell, t.rim);
    eyes(pen, {22 + 0.5 * p.lunge, cy}, 1.3, 0.8, p);
}

// A broad purple body with a crest of spikes and heavy forelegs.
void draw_defiler(Pen& pen, const Pose& p) {
    const Tints t = tints(rgba(190, 110, 255), rgba(150, 60, 255), p);
    pen.halo({15, cy}, 16, fade(t.rim, 0.2));
    legs(pen, p, t, 9, 20, 3, 4, 7, 1.6);
    const Point body{15 + 0.4 * p.lunge, cy};
    pen.plate(body, 9, 7.5, t.shell, t.rim, 1.1);
    pen.halo(body, 6.5, t.core, 1.4);
    for (int k = -3; k <= 3; ++k) {
        const double a = pi + k * 0.38;
        const std::array<Point, 3> spike{{at(body, a - 0.12, 7), at(body, a, 12 - std::abs(k) * 0.8), at(body, a + 0.12, 7)}};
        pen.shape(spike, t.rim);
    }
    const Point head{25 + 0.8 * p.lunge, cy};
    pen.plate(head, 3.6, 4, t.shell, t.rim);
    for (int side : {-1, 1}) pen.limb({head.x + 2, cy + side * 2.5}, {head.x + 5 + p.lunge, cy + side * (3 + 2 * p.open)}, 1.4, t.dark, t.rim);
    eyes(pen, head, 1.6, 0.9, p);
}

// A spine of bone discs with a skull at its head and rib-like legs.
void draw_bonerod(Pen& pen, const Pose& p) {
    const Tints t = tints(rgba(235, 235, 255), rgba(170, 90, 255), p);
    pen.halo({16, cy}, 14, fade(rgba(170, 90, 255), 0.22 * (1 - p.dead)));
    legs(pen, p, t, 8, 20, 4, 1.5, 6, 1);
    for (int k = 0; k < 6; ++k) {
        const double bx = 5 + k * 3.2 + 0.2 * k * p.lunge * 0.3;
        const double wob = 0.6 * std::sin(p.phase + k * 0.9) * p.swing;
        pen.plate({bx, cy + wob}, 2.1, 3, t.shell, t.rim, 0.7);
    }
    pen.halo({16, cy}, 3 + 3 * p.open, t.core, 1.3);
    const Point skull{26 + 0.8 * p.lunge, cy};
    pen.plate(skull, 3.6, 3.4, fade(rgba(60, 56, 80), 1), t.rim, 0.8);
    for (int side : {-1, 1}) pen.dot({skull.x + 0.6, cy + side * 1.4}, 1, fade(rgba(190, 120, 255), 1 - 0.8 * p.dead));
}

// One great eye under a lid, ringed by short stalks.
void draw_beholder(Pen& pen, const Pose& p) {
    const Tints t = tints(rgba(255, 70, 100), rgba(255, 40, 80), p);
    const Point c{15, cy};
    pen.halo(c, 15, fade(t.rim, 0.2));
    for (int k = 0; k < 7; ++k) {
        const double a = pi * 0.45 + k * pi * 1.1 / 6 + 0.15 * std::sin(p.phase + k) * p.swing + pi * 0.0;
        const Point tip = at(c, a + pi * 0.55, 11 - 2 * p.dead);
        pen.limb(at(c, a + pi * 0.55, 7), tip, 1, t.dark, t.rim);
        pen.dot(tip, 1.1, fade(eye, 1 - 0.8 * p.dead));
    }
    pen.plate(c, 8, 8, t.shell, t.rim, 1.1);
    const double lid = 0.35 + 0.65 * std::max(p.open, p.lunge != 0 ? 0.8 : 0.5) * (1 - p.dead);
    pen.ellipse({c.x + 2.5, cy}, 4.5, 4.5 * lid, fade(rgba(255, 240, 240), 1 - 0.7 * p.dead));
    pen.dot({c.x + 3.8, cy}, 2 * std::min(1.0, lid + 0.2), fade(rgba(200, 20, 40), 1 - 0.5 * p.dead));
    pen.halo({c.x + 4, cy}, 3 + 4 * p.open, fade(rgba(255, 120, 140), p.open * (1 - p.dead)));
}

// A long body in S-bends, swaying as it goes, with a hooded head.
void draw_slither(Pen& pen, const Pose& p) {
    const Tints t = tints(rgba(80, 255, 210), rgba(40, 200, 170), p);
    std::vector<Point> spine;
    for (int k = 0; k <= 14; ++k) {
        const double u = k / 14.0;
        const double sway = (4 - 2.5 * u) * std::sin(p.phase * 1.0 + u * 5) * (0.4 + 0.6 * p.swing) * (1 - 0.5 * p.dead);
        spine.push_back({3 + 20 * u + 0.5 * p.lunge * u, cy + sway});
    }
    pen.halo({14, cy}, 15, fade(t.rim, 0.16));
    // A lit outline round a dark body.
    pen.path(spine, 5.4, t.rim);
    pen.path(spine, 3.8, t.shell);
    pen.halo(spine[7], 8, fade(t.core, 0.5), 1.5);
    for (std::size_t k = 2; k < spine.size(); k += 3) pen.dot(spine[k], 0.9, t.core);
    const Point head{spine.back().x + 2.5 + 0.6 * p.lunge, spine.back().y};
    pen.plate(head, 3.4, 3.8 + 1.2 * p.open, t.shell, t.rim);
    for (int side : {-1, 1}) pen.stroke({head.x + 2.5, head.y + side * 0.8}, {head.x + 4 + 1.5 * p.open, head.y + side * 1.6}, 0.5, t.rim);
    eyes(pen, head, 1.5, 0.8, p);
}

// Eight long jointed legs round a round abdomen with a pale mark.
void draw_spider(Pen& pen, const Pose& p) {
    const Tints t = tints(rgba(200, 200, 255), rgba(150, 150, 255), p);
    pen.halo({15, cy}, 15, fade(t.rim, 0.16));
    for (int i = 0; i < 4; ++i)
        for (int side : {-1, 1}) {
            const double s = std::sin(p.phase + pi * ((i + (side > 0)) % 2)) * p.swing;
            const double r = 1 - 0.55 * p.dead;
            const Point root{17 + i * 1.4, cy + side * 1.8};
            const Point knee{14 + i * 3.2 + s, cy + side * (7 * r + 1)};
            const Point foot{9 + i * 5.5 + 2 * s, cy + side * (13 * r + 1)};
            pen.limb(root, knee, 1.1, t.dark, t.rim);
            pen.limb(knee, foot, 0.9, t.dark, t.rim);
        }
    pen.plate({11, cy}, 6.5, 6, t.shell, t.rim, 1);
    pen.halo({11, cy}, 4.5, t.core, 1.4);
    pen.shape(std::array<Point, 4>{{{8, cy}, {11, cy - 2}, {14, cy}, {11, cy + 2}}}, fade(rgba(240, 240, 255), 1 - 0.7 * p.dead));
    pen.plate({19.5 + 0.4 * p.lunge, cy}, 3, 2.8, t.shell, t.rim);
    for (int k = -1; k <= 1; k += 2) pen.dot({21.5 + 0.4 * p.lunge, cy + k * 0.9}, 0.6, fade(eye, 1 - 0.75 * p.dead));
}

// Small and quick: three beads in a row on six legs, red.
void draw_ant(Pen& pen, const Pose& p) {
    const Tints t = tints(rgba(255, 110, 60), rgba(255, 70, 30), p);
    pen.halo({16, cy}, 10, fade(t.rim, 0.16));
    legs(pen, p, t, 13, 19, 3, 1.5, 6, 1);
    pen.plate({10, cy}, 4, 3.2, t.shell, t.rim);
    pen.halo({10, cy}, 3, t.core, 1.4);
    pen.plate({16, cy}, 2.4, 2, t.shell, t.rim);
    const Point head{21 + 0.6 * p.lunge, cy};
    pen.plate(head, 2.6, 2.6, t.shell, t.rim);
    for (int side : {-1, 1}) pen.stroke({head.x + 2, cy + side * 1}, {head.x + 4, cy + side * (0.5 + 1.5 * p.open)}, 0.6, t.rim);
    eyes(pen, head, 1.1, 0.6, p);
}

// --- missiles ---

// A tangle of silk, pointing right; drawn squeezed into a falling streak.
void paint_spider_shot(Image& image, int) {
    const Point c{48, 40};
    glow(image, c, 36, rgba(220, 220, 255, 150), 1.6);
    for (int k = 0; k < 8; ++k) {
        const double a = k * pi / 4;
        line(image, c, at(c, a, 34), 3, rgba(240, 240, 255, 220));
    }
    for (int r = 10; r <= 30; r += 10) ring(image, c, r, 2, rgba(230, 230, 255, 200));
}

constexpr int web_splash_frames = 10;

void paint_spider_splash(Image& image, int frame) {
    const Point c{40, 40};
    const double t = frame / (web_splash_frames - 1.0);
    glow(image, c, 24 + 10 * t, rgba(210, 210, 255, 160), 1.5);
    for (int k = 0; k < 10; ++k) {
        const double a = k * two_pi / 10 + hash01(static_cast<std::uint32_t>(k), 3, 11);
        line(image, at(c, a, 6), at(c, a, 20 + 16 * t), 2, rgba(240, 240, 255, 220));
    }
}

// A web stretched over the weapon: spokes and rings.
void paint_web(Image& image, int) {
    const Point c{48, 48};
    for (int k = 0; k < 12; ++k) line(image, c, at(c, k * pi / 6 + 0.1, 46), 1.4, rgba(235, 235, 255, 220));
    for (int r = 8; r <= 44; r += 9) {
        std::vector<Point> loop;
        for (int k = 0; k < 12; ++k) loop.push_back(at(c, k * pi / 6 + 0.1, r - 1.5 * std::sin(k * 1.7)));
        polyline(image, loop, 1.1, rgba(220, 220, 255, 200), true);
    }
    glow(image, c, 46, rgba(200, 200, 255, 60), 1.5);
}

constexpr int wyvern_shot_frames = 8;

// A ball of cold fire with a tail, pointing right.
void paint_wyvern_shot(Image& image, int frame) {
    const double ph = two_pi * frame / wyvern_shot_frames;
    const Point c{26, 12};
    glow_line(image, {4, 12}, c, 6, rgba(80, 200, 255, 160));
    glow(image, c, 11 + std::sin(ph), rgba(90, 220, 255, 230), 1.4);
    fill_circle(image, c, 4 + 0.5 * std::cos(ph), rgba(220, 250, 255));
}

// --- rows ---

constexpr int walk_frames = 16, stand_frames = 12, death_frames = 16;
// Creatures are drawn at scale 2: painted at that density, they show at their painted size.
constexpr int shown = 2;

#define LH_KIND(draw, at_frames, hit, mask)                                                                 \
    {"", 32, 32, 16, 16, walk_frames, mask, walk<draw, units, walk_frames>, shown},                        \
    {"", 32, 32, 16, 16, at_frames, mask, attack<draw, units, at_frames, hit>, shown},                     \
    {"", 32, 32, 16, 16, stand_frames, mask, stand<draw, units, stand_frames>, shown},                     \
    {"", 32, 32, 16, 16, death_frames, mask, death<draw, units, death_frames>, shown}

constexpr platform::Mask small = platform::circle_mask(9), mid = platform::circle_mask(11),
                         large = platform::circle_mask(13);

// The attack picture lasts until the stand pose (aac) and strikes at the hit frame.
constexpr SpriteInfo unnamed_rows[] = {
    LH_KIND(draw_catapult, 117, 15, mid),  LH_KIND(draw_bugger, 49, 35, large),
    LH_KIND(draw_defiler, 88, 50, large),  LH_KIND(draw_bonerod, 58, 55, mid),
    LH_KIND(draw_beholder, 30, 15, large), LH_KIND(draw_slither, 58, 40, mid),
    LH_KIND(draw_spider, 58, 30, large),   LH_KIND(draw_ant, 58, 30, small),
    {"", 96, 80, 48, 40, 1, {}, paint_spider_shot},
    {"", 80, 80, 40, 40, web_splash_frames, {}, paint_spider_splash},
    {"", 96, 96, 48, 48, 1, {}, paint_web},
    {"", 36, 24, 26, 12, wyvern_shot_frames, {}, paint_wyvern_shot},
};
#undef LH_KIND

constexpr std::string_view sprite_names[] = {LH_SPRITES_CREATURES(LH_ASSET_NAME)};
constexpr auto sprite_rows = named(unnamed_rows, sprite_names);

// --- sounds ---

using synth::rate;

double noise(std::size_t i, std::uint32_t seed) { return synth::noise(i, seed, 0xc47); }

// A creaking arm and the whoosh of the stone leaving it.
std::vector<float> synth_catapult_throw() {
    const std::size_t n = synth::samples(0.45);
    std::vector<double> v(n);
    double lo = 0, phase = 0;
    const double k = synth::pole(1400);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = synth::time_of(i);
        lo += k * (noise(i, 3) - lo);
        phase += (90 + 40 * std::sin(two_pi * 7 * t)) / rate;
        const double creak = synth::buzz(phase) * synth::gate(t, 0.0, 0.12) * 0.5;
        const double whoosh = lo * std::sin(pi * std::clamp((t - 0.08) / 0.35, 0.0, 1.0)) * 3;
        v[i] = creak * std::exp(-t / 0.08) + whoosh;
    }
    return synth::finish(std::move(v));
}

// A humming ray: a steady, slightly beating tone whose 0.1 s to 0.3 s stretch loops cleanly.
std::vector<float> synth_beholder() {
    const std::size_t n = synth::samples(0.5);
    std::vector<double> v(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = synth::time_of(i);
        // Whole cycles in every 0.2 s, so the loop has no seam.
        const double tone = std::sin(two_pi * 220 * t) + 0.5 * std::sin(two_pi * 225 * t) + 0.3 * std::sin(two_pi * 660 * t);
        v[i] = tone * (0.5 + 0.1 * noise(i, 9)) * synth::env(t, 0.03, 10) * std::min(1.0, (0.5 - t) / 0.05);
    }
    return synth::finish(std::move(v));
}

constexpr SoundInfo sound_rows[] = {
    {"snd_catapult_throw", synth_catapult_throw, synth::samples(0.45)},
    {"snd_beholder", synth_beholder, synth::samples(0.5)},
};

constexpr std::string_view sound_names[] = {LH_SOUNDS_CREATURES(LH_ASSET_NAME)};
static_assert(rows_follow(std::span<const SoundInfo>(sound_rows), std::span<const std::string_view>(sound_names)),
              "rows must follow LH_SOUNDS_CREATURES");

}  // namespace

std::span<const platform::SpriteInfo> creature_sprites() { return sprite_rows; }
std::span<const platform::SoundInfo> creature_sounds() { return sound_rows; }

}  // namespace assets::detail
