// The tips' pictures, in the order of list_tips.h: scenes of the game in neon line-art on
// dark space, made of the game's own pictures (creatures, weapons, effects, instruments)
// placed on a panel and tied together with strokes of light.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "assets/asset_parts.h"
#include "assets/assets.h"
#include "assets/paint.h"

namespace assets::detail {

namespace {

using namespace paint;
using platform::SpriteInfo;

// Turns each row of the table at the end into a picture: paint_tip lays down the panel, makes an
// empty Sources cache and runs one scene function over both. Scenes draw in painter's order with
// the stroke helpers and with stamp, which finds a sprite by name in the asset tables, has the
// cache paint it once per frame used, and resamples it onto the tip. The cache lives for one paint
// only, so tips share nothing but the constants and the tables. Scene coordinates are literal
// picture pixels, y growing downward; only stamp and panel deal in stored pixels, which are
// density times finer.
constexpr double pi = std::numbers::pi;
constexpr Rgba white = rgba(255, 255, 255);
constexpr Rgba cyan = rgba(80, 220, 255);
constexpr Rgba yellow = rgba(255, 225, 90);
constexpr Rgba red = rgba(255, 70, 60);
constexpr Rgba green = rgba(90, 255, 140);
constexpr Rgba orange = rgba(255, 150, 50);
constexpr Rgba magenta = rgba(255, 80, 230);
constexpr Rgba violet = rgba(170, 110, 255);
constexpr Rgba silver = rgba(200, 205, 215);

// --- strokes of light ---

void neon_line(Image& image, Point a, Point b, Rgba c, double width = 2) {
    // The halo goes down first so that the solid stroke and its pale core stay crisp on top. The
    // core is 35% of the width but at least 0.6: a width of 4 gives 1.4, while a width of 1 would
    // give 0.35 and is raised to 0.6, so hairlines keep a visible centre.
    glow_line(image, a, b, 4 + 2 * width, fade(c, 0.3));
    line(image, a, b, width, c);
    line(image, a, b, std::max(0.6, width * 0.35), mix(c, white, 0.6));
}

void neon_ring(Image& image, Point centre, double radius, Rgba c, double width = 2) {
    // Same layering as neon_line, but the halo is a flat band 6 px wider than the ring, so it
    // needs a much lower strength, 0.12, to look soft.
    ring(image, centre, radius, width + 6, fade(c, 0.12));
    ring(image, centre, radius, width, c);
    ring(image, centre, radius, std::max(0.6, width * 0.35), mix(c, white, 0.6));
}

void arrow(Image& image, Point from, Point to, Rgba c) {
    neon_line(image, from, to, c);
    // The two barbs start at the tip and run 12 px back along the shaft, each swung 0.5 rad (about
    // 29 degrees) to one side. Their length is fixed, so a shaft shorter than about 12 px is all
    // head. With equal ends atan2 gives 0 and the head points right.
    const double a = std::atan2(to.y - from.y, to.x - from.x);
    for (const double side : {-1.0, 1.0}) {
        const double h = a + pi + side * 0.5;
        neon_line(image, to, {to.x + 12 * std::cos(h), to.y + 12 * std::sin(h)}, c);
    }
}

void dashed(Image& image, Point a, Point b, Rgba c, double dash = 10) {
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    // Each round covers a dash and an equal gap, and the last dash is cut at the end point. A 140
    // px line with the default 10 gets seven dashes, starting at 0, 20 and so on to 120. Equal end
    // points skip the loop, so the division by len is never reached with zero; dash must be
    // positive or t would not advance.
    for (double t = 0; t < len; t += 2 * dash) {
        const double t1 = std::min(len, t + dash);
        neon_line(image, {a.x + (b.x - a.x) * t / len, a.y + (b.y - a.y) * t / len},
                  {a.x + (b.x - a.x) * t1 / len, a.y + (b.y - a.y) * t1 / len}, c, 1.5);
    }
}

// A bar of `share` filled, as the mission's instruments draw them.
void meter(Image& image, Point at, double w, double h, double share, Rgba c) {
    // The trough, the fill and the rim are stacked in this order so the rim stays unbroken over
    // the fill.
    fill_round_rect(image, at, {at.x + w, at.y + h}, h / 3, rgba(4, 10, 22, 230));
    // The fill is inset 2 px on each side, so share scales w - 4: a 150 px bar at 0.35 fills 51.1
    // px. Zero or less leaves the trough empty instead of drawing a sliver. Nothing caps the upper
    // end, so callers must keep share at 1 or below to stay inside the rim.
    if (share > 0) fill_round_rect(image, {at.x + 2, at.y + 2}, {at.x + 2 + (w - 4) * share, at.y + h - 2}, h / 4, c);
    round_rect_outline(image, at, {at.x + w, at.y + h}, h / 3, 1.2, fade(mix(c, white, 0.3), 0.9));
}

void cross_out(Image& image, Point c, double r) {
    // r is half the side of the square the two strokes span, not the length of a stroke.
    neon_line(image, {c.x - r, c.y - r}, {c.x + r, c.y + r}, red, 3);
    neon_line(image, {c.x - r, c.y + r}, {c.x + r, c.y - r}, red, 3);
}

void coin(Image& image, Point c, double r) {
    fill_circle(image, c, r, rgba(60, 44, 8, 230));
    neon_ring(image, c, r, yellow, 1.6);
    ring(image, c, r * 0.62, 1, fade(yellow, 0.7));
}

// The player's line along the foot of a scene: the field's edge the creatures walk toward.
void player_line(Image& image, double y) {
    // Dashes are 12 px with 10 px gaps. One that begins before width - 12 also ends before the
    // right edge, so none is cut off by the picture.
    for (double x = 12; x < image.width() - 12; x += 22) neon_line(image, {x, y}, {x + 12, y}, fade(red, 0.8), 1.5);
}

// --- the game's own pictures ---

// The game's pictures a scene has placed, painted once each for the scene.
class Sources {
public:
    // The key is the sprite's address plus the frame, so two frames of one sprite are two entries.
    // The reference points into the vector and a later call that adds an entry may move it; use it
    // up before asking for another picture, as stamp does.
    const Image& of(const SpriteInfo& s, int frame) {
        // A linear search is enough, since a scene uses only a handful of different pictures
        // however often it stamps them.
        for (const auto& [info, f, image] : painted_)
            if (info == &s && f == frame) return image;
        // The picture is painted at its own size and density, not at the tip's; stamp makes up the
        // difference while sampling. A density below 1 is taken as 1, here and in stamp alike, and
        // the two must agree or the sampling positions would be off.
        Image image(s.width, s.height, std::max(1, s.density));
        s.paint(image, frame);
        return std::get<2>(painted_.emplace_back(&s, frame, std::move(image)));
    }

private:
    // Grows only, and is dropped with the Sources object at the end of one tip's paint.
    std::vector<std::tuple<const SpriteInfo*, int, Image>> painted_;
};

// Places frame `frame` of a sprite found by name with its origin at `at`, scaled and turned
// (degrees, counter-clockwise) as the game draws it. A picture not in the game draws a ring
// in its place, so a missing one shows at once.
void stamp(Image& image, Sources& sources, std::string_view name, int frame, Point at, double scale, double angle = 0,
           double alpha = 1) {
    // Scenes name sprites as plain strings, so a misspelt name compiles and shows up only as the
    // magenta ring below.
    const platform::AssetTables& t = tables();
    const SpriteInfo* s = t.sprite(t.sprite_by_name(name));
    if (!s || !s->paint) {
        neon_ring(image, at, 14 * scale, fade(magenta, alpha));
        return;
    }
    const int sd = std::max(1, s->density);
    // Frames past the end fall back to the last one, so a scene may ask for frame 20 of a shorter
    // animation; a sprite with no frames uses frame 0.
    const Image& src = sources.of(*s, std::clamp(frame, 0, std::max(0, s->frames - 1)));
    const double a = angle * pi / 180, ca = std::cos(a), sa = std::sin(a);
    // The radius of a circle around the origin that holds the scaled sprite at any angle: the
    // distance to its farthest corner, plus 2 px for soft edges and rounding. A 48 x 24 sprite
    // with origin (16, 12) gives hypot(32, 12) = 34.2, so at scale 3 it reaches about 104.5 px.
    const double reach = std::hypot(std::max(s->xorigin, s->width - s->xorigin), std::max(s->yorigin, s->height - s->yorigin)) * scale + 2;
    const int d = image.density();
    // The square around that circle, in the tip's stored pixels and clipped to the picture, so a
    // stamp may hang over the border. A sprite entirely outside leaves an empty range.
    const int x0 = std::max(0, static_cast<int>((at.x - reach) * d)), x1 = std::min(image.pixel_width(), static_cast<int>((at.x + reach) * d));
    const int y0 = std::max(0, static_cast<int>((at.y - reach) * d)), y1 = std::min(image.pixel_height(), static_cast<int>((at.y + reach) * d));
    for (int py = y0; py < y1; ++py)
        for (int px = x0; px < x1; ++px) {
            // Walks the target rather than the source, so turning or enlarging leaves no holes.
            // The +0.5 takes the centre of the stored pixel. At 90 degrees a pixel 10 px above the
            // origin maps 10 / scale px to the right of the sprite's origin, so the sprite's right
            // side points up.
            const double dx = (px + 0.5) / d - at.x, dy = (py + 0.5) / d - at.y;
            // Back into the sprite's pixels: undo the turn (y grows downward), then the scale.
            const double u = (dx * ca - dy * sa) / scale + s->xorigin, v = (dx * sa + dy * ca) / scale + s->yorigin;
            // The half pixel comes off again because sample 0 has its centre at 0.5; a point
            // exactly on a centre then takes its whole weight from one sample.
            const double sx = u * sd - 0.5, sy = v * sd - 0.5;
            // floor, not a plain cast: just left of or above the sprite the position is negative,
            // and a cast would round it toward zero and give a wrong neighbour and weight.
            const int ix = static_cast<int>(std::floor(sx)), iy = static_cast<int>(std::floor(sy));
            const double fx = sx - ix, fy = sy - iy;
            double acc[4] = {0, 0, 0, 0};
            // Bilinear blend of the four nearest samples: bit 0 of k picks the column, bit 1 the
            // row.
            for (int k = 0; k < 4; ++k) {
                const int qx = ix + (k & 1), qy = iy + (k >> 1);
                // Samples outside the sprite count as transparent, which softens its cut edges.
                if (!src.contains(qx, qy)) continue;
                const double wgt = ((k & 1) ? fx : 1 - fx) * ((k >> 1) ? fy : 1 - fy);
                const Rgba& q = src.at(qx, qy);
                const double qa = q.a / 255.0 * wgt;
                // Colours are summed weighted by their alpha, so the colour stored in a
                // transparent pixel cannot bleed into the edge.
                acc[0] += q.r * qa, acc[1] += q.g * qa, acc[2] += q.b * qa, acc[3] += qa;
            }
            // Skips pixels that would not show and also guards the division that follows.
            if (acc[3] <= 0.002) continue;
            // Dividing by the summed alpha restores the full colour, and coverage is passed on
            // separately. Half opaque red and half transparent gives red 255 at coverage 0.5, not
            // a dark red.
            const Rgba c = rgba(static_cast<int>(acc[0] / acc[3] + 0.5), static_cast<int>(acc[1] / acc[3] + 0.5),
                                static_cast<int>(acc[2] / acc[3] + 0.5), 255);
            plot_pixel(image, px, py, c, acc[3] * alpha);
        }
}

// A creature as the field shows it: facing down, twice its size and a little more.
void creature(Image& image, Sources& sources, std::string_view kind, Point at, double scale = 2.6,
              std::string_view pose = "walk", int frame = 3) {
    // Builds names such as spr_bug_walk from "bug". The creature pictures face right, so 270
    // degrees counter-clockwise turns them down the screen.
    stamp(image, sources, "spr_" + std::string(kind) + "_" + std::string(pose), frame, at, scale, 270);
}

void health_bar(Image& image, Point centre, double share, Rgba c) {
    // The bar is centred on x only; centre.y is its top edge. Its 52 px width is relied on by
    // tip_mechflyer, which lines a second bar up with it.
    meter(image, {centre.x - 26, centre.y}, 52, 8, share, c);
}

// --- the panel every tip stands on ---

void panel(Image& image, std::uint32_t seed) {
    const double w = image.width(), h = image.height();
    // The gradient comes first because it covers the whole picture; the grid, the stars and the
    // glow are laid over it. The seed is the only thing that makes one tip's panel differ from
    // another's.
    linear_gradient(image, {0, 0}, {0, h}, rgba(3, 6, 18), rgba(8, 12, 34));
    // A faint grid: the stored pixels whose centre lies on a line, found once for each column and row.
    const int d = image.density();
    // True when the pixel's centre lies strictly less than half a picture pixel from a multiple of
    // 25. At density 2, stored pixels 49 and 50 have centres 24.75 and 25.25 and are both lit,
    // while 48, at 24.25, is not.
    const auto on_line = [d](int i) { return std::fabs(std::fmod((i + 0.5) / d, 25.0) - 12.5) > 12; };
    std::vector<char> columns(static_cast<std::size_t>(image.pixel_width()));
    for (int x = 0; x < image.pixel_width(); ++x) columns[static_cast<std::size_t>(x)] = on_line(x);
    for (int y = 0; y < image.pixel_height(); ++y) {
        const bool row = on_line(y);
        // Row and column are joined in one test, so a crossing is plotted once and comes out no
        // brighter than the rest of the grid.
        for (int x = 0; x < image.pixel_width(); ++x)
            if (row || columns[static_cast<std::size_t>(x)]) plot_pixel(image, x, y, rgba(60, 140, 220, 14));
    }
    star_field(image, seed, 40, rgba(180, 210, 255));
    glow(image, {w * 0.5, h * 0.55}, w * 0.45, rgba(40, 80, 160, 40), 2);
}

// --- the scenes ---

void tip_accuracy(Image& image, Sources& sources) {  // tt1
    stamp(image, sources, "spr_wep_chaingun", 0, {90, 125}, 3);
    // Nine rays fan out over 0.44 rad to either side of the horizontal.
    for (int i = -4; i <= 4; ++i) {
        const double a = i * 0.11;
        neon_line(image, {150, 125}, {150 + 330 * std::cos(a), 125 + 330 * std::sin(a)}, fade(orange, 0.45), 1);
    }
    for (int i = 0; i < 14; ++i) {
        // The scatter is nearly as wide as the fan, 0.9 rad in all. The second argument, 1 or 2,
        // keeps a bullet's angle and its distance independent of each other.
        const double a = (hash01(static_cast<std::uint32_t>(i), 1, 7) - 0.5) * 0.9;
        const double r = 200 + 220 * hash01(static_cast<std::uint32_t>(i), 2, 7);
        // The angle changes sign because a positive a points down the screen while stamp turns
        // counter-clockwise: at a = 0.11 the bullet is turned by -6.3 degrees and lies along its
        // path.
        stamp(image, sources, "spr_prj_pistol", 0, {150 + r * std::cos(a), 125 + r * std::sin(a)}, 1.6, -a * 180 / pi);
    }
    neon_ring(image, {440, 125}, 30, red, 1.5);
    neon_line(image, {440, 85}, {440, 165}, fade(red, 0.6), 1);
    neon_line(image, {400, 125}, {480, 125}, fade(red, 0.6), 1);
}

void tip_shield(Image& image, Sources& sources) {  // tt2
    for (int i = 0; i < 5; ++i) {
        // Angles between pi and 2 pi lie above the centre, as y grows downward. The steps are 0.44
        // rad but each stroke spans only 0.12, so the dome is five separate plates over the faint
        // band.
        const double a0 = pi * (1.15 + 0.14 * i);
        neon_line(image, {250 + 170 * std::cos(a0), 230 + 170 * std::sin(a0)},
                  {250 + 170 * std::cos(a0 + 0.12), 230 + 170 * std::sin(a0 + 0.12)}, cyan, 4);
    }
    ring(image, {250, 230}, 170, 30, fade(cyan, 0.08));
    meter(image, {60, 190}, 150, 18, 0.35, rgba(255, 215, 60));
    meter(image, {290, 190}, 150, 18, 0.8, rgba(80, 200, 255));
    arrow(image, {215, 199}, {282, 199}, yellow);
    stamp(image, sources, "spr_wep_pistol", 0, {250, 140}, 2.4, 90);
}

void tip_exploder(Image& image, Sources& sources) {  // tt3
    player_line(image, 200);
    creature(image, sources, "exploder", {170, 95});
    // The blast goes under its creature; stamped the other way round it would cover it.
    stamp(image, sources, "spr_exploder_blast", 6, {340, 175}, 1.4);
    creature(image, sources, "exploder", {340, 150}, 2.6, "at", 20);
    arrow(image, {170, 140}, {170, 185}, orange);
}

void tip_mechflyer(Image& image, Sources& sources) {  // tt4
    creature(image, sources, "mechflyer", {140, 110});
    stamp(image, sources, "spr_blink", 6, {140, 110}, 2, 0, 0.8);
    creature(image, sources, "mechflyer", {370, 110});
    stamp(image, sources, "spr_blink", 12, {370, 110}, 2, 0, 0.8);
    dashed(image, {185, 80}, {325, 80}, violet);
    // The dashed line has no head, so a short arrow overlapping its end supplies one.
    arrow(image, {315, 80}, {330, 80}, violet);
    health_bar(image, {370, 175}, 0.7, green);
    // Starts at 344 = 370 - 26 to share the left edge of the health bar, 4 px below its foot.
    meter(image, {344, 187}, 52, 5, 0.4, violet);
    stamp(image, sources, "spr_prj_pistol", 0, {140, 200}, 2, 90);
}

void tip_ooze(Image& image, Sources& sources) {  // tt5
    creature(image, sources, "ooze", {330, 110}, 3);
    glow(image, {330, 110}, 70, fade(green, 0.25));
    // Each bullet sits 45 px right of the last and 20 px higher, a slope of about 24 degrees, so
    // the 25 degree turn keeps them along their path.
    for (int i = 0; i < 4; ++i) stamp(image, sources, "spr_prj_pistol", 0, {120.0 + 45 * i, 200.0 - 20 * i}, 2, 25);
    arrow(image, {110, 215}, {270, 135}, fade(green, 0.8));
    stamp(image, sources, "spr_ooze_spit", 2, {430, 190}, 2, 270);
}

void tip_lobster(Image& image, Sources& sources) {  // tt6
    creature(image, sources, "lobster", {300, 100}, 3.2);
    for (int i = 0; i < 4; ++i) {
        // One hit point per pellet; the pellet itself, its silver trail and the cyan rebound are
        // all placed relative to it.
        const Point hit{255.0 + 30 * i, 160};
        stamp(image, sources, "spr_prj_shotgun", 0, {hit.x - 10, hit.y + 50}, 2, 90);
        neon_line(image, {hit.x, hit.y + 30}, {hit.x - 20 + 10 * i, hit.y + 5}, fade(silver, 0.7), 1.2);
        // i - 1.5 runs -1.5, -0.5, 0.5, 1.5, so the four rebounds spread evenly to both sides,
        // from 27 px left to 27 px right.
        neon_line(image, hit, {hit.x + (i - 1.5) * 18, hit.y + 30}, fade(cyan, 0.5), 1);
    }
    stamp(image, sources, "spr_wep_shotgun", 0, {110, 200}, 2.4, 60);
}

void tip_beast(Image& image, Sources& sources) {  // tt7
    creature(image, sources, "beast", {250, 110}, 3.4);
    stamp(image, sources, "spr_melee_at", 6, {250, 190}, 1.6);
    stamp(image, sources, "spr_blind", 2, {420, 90}, 2.4);
    cross_out(image, {420, 90}, 30);
    player_line(image, 225);
}

void tip_horny(Image& image, Sources& sources) {  // tt8
    creature(image, sources, "horny", {260, 100}, 3);
    for (int i = 0; i < 5; ++i) neon_line(image, {230.0 + 15 * i, 20}, {230.0 + 15 * i, 55}, fade(cyan, 0.6), 1.2);
    stamp(image, sources, "spr_melee_at", 8, {210, 185}, 1.4);
    stamp(image, sources, "spr_melee_at", 8, {310, 185}, 1.4);
    neon_ring(image, {420, 180}, 26, red, 2);
    // A cross wider than tall, 28 by 20 px, fitted inside the ring; cross_out draws only square
    // ones.
    neon_line(image, {406, 170}, {434, 190}, red, 2);
    neon_line(image, {406, 190}, {434, 170}, red, 2);
}

void tip_catapult(Image& image, Sources& sources) {  // tt9
    creature(image, sources, "catapult", {90, 70}, 2.4);
    std::array<Point, 24> arc{};
    for (std::size_t i = 0; i < arc.size(); ++i) {
        const double t = static_cast<double>(i) / (arc.size() - 1);
        // A straight run from (110, 90) to (440, 210) with a parabola subtracted, zero at both
        // ends and 37.5 px at the middle, so halfway the path is at y = 112.5 instead of 150.
        arc[i] = {110 + 330 * t, 90 + 120 * t - 150 * t * (1 - t)};
    }
    // Stepping by two draws every other segment, which makes the dashes. Of 23 segments 12 are
    // drawn, and the last one ends where the splash is placed.
    for (std::size_t i = 0; i + 1 < arc.size(); i += 2) neon_line(image, arc[i], arc[i + 1], fade(orange, 0.7), 1.5);
    // Taking the stone's place from the arc keeps it on the path if the curve changes.
    stamp(image, sources, "spr_catapult_stone", 0, arc[14], 2);
    stamp(image, sources, "spr_catapult_splash", 4, {440, 210}, 2);
    player_line(image, 228);
}

void tip_eggs(Image& image, Sources& sources) {  // tt10
    // The third egg is the odd one: it uses the hatching or breaking picture at frame 8, directly
    // above the creature at x = 300, while the first two get crosses.
    for (int i = 0; i < 4; ++i) stamp(image, sources, i == 2 ? "spr_egg_death" : "spr_egg", i == 2 ? 8 : 0, {90.0 + 105 * i, 120}, 2.2);
    cross_out(image, {90, 120}, 28);
    cross_out(image, {195, 120}, 28);
    creature(image, sources, "bug", {300, 200}, 2);
    meter(image, {150, 210}, 100, 12, 0.5, orange);
}

void tip_half_pay(Image& image, Sources&) {  // tt11
    // Stacked from the bottom up, 22 px apart for a radius of 30, so each coin overlaps the one
    // beneath it. Five coins top out at y = 72, and the dashed line at 80 marks about that height
    // over the smaller stack.
    for (int i = 0; i < 5; ++i) coin(image, {130, 190.0 - 22 * i}, 30);
    for (int i = 0; i < 2; ++i) coin(image, {370, 190.0 - 22 * i}, 30);
    dashed(image, {320, 80}, {420, 80}, fade(yellow, 0.6));
    arrow(image, {190, 120}, {310, 150}, orange);
}

void tip_restocks(Image& image, Sources&) {  // tt12
    for (int i = 0; i < 5; ++i) {
        const Point c{70.0 + 90 * i, 125};
        const Rgba col = i < 3 ? green : fade(silver, 0.4);
        neon_ring(image, c, 30, col, 2);
        std::array<Point, 13> turn{};
        for (std::size_t k = 0; k < turn.size(); ++k) {
            // Thirteen points make twelve steps of 21 degrees, from -36 to 216, leaving the circle
            // open. The 12 has to stay one less than the array's size.
            const double a = -pi * 0.2 + k * pi * 1.4 / 12;
            turn[k] = {c.x + 16 * std::cos(a), c.y + 16 * std::sin(a)};
        }
        polyline(image, turn, 2.5, col);
        // A single short barb at the last point turns the open arc into a turning arrow.
        neon_line(image, turn.back(), {turn.back().x + 8, turn.back().y + 2}, col, 2);
    }
    for (int i = 0; i < 3; ++i) arrow(image, {70.0 + 90 * i, 215}, {70.0 + 90 * i, 170}, fade(green, 0.8));
}

void tip_assist(Image& image, Sources& sources) {  // tt13
    stamp(image, sources, "spr_wep_laser", 0, {80, 200}, 3, 80);
    stamp(image, sources, "sprite293", 0, {80, 238}, 2.4);  // its lamp off
    stamp(image, sources, "spr_wep_pistol", 0, {200, 200}, 3, 60);
    stamp(image, sources, "sprite316", 0, {200, 238}, 2.4);  // assist on
    creature(image, sources, "bug", {400, 70}, 2.4);
    neon_line(image, {222, 165}, {392, 78}, red, 1.2);
    neon_ring(image, {400, 70}, 34, fade(red, 0.8), 1.2);
}

void tip_reinforcement(Image& image, Sources& sources) {  // tt15
    stamp(image, sources, "spr_ibre", 0, {130, 125}, 4);
    // The needle shares the dial's position and scale, so its own origin stays the pivot; only the
    // angle sets the reading.
    stamp(image, sources, "spr_ibre_needle", 0, {130, 125}, 4, 30);
    arrow(image, {210, 125}, {290, 125}, green);
    for (int i = 0; i < 6; ++i) stamp(image, sources, "kovan1", 0, {330.0 + 22 * i, 125.0 + (i % 2) * 8}, 2.6, 90);
    neon_ring(image, {130, 125}, 80, fade(cyan, 0.5), 1);
}

void tip_rage(Image& image, Sources& sources) {  // tt16
    glow(image, {140, 125}, 110, fade(red, 0.35));
    stamp(image, sources, "spr_rage", 0, {140, 125}, 2.4);
    for (int i = 0; i < 3; ++i) {
        const double y = 65.0 + 60 * i;
        arrow(image, {270, y + 14}, {270, y - 14}, orange);
        // The rows fill 0.45, 0.65 and 0.85. A fourth would come to 1.05 and run past the rim, as
        // meter does not cap it.
        meter(image, {300, y - 8}, 140, 16, 0.45 + 0.2 * i, orange);
    }
}

void tip_bugger(Image& image, Sources& sources) {  // tt17
    creature(image, sources, "bugger", {160, 90}, 3);
    for (int i = 0; i < 4; ++i) creature(image, sources, "ant", {300.0 + 45 * (i % 2), 60.0 + 50 * i}, 1.8);
    arrow(image, {205, 100}, {280, 110}, fade(violet, 0.9));
    neon_ring(image, {160, 90}, 55, fade(red, 0.6), 1.2);
}

void tip_defiler(Image& image, Sources& sources) {  // tt18
    // Aura before creature, here and in tip_slither, so the creature stays clear on top of it.
    stamp(image, sources, "spr_defiler_aura", 3, {250, 110}, 1.3);
    creature(image, sources, "defiler", {250, 110}, 2.8);
    for (int i = 0; i < 2; ++i) {
        const double x = i == 0 ? 120 : 380;
        creature(image, sources, "bug", {x, 120}, 2.2);
        for (int k = 0; k < 3; ++k) neon_line(image, {x - 12 + 12 * k, 50}, {x - 12 + 12 * k, 80}, fade(cyan, 0.6), 1.2);
    }
}

void tip_bonerod(Image& image, Sources& sources) {  // tt19
    creature(image, sources, "bonerod", {150, 100}, 3);
    stamp(image, sources, "spr_bonerod_flash", 4, {150, 190}, 1.4);
    meter(image, {280, 150}, 170, 20, 0.25, rgba(255, 215, 60));
    // Runs right to left above the bar, the way its fill shrinks.
    arrow(image, {440, 130}, {300, 130}, fade(yellow, 0.8));
}

void tip_beholder(Image& image, Sources& sources) {  // tt20
    creature(image, sources, "beholder", {110, 70}, 2.8);
    // The turn aims the beam at the ring: from (130, 90) to (440, 190) the slope is about 18
    // degrees downward. If either end moves, the angle must be worked out again.
    stamp(image, sources, "spr_beholder_beam", 3, {130, 90}, 1.6, -18);
    neon_ring(image, {440, 190}, 22, red, 2);
    glow(image, {440, 190}, 50, fade(red, 0.4));
    player_line(image, 228);
}

void tip_slither(Image& image, Sources& sources) {  // tt21
    stamp(image, sources, "spr_slither_aura", 3, {250, 110}, 1.5);
    creature(image, sources, "slither", {250, 110}, 2.8);
    for (const double x : {110.0, 390.0}) {
        creature(image, sources, "bug", {x, 125}, 2.2);
        glow(image, {x, 125}, 40, fade(red, 0.35));
        arrow(image, {x + 40, 150}, {x + 40, 110}, red);
    }
}

void tip_spider(Image& image, Sources& sources) {  // tt22
    creature(image, sources, "spider", {110, 80}, 2.8);
    dashed(image, {150, 100}, {330, 175}, fade(silver, 0.6));
    // Sits at the midpoint of the dashed path, (240, 137.5) rounded.
    stamp(image, sources, "spr_spider_shot", 0, {240, 138}, 0.9, -30);
    stamp(image, sources, "spr_wep_smg", 0, {380, 200}, 3, 30);
    // Stamped last and slightly transparent, so the web lies over the gun and the gun still shows
    // through.
    stamp(image, sources, "spr_web", 0, {385, 195}, 0.9, 0, 0.85);
}

void tip_mix(Image& image, Sources& sources) {  // tt23
    constexpr std::array<std::string_view, 3> guns = {"spr_wep_smg", "spr_wep_shotgun", "spr_wep_laser"};
    constexpr std::array<Rgba, 3> tints = {orange, yellow, cyan};
    // guns and tints are read with the same index and must stay the same length. The bars fill
    // 0.3, 0.6 and 0.9; a fourth gun would need a smaller step.
    for (std::size_t i = 0; i < guns.size(); ++i) {
        const double x = 110 + 140 * static_cast<double>(i);
        stamp(image, sources, guns[i], 0, {x, 110}, 3, 90);
        meter(image, {x - 40, 190}, 80, 12, 0.3 + 0.3 * static_cast<double>(i), tints[i]);
    }
}

void tip_ammo(Image& image, Sources& sources) {  // tt24
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 8; ++i) stamp(image, sources, "kovan1", 0, {90.0 + 22 * i + 11 * (row % 2), 80.0 + 40 * row}, 2.6, 90);
    coin(image, {380, 100}, 32);
    arrow(image, {350, 160}, {290, 160}, green);
    stamp(image, sources, "spr_wep_electrogun", 0, {400, 200}, 2.4);
}

void tip_grenades(Image& image, Sources& sources) {  // tt25
    for (int i = 0; i < 3; ++i) stamp(image, sources, "spr_grenade_shell", 0, {90.0 + 45 * i, 180}, 3);
    stamp(image, sources, "spr_gre_exp", 5, {350, 100}, 1.3);
    dashed(image, {150, 160}, {320, 110}, fade(orange, 0.7));
}

void tip_shop(Image& image, Sources& sources) {  // tt26
    constexpr std::array<Rgba, 5> rarity = {silver, yellow, red, orange, magenta};
    for (std::size_t i = 0; i < rarity.size(); ++i) {
        // Cards are 76 px wide on a 95 px pitch, which leaves 19 px between them.
        const double x = 60 + 95 * static_cast<double>(i);
        fill_round_rect(image, {x - 38, 60}, {x + 38, 160}, 8, rgba(6, 12, 26, 230));
        round_rect_outline(image, {x - 38, 60}, {x + 38, 160}, 8, 2, rarity[i]);
        // The guns' origin sits at their grip, 8 px left of their middle.
    stamp(image, sources, i < 3 ? "spr_wep_pistol" : "spr_wep_rail", 0, {x - 8 * 1.4, 110}, 1.4);
    }
    arrow(image, {60, 205}, {440, 205}, fade(green, 0.8));
}

void tip_power(Image& image, Sources& sources) {  // tt27
    stamp(image, sources, "spr_wep_laser", 0, {110, 110}, 3.4, 90);
    std::array<Point, 7> plate{{{300, 40}, {390, 40}, {420, 90}, {400, 190}, {345, 215}, {290, 190}, {270, 90}}};
    // The same seven corners serve the fill and the closed outline, so the rim follows the body.
    fill_polygon(image, plate, rgba(8, 16, 34, 230));
    polyline(image, plate, 2.5, cyan, true);
    meter(image, {60, 200}, 150, 16, 0.2, rgba(255, 215, 60));
    stamp(image, sources, "spr_hit", 1, {345, 120}, 1.6);
    arrow(image, {230, 208}, {230, 230}, red);
}

void tip_rarity(Image& image, Sources& sources) {  // tt28
    constexpr std::array<Rgba, 5> bars = {rgba(60, 255, 60), rgba(255, 255, 60), rgba(255, 60, 60), rgba(60, 255, 255),
                                          rgba(255, 150, 60)};
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const double x = 70 + 90 * static_cast<double>(i);
        creature(image, sources, "bug", {x, 140}, 2.4);
        health_bar(image, {x, 78}, 0.85, bars[i]);
    }
}

void tip_intro(Image& image, Sources& sources) {  // tt29
    for (int i = 0; i < 4; ++i) {
        // The steps stand on y = 200 and grow upward, 40, 70, 100 and 130 px high; everything on a
        // step is placed from hgt, so its coins and creature rise with it.
        const double x = 70 + 120 * i, hgt = 40 + 30 * i;
        fill_round_rect(image, {x - 42, 200 - hgt}, {x + 42, 200}, 8, rgba(6, 14, 30, 230));
        round_rect_outline(image, {x - 42, 200 - hgt}, {x + 42, 200}, 8, 2, i == 3 ? red : green);
        // Step i carries i + 1 coins, 16 px apart from x - 24, so the row is centred only on the
        // last step, with four.
        for (int c = 0; c <= i; ++c) coin(image, {x - 24 + 16.0 * c, 200 - hgt - 22}, 10);
        creature(image, sources, "bug", {x, 200 - hgt / 2}, 1 + 0.3 * i);
    }
    arrow(image, {400, 230}, {100, 230}, yellow);
}

using Scene = void (*)(Image&, Sources&);

// Scene and seed are template arguments, so each instance is an ordinary function whose address
// fits the paint slot of a SpriteInfo row and can sit in a constexpr table. The frame number is
// ignored, as every tip has a single frame.
template <Scene S, std::uint32_t Seed>
void paint_tip(Image& image, int) {
    panel(image, Seed);
    Sources sources;
    S(image, sources);
}

// The size comes from the loading layout, but the scenes use fixed coordinates: changing it
// resizes the panel without moving or scaling what stands on it.
constexpr int w = loading_layout::tip_width, h = loading_layout::tip_height;

// The seed repeats the number in the name, and both skip 14. A new tip needs a scene, a row here
// and an entry at the same place in LH_SPRITES_TIPS.
constexpr SpriteInfo sprite_rows[] = {
    {"tt1", w, h, 0, 0, 1, {}, paint_tip<tip_accuracy, 1>},
    {"tt2", w, h, 0, 0, 1, {}, paint_tip<tip_shield, 2>},
    {"tt3", w, h, 0, 0, 1, {}, paint_tip<tip_exploder, 3>},
    {"tt4", w, h, 0, 0, 1, {}, paint_tip<tip_mechflyer, 4>},
    {"tt5", w, h, 0, 0, 1, {}, paint_tip<tip_ooze, 5>},
    {"tt6", w, h, 0, 0, 1, {}, paint_tip<tip_lobster, 6>},
    {"tt7", w, h, 0, 0, 1, {}, paint_tip<tip_beast, 7>},
    {"tt8", w, h, 0, 0, 1, {}, paint_tip<tip_horny, 8>},
    {"tt9", w, h, 0, 0, 1, {}, paint_tip<tip_catapult, 9>},
    {"tt10", w, h, 0, 0, 1, {}, paint_tip<tip_eggs, 10>},
    {"tt11", w, h, 0, 0, 1, {}, paint_tip<tip_half_pay, 11>},
    {"tt12", w, h, 0, 0, 1, {}, paint_tip<tip_restocks, 12>},
    {"tt13", w, h, 0, 0, 1, {}, paint_tip<tip_assist, 13>},
    {"tt15", w, h, 0, 0, 1, {}, paint_tip<tip_reinforcement, 15>},
    {"tt16", w, h, 0, 0, 1, {}, paint_tip<tip_rage, 16>},
    {"tt17", w, h, 0, 0, 1, {}, paint_tip<tip_bugger, 17>},
    {"tt18", w, h, 0, 0, 1, {}, paint_tip<tip_defiler, 18>},
    {"tt19", w, h, 0, 0, 1, {}, paint_tip<tip_bonerod, 19>},
    {"tt20", w, h, 0, 0, 1, {}, paint_tip<tip_beholder, 20>},
    {"tt21", w, h, 0, 0, 1, {}, paint_tip<tip_slither, 21>},
    {"tt22", w, h, 0, 0, 1, {}, paint_tip<tip_spider, 22>},
    {"tt23", w, h, 0, 0, 1, {}, paint_tip<tip_mix, 23>},
    {"tt24", w, h, 0, 0, 1, {}, paint_tip<tip_ammo, 24>},
    {"tt25", w, h, 0, 0, 1, {}, paint_tip<tip_grenades, 25>},
    {"tt26", w, h, 0, 0, 1, {}, paint_tip<tip_shop, 26>},
    {"tt27", w, h, 0, 0, 1, {}, paint_tip<tip_power, 27>},
    {"tt28", w, h, 0, 0, 1, {}, paint_tip<tip_rarity, 28>},
    {"tt29", w, h, 0, 0, 1, {}, paint_tip<tip_intro, 29>},
};

constexpr std::string_view sprite_names[] = {LH_SPRITES_TIPS(LH_ASSET_NAME)};
// Stops the build when the rows and the list disagree, rather than letting one tip's name reach
// another's picture at run time.
static_assert(rows_follow(std::span<const SpriteInfo>(sprite_rows), std::span<const std::string_view>(sprite_names)),
              "rows must follow LH_SPRITES_TIPS");

}  // namespace

// The span views a constant array with static storage, so it stays valid for the whole run.
std::span<const SpriteInfo> tip_sprites() { return sprite_rows; }

}  // namespace assets::detail
