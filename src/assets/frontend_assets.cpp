// The title screen and the tab bar, in the order of list_frontend.h, painted at the density they
// are shown at. Plates, rims and words are the mission's: dark glass with neon edges, words in
// the banners' strokes.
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
using platform::PathInfo;
using platform::PathPoint;
using platform::SoundInfo;
using platform::SpriteInfo;

constexpr Rgba white = rgba(255, 255, 255);
// Each accent serves several pictures, so a change here spreads: green paints PLAY and the second
// tab, red EXIT and the fourth tab, gold LOADING, the loadout button and the third tab, cyan the
// title, the monitor's rim and the first tab.
constexpr Rgba cyan = rgba(90, 210, 255), green = rgba(90, 255, 140), red = rgba(255, 80, 70),
               gold = rgba(255, 210, 90);

// A plate with cut corners and a glowing rim: the shape of every command button.
// The plate stands `margin` in from every side, room for the pressed glow to fade out whole.
void command_plate(Image& image, Rgba edge, Rgba fill, bool pressed, double margin = 0) {
    // Sizes below are those of the plate, not the picture. For a title button of 180 x 75 with
    // margin 15, w is 150, h is 45 and cut is 13.5.
    const double m = margin, w = image.width() - 2 * m, h = image.height() - 2 * m, cut = h * 0.3;
    // Six corners in order round the outline, the left and right ones being points at half height.
    // With the title's numbers the top edge runs from (28.5, 18) to (151.5, 18) and the right tip
    // is at (162, 37.5).
    const std::array<Point, 6> plate{{{m + cut, m + 3}, {m + w - cut, m + 3}, {m + w - 3, m + h / 2}, {m + w - cut, m + h - 3},
                                      {m + cut, m + h - 3}, {m + 3, m + h / 2}}};
    // The wide glow goes down before the fill, so the plate covers its inner half and it shows
    // mainly as light around the button.
    if (pressed) {
        for (std::size_t i = 0; i < plate.size(); ++i)
            glow_line(image, plate[i], plate[(i + 1) % plate.size()], h * 0.3, fade(edge, 0.45));
    }
    fill_polygon(image, plate, pressed ? mix(fill, edge, 0.35) : fill);
    // The narrow glow and then the crisp outline come after the fill, or the plate would dull
    // them. The modulo joins the last corner back to the first.
    for (std::size_t i = 0; i < plate.size(); ++i)
        glow_line(image, plate[i], plate[(i + 1) % plate.size()], 3, fade(edge, 0.35));
    polyline(image, plate, 1.5, pressed ? mix(edge, white, 0.5) : edge, true);
}

// The edge colour is used for the rim and the words alike; the fill is partly transparent.
struct TitleButton {
    std::string_view words;
    Rgba edge, fill;
};
constexpr TitleButton title_buttons[] = {
    {"PLAY", green, rgba(6, 30, 16, 225)},
    {"EXIT", red, rgba(40, 8, 8, 225)},
};

// The title's buttons: a 150 x 45 plate inside a picture that holds its glow.
constexpr int title_glow_margin = 15;

// Button and state are template arguments because a sprite row holds a plain function taking an
// image and a frame. The frame goes unused, as each state is a sprite of its own with one picture.
template <int I, bool Pressed>
void paint_title_button(Image& image, int) {
    const TitleButton& b = title_buttons[I];
    command_plate(image, b.edge, b.fill, Pressed, title_glow_margin);
    neon_words(image, b.words, {image.width() / 2.0, image.height() / 2.0}, 3.2, Pressed ? mix(b.edge, white, 0.6) : b.edge);
}

// The game's name over a rule of light.
void paint_title_deco(Image& image, int) {
    const double w = image.width(), h = image.height();
    // The glow reaches 10 units further than the bright line at both ends, so the rule fades out
    // rather than stopping short.
    glow_line(image, {20, h - 8}, {w - 20, h - 8}, 6, fade(cyan, 0.5));
    line(image, {30, h - 8}, {w - 30, h - 8}, 1.2, mix(cyan, white, 0.5));
    neon_words(image, "LINEHOLD", {w / 2, h / 2 - 6}, 5.2, cyan);
}

// The armory's screen, seen swinging open: glass, scan lines and a grid.
void paint_monitor(Image& image, int) {
    const double w = image.width(), h = image.height();
    linear_gradient(image, {0, 0}, {0, h}, rgba(4, 14, 30, 250), rgba(2, 6, 16, 250));
    // Faint scan lines lie 3 units apart; the grid after them is 40 apart and starts at 20, which
    // on the 360-unit picture leaves an equal half cell at every border.
    for (double y = 0; y < h; y += 3) line(image, {0, y}, {w, y}, 0.6, rgba(90, 210, 255, 18));
    for (double x = 20; x < w; x += 40) line(image, {x, 0}, {x, h}, 0.6, rgba(90, 210, 255, 26));
    for (double y = 20; y < h; y += 40) line(image, {0, y}, {w, y}, 0.6, rgba(90, 210, 255, 26));
    // The vignette darkens what is already painted, so the rim is drawn after it to keep its full
    // brightness at the edges.
    vignette(image, rgba(0, 0, 0, 200), 0.6, 1.4);
    const std::array<Point, 4> rim{{{2, 2}, {w - 2, 2}, {w - 2, h - 2}, {2, h - 2}}};
    for (std::size_t i = 0; i < rim.size(); ++i) glow_line(image, rim[i], rim[(i + 1) % 4], 6, fade(cyan, 0.4));
    polyline(image, rim, 2, cyan, true);
}

void paint_load(Image& image, int) {
    const double w = image.width(), h = image.height();
    neon_words(image, "LOADING", {w / 2, h / 2}, 4, gold);
}

void paint_star(Image& image, int) {
    const Point c{image.width() / 2.0, image.height() / 2.0};
    glow(image, c, 4, rgba(180, 210, 255, 160));
    fill_circle(image, c, 1, rgba(235, 245, 255));
}

// A ringed planet far off; the ring tilts as the picture turns.
void paint_planet(Image& image, int) {
    const double w = image.width(), h = image.height();
    const Point c{w / 2, h / 2};
    const double r = w * 0.3;
    glow(image, c, r * 1.8, rgba(120, 90, 220, 50));
    fill_circle(image, c, r, rgba(40, 30, 90, 240));
    // The lit side is a smaller circle, about 0.74 r, shifted up and left by 0.35 r on both axes.
    // It would stick out past the planet, so the second test keeps it within the disc.
    fill_where(image, 0, 0, image.width(), image.height(), rgba(150, 120, 255, 90), [&](double x, double y) {
        const double dx = x - c.x + r * 0.35, dy = y - c.y + r * 0.35;
        return dx * dx + dy * dy < r * r * 0.55 && (x - c.x) * (x - c.x) + (y - c.y) * (y - c.y) < r * r;
    });
    std::vector<Point> ring_points;
    // Step 48 lands on the starting point again, which closes the ring without asking polyline to.
    // On the 70 x 110 picture it is a narrow upright ellipse, 8.4 by 50.6 in half-axes.
    for (int k = 0; k <= 48; ++k) {
        const double a = 2 * std::numbers::pi * k / 48;
        ring_points.push_back({c.x + w * 0.12 * std::cos(a), c.y + h * 0.46 * std::sin(a)});
    }
    polyline(image, ring_points, 2.5, rgba(200, 180, 255, 70));
    polyline(image, ring_points, 1, rgba(220, 210, 255, 170));
}

// Tabs: normal, pressed, active (this screen), and unavailable (a screen the room table lacks).
struct TabStyle {
    Rgba edge;
};
constexpr TabStyle tab_styles[] = {{cyan}, {green}, {gold}, {red}, {rgba(200, 120, 255)}};

template <int I>
void paint_tab(Image& image, int frame) {
    const double w = image.width(), h = image.height();
    // Frames are 0 normal, 1 pressed, 2 active and 3 unavailable. The last drops the tab's own
    // colour for grey, and everything below derives from this edge.
    const Rgba edge = frame == 3 ? rgba(70, 80, 100) : tab_styles[I].edge;
    const Rgba fill = frame == 2   ? mix(rgba(6, 14, 30, 230), edge, 0.3)
                      : frame == 1 ? mix(rgba(6, 14, 30, 230), edge, 0.2)
                                   : rgba(6, 14, 30, frame == 3 ? 170 : 220);
    // The top is narrower than the bottom: on a 70 x 32 tab it spans 5 to 65 above and 1.5 to 68.5
    // below.
    const std::array<Point, 4> plate{{{5, 2}, {w - 5, 2}, {w - 1.5, h - 2}, {1.5, h - 2}}};
    fill_polygon(image, plate, fill);
    if (frame == 1 || frame == 2)
        for (std::size_t i = 0; i < plate.size(); ++i) glow_line(image, plate[i], plate[(i + 1) % 4], 3, fade(edge, 0.4));
    polyline(image, plate, 1, frame == 2 ? mix(edge, white, 0.5) : fade(edge, frame == 3 ? 0.6 : 1), true);
    // The bright underline belongs to the active frame alone, which tells it from the pressed one
    // that shares its glow.
    if (frame == 2) line(image, {8, h - 3.5}, {w - 8, h - 3.5}, 1.5, mix(edge, white, 0.6));
}

void paint_loadout_but(Image& image, int) {
    // The margin stays at 0, so the plate fills its picture, and there is no pressed form that
    // would need room for a glow.
    command_plate(image, gold, rgba(30, 22, 6, 225), false);
    neon_words(image, "LOADOUT", {image.width() / 2.0, image.height() / 2.0}, 1.9, gold);
}

void paint_loadout_glow(Image& image, int) {
    const double w = image.width(), h = image.height();
    // The segment stops half a height short of both sides, leaving the light equal room all round:
    // on 240 x 160 it runs from (80, 80) to (160, 80).
    glow_line(image, {h / 2, h / 2}, {w - h / 2, h / 2}, h * 0.45, rgba(255, 220, 120, 210), 1.6);
}

// Title button masks cover the 150 x 45 plate and leave out the glow. They are relative to the
// origin: with the origin at (90, 37), -22 to 23 gives rows 15 to 60 of the picture. The tabs'
// four frames match the cases in paint_tab.
constexpr SpriteInfo sprite_rows[] = {
    {"spr_play", 150 + 2 * title_glow_margin, 45 + 2 * title_glow_margin, 75 + title_glow_margin, 22 + title_glow_margin, 1,
     platform::box_mask(-75, -22, 75, 23), paint_title_button<0, false>, 2},
    {"spr_play_pressed", 150 + 2 * title_glow_margin, 45 + 2 * title_glow_margin, 75 + title_glow_margin, 22 + title_glow_margin, 1,
     platform::box_mask(-75, -22, 75, 23), paint_title_button<0, true>, 2},
    {"spr_exit", 150 + 2 * title_glow_margin, 45 + 2 * title_glow_margin, 75 + title_glow_margin, 22 + title_glow_margin, 1,
     platform::box_mask(-75, -22, 75, 23), paint_title_button<1, false>, 2},
    {"spr_exit_pressed", 150 + 2 * title_glow_margin, 45 + 2 * title_glow_margin, 75 + title_glow_margin, 22 + title_glow_margin, 1,
     platform::box_mask(-75, -22, 75, 23), paint_title_button<1, true>, 2},
    {"spr_title_deco", 300, 60, 150, 30, 1, {}, paint_title_deco, 2},
    {"spr_monitor", 360, 360, 0, 0, 1, {}, paint_monitor, 2},
    {"spr_load", 240, 60, 120, 30, 1, {}, paint_load},
    {"spr_star", 9, 9, 4, 4, 1, {}, paint_star},
    {"spr_planet", 70, 110, 35, 55, 1, {}, paint_planet, 2},
    {"spr_tab1", 70, 32, 35, 16, 4, whole_box(70, 32, 35, 16), paint_tab<0>, 2},
    {"spr_tab2", 70, 32, 35, 16, 4, whole_box(70, 32, 35, 16), paint_tab<1>, 2},
    {"spr_tab3", 70, 32, 35, 16, 4, whole_box(70, 32, 35, 16), paint_tab<2>, 2},
    {"spr_tab4", 70, 32, 35, 16, 4, whole_box(70, 32, 35, 16), paint_tab<3>, 2},
    {"spr_tab5", 70, 32, 35, 16, 4, whole_box(70, 32, 35, 16), paint_tab<4>, 2},
    {"spr_loadout_but", 100, 40, 50, 20, 1, whole_box(100, 40, 50, 20), paint_loadout_but, 2},
    {"spr_loadout_glow", 240, 160, 0, 0, 1, {}, paint_loadout_glow},
};

// The names come from the shared list, and the check below compares them with the rows while
// compiling, so a new sprite needs its entry at the same place in both.
constexpr std::string_view sprite_names[] = {LH_SPRITES_FRONTEND(LH_ASSET_NAME)};
static_assert(rows_follow(std::span<const SpriteInfo>(sprite_rows), std::span<const std::string_view>(sprite_names)),
              "rows must follow LH_SPRITES_FRONTEND");

// --- sounds ---

using namespace synth;

// A soft two-note chime.
std::vector<float> synth_main_menu() {
    std::vector<double> v(samples(0.3));
    for (const auto& [note, start] : {std::pair{79.0, 0.0}, std::pair{86.0, 0.06}}) {
        const double f = hz(note);
        // The second note starts 0.06 s in, while the first still rings, so samples are added to
        // the buffer, not assigned. Time counts from the note's own start, which makes its
        // envelope and sine begin at zero.
        for (std::size_t i = samples(start); i < v.size(); ++i) {
            const double t = time_of(i) - start;
            v[i] += env(t, 0.003, 0.07) * (std::sin(two_pi * f * t) + 0.25 * std::sin(two_pi * 2 * f * t));
        }
    }
    return finish(std::move(v), 0.6);
}

// A short tick with a low body.
std::vector<float> synth_shop_main() {
    std::vector<double> v(samples(0.08));
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = time_of(i);
        // The 220 Hz body has half the level of the 660 Hz tick and a longer envelope, so it
        // outlasts it.
        v[i] = env(t, 0.001, 0.012) * std::sin(two_pi * 660 * t) + 0.5 * env(t, 0.001, 0.02) * std::sin(two_pi * 220 * t);
    }
    return finish(std::move(v), 0.6);
}

// The lengths repeat the durations used inside the synth functions; change both together.
constexpr SoundInfo sound_rows[] = {
    {"snd_main_menu", synth_main_menu, samples(0.3)},
    {"snd_shop_main", synth_shop_main, samples(0.08)},
};

constexpr std::string_view sound_names[] = {LH_SOUNDS_FRONTEND(LH_ASSET_NAME)};
static_assert(rows_follow(std::span<const SoundInfo>(sound_rows), std::span<const std::string_view>(sound_names)),
              "rows must follow LH_SOUNDS_FRONTEND");

// --- the title path: in from the left, slowing as it arrives ---

constexpr PathPoint title_points[] = {{0, 0, 100}, {420, 0, 100}, {520, 0, 60}, {560, 0, 35}};
// The path is level and 560 units long; the third number of its points drops from 100 to 35 over
// the last 140, which gives the slowing.
constexpr PathInfo path_rows[] = {{"path_title", title_points, false}};

constexpr std::string_view path_names[] = {LH_PATHS_FRONTEND(LH_ASSET_NAME)};
static_assert(rows_follow(std::span<const PathInfo>(path_rows), std::span<const std::string_view>(path_names)),
              "rows must follow LH_PATHS_FRONTEND");

}  // namespace

// The tables are private to this file and reach the rest of the program through these three
// functions. The spans view constant arrays of static lifetime, so callers may keep them.
std::span<const SpriteInfo> frontend_sprites() { return sprite_rows; }
std::span<const SoundInfo> frontend_sounds() { return sound_rows; }
std::span<const PathInfo> frontend_paths() { return path_rows; }

}  // namespace assets::detail
