// Banners, the revive prompt, pause and the post-game tally, in the order of list_screens.h.
// The words on the banners and buttons are neon strokes of a small built-in letter set, so
// that a banner scales and turns as one picture.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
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

// Draws the sprites and synthesises the sounds listed in its two constant tables. A sprite row
// points to a painter that draws back to front into the Image it is given. Painters with words on
// them go through neon_text, which looks each letter up in the stroke table. A sound row points to
// a function that sums its parts into a buffer of doubles, sample by sample, and passes it to
// finish. Painters and synth functions keep no state between calls, and the static_asserts tie the
// order of both tables to the name lists.
constexpr double pi = std::numbers::pi;
constexpr Rgba white = rgba(255, 255, 255);

// --- neon letters ---

// On a grid 4 units wide and 6 high, y growing downward.
struct Stroke {
    double x0, y0, x1, y1;
};

// The array has room for 11 strokes because 'S' needs that many; `n` says how many are real. The
// rest are zero, so an `n` that is too large draws a dot at the letter's top left corner, and one
// that is too small drops strokes.
struct Glyph {
    char c;
    int n;
    std::array<Stroke, 11> s;
};

// Capitals without J, Q and Z, and no digits or punctuation. A new word that needs one of those
// must bring its glyph along, or it shows a gap there.
constexpr Glyph glyphs[] = {
    {'A', 5, {{{0, 6, 0, 2}, {0, 2, 2, 0}, {2, 0, 4, 2}, {4, 2, 4, 6}, {0, 3.5, 4, 3.5}}}},
    {'B', 10, {{{0, 0, 0, 6}, {0, 0, 3, 0}, {3, 0, 4, 1}, {4, 1, 4, 2}, {4, 2, 3, 3}, {0, 3, 3, 3}, {3, 3, 4, 4},
                {4, 4, 4, 5}, {4, 5, 3, 6}, {3, 6, 0, 6}}}},
    {'C', 5, {{{4, 0, 1, 0}, {1, 0, 0, 1}, {0, 1, 0, 5}, {0, 5, 1, 6}, {1, 6, 4, 6}}}},
    {'D', 6, {{{0, 0, 0, 6}, {0, 0, 3, 0}, {3, 0, 4, 1}, {4, 1, 4, 5}, {4, 5, 3, 6}, {3, 6, 0, 6}}}},
    {'E', 4, {{{4, 0, 0, 0}, {0, 0, 0, 6}, {0, 6, 4, 6}, {0, 3, 3, 3}}}},
    {'F', 3, {{{4, 0, 0, 0}, {0, 0, 0, 6}, {0, 3, 3, 3}}}},
    {'G', 9, {{{4, 1, 3, 0}, {3, 0, 1, 0}, {1, 0, 0, 1}, {0, 1, 0, 5}, {0, 5, 1, 6}, {1, 6, 3, 6}, {3, 6, 4, 5},
               {4, 5, 4, 3}, {4, 3, 2, 3}}}},
    {'H', 3, {{{0, 0, 0, 6}, {4, 0, 4, 6}, {0, 3, 4, 3}}}},
    {'I', 3, {{{2, 0, 2, 6}, {1, 0, 3, 0}, {1, 6, 3, 6}}}},
    {'K', 3, {{{0, 0, 0, 6}, {4, 0, 0, 3.5}, {1.5, 2.5, 4, 6}}}},
    {'L', 2, {{{0, 0, 0, 6}, {0, 6, 4, 6}}}},
    {'M', 4, {{{0, 6, 0, 0}, {0, 0, 2, 3}, {2, 3, 4, 0}, {4, 0, 4, 6}}}},
    {'N', 3, {{{0, 6, 0, 0}, {0, 0, 4, 6}, {4, 6, 4, 0}}}},
    {'O', 8, {{{1, 0, 3, 0}, {3, 0, 4, 1}, {4, 1, 4, 5}, {4, 5, 3, 6}, {3, 6, 1, 6}, {1, 6, 0, 5}, {0, 5, 0, 1}, {0, 1, 1, 0}}}},
    {'P', 6, {{{0, 6, 0, 0}, {0, 0, 3, 0}, {3, 0, 4, 1}, {4, 1, 4, 2}, {4, 2, 3, 3}, {3, 3, 0, 3}}}},
    {'R', 7, {{{0, 6, 0, 0}, {0, 0, 3, 0}, {3, 0, 4, 1}, {4, 1, 4, 2}, {4, 2, 3, 3}, {3, 3, 0, 3}, {2, 3, 4, 6}}}},
    {'S', 11, {{{4, 1, 3, 0}, {3, 0, 1, 0}, {1, 0, 0, 1}, {0, 1, 0, 2}, {0, 2, 1, 3}, {1, 3, 3, 3},
                {3, 3, 4, 4}, {4, 4, 4, 5}, {4, 5, 3, 6}, {3, 6, 1, 6}, {1, 6, 0, 5}}}},
    {'T', 2, {{{0, 0, 4, 0}, {2, 0, 2, 6}}}},
    {'U', 5, {{{0, 0, 0, 5}, {0, 5, 1, 6}, {1, 6, 3, 6}, {3, 6, 4, 5}, {4, 5, 4, 0}}}},
    {'V', 2, {{{0, 0, 2, 6}, {2, 6, 4, 0}}}},
    {'W', 4, {{{0, 0, 1, 6}, {1, 6, 2, 3}, {2, 3, 3, 6}, {3, 6, 4, 0}}}},
    {'X', 2, {{{0, 0, 4, 6}, {4, 0, 0, 6}}}},
    {'Y', 3, {{{0, 0, 2, 3}, {4, 0, 2, 3}, {2, 3, 2, 6}}}},
};

// A plain search, short enough for a table of this size. The result is null for a character
// without a glyph, such as the space in "MISSION START", so callers must test it.
const Glyph* glyph(char c) {
    for (const Glyph& g : glyphs)
        if (g.c == c) return &g;
    return nullptr;
}

// Four units of letter and two of gap. The `- 2` in the width sums takes off the gap after the
// last letter.
constexpr double advance_units = 6;  // a letter and its gap

// `text` centred on `centre`, `unit` pixels to a grid unit: halos first, so that no letter's
// halo dims the stroke of its neighbour, then the strokes, then their hot cores.
void neon_text(Image& image, std::string_view text, Point centre, double unit, Rgba colour) {
    // "USE" at unit 3 is (3 * 6 - 2) * 3 = 48 pixels wide, so centred on x = 33 it starts at x =
    // 9. Empty text gives a negative width, but then the loops below have nothing to draw.
    const double width = (static_cast<double>(text.size()) * advance_units - 2) * unit;
    // Three units are half a letter's height, so the text is centred vertically too.
    const double left = centre.x - width / 2, top = centre.y - 3 * unit;
    for (int pass = 0; pass < 3; ++pass)
        for (std::size_t k = 0; k < text.size(); ++k) {
            const Glyph* g = glyph(text[k]);
            // The position comes from k and not from a running sum, so a skipped character still
            // takes up its six units.
            if (!g) continue;
            const double gx = left + static_cast<double>(k) * advance_units * unit;
            for (int i = 0; i < g->n; ++i) {
                const Stroke& s = g->s[static_cast<std::size_t>(i)];
                const Point a{gx + s.x0 * unit, top + s.y0 * unit}, b{gx + s.x1 * unit, top + s.y1 * unit};
                // Widths grow with the unit, but the stroke stays at least 1.5 and the core at
                // least 0.8 pixels wide, so that small lettering does not fade away. The floors
                // take over below a unit of 2.5 for the stroke and about 3.6 for the core.
                if (pass == 0) glow_line(image, a, b, 2.2 * unit, fade(colour, 0.45));
                else if (pass == 1) line(image, a, b, std::max(1.5, 0.6 * unit), colour);
                else line(image, a, b, std::max(0.8, 0.22 * unit), mix(colour, white, 0.7));
            }
        }
}

// A closed outline with a soft halo under a crisp edge.
void neon_outline(Image& image, std::span<const Point> points, Rgba colour, double halo) {
    // The remainder joins the last point back to the first: with six points, i = 5 runs from point
    // 5 to point 0. The points must therefore go round the shape in order.
    for (std::size_t i = 0; i < points.size(); ++i)
        glow_line(image, points[i], points[(i + 1) % points.size()], halo, fade(colour, 0.35));
    // A wider, fainter line under the one-pixel edge softens the step from the edge to the halo.
    polyline(image, points, 2.5, fade(colour, 0.35), true);
    polyline(image, points, 1, colour, true);
}

// --- banners ---

struct BannerStyle {
    // Views of string literals, which live as long as the program, so nothing has to own them.
    std::string_view words;
    Rgba edge, fill, text;
};

// The position here is the template argument of paint_banner in the sprite rows: 0 is MISSION
// START, 3 is VICTORY. Inserting a style in the middle shifts the words and colours of the banners
// after it.
constexpr BannerStyle banner_styles[] = {
    {"MISSION START", rgba(90, 210, 255), rgba(6, 18, 40, 215), rgba(140, 230, 255)},
    {"MISSION COMPLETE", rgba(90, 255, 140), rgba(6, 34, 18, 215), rgba(170, 255, 150)},
    {"MISSION FAILED", rgba(255, 70, 60), rgba(40, 6, 8, 215), rgba(255, 120, 90)},
    {"VICTORY", rgba(255, 210, 90), rgba(30, 22, 6, 215), rgba(255, 230, 120)},
    {"DEFEAT", rgba(255, 70, 60), rgba(40, 6, 8, 215), rgba(255, 120, 90)},
};

// A plate with cut corners, glowing at its rim, and the words across it.
template <int I>
void paint_banner(Image& image, int) {
    // The style is a template argument because the table stores a plain function taking an image
    // and a frame; each banner gets its own instance.
    const BannerStyle& s = banner_styles[I];
    const double w = image.width(), h = image.height(), cut = h * 0.3;
    // Six points in order round the plate, shared by the fill and the outline so that they cannot
    // drift apart. The margins of 4 and 6 pixels leave the halo room inside the picture.
    const std::array<Point, 6> plate{{{cut, 6}, {w - cut, 6}, {w - 4, h / 2}, {w - cut, h - 6}, {cut, h - 6}, {4, h / 2}}};
    fill_polygon(image, plate, s.fill);
    neon_outline(image, plate, s.edge, 5);
    // Thin rails inside the rim.
    line(image, {cut + 8, 11}, {w - cut - 8, 11}, 1, fade(s.edge, 0.5));
    line(image, {cut + 8, h - 11}, {w - cut - 8, h - 11}, 1, fade(s.edge, 0.5));
    // The largest unit at which the words fit between the cut corners. On a 340 by 64 picture the
    // cut is 19.2, which leaves 293.6 pixels; "MISSION COMPLETE" needs 94 units, so fit is about
    // 3.12.
    const double fit = (w - 2 * cut - 8) / ((static_cast<double>(s.words.size()) * advance_units - 2));
    // Short words would grow too tall, so the height sets a second limit. On a 300 by 70 picture
    // it is (70 - 30) / 6 = 6.67: "VICTORY" stays at its fit of 6.25, while "DEFEAT" would fit at
    // 7.35 and is held to 6.67.
    const double unit = std::min(fit, (h - 30) / 6);
    neon_text(image, s.words, {w / 2, h / 2}, unit, s.text);
}

// --- the revive prompt ---

void paint_stimpack_panel(Image& image, int) {
    const double w = image.width(), h = image.height();
    const Rgba edge = rgba(255, 220, 80);
    fill_round_rect(image, {1, 1}, {w - 1, h - 1}, 8, rgba(10, 12, 26, 225));
    const std::array<Point, 4> rim{{{2, 2}, {w - 2, 2}, {w - 2, h - 2}, {2, h - 2}}};
    // Drawn after the dark panel, which would otherwise cover the inner half of the halo.
    neon_outline(image, rim, edge, 3);
    round_rect_outline(image, {5, 5}, {w - 5, h - 5}, 6, 1, fade(edge, 0.4));
    // The answer row below the question.
    line(image, {12, 78}, {w - 12, 78}, 1, fade(edge, 0.5));
}

// No separate text colour as in BannerStyle: the words take the edge colour.
struct ButtonStyle {
    std::string_view words;
    Rgba edge, fill;
};

// Picked by the template argument of paint_prompt_button, so the order must match the sprite rows:
// 0 for USE, 1 for NO.
constexpr ButtonStyle button_styles[] = {
    {"USE", rgba(90, 255, 120), rgba(8, 40, 16, 235)},
    {"NO", rgba(255, 80, 70), rgba(44, 8, 8, 235)},
};

template <int I>
void paint_prompt_button(Image& image, int) {
    const ButtonStyle& s = button_styles[I];
    const double w = image.width(), h = image.height();
    fill_round_rect(image, {1, 1}, {w - 1, h - 1}, 6, s.fill);
    round_rect_outline(image, {1, 1}, {w - 1, h - 1}, 6, 2, fade(s.edge, 0.5));
    // The crisp line lies on the half-faded one. Its box is half a pixel further in and its radius
    // half a pixel smaller, so both curves share their corner centres.
    round_rect_outline(image, {1.5, 1.5}, {w - 1.5, h - 1.5}, 5.5, 1, s.edge);
    // The unit is fixed and not fitted: at 3 the letters are 18 pixels high and "USE" is 48 wide,
    // which leaves a margin in a 66 by 30 button. A longer word needs a smaller unit.
    neon_text(image, s.words, {w / 2, h / 2}, 3, s.edge);
}

// A vial of green serum with a red cross on its label.
void paint_stimpack_icon(Image& image, int) {
    // The coordinates below are fixed for a 40 by 40 picture and do not follow the size in the
    // sprite row.
    const Rgba glass = rgba(150, 220, 255, 110), rim = rgba(190, 240, 255), serum = rgba(80, 255, 120, 230);
    glow(image, {20, 22}, 19, rgba(80, 255, 120, 70));
    fill_round_rect(image, {11, 10}, {29, 36}, 5, glass);
    // One pixel inside the glass and starting at y = 19, so the top nine pixels of the vial stay
    // empty. The rim comes after it, to keep its line on top.
    fill_round_rect(image, {12, 19}, {28, 35}, 4, serum);
    round_rect_outline(image, {11, 10}, {29, 36}, 5, 1, rim);
    fill_round_rect(image, {13, 4}, {27, 10}, 2, rgba(170, 175, 185));
    round_rect_outline(image, {13, 4}, {27, 10}, 2, 1, rgba(230, 232, 240));
    fill_round_rect(image, {15, 22}, {25, 32}, 2, rgba(245, 245, 250));
    // The two bars of the cross are 3 by 7 and 7 by 3 pixels, both centred on (20, 27), the middle
    // of the label. Both are opaque, so their overlap does not show.
    fill_round_rect(image, {18.5, 23.5}, {21.5, 30.5}, 0.5, rgba(230, 30, 30));
    fill_round_rect(image, {16.5, 25.5}, {23.5, 28.5}, 0.5, rgba(230, 30, 30));
    line(image, {14, 13}, {14, 30}, 1, fade(white, 0.5));
}

// --- pause ---

void paint_pause_cover(Image& image, int) {
    // An even veil first, then the darker edges over it. There are no lines or letters in it, so a
    // picture of 36 by 64 is enough.
    fill(image, rgba(0, 4, 12, 185));
    vignette(image, rgba(0, 0, 0, 200), 0.5, 1.4);
}

// Shared by the sound and music switches, so that on and off look the same on both.
constexpr Rgba switch_on = rgba(90, 255, 120), switch_off = rgba(255, 80, 70);

// The base of all four switches, to be drawn before the symbol because its nearly opaque disc
// would cover it. The centre (28, 28) is the middle of the 56 by 56 picture and also the origin in
// the sprite rows.
void switch_plate(Image& image, Rgba edge) {
    const Point c{28, 28};
    glow(image, c, 28, fade(edge, 0.3), 3);
    fill_circle(image, c, 24, rgba(8, 12, 24, 230));
    ring(image, c, 24, 3, fade(edge, 0.35));
    ring(image, c, 24, 1.2, edge);
}

// An arc of radius r about (28, 28) between the two angles (radians, y downward).
void arc(Image& image, double r, double from, double to, double width, Rgba c) {
    std::vector<Point> points;
    for (int k = 0; k <= 16; ++k) {
        // The product with k is already a double when it is divided, so no step is lost to integer
        // division. k runs from 0 to 16 inclusive, which gives both end points.
        const double a = from + (to - from) * k / 16;
        // The arcs turn about x = 31, a little right of the plate's centre, which keeps them clear
        // of the speaker ending at x = 27. With r = 6 and angle 0 the point is (37, 28).
        points.push_back({28 + 3 + r * std::cos(a), 28 + r * std::sin(a)});
    }
    polyline(image, points, width, c);
}

template <bool On>
void paint_opt_snd(Image& image, int) {
    const Rgba edge = On ? switch_on : switch_off;
    switch_plate(image, edge);
    // A box from x = 13 to 19 and a cone opening to x = 27, mirrored about y = 28.
    constexpr std::array<Point, 6> speaker{{{13, 23}, {19, 23}, {27, 15}, {27, 41}, {19, 33}, {13, 33}}};
    fill_polygon(image, speaker, rgba(230, 236, 245));
    if (On) {
        // Two sound waves, opening 45 and about 51 degrees to either side of straight right.
        arc(image, 6, -pi / 4, pi / 4, 2, edge);
        arc(image, 11, -pi / 3.5, pi / 3.5, 2, edge);
    } else {
        // The cross is centred on (37, 28), the place the sound waves take up when the switch is
        // on.
        line(image, {32, 22}, {42, 34}, 2.5, edge);
        line(image, {42, 22}, {32, 34}, 2.5, edge);
    }
}

template <bool On>
void paint_opt_music(Image& image, int) {
    const Rgba edge = On ? switch_on : switch_off, note = rgba(230, 236, 245);
    switch_plate(image, edge);
    // Two note heads, the second 15 pixels to the right and 3 higher. The stems stand 3.5 pixels
    // right of each head's centre, just inside its radius of 4, so they join without a gap. Both
    // are 18 pixels long, so the beam slants as the heads do.
    fill_circle(image, {20, 36}, 4, note);
    fill_circle(image, {35, 33}, 4, note);
    line(image, {23.5, 36}, {23.5, 18}, 1.6, note);
    line(image, {38.5, 33}, {38.5, 15}, 1.6, note);
    line(image, {23.5, 18}, {38.5, 15}, 3, note);
    // Drawn last so that it crosses the note. It passes through the plate's centre, (28, 28).
    if (!On) line(image, {14, 42}, {42, 14}, 3, edge);
}

// --- the tally ---

void paint_pgs_panel(Image& image, int) {
    const double w = image.width(), h = image.height();
    const Rgba edge = rgba(90, 255, 140);
    // Only the top corners are cut, by 8 pixels; the bottom ones stay square.
    const std::array<Point, 6> plate{{{10, 2}, {w - 10, 2}, {w - 2, 10}, {w - 2, h - 2}, {2, h - 2}, {2, 10}}};
    fill_polygon(image, plate, rgba(6, 20, 14, 220));
    neon_outline(image, plate, edge, 3);
    // Rules under the three lines.
    for (double y : {41.0, 71.0, 101.0}) line(image, {12, y}, {w - 12, y}, 1, fade(edge, 0.3));
    line(image, {12, 8}, {w * 0.4, 8}, 2, fade(edge, 0.7));
}

void paint_pgs_but(Image& image, int) {
    const double w = image.width(), h = image.height();
    const Rgba edge = rgba(90, 255, 140);
    // The right end tapers over 18 pixels and the left over 10, so the plate itself leans forward.
    const std::array<Point, 6> plate{{{14, 4}, {w - 22, 4}, {w - 4, h / 2}, {w - 22, h - 4}, {14, h - 4}, {4, h / 2}}};
    fill_polygon(image, plate, rgba(6, 30, 16, 230));
    neon_outline(image, plate, edge, 4);
    // Two chevrons pointing on.
    for (double x : {78.0, 102.0}) {
        // With a height of 70, the first chevron runs (78, 20), (92, 35), (78, 50). The x
        // positions are fixed for the 186 pixel width in the sprite row.
        const std::array<Point, 3> chevron{{{x, 20}, {x + 14, h / 2}, {x, h - 20}}};
        // Stops one short of the last point, unlike the closed outlines, so the chevron stays open
        // at the back.
        for (std::size_t i = 0; i + 1 < chevron.size(); ++i) glow_line(image, chevron[i], chevron[i + 1], 7, fade(edge, 0.4));
        polyline(image, chevron, 4, edge);
        polyline(image, chevron, 1.5, mix(edge, white, 0.7));
    }
}

void paint_pgs_but_glow(Image& image, int) {
    const double w = image.width(), h = image.height();
    // The line stays half the height away from either end, equal to its glow radius: at 186 by 70
    // it runs from x = 35 to 151 and the light reaches the picture's sides.
    glow_line(image, {h / 2, h / 2}, {w - h / 2, h / 2}, h / 2, rgba(140, 255, 170, 200), 1.5);
}


// Where a row has a whole_box, it repeats the row's size and origin, so the two must change
// together. spr_pgs_but_glow has the size of spr_pgs_but but its origin at the top left instead of
// the middle, so the same drawing position does not line them up.
constexpr SpriteInfo sprite_rows[] = {
    {"spr_mis_start_text", 340, 64, 170, 32, 1, {}, paint_banner<0>, 2},
    {"spr_vict_text", 340, 64, 170, 32, 1, {}, paint_banner<1>, 2},
    {"spr_defeat_text", 340, 64, 170, 32, 1, {}, paint_banner<2>, 2},
    {"spr_stimpack_panel", 250, 125, 0, 0, 1, {}, paint_stimpack_panel, 2},
    {"spr_stimpack_use", 66, 30, 0, 0, 1, whole_box(66, 30, 0, 0), paint_prompt_button<0>, 2},
    {"spr_stimpack_decline", 66, 30, 0, 0, 1, whole_box(66, 30, 0, 0), paint_prompt_button<1>, 2},
    {"spr_stimpack_icon", 40, 40, 0, 0, 1, {}, paint_stimpack_icon, 2},
    {"spr_pause_cover", 36, 64, 0, 0, 1, {}, paint_pause_cover},
    {"spr_opt_snd_on", 56, 56, 28, 28, 1, whole_box(56, 56, 28, 28), paint_opt_snd<true>, 2},
    {"spr_opt_snd_off", 56, 56, 28, 28, 1, whole_box(56, 56, 28, 28), paint_opt_snd<false>, 2},
    {"spr_opt_music_on", 56, 56, 28, 28, 1, whole_box(56, 56, 28, 28), paint_opt_music<true>, 2},
    {"spr_opt_music_off", 56, 56, 28, 28, 1, whole_box(56, 56, 28, 28), paint_opt_music<false>, 2},
    {"spr_pgs_vic", 300, 70, 150, 35, 1, {}, paint_banner<3>, 2},
    {"spr_pgs_defeat", 300, 70, 150, 35, 1, {}, paint_banner<4>, 2},
    {"spr_pgs_panel", 300, 120, 0, 0, 1, {}, paint_pgs_panel, 2},
    {"spr_pgs_but", 186, 70, 93, 35, 1, whole_box(186, 70, 93, 35), paint_pgs_but},
    {"spr_pgs_but_glow", 186, 70, 0, 0, 1, {}, paint_pgs_but_glow},
};

constexpr std::string_view sprite_names[] = {LH_SPRITES_SCREENS(LH_ASSET_NAME)};
// A row out of step with the list stops the build here, instead of showing up as a wrong picture.
static_assert(rows_follow(std::span<const SpriteInfo>(sprite_rows), std::span<const std::string_view>(sprite_names)),
              "rows must follow LH_SPRITES_SCREENS");

// --- sounds ---

using namespace synth;

// This family's noise streams.
double noise(std::size_t i, std::uint32_t seed) { return synth::noise(i, seed, 0x51de); }

// `midi` is a MIDI note number, where 60 is middle C and 12 steps make an octave; `start` and
// `tau` are in seconds.
struct Note {
    double midi, start, tau;
};

// Notes of a bright tone with an octave below, each decaying on its own.
void play_notes(std::vector<double>& v, std::span<const Note> notes, double level) {
    // Notes are added to what is already in the buffer, so chords and overlapping tails simply
    // sum. The caller sizes the buffer; a note starting past its end adds nothing.
    for (const Note& n : notes) {
        const double f = hz(n.midi);
        for (std::size_t i = samples(n.start); i < v.size(); ++i) {
            // Time counts from the note's own start, so its envelope and both waves begin at zero
            // there.
            const double t = static_cast<double>(i) / rate - n.start;
            v[i] += level * env(t, 0.006, n.tau) * (0.55 * buzz(f * t) + 0.45 * std::sin(two_pi * f * 0.5 * t));
        }
    }
}

// A rising major fanfare that settles on a held chord.
std::vector<float> synth_mis_success() {
    std::vector<double> v(samples(1.0));
    // C, E, G and the C above in steps of 0.11 seconds; at 0.33 the top C sounds together with the
    // three lower notes, with longer tails, to make the chord.
    constexpr std::array<Note, 7> notes{{{72, 0, 0.08}, {76, 0.11, 0.08}, {79, 0.22, 0.08}, {84, 0.33, 0.4},
                                         {76, 0.33, 0.4}, {79, 0.33, 0.4}, {72, 0.33, 0.45}}};
    play_notes(v, notes, 1);
    return finish(std::move(v), 0.85);
}

// Falling minor steps, darkened by a low-pass.
std::vector<float> synth_mis_fail() {
    std::vector<double> v(samples(1.0));
    // Steps down of 4, 3 and 1 semitones. The last note lies just below the C before it, so the
    // phrase ends unresolved.
    constexpr std::array<Note, 4> notes{{{67, 0, 0.1}, {63, 0.16, 0.1}, {60, 0.32, 0.12}, {59, 0.48, 0.25}}};
    play_notes(v, notes, 1);
    double low = 0;
    for (double& s : v) {
        // A one-pole low-pass: `low` moves part of the way towards each sample. It carries over
        // from one sample to the next, so the buffer must be walked in order.
        low += pole(1800) * (s - low);
        s = low;
    }
    return finish(std::move(v), 0.8);
}

// A deep boom sinking under a rumble.
std::vector<float> synth_defeat() {
    // Used for the buffer and for the slide in pitch, so that the slide ends with the sound.
    const double length = 1.0;
    std::vector<double> v(samples(length));
    double phase = 0, rumble = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // The pitch falls from 58 to 32 Hz, passing about 43 Hz half way. Because it changes, the
        // phase is summed sample by sample; multiplying the current frequency by t would bend the
        // pitch wrongly.
        phase += (58 * std::pow(32.0 / 58, t / length)) / rate;
        rumble += pole(180) * (noise(i, 41) - rumble);
        // tanh flattens the tops of the sine, which adds overtones to the very low note. The
        // factor 2.5 lifts the rumble, since the low-pass takes away much of the noise's level.
        v[i] = env(t, 0.01, 0.35) * std::tanh(1.8 * std::sin(two_pi * phase)) + 2.5 * env(t, 0.02, 0.25) * rumble;
    }
    return finish(std::move(v), 0.9);
}

// A short dry tick.
std::vector<float> synth_click() {
    std::vector<double> v(samples(0.045));
    double low = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double n = noise(i, 43);
        low += pole(2000) * (n - low);
        // Noise minus its low-passed copy leaves the highs, which make the tick dry. `low` must be
        // updated first, as it is part of the difference.
        v[i] = env(t, 0.0003, 0.0025) * (n - low) + 0.6 * env(t, 0.0003, 0.008) * std::sin(two_pi * 2900 * t);
    }
    return finish(std::move(v), 0.7);
}

// A toggle: two clicks, the second higher.
std::vector<float> synth_swich() {
    std::vector<double> v(samples(0.11));
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double n = noise(i, 47);
        double s = 0;
        // Start time in seconds and pitch in Hz of each click.
        for (const auto& [at, f] : {std::pair{0.0, 1300.0}, std::pair{0.05, 1900.0}}) {
            const double u = t - at;
            // The second click has not begun before 0.05 seconds; without the skip, its envelope
            // would be given a negative time.
            if (u < 0) continue;
            s += env(u, 0.0004, 0.002) * n + 0.7 * env(u, 0.0004, 0.012) * std::sin(two_pi * f * u);
        }
        v[i] = s;
    }
    return finish(std::move(v), 0.7);
}

// A quick climbing run with a shimmer on top.
std::vector<float> synth_lvlup() {
    std::vector<double> v(samples(1.0));
    constexpr std::array<Note, 6> run{{{72, 0, 0.06}, {76, 0.06, 0.06}, {79, 0.12, 0.06}, {84, 0.18, 0.06},
                                       {88, 0.24, 0.06}, {91, 0.30, 0.45}}};
    play_notes(v, run, 0.8);
    // The shimmer enters with the last note of the run, at 0.3 seconds. Note 103 is 12 semitones,
    // one octave, above that note, 91.
    for (std::size_t i = samples(0.3); i < v.size(); ++i) {
        const double t = static_cast<double>(i) / rate - 0.3;
        // Swings the shimmer's level between 0.5 and 1.5 nine times a second.
        const double wobble = 1 + 0.5 * std::sin(two_pi * 9 * t);
        v[i] += 0.25 * env(t, 0.02, 0.25) * wobble * std::sin(two_pi * hz(103) * t);
    }
    return finish(std::move(v), 0.8);
}

// The last value repeats the length each function gives its buffer. Changing samples(0.045) in
// synth_click, for example, means changing it here too.
constexpr SoundInfo sound_rows[] = {
    {"snd_s_mis_success", synth_mis_success, samples(1.0)},
    {"snd_s_mis_fail", synth_mis_fail, samples(1.0)},
    {"snd_defeat", synth_defeat, samples(1.0)},
    {"snd_click", synth_click, samples(0.045)},
    {"snd_swich", synth_swich, samples(0.11)},
    {"snd_lvlup", synth_lvlup, samples(1.0)},
};

constexpr std::string_view sound_names[] = {LH_SOUNDS_SCREENS(LH_ASSET_NAME)};
static_assert(rows_follow(std::span<const SoundInfo>(sound_rows), std::span<const std::string_view>(sound_names)),
              "rows must follow LH_SOUNDS_SCREENS");

}  // namespace

// The span views a constant table that lasts for the whole program, so callers may keep it.
std::span<const SpriteInfo> screen_sprites() { return sprite_rows; }

// Opens neon_text, which is local to this file, to the other painters; select_assets.cpp writes
// its words with it.
void neon_words(Image& image, std::string_view text, paint::Point centre, double unit, paint::Rgba colour) {
    neon_text(image, text, centre, unit, colour);
}
std::span<const SoundInfo> screen_sounds() { return sound_rows; }

}  // namespace assets::detail
