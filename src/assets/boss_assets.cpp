// The bosses' pictures, in the order of list_boss in list_creatures.h. Each boss is a figure
// of its own, larger and more elaborate than the creatures: the birdie's wings, the swarm's
// bat, the bully's horn, the drakon's wings and tail, the queen's crown and egg sac, the
// mutant's lumps, the leech's rings and sucker, the wyvern's long neck, the necromancer's
// hood and staff, and the devourer's ring of teeth.
#include <span>
#include <vector>

#include "assets/asset_parts.h"
#include "assets/assets.h"
#include "assets/figure.h"

namespace assets::detail {

namespace {

using namespace figure;
using platform::SpriteInfo;

constexpr int units = 40;
constexpr double cy = 20;
constexpr Rgba eye = rgba(255, 246, 150);
// Most bosses shown at 4 are laid out with room to spare; drawn this much larger they fill
// their pictures, so that a boss stands well above the largest creatures.
constexpr double boss_fill = 1.3;

void eyes(Pen& pen, Point head, double spread, double r, const Pose& p, Rgba colour = eye) {
    for (int side : {-1, 1}) pen.dot({head.x + 0.8, head.y + side * spread}, r, fade(colour, 1 - 0.75 * p.dead));
}

// A wing from `root` sweeping back; `beat` 0 folded .. 1 spread.
void wing(Pen& pen, Point root, int side, double span, double beat, const Tints& t) {
    const double reach = span * (0.55 + 0.45 * beat);
    const Point tip{root.x - span * 0.5, root.y + side * reach};
    const Point mid{root.x + span * 0.15, root.y + side * reach * 0.7};
    const std::array<Point, 5> sail{{root, mid, tip, {root.x - span * 0.45, root.y + side * reach * 0.45},
                                     {root.x - span * 0.35, root.y + side * 1.0}}};
    pen.shape(sail, fade(t.core, 0.35));
    pen.path(sail, 0.8, t.rim, true);
    pen.stroke(root, tip, 0.7, t.rim);
}

void draw_birdie(Pen& pen, const Pose& p) {
    pen.zoom({19, cy}, 1.2);
    const Tints t = tints(rgba(255, 210, 70), rgba(255, 160, 30), p);
    const double beat = 0.5 + 0.5 * std::sin(p.phase * 2) * p.swing + 0.4 * p.open;
    pen.halo({18, cy}, 19, fade(t.rim, 0.16));
    for (int side : {-1, 1}) wing(pen, {20, cy + side * 2}, side, 14 * (1 - 0.4 * p.dead), std::min(1.0, beat), t);
    pen.plate({17, cy}, 8, 5, t.shell, t.rim, 1);
    pen.halo({17, cy}, 5, t.core, 1.4);
    for (int k = -1; k <= 1; ++k) pen.stroke({9, cy}, {4, cy + k * 3}, 1, t.rim);  // tail feathers
    const Point head{27 + 0.6 * p.lunge, cy};
    pen.plate(head, 3.5, 3.2, t.shell, t.rim);
    pen.shape(std::array<Point, 3>{{{head.x + 2.5, cy - 1.3 - p.open}, {head.x + 7 + p.lunge, cy}, {head.x + 2.5, cy + 1.3 + p.open}}}, t.rim);
    eyes(pen, head, 1.6, 0.9, p);
}

// A bat: broad membranes and a small furred body.
void draw_swarm(Pen& pen, const Pose& p) {
    pen.zoom({20, cy}, 1.7);  // shown at 1.4, the smallest of the bosses
    const Tints t = tints(rgba(180, 120, 255), rgba(130, 80, 255), p);
    const double beat = 0.5 + 0.5 * std::sin(p.phase * 3) + 0.3 * p.open;
    pen.halo({20, cy}, 18, fade(t.rim, 0.18));
    for (int side : {-1, 1}) {
        const double reach = (9 + 8 * std::min(1.0, beat)) * (1 - 0.5 * p.dead);
        std::vector<Point> sail{{22, cy + side * 2}, {25, cy + side * reach}, {20, cy + side * (reach - 3)},
                                {17, cy + side * reach}, {13, cy + side * (reach - 4)}, {15, cy + side * 2}};
        pen.shape(sail, fade(t.core, 0.4));
        pen.path(sail, 0.8, t.rim, true);
    }
    pen.plate({20, cy}, 5, 3.6, t.shell, t.rim);
    const Point head{25 + 0.5 * p.lunge, cy};
    pen.plate(head, 2.6, 2.6, t.shell, t.rim);
    for (int side : {-1, 1}) pen.shape(std::array<Point, 3>{{{head.x - 1, cy + side * 1.5}, {head.x + 1, cy + side * 4}, {head.x + 1.5, cy + side * 1.2}}}, t.rim);
    eyes(pen, head, 1, 0.7, p, rgba(255, 90, 90));
}

// A hulking charger with armour plates and one great horn.
void draw_bully(Pen& pen, const Pose& p) {
    pen.zoom({20, cy}, boss_fill);
    const Tints t = tints(rgba(255, 90, 60), rgba(255, 60, 30), p);
    pen.halo({18, cy}, 19, fade(t.rim, 0.18));
    for (int i = 0; i < 2; ++i)
        for (int side : {-1, 1}) {
            const double s = std::sin(p.phase + pi * ((i + (side > 0)) % 2)) * p.swing * 2;
            const Point root{12 + 12.0 * i, cy + side * 6};
            pen.limb(root, {root.x + s, cy + side * (12 - 3 * p.dead)}, 3, t.dark, t.rim);
        }
    pen.plate({17, cy}, 12, 9, t.shell, t.rim, 1.3);
    pen.halo({17, cy}, 8, t.core, 1.4);
    for (int k = 0; k < 3; ++k) pen.stroke({10 + k * 5.0, cy - 7}, {11 + k * 5.0, cy + 7}, 0.8, fade(t.rim, 0.6));
    const Point head{30 + 0.8 * p.lunge, cy};
    pen.plate(head, 5, 5.5, t.shell, t.rim, 1);
    pen.shape(std::array<Point, 3>{{{head.x + 3, cy - 2}, {head.x + 10 + p.lunge, cy - 0.5}, {head.x + 3, cy + 2}}}, fade(rgba(255, 230, 200), 1 - 0.6 * p.dead));
    eyes(pen, {head.x - 1, cy}, 3, 0.9, p, rgba(255, 60, 40));
}

// Wings, a long tail and a horned head; it breathes a glow before it bites.
void draw_drakon(Pen& pen, const Pose& p) {
    pen.zoom({20, cy}, boss_fill);
    const Tints t = tints(rgba(120, 255, 120), rgba(60, 220, 80), p);
    const double beat = 0.4 + 0.3 * std::sin(p.phase) * p.swing + 0.4 * p.open;
    pen.halo({18, cy}, 19, fade(t.rim, 0.16));
    for (int side : {-1, 1}) wing(pen, {20, cy + side * 3}, side, 15 * (1 - 0.4 * p.dead), beat, t);
    std::vector<Point> tail;
    for (int k = 0; k <= 8; ++k) tail.push_back({12 - k * 1.3, cy + 2.5 * std::sin(p.phase + k * 0.6) * (k / 8.0)});
    pen.path(tail, 2.2, t.shell);
    pen.path(tail, 0.6, t.rim);
    pen.plate({18, cy}, 8, 5.5, t.shell, t.rim, 1);
    pen.halo({18, cy}, 5, t.core, 1.4);
    const Point head{28 + 0.8 * p.lunge, cy};
    pen.plate(head, 4, 3.4, t.shell, t.rim);
    for (int side : {-1, 1}) pen.stroke({head.x - 2, cy + side * 2.5}, {head.x - 5, cy + side * 5}, 0.9, t.rim);
    pen.halo({head.x + 5, cy}, 2 + 5 * p.open, fade(rgba(200, 255, 120), p.open * (1 - p.dead)));
    eyes(pen, head, 1.5, 0.9, p);
}

// A towering egg sac behind a crowned head.
void draw_queen(Pen& pen, const Pose& p) {
    // Not enlarged: her egg sac already reaches the back of the picture.
    const Tints t = tints(rgba(255, 140, 210), rgba(255, 90, 180), p);
    const double pulse = 1 + 0.05 * std::sin(p.phase * 2);
    pen.halo({15, cy}, 19, fade(t.rim, 0.2));
    for (int i = 0; i < 3; ++i)
        for (int side : {-1, 1}) {
            const double s = std::sin(p.phase + pi * ((i + (side > 0)) % 2)) * p.swing * 1.5;
            const Point root{22 + 3.0 * i, cy + side * 3};
            pen.limb(root, {root.x + 1.5 * s, cy + side * (9 - 3 * p.dead)}, 1.4, t.dark, t.rim);
        }
    pen.plate({12, cy}, 11 * pulse, 9 * pulse, t.shell, t.rim, 1.2);
    pen.halo({12, cy}, 8, t.core, 1.3);
    for (int k = 0; k < 4; ++k) pen.band({12, cy}, 3 + k * 2, 0.5, fade(t.rim, 0.35));
    pen.plate({25, cy}, 4, 4, t.shell, t.rim);
    const Point head{31 + 0.7 * p.lunge, cy};
    pen.plate(head, 3.5, 3.5, t.shell, t.rim);
    for (int k = -2; k <= 2; ++k) {
        const Point base = at(head, pi + k * 0.45, 3.4);
        pen.stroke(base, at(head, pi + k * 0.45, 6.5), 0.9, fade(rgba(255, 230, 120), 1 - 0.7 * p.dead));
    }
    eyes(pen, head, 1.5, 0.9, p);
}

// Lopsided growths that bulge and heave; one arm is much bigger than the other.
void draw_mutant(Pen& pen, const Pose& p) {
    pen.zoom({20, cy}, boss_fill);
    const Tints t = tints(rgba(200, 255, 60), rgba(150, 230, 30), p);
    const double heave = 0.6 * std::sin(p.phase * 2);
    pen.halo({18, cy}, 19, fade(t.rim, 0.18));
    pen.limb({22, cy - 5}, {30 + p.lunge, cy - 11 - 2 * p.open}, 4, t.dark, t.rim);
    pen.plate({31 + p.lunge, cy - 11 - 2 * p.open}, 3.5, 3, t.shell, t.rim);
    pen.limb({22, cy + 5}, {27 + 0.5 * p.lunge, cy + 9}, 1.8, t.dark, t.rim);
    pen.plate({17, cy}, 10, 9, t.shell, t.rim, 1.1);
    const std::array<Point, 5> lumps{{{11, cy - 5}, {13, cy + 6}, {20, cy - 6}, {9, cy + 1}, {21, cy + 4}}};
    for (std::size_t k = 0; k < lumps.size(); ++k) {
        const double r = 2.6 + 0.8 * std::sin(p.phase + k * 1.3) + (k == 0 ? heave : 0);
        pen.plate(lumps[k], r, r, t.shell, t.rim, 0.6);
        pen.halo(lumps[k], r * 0.9, t.core, 1.5);
    }
    const Point head{27 + 0.6 * p.lunge, cy + 1};
    pen.plate(head, 3.4, 3.8, t.shell, t.rim);
    pen.dot({head.x + 1, head.y - 1.2}, 1.1, fade(eye, 1 - 0.75 * p.dead));
    pen.dot({head.x + 0.5, head.y + 1.6}, 0.6, fade(eye, 1 - 0.75 * p.dead));
}

// A ringed worm that ends in a round sucker of hooks.
void draw_leech(Pen& pen, const Pose& p) {
    pen.zoom({20, cy}, boss_fill);
    const Tints t = tints(rgba(255, 60, 120), rgba(220, 30, 90), p);
    pen.halo({18, cy}, 19, fade(t.rim, 0.18));
    for (int k = 0; k < 7; ++k) {
        const double squeeze = 1 + 0.12 * std::sin(p.phase * 2 - k * 0.8);
        const Point c{5 + k * 3.8 + 0.3 * k * p.lunge * 0.3, cy + 1.2 * std::sin(p.phase + k * 0.7) * p.swing};
        pen.plate(c, 2.8, (4 + k * 0.55) * squeeze, t.shell, t.rim, 0.7);
    }
    pen.halo({17, cy}, 6, t.core, 1.4);
    const Point mouth{32 + 0.8 * p.lunge, cy};
    pen.plate(mouth, 4.5, 6 + p.open, t.shell, t.rim, 1);
    pen.ellipse(mouth, 2.4, 3.6 + p.open, fade(rgba(255, 150, 180), 1 - 0.7 * p.dead));
    for (int k = 0; k < 8; ++k) pen.stroke(at(mouth, k * pi / 4, 3.6), at(mouth, k * pi / 4, 2.2), 0.5, fade(rgba(255, 240, 240), 1 - 0.7 * p.dead));
}

// Long neck and narrow head between two great wings; its shot glows in its throat.
void draw_wyvern(Pen& pen, const Pose& p) {
    pen.zoom({20, cy}, boss_fill);
    const Tints t = tints(rgba(90, 220, 255), rgba(50, 160, 255), p);
    const double beat = 0.5 + 0.5 * std::sin(p.phase * 2) * p.swing + 0.3 * p.open;
    pen.halo({17, cy}, 19, fade(t.rim, 0.18));
    for (int side : {-1, 1}) wing(pen, {17, cy + side * 2}, side, 17 * (1 - 0.4 * p.dead), std::min(1.0, beat), t);
    pen.stroke({10, cy}, {3, cy + 1.5 * std::sin(p.phase)}, 1.4, t.rim);
    pen.plate({15, cy}, 6, 4, t.shell, t.rim, 0.9);
    std::vector<Point> neck;
    for (int k = 0; k <= 6; ++k) neck.push_back({20 + k * 2 + 0.15 * k * p.lunge, cy + std::sin(p.phase + k * 0.5) * 0.8});
    pen.path(neck, 2.4, t.shell);
    pen.path(neck, 0.6, t.rim);
    const Point head{neck.back().x + 2.5, neck.back().y};
    pen.plate(head, 3.4, 2.2, t.shell, t.rim);
    pen.halo({head.x - 4, head.y}, 1.5 + 4 * p.open, fade(rgba(160, 240, 255), 0.5 + 0.5 * p.open));
    eyes(pen, head, 1, 0.7, p);
}

// A hooded skull over a dark robe, a staff with a green flame in one hand.
void draw_necromancer(Pen& pen, const Pose& p) {
    pen.zoom({20, cy}, boss_fill);
    const Tints t = tints(rgba(170, 255, 200), rgba(90, 255, 160), p);
    pen.halo({18, cy}, 19, fade(rgba(90, 255, 160), 0.2 * (1 - p.dead)));
    std::vector<Point> robe;
    for (int k = 0; k <= 10; ++k) {
        const double a = pi * 0.5 + k * pi / 10;
        const double flutter = 1 + 0.08 * std::sin(p.phase * 2 + k) * (0.3 + p.swing);
        robe.push_back({22 + 14 * std::cos(a) * flutter, cy - 12 * std::sin(a) * flutter});
    }
    pen.shape(robe, fade(rgba(30, 20, 50), 0.95));
    pen.path(robe, 0.9, t.rim, true);
    const Point staff_top{32 + p.lunge, cy - 10};
    pen.stroke({14, cy - 8}, staff_top, 1, fade(rgba(200, 180, 140), 1 - 0.6 * p.dead));
    pen.halo(staff_top, 3 + 3 * p.open + 0.5 * std::sin(p.phase * 3), fade(rgba(120, 255, 160), 1 - 0.8 * p.dead));
    const Point skull{25 + 0.6 * p.lunge, cy + 1};
    pen.plate(skull, 5, 5.5, t.shell, t.rim, 1);
    pen.ellipse({skull.x + 0.8, skull.y}, 3.4, 3.8, fade(rgba(230, 230, 210), 1 - 0.6 * p.dead));
    eyes(pen, {skull.x + 0.6, skull.y}, 1.5, 1, p, rgba(90, 255, 140));
}

// A round gullet ringed with teeth that open wide to bite.
void draw_devourer(Pen& pen, const Pose& p) {
    pen.zoom({20, cy}, boss_fill);
    const Tints t = tints(rgba(255, 150, 40), rgba(255, 100, 20), p);
    const Point c{19 + 0.4 * p.lunge, cy};
    pen.halo(c, 19, fade(t.rim, 0.2));
    for (int k = 0; k < 6; ++k) {
        const double a = pi * 0.6 + k * pi * 0.8 / 5;
        for (int side : {-1, 1}) {
            const double s = std::sin(p.phase + k) * p.swing * 0.15;
            pen.limb(at(c, side * (a + s), 9), at(c, side * (a + s), 15 - 3 * p.dead), 1.4, t.dark, t.rim);
        }
    }
    pen.plate(c, 12, 12, t.shell, t.rim, 1.3);
    const double gape = 3 + 5 * p.open;
    pen.ellipse({c.x + 3, cy}, gape, gape, fade(rgba(60, 10, 10), 1));
    pen.halo({c.x + 3, cy}, gape, t.core, 1.2);
    for (int k = 0; k < 12; ++k) {
        const double a = k * two_pi / 12;
        const std::array<Point, 3> tooth{{at({c.x + 3, cy}, a - 0.2, gape + 1.5), at({c.x + 3, cy}, a, gape - 1.5),
                                          at({c.x + 3, cy}, a + 0.2, gape + 1.5)}};
        pen.shape(tooth, fade(rgba(255, 240, 220), 1 - 0.6 * p.dead));
    }
}

constexpr int walk_frames = 16, stand_frames = 12, death_frames = 16;
constexpr int size = 40, origin = 20;
// Painted at the scale each is drawn at (the birdie 2, the bats 1.4, the others 4), so each
// shows at its painted size.

#define LH_BOSS(draw, at_frames, hit, mask, shown)                                                           \
    {"", size, size, origin, origin, walk_frames, mask, walk<draw, units, walk_frames>, shown},             \
    {"", size, size, origin, origin, at_frames, mask, attack<draw, units, at_frames, hit>, shown},          \
    {"", size, size, origin, origin, stand_frames, mask, stand<draw, units, stand_frames>, shown},          \
    {"", size, size, origin, origin, death_frames, mask, death<draw, units, death_frames>, shown}

constexpr platform::Mask body = platform::circle_mask(14), bat = platform::circle_mask(12);

// The attack picture lasts until the stand pose (aac) and strikes at the hit frame.
constexpr SpriteInfo unnamed_rows[] = {
    LH_BOSS(draw_birdie, 58, 30, body, 2),
    {"", size, size, origin, origin, walk_frames, bat, walk<draw_swarm, units, walk_frames>, 2},
    {"", size, size, origin, origin, 58, bat, attack<draw_swarm, units, 58, 30>, 2},
    {"", size, size, origin, origin, death_frames, bat, death<draw_swarm, units, death_frames>, 2},
    LH_BOSS(draw_bully, 39, 20, body, 4),
    LH_BOSS(draw_drakon, 58, 30, body, 4),
    LH_BOSS(draw_queen, 41, 30, body, 4),
    LH_BOSS(draw_mutant, 58, 30, body, 4),
    LH_BOSS(draw_leech, 46, 20, body, 4),
    LH_BOSS(draw_wyvern, 58, 30, body, 4),
    LH_BOSS(draw_necromancer, 58, 30, body, 4),
    LH_BOSS(draw_devourer, 60, 15, body, 4),
};
#undef LH_BOSS

constexpr std::string_view sprite_names[] = {LH_SPRITES_BOSSES(LH_ASSET_NAME)};
constexpr auto sprite_rows = named(unnamed_rows, sprite_names);

}  // namespace

std::span<const platform::SpriteInfo> boss_sprites() { return sprite_rows; }

}  // namespace assets::detail
