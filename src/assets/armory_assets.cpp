// The shop screens, in the order of list_armory.h, painted at the density they are shown at:
// the mission's dark glass and neon rims, with the weapon shop's layout painted into one frame.
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <string_view>
#include <vector>

#include "assets/asset_parts.h"
#include "assets/assets.h"
#include "assets/paint.h"
#include "assets/synth.h"

namespace assets::detail {

namespace {

using namespace paint;
using platform::SoundInfo;
using platform::SpriteInfo;

constexpr double pi = std::numbers::pi;
constexpr Rgba white = rgba(255, 255, 255);
constexpr Rgba cyan = rgba(90, 210, 255), green = rgba(90, 255, 140), orange = rgba(255, 150, 60),
               grey = rgba(90, 96, 110), blue = rgba(80, 140, 255);
constexpr Rgba glass = rgba(6, 14, 30, 205);

// The wide faint halo goes down first so that the thin edge is drawn crisply over it. Half of the
// halo's width falls outside the box, so callers leave room around it.
void neon_rect(Image& image, Point a, Point b, double radius, Rgba edge, double halo) {
    round_rect_outline(image, a, b, radius, halo, fade(edge, 0.22));
    round_rect_outline(image, a, b, radius, 1.2, edge);
}

// --- the frame of the weapon shop ---

constexpr std::array<Point, 5> slot_centres{{{47, 383}, {190, 346}, {330, 339}, {469, 347}, {606, 381}}};
constexpr std::array<Point, 3> offer_centres{{{58, 1150}, {200, 1158}, {338, 1150}}};
// These half sizes fit the centres above. The first slot plate runs from 47 - 41 = 6 to 88, clear
// of the next one, which starts at 149. The first offer box starts at 58 - 48 = 10, 4 pixels
// inside the tray's left edge.
constexpr double slot_half_w = 41, slot_half_h = 34, offer_half_w = 48, tray_left = 6;

void paint_shop_frame(Image& image, int) {
    // Only the width is taken from the image; heights are fixed positions on the 1280 pixel
    // screen. The header box overhangs the top and sides by 10 pixels, the same as its corner
    // radius, so its rounded corners fall outside the picture and the bar looks square.
    const double w = image.width();
    // Header.
    fill_round_rect(image, {-10, -10}, {w + 10, 62}, 10, rgba(4, 10, 22, 225));
    glow_line(image, {0, 62}, {w, 62}, 5, fade(cyan, 0.35));
    line(image, {0, 62}, {w, 62}, 1.2, cyan);
    // The owned arc: the first plate, centred 47 pixels in, is as wide as it can be and keep
    // its halo on the screen, and the others match it.
    for (const Point& c : slot_centres) {
        // Each plate comes out 82 by 68 pixels, filled before it is outlined so that the fill does
        // not dim the rim.
        fill_round_rect(image, {c.x - slot_half_w, c.y - slot_half_h}, {c.x + slot_half_w, c.y + slot_half_h}, 10,
                        rgba(4, 10, 24, 170));
        neon_rect(image, {c.x - slot_half_w, c.y - slot_half_h}, {c.x + slot_half_w, c.y + slot_half_h}, 10,
                  fade(cyan, 0.55), 4);
    }
    // The sheet.
    fill_round_rect(image, {18, 448}, {w - 18, 900}, 14, glass);
    neon_rect(image, {18, 448}, {w - 18, 900}, 14, cyan, 5);
    // The rule sits above the weapon sheet's stat rows, which start at 530.
    line(image, {40, 500}, {w - 40, 500}, 1, fade(cyan, 0.3));
    // The offers' tray.
    fill_round_rect(image, {tray_left, 1092}, {412, 1222}, 14, glass);
    neon_rect(image, {tray_left, 1092}, {412, 1222}, 14, orange, 5);
    // The boxes stay within the tray's 1092 to 1222: the outer two span 1112 to 1188 and the
    // middle one, set 8 pixels lower, 1120 to 1196.
    for (const Point& c : offer_centres)
        round_rect_outline(image, {c.x - offer_half_w, c.y - 38}, {c.x + offer_half_w, c.y + 38}, 8, 1, fade(orange, 0.4));
}

// The lit plate under a filled slot or offer; its box is what a press hits.
void paint_slot(Image& image, int) {
    const double w = image.width(), h = image.height();
    fill_round_rect(image, {1, 1}, {w - 1, h - 1}, 5, rgba(40, 90, 160, 70));
    // A light sheen over the flat fill, strongest at the top and gone at the bottom edge. Both
    // layers are largely transparent, so the frame's plate still shows through.
    linear_gradient(image, {0, 0}, {0, h}, rgba(120, 200, 255, 30), rgba(0, 0, 0, 0));
}

// --- command buttons ---

enum class Look { idle, pressed, disabled };

// Kind and look are template arguments so that each combination is a function of its own with the
// plain painter signature a sprite row takes. Kind 0 is the buy button and 1 the sell button.
template <int Kind, Look L>
void paint_command(Image& image, int) {
    const double w = image.width(), h = image.height(), cut = h * 0.3;
    // Disabled is tested first, so both kinds turn the same grey; otherwise the kind picks the
    // colour.
    const Rgba edge = L == Look::disabled ? grey : Kind == 0 ? green : orange;
    // A six-sided plate with pointed ends, 3 pixels in from the sprite's edges to leave room for
    // the glow. At 110 by 40 the cut is 12, giving corners at 12 and 98 along the top and bottom
    // and points at 3 and 107 halfway down.
    const std::array<Point, 6> plate{{{cut, 3}, {w - cut, 3}, {w - 3, h / 2}, {w - cut, h - 3}, {cut, h - 3}, {3, h / 2}}};
    const Rgba fill = L == Look::pressed ? mix(glass, edge, 0.35) : L == Look::disabled ? rgba(14, 16, 22, 225) : glass;
    fill_polygon(image, plate, fill);
    // The glow is drawn side by side, and the index wraps at 6 to join the last corner to the
    // first. The sharp outline follows, on top of it.
    for (std::size_t i = 0; i < plate.size(); ++i) glow_line(image, plate[i], plate[(i + 1) % 6], 3, fade(edge, 0.3));
    polyline(image, plate, 1.3, L == Look::pressed ? mix(edge, white, 0.5) : edge, true);
}

void paint_cmd_glow(Image& image, int) {
    const double w = image.width(), h = image.height();
    // The line stops half the height short of both ends, 20 to 90 on the 110 pixel sprite, so the
    // glow has as much room at the ends as above and below.
    glow_line(image, {h / 2, h / 2}, {w - h / 2, h / 2}, h / 2, rgba(160, 255, 190, 150), 1.6);
}

void paint_qm(Image& image, int) {
    const Point c{image.width() / 2.0, image.height() / 2.0};
    fill_circle(image, c, 10, glass);
    ring(image, c, 10, 2.5, fade(cyan, 0.35));
    ring(image, c, 10, 1, cyan);
    // A question mark of strokes.
    const std::array<Point, 5> hook{{{c.x - 3, c.y - 3}, {c.x - 2, c.y - 5.5}, {c.x + 2, c.y - 5.5}, {c.x + 3, c.y - 3}, {c.x, c.y + 1}}};
    polyline(image, hook, 1.6, mix(cyan, white, 0.5));
    fill_circle(image, {c.x, c.y + 4.5}, 1.1, mix(cyan, white, 0.5));
}

// The info panels cover the sheet beneath them whole, rim and halo included, so nothing of
// it shows through or around them.
void paint_hud1(Image& image, int) {
    const double w = image.width(), h = image.height();
    fill_round_rect(image, {1, 1}, {w - 1, h - 1}, 6, rgba(3, 8, 20));
    // The rim is set 4 pixels in, so its 3 pixel halo lies wholly over the opaque fill.
    neon_rect(image, {4, 4}, {w - 4, h - 4}, 8, cyan, 3);
    line(image, {16, 26}, {w - 16, 26}, 0.8, fade(cyan, 0.35));
}

// Brackets at the corners of a slot.
void paint_ic_glow(Image& image, int) {
    const double w = image.width(), h = image.height(), l = 9;
    const Rgba c = rgba(255, 235, 120);
    // Each row is a corner point and the directions in which its two arms run inwards. The top
    // right one on a 42 pixel wide sprite is (39, 3) with -1, 1, so its arms end at (30, 3) and
    // (39, 12).
    for (const auto& [x, y, dx, dy] : {std::array<double, 4>{3, 3, 1, 1}, std::array<double, 4>{w - 3, 3, -1, 1},
                                       std::array<double, 4>{3, h - 3, 1, -1}, std::array<double, 4>{w - 3, h - 3, -1, -1}}) {
        const std::array<Point, 3> corner{{{x + dx * l, y}, {x, y}, {x, y + dy * l}}};
        // Stops one point early because a bracket is open: two arms and no closing side.
        for (std::size_t i = 0; i + 1 < corner.size(); ++i) glow_line(image, corner[i], corner[i + 1], 3, fade(c, 0.45));
        polyline(image, corner, 1.3, c);
    }
}

// A star burst that spins in over an upgraded item.
void paint_upg(Image& image, int) {
    const Point c{image.width() / 2.0, image.height() / 2.0};
    const Rgba gold = rgba(255, 220, 110);
    glow(image, c, 19, fade(gold, 0.5));
    for (int k = 0; k < 8; ++k) {
        // Eight rays an eighth of a turn apart, alternately 19 and 11 pixels long. The long ones
        // end 1 pixel inside the 40 pixel sprite. Its origin is the same centre, so it can be
        // turned without wobbling.
        const double a = k * pi / 4, r = k % 2 == 0 ? 19 : 11;
        line(image, c, {c.x + r * std::cos(a), c.y + r * std::sin(a)}, 1.2, fade(gold, 0.9));
    }
    fill_circle(image, c, 3, mix(gold, white, 0.6));
}

void paint_pip(Image& image, int) {
    // Dividing by 2.0 keeps the half pixel: the 7 pixel sprite is centred at 3.5, and the outer
    // ring still fits inside it.
    const Point c{image.width() / 2.0, image.height() / 2.0};
    glow(image, c, 3.5, fade(green, 0.6));
    fill_circle(image, c, 2.6, mix(green, white, 0.4));
    ring(image, c, 2.6, 0.6, mix(green, white, 0.7));
}

// Two arrows chasing round.
void paint_shop_refresh(Image& image, int) {
    const Point c{image.width() / 2.0, image.height() / 2.0};
    fill_circle(image, c, 20, glass);
    ring(image, c, 20, 3, fade(orange, 0.3));
    ring(image, c, 20, 1.2, orange);
    for (int half = 0; half < 2; ++half) {
        std::vector<Point> arc;
        // Each arc covers half a turn less 0.3 radians at both ends, which leaves gaps of 0.6
        // between the two arrows.
        const double from = half * pi + 0.3, to = half * pi + pi - 0.3;
        // Thirteen points make twelve segments; the last one falls exactly on the arc's end, where
        // the arrowhead goes.
        for (int k = 0; k <= 12; ++k) {
            const double a = from + (to - from) * k / 12;
            arc.push_back({c.x + 12 * std::cos(a), c.y + 12 * std::sin(a)});
        }
        polyline(image, arc, 2, mix(orange, white, 0.3));
        const Point tip = arc.back();
        // Angles grow in the direction the arc is drawn, so a quarter turn past its end angle is
        // the way the arrow travels. The two barbs lie 2.4 radians to either side of that, which
        // points them backwards from the tip.
        const double a = to + pi / 2;
        const std::array<Point, 3> head{{{tip.x + 4 * std::cos(a - 2.4), tip.y + 4 * std::sin(a - 2.4)}, tip,
                                         {tip.x + 4 * std::cos(a + 2.4), tip.y + 4 * std::sin(a + 2.4)}}};
        polyline(image, head, 2, mix(orange, white, 0.3));
    }
}

void paint_crystal(Image& image, int) {
    const double w = image.width(), h = image.height();
    const std::array<Point, 5> gem{{{w / 2, 1}, {w - 2, h * 0.35}, {w / 2, h - 1}, {2, h * 0.35}, {w / 2, 1}}};
    // Painted before the gem, whose nearly opaque body covers the middle and leaves the glow
    // showing around it.
    glow(image, {w / 2, h / 2}, w * 0.6, fade(blue, 0.5));
    fill_polygon(image, gem, rgba(40, 90, 220, 230));
    polyline(image, gem, 1, mix(blue, white, 0.5), true);
    // Joins the two side corners at 35% of the height, the gem's widest level, and so marks off
    // the upper facets from the long lower point.
    line(image, {2, h * 0.35}, {w - 2, h * 0.35}, 0.8, fade(white, 0.6));
}

void paint_ach_window(Image& image, int) {
    const double w = image.width(), h = image.height();
    const Rgba gold = rgba(255, 210, 90);
    // The slanted ends are a fixed 12 pixels deep, while the points follow half the height, so a
    // change of sprite size keeps the shape closed and even.
    const std::array<Point, 6> plate{{{14, 2}, {w - 14, 2}, {w - 2, h / 2}, {w - 14, h - 2}, {14, h - 2}, {2, h / 2}}};
    // Opaque: a second banner shown in the same place hides the first.
    fill_polygon(image, plate, rgba(24, 18, 6));
    for (std::size_t i = 0; i < plate.size(); ++i) glow_line(image, plate[i], plate[(i + 1) % 6], 3, fade(gold, 0.35));
    polyline(image, plate, 1.2, gold, true);
    line(image, {30, h * 0.52}, {w - 30, h * 0.52}, 0.8, fade(gold, 0.35));
}

// The rows must keep the order of LH_SPRITES_ARMORY. The arguments of whole_box repeat the row's
// size and origin and have to change with them: 40, 32, 20, 16 gives a box from -20 to 20 by -16
// to 16. The assertion below compares names and count, not these numbers.
constexpr SpriteInfo sprite_rows[] = {
    {"spr_shop_frame", 720, 1280, 0, 0, 1, {}, paint_shop_frame},
    {"spr_slot", 40, 32, 20, 16, 1, whole_box(40, 32, 20, 16), paint_slot, 2},
    {"spr_buy_but", 110, 40, 55, 20, 1, whole_box(110, 40, 55, 20), paint_command<0, Look::idle>, 2},
    {"spr_buy_pressed", 110, 40, 55, 20, 1, whole_box(110, 40, 55, 20), paint_command<0, Look::pressed>, 2},
    {"spr_buy_disabled", 110, 40, 55, 20, 1, whole_box(110, 40, 55, 20), paint_command<0, Look::disabled>, 2},
    {"spr_sell_but", 110, 40, 55, 20, 1, whole_box(110, 40, 55, 20), paint_command<1, Look::idle>, 2},
    {"spr_sell_pressed", 110, 40, 55, 20, 1, whole_box(110, 40, 55, 20), paint_command<1, Look::pressed>, 2},
    {"spr_sell_disabled", 110, 40, 55, 20, 1, whole_box(110, 40, 55, 20), paint_command<1, Look::disabled>, 2},
    {"spr_cmd_glow", 110, 40, 55, 20, 1, {}, paint_cmd_glow, 2},
    {"spr_qm", 24, 24, 12, 12, 1, whole_box(24, 24, 12, 12), paint_qm, 2},
    {"spr_hud1", 360, 256, 0, 0, 1, {}, paint_hud1, 2},
    {"spr_ic_glow", 42, 34, 21, 17, 1, {}, paint_ic_glow, 2},
    {"spr_upg", 40, 40, 20, 20, 1, {}, paint_upg, 2},
    {"spr_pip", 7, 7, 3, 3, 1, {}, paint_pip, 2},
    {"spr_shop_refresh", 44, 44, 22, 22, 1, whole_box(44, 44, 22, 22), paint_shop_refresh, 2},
    {"spr_crystal", 16, 20, 8, 10, 1, {}, paint_crystal, 2},
    {"spr_ach_window", 300, 66, 125, 0, 1, {}, paint_ach_window, 2},
};

constexpr std::string_view sprite_names[] = {LH_SPRITES_ARMORY(LH_ASSET_NAME)};
// A sprite added to the list without a row at the same place, or the other way round, stops the
// build here instead of shifting later sprites onto the wrong pictures.
static_assert(rows_follow(std::span<const SpriteInfo>(sprite_rows), std::span<const std::string_view>(sprite_names)),
              "rows must follow LH_SPRITES_ARMORY");

// --- sounds ---

using namespace synth;

// A till: a bright double ping over a soft thump.
std::vector<float> synth_buy() {
    std::vector<double> v(samples(0.35));
    for (const auto& [note, start] : {std::pair{84.0, 0.0}, std::pair{91.0, 0.07}}) {
        const double f = hz(note);
        for (std::size_t i = samples(start); i < v.size(); ++i) {
            // Time is counted from the note's own start, so the second ping begins with its own
            // attack at 0.07 seconds. Samples are added, not assigned, because the first ping is
            // still fading then.
            const double t = time_of(i) - start;
            v[i] += env(t, 0.002, 0.09) * (std::sin(two_pi * f * t) + 0.3 * std::sin(two_pi * 3 * f * t));
        }
    }
    for (std::size_t i = 0; i < v.size(); ++i) v[i] += 0.6 * env(time_of(i), 0.002, 0.03) * std::sin(two_pi * 110 * time_of(i));
    return finish(std::move(v), 0.7);
}

// A rising sweep of filtered noise, like cards shuffled.
std::vector<float> synth_shp_refresh() {
    std::vector<double> v(samples(0.45));
    // The filter's memory: it has to live outside the loop, since each sample moves it only part
    // of the way towards the new noise value.
    double low = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = time_of(i);
        const double n = noise(i, 71, 0xa7e1);
        // The argument of pole climbs steadily with time, from 600 at the start through 3100 at
        // 0.225 seconds to almost 5600 at the end, which makes the sweep rise.
        low += pole(600 + 5000 * t / 0.45) * (n - low);
        // Swings the noise between 0.2 and 1.0 of its level 28 times a second, so it never falls
        // quite silent between flutters.
        const double flutter = 0.6 + 0.4 * std::sin(two_pi * 28 * t);
        v[i] = env(t, 0.05, 0.18) * flutter * low + 0.3 * env(t, 0.3, 0.08) * std::sin(two_pi * hz(88) * t);
    }
    return finish(std::move(v), 0.7);
}

// The sample counts repeat the durations used in the two functions above; change both together.
constexpr SoundInfo sound_rows[] = {
    {"snd_buy", synth_buy, samples(0.35)},
    {"snd_shp_refresh", synth_shp_refresh, samples(0.45)},
};

constexpr std::string_view sound_names[] = {LH_SOUNDS_ARMORY(LH_ASSET_NAME)};
static_assert(rows_follow(std::span<const SoundInfo>(sound_rows), std::span<const std::string_view>(sound_names)),
              "rows must follow LH_SOUNDS_ARMORY");

}  // namespace

// The span points at a constant table that lives as long as the program, so callers may keep it.
std::span<const SpriteInfo> armory_sprites() { return sprite_rows; }
std::span<const SoundInfo> armory_sounds() { return sound_rows; }

}  // namespace assets::detail
