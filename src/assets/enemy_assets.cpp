// The enemies' sprites and sounds, in the order of list_enemies.h.
// Creature pictures face right (angle 0) and are drawn turned to 270, so they face down the
// field; their rows ask for density 2, the scale they are drawn at, so they are painted at the
// size they show at. Effects without a scale of their own are painted at density 1.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "assets/asset_parts.h"
#include "assets/assets.h"
#include "assets/paint.h"
#include "assets/synth.h"

namespace assets::detail {

namespace {

using namespace paint;
using platform::circle_mask;
using platform::SoundInfo;
using platform::SpriteInfo;

// Draws the enemies' pictures frame by frame from shapes and builds their sounds sample by sample,
// then publishes both as constant tables through enemy_sprites and enemy_sounds. A painter turns
// its frame number into a phase for loops or a 0..1 progress for one-off effects, then draws from
// back to front, so later shapes cover earlier ones. Creature painters fill a pose and hand it to
// paint_bug or paint_kind, which do the drawing. No state is kept between frames, so they can be
// painted in whatever order is wanted. The table rows reuse the painters' frame counts, and
// static_asserts tie the row order to the asset lists.
constexpr double pi = std::numbers::pi;
constexpr double two_pi = 2 * pi;

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
// The angle runs from +x towards +y, so with y growing downwards it turns clockwise on the
// picture.
Point at(Point c, double angle, double r) { return {c.x + r * std::cos(angle), c.y + r * std::sin(angle)}; }
Point lerp(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

void fill_ellipse(Image& image, Point c, double rx, double ry, Rgba colour) {
    // The box is widened by a pixel or two before truncation to whole numbers, so the edge is not
    // cut off: centre 8.5 with radius 7.5 scans from 0 to 18.
    fill_where(image, static_cast<int>(c.x - rx - 1), static_cast<int>(c.y - ry - 1), static_cast<int>(c.x + rx + 2),
               static_cast<int>(c.y + ry + 2), colour, [&](double x, double y) {
                   // Offsets are measured in radii, which turns the ellipse into a unit circle;
                   // both radii must therefore be above zero.
                   const double dx = (x - c.x) / rx, dy = (y - c.y) / ry;
                   return dx * dx + dy * dy <= 1;
               });
}

// Steps evenly round the ellipse from its rightmost point and stops one step short of the start.
// The first point is not repeated, so the caller has to close the outline.
std::vector<Point> ellipse_points(Point c, double rx, double ry, int n = 36) {
    std::vector<Point> p;
    for (int k = 0; k < n; ++k) {
        const double a = two_pi * k / n;
        p.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
    }
    return p;
}

void ellipse_rim(Image& image, Point c, double rx, double ry, double width, Rgba colour) {
    const auto p = ellipse_points(c, rx, ry);
    // The closing flag joins the last point to the first; without it the rim would have a gap just
    // before angle 0.
    polyline(image, p, width, colour, true);
}

// A band around `c` whose radius follows radius(angle), kept where keep(angle) gives a weight:
// arcs, wavy rings and the like for one evaluation a pixel.
template <class Radius, class Keep>
void polar_band(Image& image, Point c, double reach, double width, Rgba colour, Radius radius, Keep keep) {
    // The size of one real pixel in picture units: 1 at density 1, 0.5 at density 2. The soft edge
    // below is one such pixel wide at either density.
    const double px = 1.0 / image.density();
    // Only this square is shaded, so `reach` must be at least the largest value radius() can
    // return, or the band is cut off. The slither aura passes 74 for a ring that swings out to 71.
    const double e = reach + width + 1;
    shade(image, c.x - e, c.y - e, c.x + e, c.y + e, colour, [&](double x, double y) {
        const double dx = x - c.x, dy = y - c.y;
        const double a = std::atan2(dy, dx);
        // Distance from the nearer edge of the band, measured along the ray from `c`: negative
        // inside, positive outside.
        const double d = std::fabs(std::hypot(dx, dy) - radius(a)) - width / 2;
        // Coverage ramps across one pixel centred on the edge: half at d = 0, full half a pixel
        // inside, none half a pixel outside. A band thinner than a pixel is dimmed in proportion
        // instead of vanishing between samples.
        return clamp01(0.5 - d / px) * std::min(width / px, 1.0) * keep(a);
    });
}

// An arc of `span` radians from angle `from`, with soft ends.
void arc(Image& image, Point c, double radius, double width, double from, double span, Rgba colour) {
    polar_band(image, c, radius, width, colour, [&](double) { return radius; }, [&](double a) {
        // Wraps the angle past `from` into 0..two_pi. fmod keeps the sign of its input, so a turn
        // is added and the result wrapped again: a = -3 with from = 1 gives -4, then 2.28. Callers
        // may pass a `from` that has grown over several turns or is negative.
        const double u = std::fmod(std::fmod(a - from, two_pi) + two_pi, two_pi);
        if (u > span) return 0.0;
        // Both ends fade over a quarter radian, so a span under 0.5 would not reach full strength
        // even in its middle.
        return clamp01(std::min(u, span - u) / 0.25);
    });
}

// A soft-edged blot: full `colour` inside `inner` (in units of the radii), nothing past 1.
void soft_blot(Image& image, Point c, double rx, double ry, double inner, double power, Rgba colour) {
    // Shades the whole picture rather than a box round the blot.
    shade(image, 0, 0, image.width(), image.height(), colour, [&](double x, double y) {
        const double dx = std::fabs(x - c.x) / rx, dy = std::fabs(y - c.y) / ry;
        // The power sets the outline: 2 gives an ellipse, as under the bug, and 4 a squarer slab,
        // as under the castle.
        const double d = std::pow(std::pow(dx, power) + std::pow(dy, power), 1 / power);
        // Runs from 1 at `inner` down to 0 at the rim, so `inner` must stay below 1. With inner
        // 0.35, d = 0.675 gives t = 0.5.
        const double t = clamp01((1 - d) / (1 - inner));
        // The smoothstep curve flattens both ends of the fade, so no visible line shows where it
        // begins or stops.
        return t * t * (3 - 2 * t);
    });
}

// --- the bug ---

constexpr Rgba shell = rgba(14, 34, 30, 250);
constexpr Rgba neon = rgba(120, 255, 180);
constexpr Rgba lime = rgba(190, 255, 90);
constexpr Rgba leg_dark = rgba(24, 60, 52, 250);
constexpr Rgba eye = rgba(255, 246, 150);

// The defaults describe a living bug at rest, so a caller names just what differs. Designated
// initialisers must follow declaration order, so moving a field here means reordering the calls
// that name it.
struct BugPose {
    double phase = 0;    // walking phase, radians
    double swing = 0;    // how far the feet step
    double lunge = 0;    // head and thorax thrown forward, px
    double jaw = 0.1;    // 0 shut .. 1 wide
    double glow = 0.7;   // the abdomen's light
    double antenna = 0;  // sway, px
    double curl = 0;     // legs folded in death
    double dead = 0;     // 0 alive .. 1 a dark husk
};

// Draws one bug facing right in a 32 by 32 space, mirrored about the row cy. Spilt light and legs
// go first, then the three body plates that cover the leg roots, then cracks, jaws, feelers and
// eyes.
void paint_bug(Image& image, const BugPose& p) {
    const double cy = 16;
    // Lights fade to a quarter of their strength at dead = 1 rather than to nothing, so the husk
    // can still be made out.
    const double life = 1 - 0.75 * p.dead;
    const Rgba rim = mix(fade(neon, life), rgba(40, 70, 60), p.dead * 0.6);
    // The parts take different shares of the lunge, so the body stretches instead of sliding: a
    // lunge of 3.5 moves the abdomen 1.05, the thorax 2.1 and the head 3.5.
    const Point abdomen{8.5 + 0.3 * p.lunge, cy}, thorax{16.5 + 0.6 * p.lunge, cy}, head{22 + p.lunge, cy};

    // Spilt light under a dying bug; a faint halo under a live one.
    if (p.dead > 0) glow(image, abdomen, 5 + 9 * p.dead, fade(lime, 0.55 * p.dead), 1.5);
    glow(image, {14.5 + 0.5 * p.lunge, cy}, 15, fade(neon, 0.18 * life), 2);

    // Legs, as two tripods stepping in turn.
    constexpr std::array<double, 3> knee_dx{-2.5, 0.5, 3}, foot_dx{-8, 0, 7};
    for (int i = 0; i < 3; ++i)
        for (int side : {-1, 1}) {
            // Splits the six legs by parity: the front and rear legs on side -1 move with the
            // middle leg on side 1, and the other three run half a cycle behind.
            const bool first_tripod = (i + (side > 0 ? 1 : 0)) % 2 == 0;
            const double s = std::sin(p.phase + (first_tripod ? 0 : pi));
            // The cosine is positive while the sine is rising, so a foot counts as lifted just
            // while it swings forward and as planted while it moves back.
            const double lift = std::max(0.0, std::cos(p.phase + (first_tripod ? 0 : pi)));
            const Point root{15 + 1.5 * i + 0.6 * p.lunge, cy + side * 2.0};
            Point knee{root.x + knee_dx[static_cast<std::size_t>(i)] + 0.4 * p.swing * s, cy + side * 6.5};
            // Seen from above, a lifted foot is drawn nearer the body, by up to 1.2. The
            // comparison acts as 0 or 1: a swing of 0 switches the lift off, while even a tiny
            // swing, such as the standing pose's 0.3, brings it in full.
            Point foot{root.x + foot_dx[static_cast<std::size_t>(i)] + p.swing * s, cy + side * (11.5 - 1.2 * lift * (p.swing > 0))};
            // Curl pulls the knee in beside its root and the foot further in still (3.5 against 5
            // from the centre row), so a dead bug's legs fold under it.
            knee = lerp(knee, {root.x, cy + side * 5.0}, p.curl);
            foot = lerp(foot, {root.x + 0.2 * foot_dx[static_cast<std::size_t>(i)], cy + side * 3.5}, p.curl);
            // Wide dark strokes go down first and thin lit ones over them, so the legs keep a dark
            // edge against the halo.
            line(image, root, knee, 1.6, leg_dark);
            line(image, knee, foot, 1.3, leg_dark);
            line(image, root, knee, 0.6, fade(rim, 0.9));
            line(image, knee, foot, 0.6, fade(rim, 0.8));
        }

    // Body: abdomen, thorax, head, each a dark plate with a lit rim.
    const double widen = 1 + 0.12 * p.dead;
    // The dark plate hides the halo and leg roots beneath it, so the abdomen's own light has to be
    // drawn after it. Death widens the plate sideways only, by 12% at the end.
    fill_ellipse(image, abdomen, 7.5, 6 * widen, shell);
    glow(image, {abdomen.x - 0.5, cy}, 6.5, fade(lime, 0.95 * p.glow * life), 1.4);
    for (double bx : {-3.5, -0.5, 2.5}) {
        // Half the height of the ellipse at this column, scaled to 5.2 rather than 6 so the band
        // stops short of the rim: bx = -3.5 gives about 4.6. The max keeps the square root's input
        // from going negative.
        const double h = std::sqrt(std::max(0.0, 1 - (bx / 7.5) * (bx / 7.5))) * 5.2 * widen;
        line(image, {abdomen.x + bx, cy - h}, {abdomen.x + bx + 0.6, cy + h}, 0.7, fade(shell, 0.7));
    }
    ellipse_rim(image, abdomen, 7.5, 6 * widen, 0.9, rim);
    fill_ellipse(image, thorax, 4, 3.6, shell);
    ellipse_rim(image, thorax, 4, 3.6, 0.8, rim);
    line(image, {thorax.x - 3, cy}, {thorax.x + 3, cy}, 0.6, fade(rim, 0.6));
    fill_ellipse(image, head, 3.2, 3.4, shell);
    ellipse_rim(image, head, 3.2, 3.4, 0.8, rim);

    // Cracks spread over a dying shell.
    if (p.dead > 0.2) {
        // Restarts the progress at 0 when the crack appears. Its first three points stay put while
        // the last runs from 1 to 5 px ahead of the abdomen's centre, so the crack grows forward.
        const double t = (p.dead - 0.2) / 0.8;
        const std::array<Point, 4> crack{{{abdomen.x - 5, cy - 2}, {abdomen.x - 2, cy + 0.5}, {abdomen.x + 1, cy - 1.5},
                                          {abdomen.x + 1 + 4 * t, cy + 2 * t}}};
        polyline(image, crack, 0.7, rgba(4, 10, 8, 230));
    }

    // Mandibles, antennae and eyes.
    for (int side : {-1, 1}) {
        const Point base{head.x + 2.4, cy + side * 1.6};
        const Point mid{head.x + 4.8, cy + side * (2 + 2.6 * p.jaw)};
        // The tips lie 0.4 from the centre row when shut, almost touching, and 2.2 when wide; the
        // middle joints bow out further, from 2 to 4.6, to give a hooked shape.
        const Point tip{head.x + 6.6, cy + side * (0.4 + 1.8 * p.jaw)};
        const std::array<Point, 3> jaw{{base, mid, tip}};
        polyline(image, jaw, 1.7, leg_dark);
        polyline(image, jaw, 0.8, mix(rim, rgba(255, 255, 255), 0.35));
        // A dead bug's feelers bend back along its head.
        const double droop = 3 * p.dead;
        const Point a0{head.x + 1.5, cy + side * 2.4};
        // The sway is multiplied by side twice, which cancels the sign, so both feelers lean the
        // same way instead of opening and closing like the jaws.
        const Point a1{head.x + 3.5 - droop * 0.5, cy + side * (4.8 + p.antenna * side)};
        // The tip sways 1.6 times as far as the joint and droops further back, so the feeler bends
        // rather than turning stiffly.
        const Point a2{head.x + 6.5 - droop * 2, cy + side * (8 + 1.6 * p.antenna * side - droop * 0.6)};
        const std::array<Point, 3> feeler{{a0, a1, a2}};
        polyline(image, feeler, 0.6, fade(rim, 0.85));
        fill_circle(image, {head.x + 1.2, cy + side * 1.9}, 1.15, fade(eye, life));
    }
    glow(image, {head.x + 1.1, cy}, 3.5, fade(eye, 0.35 * life * p.glow));
}

// Used by the painters and by the sprite rows, so a loop closes or a death ends on its last frame.
// The attack is the exception: its stage lengths are written out in paint_bug_at.
constexpr int bug_walk_frames = 16, bug_at_frames = 60, bug_stand_frames = 20, bug_death_frames = 24;

void paint_bug_walk(Image& image, int frame) {
    // One full walking cycle per loop: the frame after the last would equal frame 0, so no jump
    // shows. The body bobs at twice this rate, once for each tripod's step.
    const double ph = two_pi * frame / bug_walk_frames;
    paint_bug(image, {.phase = ph, .swing = 2.6, .lunge = 0.3 * std::sin(2 * ph), .jaw = 0.15,
                      .glow = 0.65 + 0.1 * std::sin(2 * ph), .antenna = 0.8 * std::sin(ph)});
}

// Rears back with the jaws opening, snaps forward at the hit frame (30), then settles.
void paint_bug_at(Image& image, int frame) {
    BugPose p;
    // The three stages take 28, 6 and 26 frames, 60 together. Each stage starts at the lunge, jaw
    // and glow where the one before it ends, so changing an end value means changing the next
    // start. At frame 30 the jaws are two thirds open and the lunge has just passed 0.
    if (frame < 28) {
        const double u = frame / 28.0;
        p.lunge = -1.5 * u;
        p.jaw = 0.15 + 0.85 * u;
        p.glow = 0.6 + 0.4 * u;
    } else if (frame < 34) {
        const double v = (frame - 28) / 6.0;
        p.lunge = -1.5 + 5 * v;
        p.jaw = 1 - v;
        p.glow = 1;
    } else {
        const double w = (frame - 34) / 26.0;
        p.lunge = 3.5 * (1 - w);
        p.jaw = 0.15 * w;
        p.glow = 1 - 0.35 * w;
    }
    // Read from the jaw after the stages have set it, so the feelers are swept furthest when the
    // jaws are widest.
    p.antenna = -0.8 * p.jaw;
    paint_bug(image, p);
}

void paint_bug_stand(Image& image, int frame) {
    const double ph = two_pi * frame / bug_stand_frames;
    // Twice the phase for the jaw and once for the rest are whole multiples, so the idle loop
    // closes without a jump.
    paint_bug(image, {.phase = ph, .swing = 0.3, .jaw = 0.15 + 0.1 * std::sin(2 * ph), .glow = 0.6 + 0.15 * std::sin(ph),
                      .antenna = 1.2 * std::sin(ph)});
}

void paint_bug_death(Image& image, int frame) {
    // Divides by the last frame's number so that the final frame reaches exactly 1, the full husk.
    const double u = frame / static_cast<double>(bug_death_frames - 1);
    // The legs fold faster than the body darkens: the curl reaches 1 at u = 0.625, so it is
    // complete from frame 15 of 0..23. The jaws gape for the first seven frames, then half close.
    paint_bug(image, {.jaw = u < 0.3 ? 1 : 0.6, .glow = 0.8 * (1 - u), .antenna = 2 * u, .curl = std::min(1.0, 1.6 * u),
                      .dead = u});
}

// --- glow, flames and the birth flash ---

// White, so the tint of whoever draws it decides its hue.
void paint_death_glow(Image& image, int) {
    const Point c{48, 48};
    glow(image, c, 46, rgba(255, 255, 255, 200), 1.6);
    glow(image, c, 18, rgba(255, 255, 255, 220), 1.2);
}

constexpr int flame_frames = 30;

// Tongues of fire rising toward the left, so that drawn turned to 270 they rise up the screen.
void paint_flame(Image& image, int frame) {
    // The flame's sines use whole multiples of this phase, which makes the shape repeat after 30
    // frames.
    const double ph = two_pi * frame / flame_frames;
    const Point base{54, 40};
    glow(image, base, 26, rgba(255, 110, 30, 120), 1.5);
    // The orange outer layer is finished, bed included, before the pale inner one starts;
    // otherwise a neighbour's orange would cover the cores.
    for (int layer = 0; layer < 2; ++layer) {
        for (int k = 0; k < 5; ++k) {
            const double off = (k - 2) * 5.0;
            // The middle tongue varies between 26 and 42 long and the outermost ones between 10
            // and 26, which gives the fire its peak.
            const double len = 24 + 8 * std::sin(ph * 2 + k * 1.3) + (k == 2 ? 10 : 0) - std::abs(k - 2) * 3;
            const double width = 7 - std::abs(k - 2) * 1.2;
            const double sway = 5 * std::sin(ph * 3 + k * 2.1) + 2 * std::sin(ph + k);
            const double root = base.x + 3 - std::abs(k - 2) * 2.5;
            const double l = layer ? len * 0.55 : len, w = layer ? width * 0.45 : width;
            std::vector<Point> left, right;
            for (int i = 0; i <= 12; ++i) {
                const double u = i / 12.0;
                // The half width shrinks to 0 at u = 1, so the tongue ends in a point.
                const double h = w * std::pow(1 - u, 1.1);
                // The sway grows with the square of the height: 0 at the root, which stays fixed
                // in the bed, and full at the tip. The tongues also lean in by 40% towards the
                // centre line.
                const Point c{root - l * u, base.y + off * (1 - 0.4 * u) + sway * u * u};
                left.push_back({c.x, c.y - h});
                right.push_back({c.x, c.y + h});
            }
            // Appending the right side backwards makes one outline that runs up one edge and down
            // the other. In forward order the polygon would cross itself.
            left.insert(left.end(), right.rbegin(), right.rend());
            fill_polygon(image, left, layer ? rgba(255, 226, 130, 235) : rgba(255, 96, 24, 190));
        }
        // The bed the tongues rise from rounds off their roots.
        fill_ellipse(image, {base.x + 1, base.y}, layer ? 4 : 6.5, layer ? 9 : 14,
                     layer ? rgba(255, 236, 160, 235) : rgba(255, 110, 30, 210));
    }
    for (int j = 0; j < 6; ++j) {
        // An ember travels 40 px in 30 frames, exactly one wrap, so the loop closes. It has faded
        // to nothing by 40, which hides its jump back to the start.
        const double travel = std::fmod(j * 13 + frame * (40.0 / flame_frames), 40.0);
        const Point e{50 - travel, 40 + 10 * std::sin(j * 2.3 + travel * 0.15)};
        fill_circle(image, e, 0.8, fade(rgba(255, 200, 90), 1 - travel / 40));
    }
}

constexpr int revive_frames = 110;
// obj_revive shows frames 0..35 (143 frames at a quarter of a frame each) and obj_revive2
// starts at 80: the rest of the spin is never on screen. Both draw it unturned at scale 2, so
// its textures can hold only the flash.
constexpr int revive_unshown_first = 36, revive_unshown_count = 80 - revive_unshown_first;

// Frames 0..79: energy spinning in toward the creature, brightest at first; 80..109: a burst.
void paint_revive(Image& image, int frame) {
    const Point c{32, 32};
    const Rgba cyan = rgba(140, 255, 255), white = rgba(255, 255, 255);
    if (frame < 80) {
        const double f = frame;
        // Strength climbs from 0.4 to 1 over six frames, then decays to a floor of 0.35, which it
        // reaches at about frame 30 and keeps.
        const double i = f < 6 ? 0.4 + 0.6 * f / 6 : std::max(0.35, std::exp(-(f - 6) / 22));
        // The arcs close in from radius 28 towards 8, quickly at first: about 15 by frame 14.
        const double r = 8 + 20 * std::exp(-f / 14);
        const double spin = f * 0.35;
        glow(image, c, r + 8, fade(cyan, 0.45 * i));
        for (int k = 0; k < 3; ++k) {
            arc(image, c, r, 2.6, spin + k * two_pi / 3, 1.6, fade(cyan, i));
            // The inner arcs turn against the outer ones and 1.4 times as fast.
            arc(image, c, r * 0.55, 1.6, -spin * 1.4 + k * two_pi / 3, 1.2, fade(white, 0.8 * i));
        }
        for (int j = 0; j < 6; ++j) {
            // Each mote runs from the outside to the centre in 25 frames, brightening on the way.
            // The j / 6 offsets spread the six along the path so they do not arrive together.
            const double t = std::fmod(f * 0.04 + j / 6.0, 1.0);
            fill_circle(image, at(c, spin + j * 1.7, (r + 6) * (1 - t)), 1, fade(white, i * (0.4 + 0.6 * t)));
        }
        glow(image, c, 6 + 4 * i, fade(white, 0.85 * i));
        return;
    }
    // The burst has 30 frames, so dividing by 29 brings v to 1 on frame 109. The ring then has
    // radius 30, just within the picture's half side of 32.
    const double v = (frame - 80) / 29.0;
    const double r = 4 + 26 * v, i = 1 - 0.65 * v;
    glow(image, c, 14 * (1 - v) + 5, fade(white, i));
    ring(image, c, r, 3 * (1 - v) + 1.2, fade(cyan, i));
    for (int k = 0; k < 8; ++k) {
        const double a = k * two_pi / 8 + 0.3;
        line(image, at(c, a, r * 0.5), at(c, a, r * 0.9), 1.2, fade(white, 0.8 * i));
    }
}

// --- shadows ---

void paint_bug_shd(Image& image, int) { soft_blot(image, {24, 28}, 21, 25, 0.35, 2, rgba(0, 0, 0, 150)); }

// A flat blot at the castle's foot, which hangs below its place (sprites.cpp).
void paint_castle_shd(Image& image, int) { soft_blot(image, {50, 72}, 48, 11, 0.45, 4, rgba(0, 0, 0, 150)); }

// --- hit pictures ---

constexpr int melee_frames = 10;

// Three claw rakes, opening from the left, then thinning away.
void paint_melee_at(Image& image, int frame) {
    // The share of the claw drawn goes 0.45, 0.65, 0.85 and is capped at 1 from frame 3, the frame
    // at which the fade on the next line begins.
    const double reveal = std::min(1.0, 0.45 + 0.2 * frame);
    // The fade stops at a third on the last frame, so the marks are still visible when the picture
    // ends.
    const double a = frame < 3 ? 1 : 1 - (frame - 3) / 9.0;
    const double width = 3.2 * (1 - 0.5 * frame / (melee_frames - 1.0));
    for (int k = -1; k <= 1; ++k) {
        std::vector<Point> claw;
        const int n = 16;
        // The first frame's reveal allows i up to 7.2, so eight points are laid, enough for a
        // line; a full claw has 17.
        for (int i = 0; i <= n * reveal; ++i) {
            const double u = i / static_cast<double>(n);
            claw.push_back({6 + 52 * u, 20 + k * 8 - 6 + 12 * u - 5 * std::sin(pi * u)});
        }
        // The soft edges go under the bright stroke, one segment at a time along the curve.
        for (std::size_t i = 1; i < claw.size(); ++i) glow_line(image, claw[i - 1], claw[i], 4, fade(rgba(150, 255, 190), 0.35 * a));
        polyline(image, claw, width, fade(rgba(220, 255, 230), a));
    }
}

constexpr int machflyer_frames = 20;

// A crackling beam from its origin to the right.
void paint_machflyer_beam(Image& image, int frame) {
    const double t = frame / (machflyer_frames - 1.0);
    const Rgba blue = rgba(90, 200, 255);
    glow_line(image, {2, 12}, {198, 12}, 8, fade(blue, 0.45));
    std::vector<Point> bolt;
    for (int k = 0; k <= 16; ++k) {
        // Hashing the point and frame numbers makes the bolt leap about between frames, while a
        // given frame comes out the same whenever it is painted.
        const double jitter = (hash01(static_cast<std::uint32_t>(k), static_cast<std::uint32_t>(frame), 77) - 0.5) * 10;
        // The first point gets no jitter, so the bolt stays attached to the beam's origin.
        bolt.push_back({2 + 12.0 * k, 12 + (k == 0 ? 0 : jitter)});
    }
    polyline(image, bolt, 1, fade(rgba(200, 240, 255), 0.9));
    line(image, {2, 12}, {198, 12}, 2.6 * (1 - 0.5 * t), rgba(230, 250, 255));
    glow(image, {4, 12}, 10 * (1 - 0.6 * t), fade(rgba(255, 255, 255), 0.8));
}

constexpr int exploder_frames = 34;

// A fireball that swells, rings out and leaves smoke.
void paint_exploder_blast(Image& image, int frame) {
    const Point c{32, 32};
    const double t = frame / (exploder_frames - 1.0);
    // The square root makes the ball swell fast and then slow down: a quarter of the way through
    // it has already done half its growth, from 8 to 18 of 28.
    const double r = 8 + 20 * std::sqrt(t);
    const double fire = 1 - t;
    for (int j = 0; j < 9; ++j) {
        // The frame is left out of the hash, so each puff keeps its direction as it drifts out.
        // The differing second argument gives direction, distance and sparks separate values.
        const double a = j * two_pi / 9 + hash01(static_cast<std::uint32_t>(j), 1, 31) * 0.6;
        const double d = r * (0.45 + 0.3 * hash01(static_cast<std::uint32_t>(j), 2, 31));
        // The smoke thickens while the fire drawn over it fades, so it seems to be left behind by
        // the blast.
        fill_circle(image, at(c, a, d), 4 + 6 * t, rgba(48, 38, 34, static_cast<int>(170 * (0.35 + 0.65 * t))));
    }
    glow(image, c, r + 4, fade(rgba(255, 140, 40), 0.9 * fire), 1.3);
    // The hot core's strength reaches 0 just as t reaches 0.5, so dropping it there causes no pop,
    // and the weight cannot go negative.
    if (t < 0.5) fill_circle(image, c, r * 0.6 * (1 - t), fade(rgba(255, 236, 160), 1 - 2 * t));
    // At the end the ring is wider than the picture, 33.6 against a half side of 32, but its
    // strength has dropped to 0 by then.
    ring(image, c, r * 1.2, 2 * fire + 0.6, fade(rgba(255, 200, 120), fire));
    for (int j = 0; j < 10; ++j) {
        const double a = j * two_pi / 10 + hash01(static_cast<std::uint32_t>(j), 3, 31);
        // The added 0.2 keeps the sparks visible on the last frame, when the fire is gone.
        fill_circle(image, at(c, a, 6 + 25 * t), 0.9, fade(rgba(255, 180, 90), fire + 0.2));
    }
}

constexpr int blink_frames = 24;

void paint_blink(Image& image, int frame) {
    const Point c{24, 24};
    const double t = frame / (blink_frames - 1.0);
    const Rgba violet = rgba(190, 150, 255), white = rgba(255, 255, 255);
    glow(image, c, 18 * (1 - 0.5 * t) + 4, fade(white, 1 - 0.6 * t), 1.5);
    ring(image, c, 6 + 15 * t, 2, fade(violet, 1 - 0.6 * t));
    // The rays' outer ends run from 10 to 22, staying just ahead of the ring, which grows from 6
    // to 21, while the whole star turns by one radian.
    for (int k = 0; k < 8; ++k) {
        const double a = k * two_pi / 8 + t;
        line(image, at(c, a, 4 + 8 * t), at(c, a, 10 + 12 * t), 1, fade(violet, 0.9 - 0.5 * t));
    }
}

constexpr int aura_frames = 12;

// A ring of runes that steps round one place every loop, so the loop has no seam.
void paint_defiler_aura(Image& image, int frame) {
    const Point c{112, 112};
    const Rgba toxic = rgba(180, 100, 255), green = rgba(140, 255, 120);
    ring(image, c, 102, 12, fade(toxic, 0.22));
    ring(image, c, 104, 3, toxic);
    ring(image, c, 95, 1.2, fade(green, 0.8));
    const double turn = two_pi / 16 * frame / aura_frames;
    for (int k = 0; k < 16; ++k) {
        const double a = k * two_pi / 16 + turn;
        // A kite pointing outwards: inner tip at 96, shoulders at 100 and outer tip at 108, inside
        // the picture's half side of 112.
        const std::array<Point, 4> rune{{at(c, a, 96), at(c, a + 0.05, 100), at(c, a, 108), at(c, a - 0.05, 100)}};
        fill_polygon(image, rune, green);
    }
}

void paint_slither_aura(Image& image, int frame) {
    const Point c{80, 80};
    const Rgba teal = rgba(80, 255, 210);
    const double ph = two_pi * frame / aura_frames;
    ring(image, c, 66, 12, fade(teal, 0.2));
    for (int strand = 0; strand < 2; ++strand) {
        // The strands are half a wave apart, so one bulges where the other dips and they appear to
        // braid. The shift gains one whole turn per loop, which closes it.
        const double shift = ph + strand * pi;
        // The wave count of 6 must stay whole: the angle jumps by a full turn at the left of the
        // ring, and a fraction would leave a visible break there.
        polar_band(image, c, 74, strand ? 1.4 : 2.4, fade(teal, strand ? 0.7 : 1),
                   [&](double a) { return 66 + 5 * std::sin(6 * a + shift); }, [](double) { return 1.0; });
    }
}

constexpr int beholder_frames = 8;

// A ray from its origin to the right with pulses running out along it.
void paint_beholder_beam(Image& image, int frame) {
    const Rgba red = rgba(255, 50, 90), hot = rgba(255, 150, 180);
    glow_line(image, {2, 10}, {238, 10}, 9, fade(red, 0.55));
    line(image, {2, 10}, {238, 10}, 4, hot);
    line(image, {2, 10}, {238, 10}, 1.4, rgba(255, 240, 245));
    for (int k = 0; k < 4; ++k) {
        // The four pulses sit 60 apart and move 30 a frame, so 8 frames carry them over the 240 px
        // exactly once and the loop closes.
        const double px = std::fmod(frame * 30.0 + k * 60, 240.0);
        glow(image, {px, 10}, 8, fade(rgba(255, 220, 230), 0.8));
    }
    glow(image, {3, 10}, 10, fade(rgba(255, 255, 255), 0.9));
}

constexpr int bonerod_frames = 10;

// Bone-white spikes drawn in toward a violet core.
void paint_bonerod_flash(Image& image, int frame) {
    const Point c{32, 32};
    const double t = frame / (bonerod_frames - 1.0);
    const Rgba bone = rgba(240, 230, 255), violet = rgba(170, 90, 255);
    glow(image, c, 10 + 8 * t, fade(violet, 0.6 + 0.4 * t), 1.4);
    for (int k = 0; k < 10; ++k) {
        const double a = k * two_pi / 10 + 0.2 * t;
        // The spikes slide inwards and shorten: they span 15 to 38 from the centre at first,
        // partly outside the picture, and 3 to 8 at the end.
        line(image, at(c, a, 30 * (1 - t) + 8), at(c, a, 12 * (1 - t) + 3), 1.6, fade(bone, 0.9));
    }
    fill_circle(image, c, 3 + 2 * t, bone);
}

// --- creature kinds 2 to 7 ---
// One painter for six silhouettes: each kind is a row of body proportions, colours and the
// one feature that makes it read at a glance from above (a swelling sac, a wobbling blob,
// bulk, wings, claws or horns).

enum class Feature { sac, blob, bulk, wings, claws, horns };

// The rows below fill this by position, so the field order matters. `rim` colours the outlines,
// `core` the inner light and the limbs, and `leg_reach` is how far a foot stands out past its root
// on the body's flank.
struct KindLook {
    Rgba rim, core;
    double body_x, body_rx, body_ry;  // the main body, along the facing
    double head_rx, head_ry;          // 0: no head
    int leg_pairs;
    double leg_reach;
    Feature feature;
    int at_frames, hit_frame;  // the attack picture lasts the kind's stand point, hit at its hit frame
};

// Looked up by the index constants below, so the rows must stay in that order. paint_kind_at
// expects each hit frame to lie above 2 and several frames before the attack's end.
constexpr std::array<KindLook, 6> kind_looks = {{
    {rgba(255, 170, 60), rgba(255, 110, 30), 13, 9, 8.5, 3, 3, 2, 5, Feature::sac, 40, 30},
    {rgba(150, 255, 90), rgba(90, 220, 60), 15, 10, 10, 0, 0, 0, 0, Feature::blob, 56, 40},
    {rgba(255, 90, 120), rgba(200, 40, 90), 14, 9.5, 9, 3.8, 4.2, 2, 7, Feature::bulk, 41, 20},
    {rgba(110, 210, 255), rgba(60, 150, 255), 15, 6.5, 4, 3, 2.6, 0, 0, Feature::wings, 49, 35},
    {rgba(255, 120, 70), rgba(230, 70, 40), 11, 8, 6.5, 3, 3.2, 3, 6, Feature::claws, 58, 30},
    {rgba(240, 230, 90), rgba(210, 170, 40), 13, 8, 6.5, 3.4, 3.4, 3, 8, Feature::horns, 58, 30},
}};
// Positions in kind_looks, passed to the painters as template arguments. No check links them to
// the rows, so moving a row without its index gives a creature another one's looks.
constexpr std::size_t exploder_look = 0, ooze_look = 1, beast_look = 2, mechflyer_look = 3, lobster_look = 4,
                      horny_look = 5;

// As with BugPose, the defaults are a living creature at rest and initialisers must name the
// fields in this order. What `open` does depends on the feature: it swells a sac, leans a blob
// forward, opens claws, brightens the light before a winged kind or shifts horns.
struct KindPose {
    double phase = 0;  // walking or idle phase, radians
    double swing = 0;  // how far the feet (or wings) move
    double lunge = 0;  // thrown forward, px
    double open = 0;   // the attack's build-up: 0 .. 1
    double glow = 0.7;
    double dead = 0;   // 0 alive .. 1 a dark husk
};

// Draws one creature facing right in a 32 by 32 space: glow, legs, wings or claws, body, head,
// then cracks. The limbs come before the body so that its plate hides where they join.
void paint_kind(Image& image, const KindLook& k, const KindPose& p) {
    const double cy = 16;
    const double life = 1 - 0.75 * p.dead;
    const Rgba rim = mix(fade(k.rim, life), rgba(60, 60, 60), p.dead * 0.6);
    const Rgba core = fade(k.core, life);
    const Point body{k.body_x + 0.4 * p.lunge, cy};
    // The head's centre sits 0.6 of its radius past the body's front, so the two overlap and leave
    // no gap. With the body's share it moves by the full lunge. It is placed from the unswollen
    // radius, so a swelling sac grows towards it.
    const Point head{body.x + k.body_rx + k.head_rx * 0.6 + 0.6 * p.lunge, cy};
    // Only a sac swells with the build-up, by up to 18%: a radius of 9 becomes 10.6 at the strike.
    const double swell = k.feature == Feature::sac ? 1 + 0.18 * p.open : 1;
    const double rx = k.body_rx * swell, ry = k.body_ry * swell * (1 + 0.1 * p.dead);

    if (p.dead > 0) glow(image, body, 4 + 9 * p.dead, fade(core, 0.5 * p.dead), 1.5);
    glow(image, body, rx + 6, fade(k.rim, 0.18 * life), 2);

    // Legs: pairs along the body, stepping in turn, folding in as it dies.
    for (int i = 0; i < k.leg_pairs; ++i)
        for (int side : {-1, 1}) {
            // Neighbouring legs, along a side or across the body, are half a cycle apart, so they
            // step in turn.
            const double s = std::sin(p.phase + pi * ((i + (side > 0)) % 2));
            // Spreads the pairs over the middle half of the body's length. The max avoids dividing
            // by zero for a single pair, which would stand at the rear.
            const double along = body.x - rx * 0.5 + rx * i / std::max(1, k.leg_pairs - 1);
            const Point root{along, cy + side * ry * 0.6};
            const double reach = k.leg_reach * (1 - 0.6 * p.dead);
            const Point knee{along + 0.4 * p.swing * s, cy + side * (ry * 0.6 + reach * 0.6)};
            // The feet splay out from the middle pair, by -2, 0 and 2 along the body for three
            // pairs.
            const Point foot{along + p.swing * s + (i - 0.5 * (k.leg_pairs - 1)) * 2, cy + side * (ry * 0.6 + reach)};
            const double w = k.feature == Feature::bulk ? 2.4 : 1.4;
            line(image, root, knee, w, fade(k.core, 0.5 * life + 0.2));
            line(image, knee, foot, w * 0.8, fade(k.core, 0.5 * life + 0.2));
            line(image, root, knee, 0.6, rim);
            line(image, knee, foot, 0.6, rim);
        }

    // What sits beside or ahead of the body.
    switch (k.feature) {
        case Feature::wings:
            for (int side : {-1, 1}) {
                // Runs between 0 and 1, twice per walking cycle. The attack also moves the phase,
                // so the wings keep pulsing there even though its swing is 0.
                const double beat = 0.5 + 0.5 * std::sin(p.phase * 2);
                const Point w{body.x - 1, cy + side * (ry + 4 + p.swing * beat)};
                fill_ellipse(image, w, 5.5, 3 + 1.5 * beat, fade(k.core, 0.35 * life));
                ellipse_rim(image, w, 5.5, 3 + 1.5 * beat, 0.7, rim);
            }
            glow(image, {head.x + 3, cy}, 2 + 4 * p.open, fade(rgba(220, 245, 255), (0.4 + 0.6 * p.open) * life));
            break;
        case Feature::claws:
            for (int side : {-1, 1}) {
                const Point elbow{head.x + 1, cy + side * 6};
                // The head already moves by the full lunge, and the hand adds it once more, so the
                // arms reach out ahead of the body in a strike.
                const Point hand{head.x + 5 + p.lunge, cy + side * 5};
                line(image, {body.x + rx * 0.6, cy + side * 3}, elbow, 1.6, fade(k.core, 0.8 * life));
                line(image, elbow, hand, 1.6, fade(k.core, 0.8 * life));
                const double gape = 0.4 + 1.6 * p.open;
                // The outer finger does the opening, from 0.4 to 2 across 4 px of length; the
                // inner one on the next line stays still.
                line(image, hand, {hand.x + 4, hand.y + side * gape}, 1.2, rim);
                line(image, hand, {hand.x + 4, hand.y - side * 0.8}, 1.2, rim);
            }
            // The tail: plates shrinking behind the body.
            for (int j = 1; j <= 3; ++j) {
                // Each plate sits 1.8 further back and is a fifth of the body's half height
                // shorter than the one before. The body drawn later covers the front of the first.
                const Point plate{body.x - rx - 1.8 * j + 1, cy};
                fill_ellipse(image, plate, 2.2, ry * (1 - 0.2 * j), shell);
                ellipse_rim(image, plate, 2.2, ry * (1 - 0.2 * j), 0.6, rim);
            }
            break;
        default: break;
    }

    // The body.
    if (k.feature == Feature::blob) {
        // Shared by the fill and the rim so the outline fits the body. The lobe counts 3 and 5 are
        // whole, so the shape joins up all the way round, and the phase multiples 1 and -2 let the
        // walking loop close. A living blob stays within 0.72 to 0.98 of body_rx before `open`
        // pushes its front out.
        const auto radius = [&](double a) {
            return k.body_rx * (0.85 + 0.08 * std::sin(3 * a + p.phase) + 0.05 * std::sin(5 * a - 2 * p.phase)) *
                   (1 - 0.25 * p.dead) * (1 + 0.1 * p.open * std::cos(a));
        };
        fill_where(image, 0, 0, image.width(), image.height(), shell, [&](double x, double y) {
            return std::hypot(x - body.x, y - cy) <= radius(std::atan2(y - cy, x - body.x));
        });
        glow(image, {body.x + 1 + 2 * p.open, cy}, 7, fade(core, 0.9 * p.glow * life), 1.4);
        // The reach of 1.2 body radii leaves room for the widest wobble, about 1.08 with `open` at
        // 1.
        polar_band(image, body, k.body_rx * 1.2, 0.9, rim, radius, [](double) { return 1.0; });
        for (int j = 0; j < 3; ++j)
            fill_circle(image, at(body, p.phase + j * 2.1, 4), 1, fade(rgba(230, 255, 200), 0.7 * life));
    } else {
        fill_ellipse(image, body, rx, ry, shell);
        // A sac lights up as it fills, from 0.6 to full strength; the other kinds hold a steady
        // 0.8 before the pose's own glow is applied.
        glow(image, body, rx * 0.9, fade(core, (k.feature == Feature::sac ? 0.6 + 0.4 * p.open : 0.8) * p.glow * life), 1.4);
        ellipse_rim(image, body, rx, ry, k.feature == Feature::bulk ? 1.3 : 0.9, rim);
        if (k.feature == Feature::bulk)
            for (int j = -1; j <= 1; ++j) line(image, {body.x - 3, cy + j * 3.5}, {body.x + 3, cy + j * 3.5}, 0.8, fade(rim, 0.6));
    }

    // Drawn after the body, so the head overlaps its front edge. A radius of 0 leaves out the eyes
    // and horns too.
    if (k.head_rx > 0) {
        fill_ellipse(image, head, k.head_rx, k.head_ry, shell);
        ellipse_rim(image, head, k.head_rx, k.head_ry, 0.8, rim);
        for (int side : {-1, 1}) fill_circle(image, {head.x + 0.8, cy + side * k.head_ry * 0.45}, 0.9, fade(eye, life));
        if (k.feature == Feature::horns)
            for (int side : {-1, 1}) {
                // As `open` rises the middle joints spread and the tips draw together, so the
                // horns look braced; the lunge then throws the tips ahead of the head.
                const std::array<Point, 3> horn{{{head.x + 1, cy + side * 2.5},
                                                 {head.x + 4 + 0.5 * p.lunge, cy + side * (5 + p.open)},
                                                 {head.x + 8 + p.lunge, cy + side * (3 - p.open)}}};
                polyline(image, horn, 1.6, fade(shell, 1));
                polyline(image, horn, 0.8, mix(rim, rgba(255, 255, 255), 0.4));
            }
    }

    if (p.dead > 0.2) {
        // As on the bug, just the crack's last point moves, from the middle of the body out to
        // half its front radius.
        const double t = (p.dead - 0.2) / 0.8;
        const std::array<Point, 3> crack{{{body.x - rx * 0.6, cy - 2}, {body.x, cy + 1}, {body.x + rx * 0.5 * t, cy - 2 * t}}};
        polyline(image, crack, 0.7, rgba(4, 10, 8, 230));
    }
}

constexpr int kind_walk_frames = 16, kind_stand_frames = 20, kind_death_frames = 24;

// The kind is a template argument, not a parameter, so that each kind yields a plain function of
// image and frame which a sprite row can hold.
template <std::size_t K>
void paint_kind_walk(Image& image, int frame) {
    const double ph = two_pi * frame / kind_walk_frames;
    paint_kind(image, kind_looks[K], {.phase = ph, .swing = 2.6, .lunge = 0.3 * std::sin(2 * ph)});
}

template <std::size_t K>
void paint_kind_stand(Image& image, int frame) {
    const double ph = two_pi * frame / kind_stand_frames;
    paint_kind(image, kind_looks[K], {.phase = ph, .swing = 0.4, .glow = 0.6 + 0.15 * std::sin(ph)});
}

// Builds up to the hit frame, strikes, then settles.
template <std::size_t K>
void paint_kind_at(Image& image, int frame) {
    const KindLook& k = kind_looks[K];
    // Kept as a double so that the divisions below give fractions rather than whole numbers.
    const double hit = k.hit_frame;
    KindPose p;
    // Build-up, six-frame strike and settling join without a jump, as in paint_bug_at. For the
    // beast, hitting at 20 of 41 frames, they cover frames 0..17, 18..23 and 24..40, and the hit
    // falls a third of the way through the strike.
    if (frame < hit - 2) {
        const double u = frame / (hit - 2);
        p = {.lunge = -1.5 * u, .open = u, .glow = 0.6 + 0.4 * u};
    } else if (frame < hit + 4) {
        const double v = (frame - hit + 2) / 6;
        p = {.lunge = -1.5 + 5 * v, .open = 1 - v, .glow = 1};
    } else {
        // The floor of 1 prevents a division by zero if a row's attack ended within four frames of
        // its hit.
        const double w = (frame - hit - 4) / std::max(1.0, k.at_frames - hit - 4);
        p = {.lunge = 3.5 * (1 - w), .open = 0, .glow = 1 - 0.35 * w};
    }
    // Set after the stages because they assign a whole new pose, which would put the phase back to
    // 0.
    p.phase = 0.3 * frame;
    paint_kind(image, k, p);
}

template <std::size_t K>
void paint_kind_death(Image& image, int frame) {
    const double u = frame / static_cast<double>(kind_death_frames - 1);
    // `open` would swell the exploder's sac, so that kind dies with it at 0; the others start half
    // open and close as they fade.
    paint_kind(image, kind_looks[K], {.open = K == exploder_look ? 0 : 0.5 * (1 - u), .glow = 0.8 * (1 - u), .dead = u});
}

// --- the ooze's spit ---

constexpr int spit_frames = 8, splash_frames = 20;

// A glob with a trailing drip, pointing right (drawn turned down the field).
void paint_ooze_spit(Image& image, int frame) {
    const Rgba green = rgba(150, 255, 90);
    const double wob = std::sin(two_pi * frame / spit_frames);
    glow(image, {14, 8}, 8, fade(green, 0.5));
    // One axis grows while the other shrinks, between about 5 by 3.4 and 4 by 4.2, so the glob
    // seems to wobble rather than pulse in size.
    fill_ellipse(image, {14, 8}, 4.5 + 0.5 * wob, 3.8 - 0.4 * wob, rgba(200, 255, 150));
    glow_line(image, {2, 8}, {10, 8}, 2.5, fade(green, 0.6));
}

void paint_ooze_splash(Image& image, int frame) {
    const double t = frame / (splash_frames - 1.0);
    const Point c{24, 24};
    const Rgba green = rgba(150, 255, 90);
    // The droplets thin out but stay visible to the last frame.
    const double left = 1 - 0.7 * t;
    glow(image, c, 8 + 10 * t, fade(green, 0.7 * left), 1.5);
    for (int j = 0; j < 7; ++j) {
        // The hash depends on the droplet but not on the frame, so each one flies straight out at
        // a slightly uneven angle.
        const double a = j * two_pi / 7 + hash01(static_cast<std::uint32_t>(j), 5, 41);
        // A droplet shrinks from radius 2.5 to 1.5 while moving from 4 to 18 px out, so it stays
        // inside the 48 px picture.
        fill_circle(image, at(c, a, 4 + 14 * t), 2.5 - t, fade(rgba(200, 255, 150), left));
    }
}

// --- the stone ---

constexpr int stone_splash_frames = 16;

// A rough boulder, lit from the upper left.
void paint_catapult_stone(Image& image, int) {
    const Point c{12, 12};
    fill_ellipse(image, c, 9.5, 8.5, rgba(86, 74, 62));
    // Two lighter patches, each smaller and further to the upper left, stand in for shading; the
    // dark pits go on last so the light does not cover them.
    fill_ellipse(image, {10.5, 10.5}, 6, 5, rgba(124, 110, 92));
    fill_circle(image, {9, 8.5}, 2.2, rgba(170, 156, 134));
    for (int j = 0; j < 5; ++j) {
        const double a = j * two_pi / 5 + 0.4;
        fill_circle(image, at(c, a, 5.5), 1.1, rgba(60, 50, 42));
    }
}

// Dust and grit thrown out of the impact, settling as they spread.
void paint_catapult_splash(Image& image, int frame) {
    const double t = frame / (stone_splash_frames - 1.0);
    const Point c{24, 24};
    // The grit thins out but stays visible to the last frame.
    const double left = 1 - 0.6 * t;
    glow(image, c, 6 + 14 * t, fade(rgba(150, 130, 104), 0.75 * left), 1.5);
    for (int j = 0; j < 9; ++j) {
        const double a = j * two_pi / 9 + hash01(static_cast<std::uint32_t>(j), 3, 77);
        // The grit ends 20 px out with radius 1.8, still inside the picture's half side of 24.
        fill_circle(image, at(c, a, 3 + 17 * t), 2.6 - 0.8 * t, fade(rgba(98, 84, 68), left));
    }
}

// --- the egg ---

constexpr int egg_death_frames = 12;

// A leathery egg with pulsing veins, pointed end up.
void paint_egg_shell(Image& image, double crack) {
    // `crack` runs from 0, whole, to 1, split. The glow and veins fade with it, so the life seems
    // to leave the egg as it opens.
    const Point c{20, 25};
    glow(image, c, 20, fade(rgba(120, 255, 140), 0.25 * (1 - crack)));
    fill_ellipse(image, c, 14, 18, rgba(96, 112, 70));
    fill_ellipse(image, {17, 20}, 8, 10, rgba(140, 160, 98));
    for (int k = 0; k < 3; ++k) {
        const double x0 = 12 + 8 * k;
        line(image, {x0, 12}, {x0 + 3 - k, 38}, 1, fade(rgba(60, 200, 90), 0.7 * (1 - crack)));
    }
    // The split is already 1 px wide at its thinnest, so it has to be left out altogether for a
    // whole egg.
    if (crack > 0) {
        const std::vector<Point> split = {{8, 22}, {13, 27}, {18, 21}, {23, 28}, {28, 22}, {33, 26}};
        polyline(image, split, 1 + 2 * crack, rgba(30, 20, 16), false);
    }
}

void paint_egg(Image& image, int) { paint_egg_shell(image, 0); }

// The shell splits and its halves fall away, leaking.
void paint_egg_death(Image& image, int frame) {
    const double u = frame / (egg_death_frames - 1.0);
    // Frames 0 to 4 show the crack widening, starting from the same picture as the resting egg;
    // from frame 5 the two halves take over.
    if (u < 0.4) {
        paint_egg_shell(image, u / 0.4);
        return;
    }
    const double v = (u - 0.4) / 0.6;
    // The puddle is painted before the halves so that they lie on top of it as they slide apart
    // and sink by 4 px.
    fill_ellipse(image, {20, 40}, 10 + 6 * v, 4 + 2 * v, fade(rgba(150, 220, 90), 0.8));
    fill_ellipse(image, {11 - 4 * v, 28 + 4 * v}, 7, 10, rgba(80, 94, 58));
    fill_ellipse(image, {29 + 4 * v, 28 + 4 * v}, 7, 10, rgba(80, 94, 58));
}

// A creature keeps one mask through its walk, attack, stand and death rows: the larger for ooze,
// beast and lobster, this one for the other walkers and flyers. Effect rows pass an empty mask.
constexpr platform::Mask bug_mask = circle_mask(11);
constexpr platform::Mask big_mask = circle_mask(13);

// A row gives name, size, origin, frame count, mask and painter, then a density where it differs
// from 1. The painters' coordinates are written for these sizes and origins (a beam starts at x =
// 0, a burst at the centre), so changing either means changing the painter as well.
constexpr SpriteInfo sprite_rows[] = {
    {"spr_bug_walk", 32, 32, 16, 16, bug_walk_frames, bug_mask, paint_bug_walk, 2},
    {"spr_bug_at", 32, 32, 16, 16, bug_at_frames, bug_mask, paint_bug_at, 2},
    {"spr_bug_stand", 32, 32, 16, 16, bug_stand_frames, bug_mask, paint_bug_stand, 2},
    {"spr_bug_death", 32, 32, 16, 16, bug_death_frames, bug_mask, paint_bug_death, 2},
    {"sprite116", 96, 96, 48, 48, 1, {}, paint_death_glow},
    {"sprite171", 80, 80, 50, 40, flame_frames, {}, paint_flame},
    {"spr_revive", 64, 64, 32, 32, revive_frames, {}, paint_revive, 2, revive_unshown_first, revive_unshown_count, true},
    {"spr_bug_shd", 48, 56, 24, 28, 1, {}, paint_bug_shd, 2},
    {"spr_castle_shd", 100, 84, 50, 0, 1, {}, paint_castle_shd, 2},
    {"spr_melee_at", 64, 40, 32, 20, melee_frames, {}, paint_melee_at},
    {"spr_machflyer_beam", 200, 24, 0, 12, machflyer_frames, {}, paint_machflyer_beam},
    {"spr_exploder_blast", 64, 64, 32, 32, exploder_frames, {}, paint_exploder_blast, 2},
    {"spr_blink", 48, 48, 24, 24, blink_frames, {}, paint_blink},
    {"spr_defiler_aura", 224, 224, 112, 112, aura_frames, {}, paint_defiler_aura},
    {"spr_slither_aura", 160, 160, 80, 80, aura_frames, {}, paint_slither_aura},
    {"spr_beholder_beam", 240, 20, 0, 10, beholder_frames, {}, paint_beholder_beam},
    {"spr_bonerod_flash", 64, 64, 32, 32, bonerod_frames, {}, paint_bonerod_flash},
    {"spr_exploder_walk", 32, 32, 16, 16, kind_walk_frames, bug_mask, paint_kind_walk<exploder_look>, 2},
    {"spr_exploder_at", 32, 32, 16, 16, kind_looks[exploder_look].at_frames, bug_mask, paint_kind_at<exploder_look>, 2},
    {"spr_exploder_death", 32, 32, 16, 16, kind_death_frames, bug_mask, paint_kind_death<exploder_look>, 2},
    {"spr_ooze_walk", 32, 32, 16, 16, kind_walk_frames, big_mask, paint_kind_walk<ooze_look>, 2},
    {"spr_ooze_at", 32, 32, 16, 16, kind_looks[ooze_look].at_frames, big_mask, paint_kind_at<ooze_look>, 2},
    {"spr_ooze_death", 32, 32, 16, 16, kind_death_frames, big_mask, paint_kind_death<ooze_look>, 2},
    {"spr_beast_walk", 32, 32, 16, 16, kind_walk_frames, big_mask, paint_kind_walk<beast_look>, 2},
    {"spr_beast_at", 32, 32, 16, 16, kind_looks[beast_look].at_frames, big_mask, paint_kind_at<beast_look>, 2},
    {"spr_beast_stand", 32, 32, 16, 16, kind_stand_frames, big_mask, paint_kind_stand<beast_look>, 2},
    {"spr_beast_death", 32, 32, 16, 16, kind_death_frames, big_mask, paint_kind_death<beast_look>, 2},
    {"spr_mechflyer_walk", 32, 32, 16, 16, kind_walk_frames, bug_mask, paint_kind_walk<mechflyer_look>, 2},
    {"spr_mechflyer_at", 32, 32, 16, 16, kind_looks[mechflyer_look].at_frames, bug_mask, paint_kind_at<mechflyer_look>, 2},
    {"spr_mechflyer_stand", 32, 32, 16, 16, kind_stand_frames, bug_mask, paint_kind_stand<mechflyer_look>, 2},
    {"spr_mechflyer_death", 32, 32, 16, 16, kind_death_frames, bug_mask, paint_kind_death<mechflyer_look>, 2},
    {"spr_lobster_walk", 32, 32, 16, 16, kind_walk_frames, big_mask, paint_kind_walk<lobster_look>, 2},
    {"spr_lobster_at", 32, 32, 16, 16, kind_looks[lobster_look].at_frames, big_mask, paint_kind_at<lobster_look>, 2},
    {"spr_lobster_stand", 32, 32, 16, 16, kind_stand_frames, big_mask, paint_kind_stand<lobster_look>, 2},
    {"spr_lobster_death", 32, 32, 16, 16, kind_death_frames, big_mask, paint_kind_death<lobster_look>, 2},
    {"spr_horny_walk", 32, 32, 16, 16, kind_walk_frames, bug_mask, paint_kind_walk<horny_look>, 2},
    {"spr_horny_at", 32, 32, 16, 16, kind_looks[horny_look].at_frames, bug_mask, paint_kind_at<horny_look>, 2},
    {"spr_horny_stand", 32, 32, 16, 16, kind_stand_frames, bug_mask, paint_kind_stand<horny_look>, 2},
    {"spr_horny_death", 32, 32, 16, 16, kind_death_frames, bug_mask, paint_kind_death<horny_look>, 2},
    {"spr_ooze_spit", 24, 16, 12, 8, spit_frames, {}, paint_ooze_spit},
    {"spr_ooze_splash", 48, 48, 24, 24, splash_frames, {}, paint_ooze_splash},
    {"spr_catapult_stone", 24, 24, 12, 12, 1, {}, paint_catapult_stone},
    {"spr_catapult_splash", 48, 48, 24, 24, stone_splash_frames, {}, paint_catapult_splash},
    {"spr_egg", 40, 48, 20, 25, 1, circle_mask(15), paint_egg},
    {"spr_egg_death", 40, 48, 20, 25, egg_death_frames, circle_mask(15), paint_egg_death},
};

// Expands the shared list into names at compile time, so a row added, dropped or moved on one side
// alone stops the build.
constexpr std::string_view sprite_names[] = {LH_SPRITES_ENEMIES(LH_ASSET_NAME)};
static_assert(rows_follow(std::span<const SpriteInfo>(sprite_rows), std::span<const std::string_view>(sprite_names)),
              "rows must follow LH_SPRITES_ENEMIES");

// --- sounds ---

using synth::rate;

// Fixes one argument for the sounds here; their differing seeds keep them from sharing the same
// noise.
double noise(std::size_t i, std::uint32_t seed) { return synth::noise(i, seed, 0xb06); }

// A chitinous snap: a click, a rattling band of noise and a falling bite tone over a thump.
std::vector<float> synth_bug_at2() {
    const std::size_t n = static_cast<std::size_t>(0.24 * rate);
    std::vector<double> v(n);
    double lo1 = 0, lo2 = 0, phase = 0;
    // Step sizes of two one-pole low-pass filters, near 3200 and 1100 Hz. The cap at 1 keeps a
    // filter from overshooting its input if the sample rate were low.
    const double k1 = std::min(1.0, two_pi * 3200 / rate), k2 = std::min(1.0, two_pi * 1100 / rate);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double w = noise(i, 5);
        lo1 += k1 * (w - lo1);
        lo2 += k2 * (w - lo2);
        // Subtracting the lower filter from the higher leaves the noise between the two cutoffs,
        // which gives the dry rattle.
        const double band = lo1 - lo2;
        const double rattle = 0.6 + 0.4 * std::sin(two_pi * 55 * t);
        const double click = t < 0.004 ? w * (1 - t / 0.004) : 0;
        const double f = 220 + 480 * std::exp(-t / 0.03);
        // The pitch falls from 700 towards 220 Hz, so the phase is summed in cycles sample by
        // sample; multiplying the changing pitch by the time would bend the sweep.
        phase += f / rate;
        // The 2 ms rise starts the tone from silence, leaving the opening click to the noise burst
        // above.
        const double bite = std::sin(two_pi * phase) * std::min(1.0, t / 0.002) * std::exp(-t / 0.045);
        const double thump = std::sin(two_pi * 90 * t) * std::exp(-t / 0.03);
        v[i] = 0.9 * click + 1.6 * band * rattle * std::exp(-t / 0.05) + 0.55 * bite + 0.4 * thump;
    }
    return synth::finish(std::move(v));
}

// A fizzing fuse (skipped when it is played at the blast), then a deep boom with a crackle.
std::vector<float> synth_exploder() {
    const std::size_t n = synth::samples(1.0);
    std::vector<double> v(n);
    double lo = 0, lo2 = 0;
    const double k = synth::pole(900), k2 = synth::pole(180);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = synth::time_of(i);
        const double w = noise(i, 11);
        // Both filters also run through the fuse, although it uses just the first, so they are
        // already settled when the boom needs them.
        lo += k * (w - lo);
        lo2 += k2 * (w - lo2);
        if (t < 0.5) {
            // Taking the low-passed part away leaves the hiss, and a 30 Hz flutter makes it
            // sputter. This half second is the fuse.
            v[i] = 0.15 * (w - lo) * (0.5 + 0.5 * std::sin(two_pi * 30 * t));
            continue;
        }
        // Time restarts at the blast, so the decays below begin at full strength there. The boom's
        // sine is 0 at that moment and starts at about 105 Hz, dropping towards 45.
        const double u = t - 0.5;
        const double boom = std::sin(two_pi * (45 + 60 * std::exp(-u / 0.08)) * u) * std::exp(-u / 0.15);
        v[i] = 1.2 * boom + 2.4 * lo2 * std::exp(-u / 0.18) + 0.5 * lo * std::exp(-u / 0.06);
    }
    return synth::finish(std::move(v));
}

// An electric zap: a falling buzz over a hiss.
std::vector<float> synth_mechflyer() {
    const std::size_t n = synth::samples(0.3);
    std::vector<double> v(n);
    double phase = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = synth::time_of(i);
        // Counted in cycles, as for the bug's bite, while the pitch drops from 1580 towards 180
        // Hz.
        phase += (1400 * std::exp(-t / 0.08) + 180) / rate;
        // One envelope covers buzz and hiss, so they fade as a single sound.
        v[i] = (0.7 * synth::buzz(phase) + 0.3 * noise(i, 13)) * synth::env(t, 0.003, 0.09);
    }
    return synth::finish(std::move(v));
}

// A wet splat: a low bloop under a burst of muffled noise.
std::vector<float> synth_ooze() {
    const std::size_t n = synth::samples(0.32);
    std::vector<double> v(n);
    double lo = 0, phase = 0;
    const double k = synth::pole(700);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = synth::time_of(i);
        lo += k * (noise(i, 17) - lo);
        phase += (320 * std::exp(-t / 0.05) + 70) / rate;
        // Low-passing takes away much of the noise's strength, hence its gain of 2.5. Its shorter
        // envelope makes the splash die before the bloop.
        v[i] = 0.8 * std::sin(two_pi * phase) * synth::env(t, 0.004, 0.07) + 2.5 * lo * synth::env(t, 0.002, 0.05);
    }
    return synth::finish(std::move(v));
}

// A heavy stone landing: a deep thud under crunching gravel.
std::vector<float> synth_catapult_exp() {
    const std::size_t n = synth::samples(0.5);
    std::vector<double> v(n);
    double lo = 0, band = 0;
    const double k = synth::pole(260), kb = synth::pole(2400);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = synth::time_of(i);
        const double w = noise(i, 23);
        lo += k * (w - lo);
        band += kb * (w - band);
        const double thud = std::sin(two_pi * (38 + 70 * std::exp(-t / 0.04)) * t) * std::exp(-t / 0.12);
        // The difference of the two filters is the gravel's band, and the 23 Hz swing breaks it
        // into separate crunches. Both filters must be updated for this sample first.
        const double grit = (band - lo) * (0.5 + 0.5 * std::sin(two_pi * 23 * t)) * std::exp(-t / 0.09);
        v[i] = 1.1 * thud + 2.2 * lo * std::exp(-t / 0.1) + 0.9 * grit;
    }
    return synth::finish(std::move(v));
}

// The length beside each function must match the number of samples it makes, so a change of
// duration has to be made in both places.
constexpr SoundInfo sound_rows[] = {
    {"snd_bug_at2", synth_bug_at2, synth::samples(0.24)},
    {"snd_exploder", synth_exploder, synth::samples(1.0)},
    {"snd_mechflyer", synth_mechflyer, synth::samples(0.3)},
    {"snd_ooze", synth_ooze, synth::samples(0.32)},
    {"snd_catapult_exp", synth_catapult_exp, synth::samples(0.5)},
};

// The same build-time check as for the sprites, against the list of sounds.
constexpr std::string_view sound_names[] = {LH_SOUNDS_ENEMIES(LH_ASSET_NAME)};
static_assert(rows_follow(std::span<const SoundInfo>(sound_rows), std::span<const std::string_view>(sound_names)),
              "rows must follow LH_SOUNDS_ENEMIES");

}  // namespace

// The span refers to a constant table that lasts as long as the program, so callers may keep it.
std::span<const platform::SpriteInfo> enemy_sprites() { return sprite_rows; }
std::span<const platform::SoundInfo> enemy_sounds() { return sound_rows; }

}  // namespace assets::detail
