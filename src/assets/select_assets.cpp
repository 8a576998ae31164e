// The loadout, the mission pages and the unlock dialogs, in the order of list_select.h. The
// same dark glass and neon rims as the shops; item pictures are painted light so that the
// rarity tints read true.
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

// Draws the sprites and synthesises the sounds listed in two constant tables. Most plates follow
// one pattern: a dark polygon, then rim round the same points, then words from neon_words on top.
// Painters with several looks choose by the frame number, which must stay below the count in their
// sprite row. The sounds sum notes or shaped noise into a buffer of doubles and pass it to finish.
// Nothing is kept between calls, and the static_asserts tie the order of the rows to the name
// lists.
constexpr Rgba white = rgba(255, 255, 255), cyan = rgba(90, 210, 255), green = rgba(90, 255, 140),
               gold = rgba(255, 210, 90), red = rgba(255, 80, 70), light = rgba(235, 238, 245),
               shadow = rgba(120, 126, 140);
constexpr Rgba glass = rgba(6, 14, 30, 215);

// Expects the points in order round the shape; the remainder closes the halo from the last point
// to the first. Called after the fill, so that the inner half of the halo lies on the glass.
void rim(Image& image, std::span<const Point> points, Rgba edge, double width = 1.2) {
    for (std::size_t i = 0; i < points.size(); ++i)
        glow_line(image, points[i], points[(i + 1) % points.size()], 3, fade(edge, 0.35));
    polyline(image, points, width, edge, true);
}

// A row's panel: glass with cut corners, the row's name at the top left and a rule under it.
// The rim stands `inset` in from the picture's sides, so that its halo stays on the screen.
void panel(Image& image, std::string_view words, double unit, double inset) {
    // The corner cut follows the height, 14.4 pixels at 120 and 28.8 at 240, so both panel sizes
    // keep the same shape.
    const double w = image.width(), h = image.height(), cut = h * 0.12, i = inset;
    const std::array<Point, 6> plate{{{cut, 2}, {w - cut, 2}, {w - i, cut}, {w - i, h - 2}, {i, h - 2}, {i, cut}}};
    fill_polygon(image, plate, glass);
    rim(image, plate, cyan);
    const double top = h * 0.1;
    // neon_words centres its text, so x has to be the middle of the word and grows with its
    // length. "WEAPONS" at unit 1.6 on a width of 360 gives 25.8 + 14.4 = 40.2; the word is 64
    // pixels wide and so starts near x = 8.
    neon_words(image, words, {unit * 4.6 * static_cast<double>(words.size()) / 2 + w * 0.04, top}, unit, cyan);
    line(image, {w * 0.03, top * 2}, {w * 0.6, top * 2}, 0.8, fade(cyan, 0.5));
}

// This picture is half as wide and high as those of paint_sel_panel, so unit and inset are half as
// large too, and the rows look alike.
void paint_sel_panel1(Image& image, int) { panel(image, "WEAPONS", 1.6, 3.5); }

void paint_sel_panel(Image& image, int frame) {
    // In frame order. The frame is used as an index without a check, so the frame count in the
    // sprite row must match the number of names.
    constexpr std::array<std::string_view, 3> names = {"ARMOR", "MODULE", "GRENADE"};
    panel(image, names[static_cast<std::size_t>(frame)], 3.2, 7);
}

// A grenade, seen from the side.
void paint_sel_grenade(Image& image, int) {
    // Sizes are fractions of the picture, so the drawing follows the size in the sprite row. On 40
    // by 40 the body has a radius of 12.8 about (20, 23.2).
    const double w = image.width(), h = image.height();
    fill_circle(image, {w / 2, h * 0.58}, w * 0.32, light);
    ring(image, {w / 2, h * 0.58}, w * 0.32, 1, shadow);
    line(image, {w * 0.2, h * 0.58}, {w * 0.8, h * 0.58}, 1, shadow);
    fill_round_rect(image, {w * 0.4, h * 0.14}, {w * 0.6, h * 0.3}, 1, light);
    // The lever, bent from the neck out and down beside the body.
    polyline(image, std::array<Point, 3>{{{w * 0.6, h * 0.2}, {w * 0.8, h * 0.14}, {w * 0.78, h * 0.38}}}, 1.2, shadow);
}

// The pick frame: bright corners round the tile.
void paint_sel_frame(Image& image, int) {
    const double w = image.width(), h = image.height(), a = w * 0.28;
    // Each triple runs from one arm's end through the corner to the other arm's end. On a width of
    // 52 the arms end 14.6 pixels in from the sides, which leaves the middle of each edge open.
    const std::array<std::array<Point, 3>, 4> corners{{{{{2, a}, {2, 2}, {a, 2}}},
                                                       {{{w - a, 2}, {w - 2, 2}, {w - 2, a}}},
                                                       {{{w - 2, h - a}, {w - 2, h - 2}, {w - a, h - 2}}},
                                                       {{{a, h - 2}, {2, h - 2}, {2, h - a}}}}};
    for (const auto& c : corners) {
        glow_line(image, c[0], c[1], 3, fade(green, 0.5));
        glow_line(image, c[1], c[2], 3, fade(green, 0.5));
        polyline(image, c, 1.4, mix(green, white, 0.4));
    }
}

// The pick marker under a tile: a small plate pointing up.
void paint_sel_marker(Image& image, int) {
    const double w = image.width(), h = image.height();
    // The first point is the tip at the top middle. The row's origin, (14, 0), lies there too, so
    // the marker is placed by its tip.
    const std::array<Point, 5> plate{{{w / 2, 1}, {w - 2, h * 0.35}, {w - 2, h - 2}, {2, h - 2}, {2, h * 0.35}}};
    fill_polygon(image, plate, rgba(10, 40, 20, 230));
    rim(image, plate, green, 1);
}

void paint_sel_level(Image& image, int) {
    // Dividing by 2.0 keeps the half pixel when a size is odd.
    const Point c{image.width() / 2.0, image.height() / 2.0};
    glow(image, c, image.width() * 0.6, fade(gold, 0.5));
    fill_circle(image, c, image.width() * 0.3, mix(gold, white, 0.3));
}

// The row lock: open (frame 0) or closed (frame 1).
void paint_sel_lock(Image& image, int frame) {
    const double w = image.width(), h = image.height();
    const Rgba edge = frame == 0 ? gold : green;
    const std::array<Point, 4> plate{{{2, 2}, {w - 2, 2}, {w - 2, h - 2}, {2, h - 2}}};
    fill_polygon(image, plate, rgba(20, 18, 8, 220));
    rim(image, plate, edge);
    const Point c{w / 2, h * 0.62};
    fill_round_rect(image, {c.x - 6, c.y - 4}, {c.x + 6, c.y + 5}, 1.5, edge);
    // The open shackle stands three pixels higher than the closed one.
    const double lift = frame == 0 ? 3 : 0;
    std::vector<Point> shackle;
    // Thirteen points on half an ellipse, from the right foot over the top to the left foot. The
    // sine is subtracted because y grows downward.
    for (int k = 0; k <= 12; ++k) {
        const double a = std::numbers::pi * k / 12;
        shackle.push_back({c.x + 4 * std::cos(a), c.y - 4 - lift - 5 * std::sin(a)});
    }
    // The first point is the right foot. Lowering it again puts it back on the body, so the open
    // lock hangs on its right leg while the left one ends in the air.
    if (frame == 0) shackle.front().y += lift;
    polyline(image, shackle, 1.4, edge);
}

// The last lock finishes the loadout.
void paint_sel_go(Image& image, int) {
    const double w = image.width(), h = image.height(), cut = h * 0.3;
    // Pointed at both ends like the banners. The cut follows the height and is 10.8 pixels at 36.
    const std::array<Point, 6> plate{{{cut, 3}, {w - cut, 3}, {w - 3, h / 2}, {w - cut, h - 3}, {cut, h - 3}, {3, h / 2}}};
    fill_polygon(image, plate, rgba(6, 30, 16, 225));
    rim(image, plate, green, 1.5);
    neon_words(image, "GO", {w / 2, h / 2}, 2.6, green);
}

// A mission page: glass row stripes right of the buttons, the buttons' column left clear.
void paint_chp_page(Image& image, int) {
    const double w = image.width();
    for (int i = 1; i <= 12; ++i) {
        // Rows repeat every 50 pixels: the first stripe runs from 41.5 to 83.5, the twelfth from
        // 591.5 to 633.5, inside a height of 640. Starting at x = 48 leaves room for a 40 pixel
        // button on the left. 100.0 keeps the half pixel that integer division would drop.
        const double top = (100.0 * i - 17) / 2;
        fill_round_rect(image, {48, top}, {w - 4, top + 42}, 4, rgba(8, 18, 36, 170));
        round_rect_outline(image, {48, top}, {w - 4, top + 42}, 4, 0.6, fade(cyan, 0.35));
    }
    line(image, {4, 1}, {w - 4, 1}, 1, fade(cyan, 0.6));
    // The title takes about y = 13 to 27 and so stays above the first stripe.
    neon_words(image, "MISSIONS", {w / 2, 20}, 2.2, fade(cyan, 0.8));
}

// A mission button: normal, disabled, pressed. The row number is written over it.
void paint_chp_but(Image& image, int frame) {
    const double w = image.width(), h = image.height();
    // Frame 1 is the grey one and frame 2 the brightest; any other frame gets the normal colours.
    const Rgba fill = frame == 1 ? rgba(70, 76, 90, 220) : frame == 2 ? rgba(150, 255, 190) : rgba(110, 220, 150);
    const Rgba edge = frame == 1 ? rgba(110, 116, 130) : mix(green, white, frame == 2 ? 0.7 : 0.3);
    const std::array<Point, 6> plate{{{8, 2}, {w - 2, 2}, {w - 2, h - 8}, {w - 8, h - 2}, {2, h - 2}, {2, 8}}};
    // Done by hand and not with rim, because here the halo goes under the fill and shows only
    // outside the plate. The disabled button gets none. The 6 in the remainder is the number of
    // points and must change with them.
    if (frame != 1) for (std::size_t i = 0; i < plate.size(); ++i) glow_line(image, plate[i], plate[(i + 1) % 6], 3, fade(green, 0.4));
    fill_polygon(image, plate, fill);
    polyline(image, plate, 1, edge, true);
}

// The lock's touch area: never drawn, a faint veil should it ever be.
void paint_lock_area(Image& image, int) {
    // Covers the same area as the whole_box in its sprite row.
    fill_round_rect(image, {0, 0}, {static_cast<double>(image.width()), static_cast<double>(image.height())}, 0,
                    rgba(0, 0, 0, 60));
}

void paint_chp_dialog(Image& image, int) {
    // The cut is a fixed 12 pixels and does not grow with the dialog. The row's origin is the
    // middle of the top edge, so the dialog hangs down from where it is placed.
    const double w = image.width(), h = image.height(), cut = 12;
    const std::array<Point, 6> plate{{{cut, 2}, {w - cut, 2}, {w - 2, cut}, {w - 2, h - 2}, {2, h - 2}, {2, cut}}};
    fill_polygon(image, plate, rgba(8, 12, 26, 240));
    rim(image, plate, gold);
}

template <bool Confirm>
void paint_chp_button(Image& image, int) {
    const double w = image.width(), h = image.height(), cut = h * 0.3;
    // One shape for both answers: the sprite rows use false for spr_chp_close, a red NO, and true
    // for spr_chp_confirm, a green YES.
    const Rgba edge = Confirm ? green : red;
    const std::array<Point, 6> plate{{{cut, 2}, {w - cut, 2}, {w - 2, h / 2}, {w - cut, h - 2}, {cut, h - 2}, {2, h / 2}}};
    fill_polygon(image, plate, Confirm ? rgba(6, 30, 16, 230) : rgba(40, 8, 8, 230));
    rim(image, plate, edge);
    neon_words(image, Confirm ? "YES" : "NO", {w / 2, h / 2}, 2, edge);
}

// The frame counts are what the painters rely on: three names in paint_sel_panel, two states in
// paint_sel_lock, three in paint_chp_but. A whole_box repeats the size and origin of its row, so
// edit them together.
constexpr SpriteInfo sprite_rows[] = {
    {"spr_sel_panel1", 360, 120, 180, 60, 1, {}, paint_sel_panel1, 2},
    {"spr_sel_panel", 720, 240, 360, 120, 3, {}, paint_sel_panel},
    {"spr_sel_grenade", 40, 40, 20, 20, 1, whole_box(40, 40, 20, 20), paint_sel_grenade, 2},
    {"spr_sel_frame", 52, 50, 26, 25, 1, whole_box(52, 50, 26, 25), paint_sel_frame, 2},
    {"spr_sel_marker", 28, 22, 14, 0, 1, {}, paint_sel_marker, 2},
    {"spr_sel_level", 8, 8, 4, 4, 1, {}, paint_sel_level, 2},
    {"spr_sel_lock", 40, 26, 20, 13, 2, whole_box(40, 26, 20, 13), paint_sel_lock, 2},
    {"spr_sel_go", 110, 36, 55, 18, 1, whole_box(110, 36, 55, 18), paint_sel_go, 2},
    {"spr_chp_page", 360, 640, 0, 0, 1, {}, paint_chp_page, 2},
    {"spr_chp_but", 40, 40, 0, 0, 3, whole_box(40, 40, 0, 0), paint_chp_but, 2},
    {"spr_chp_lock_area", 36, 64, 0, 0, 1, whole_box(36, 64, 0, 0), paint_lock_area},
    {"spr_chp_dialog", 300, 150, 150, 0, 1, {}, paint_chp_dialog, 2},
    {"spr_chp_close", 70, 30, 35, 15, 1, whole_box(70, 30, 35, 15), paint_chp_button<false>, 2},
    {"spr_chp_confirm", 70, 30, 35, 15, 1, whole_box(70, 30, 35, 15), paint_chp_button<true>, 2},
};

constexpr std::string_view sprite_names[] = {LH_SPRITES_SELECT(LH_ASSET_NAME)};
static_assert(rows_follow(std::span<const SpriteInfo>(sprite_rows), std::span<const std::string_view>(sprite_names)),
              "rows must follow LH_SPRITES_SELECT");

// --- sounds ---

using namespace synth;

// Each pair is a MIDI note number and its start in seconds. Notes are added together and share one
// decay time, and a quiet overtone at twice the pitch brightens them.
std::vector<float> tone(std::initializer_list<std::pair<double, double>> notes, double length, double tau) {
    std::vector<double> v(samples(length));
    for (const auto& [note, start] : notes) {
        const double f = hz(note);
        for (std::size_t i = samples(start); i < v.size(); ++i) {
            const double t = time_of(i) - start;
            v[i] += env(t, 0.002, tau) * (std::sin(two_pi * f * t) + 0.2 * std::sin(two_pi * 2 * f * t));
        }
    }
    return finish(std::move(v), 0.6);
}

// A soft whoosh as a row opens.
std::vector<float> synth_sel_row() {
    std::vector<double> v(samples(0.25));
    double low = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = time_of(i);
        // The low-pass opens as the sound goes on, from 300 Hz at the start through 1800 Hz half
        // way to 3300 Hz at the end, and this rise makes the whoosh. The 0.25 is the length of the
        // buffer and must change with it.
        low += pole(300 + 3000 * t / 0.25) * (noise(i, 5, 0x5e11) - low);
        v[i] = env(t, 0.06, 0.07) * low;
    }
    return finish(std::move(v), 0.5);
}
// Two notes seven semitones apart, the second entering while the first still rings. Selecting
// climbs; synth_wep_des plays the same pair downward.
std::vector<float> synth_wep_sel() { return tone({{76, 0}, {83, 0.04}}, 0.18, 0.04); }
std::vector<float> synth_wep_des() { return tone({{83, 0}, {76, 0.04}}, 0.18, 0.04); }
// A latch: a click and a low knock.
std::vector<float> synth_lock() {
    std::vector<double> v(samples(0.2));
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = time_of(i);
        // Noise for the click, 140 Hz for the knock and a late 880 Hz ping. The test on t keeps
        // the ping silent before 0.05 seconds; by then its sine has made 44 whole turns, so it
        // starts from zero without a jump.
        v[i] = env(t, 0.0005, 0.006) * noise(i, 9, 0x10c4) + 0.8 * env(t, 0.002, 0.04) * std::sin(two_pi * 140 * t) +
               0.4 * env(t - 0.05, 0.001, 0.02) * (t > 0.05 ? std::sin(two_pi * 880 * t) : 0);
    }
    return finish(std::move(v), 0.7);
}

// Each sample count repeats the length used in the function, 0.18 for both calls of tone, so
// change them as a pair.
constexpr SoundInfo sound_rows[] = {
    {"snd_sel_row", synth_sel_row, samples(0.25)},
    {"snd_wep_sel", synth_wep_sel, samples(0.18)},
    {"snd_wep_des", synth_wep_des, samples(0.18)},
    {"snd_lock", synth_lock, samples(0.2)},
};

constexpr std::string_view sound_names[] = {LH_SOUNDS_SELECT(LH_ASSET_NAME)};
// Checked while building, so a sound added to the list needs its row at the same place here.
static_assert(rows_follow(std::span<const SoundInfo>(sound_rows), std::span<const std::string_view>(sound_names)),
              "rows must follow LH_SOUNDS_SELECT");

}  // namespace

std::span<const SpriteInfo> select_sprites() { return sprite_rows; }
std::span<const SoundInfo> select_sounds() { return sound_rows; }

}  // namespace assets::detail
