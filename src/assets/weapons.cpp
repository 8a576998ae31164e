// Weapon pictures: seen from above, muzzle to the right, the hand at the sprite's origin
// (16, 12 in the 48 x 24 pictures). Dark bodies with edges in each weapon's accent colour,
// so they read both on the dark field and when drawn additively.
#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <vector>

#include "assets/asset_parts.h"
#include "assets/paint.h"

namespace assets::detail {

namespace {

using namespace paint;

// Paints each weapon from a few shared shapes: dark bodies whose rims, lights and stripes are
// tinted from the one accent colour a painter picks at its top. The helpers fix the common look,
// and each painter lists its parts from the lowest layer up, so the order of calls decides which
// part hides another's seam. Painters keep no state and ignore the frame number, so a weapon looks
// the same in every frame. All coordinates are literal picture pixels.
constexpr Rgba steel = rgba(26, 30, 42, 235);
constexpr Rgba hole = rgba(6, 6, 10, 250);
constexpr Rgba white = rgba(255, 255, 255);

// A wide faint band under a thin bright line gives the glow. The final true closes the outline
// back to the first point, so callers list each corner once.
void edge(Image& image, std::span<const Point> points, Rgba accent) {
    polyline(image, points, 2.6, fade(accent, 0.22), true);
    polyline(image, points, 1, mix(accent, white, 0.2), true);
}

// A body part: a dark polygon with a glowing rim.
void part(Image& image, std::initializer_list<Point> points, Rgba accent) {
    // The span only borrows the braced list, which lives until the call returns; it must not be
    // kept. The fill comes before the rim because the rim straddles the outline and its inner half
    // would otherwise be covered.
    const std::span<const Point> s(points.begin(), points.size());
    fill_polygon(image, s, steel);
    edge(image, s, accent);
}

void box(Image& image, double x0, double y0, double x1, double y1, Rgba accent) {
    part(image, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, accent);
}

// Repeats the widths and strengths of edge for a shape that is not a point list; change both
// together or rounded parts will stand out from the straight ones.
void rounded(Image& image, double x0, double y0, double x1, double y1, double r, Rgba accent) {
    fill_round_rect(image, {x0, y0}, {x1, y1}, r, steel);
    round_rect_outline(image, {x0, y0}, {x1, y1}, r, 2.6, fade(accent, 0.22));
    round_rect_outline(image, {x0, y0}, {x1, y1}, r, 1, mix(accent, white, 0.2));
}

void light(Image& image, Point p, double r, Rgba accent) {
    // The halo reaches three times the core's radius, so a 0.8 px light still spreads over 2.4 px.
    glow(image, p, r * 3, fade(accent, 0.6));
    fill_circle(image, p, r, mix(accent, white, 0.5));
}

void stripe(Image& image, Point a, Point b, Rgba accent) {
    glow_line(image, a, b, 2, fade(accent, 0.45));
    line(image, a, b, 1, accent);
}

// A round part seen end-on from above (cylinders, drums).
void drum(Image& image, Point c, double r, int chambers, Rgba accent) {
    fill_circle(image, c, r, steel);
    ring(image, c, r, 2.6, fade(accent, 0.22));
    // Drawn half a pixel inside the radius so that the whole 1 px line lies on the disc.
    ring(image, c, r - 0.5, 1, mix(accent, white, 0.2));
    // Holes sit evenly on a circle at 0.55 r. For r = 6 and six chambers they are 3.3 px out, 60
    // degrees apart and 1.08 px in radius. With ten or more they would begin to overlap. Zero
    // chambers skips the loop, and with it the division, and leaves a plain disc with its hub.
    for (int k = 0; k < chambers; ++k) {
        const double a = 2 * std::numbers::pi * k / chambers;
        fill_circle(image, {c.x + r * 0.55 * std::cos(a), c.y + r * 0.55 * std::sin(a)}, r * 0.18, hole);
    }
    fill_circle(image, c, r * 0.18, accent);
}

}  // namespace

// Seen from the side, the one gun everybody knows by its outline: slide, grip, trigger guard.
void paint_wep_pistol(Image& image, int) {
    const Rgba a = rgba(255, 214, 90);
    // The grip and the muzzle come before the slide, whose body and rim then cover the joints.
    part(image, {{14, 12}, {21, 12}, {18, 22}, {10, 22}, {9, 20.5}}, a);  // grip, raked back
    ring(image, {22.5, 14.5}, 3, 1.2, mix(a, white, 0.2));              // trigger guard
    box(image, 37, 8.5, 41, 11, a);                                       // muzzle
    part(image, {{8, 6}, {37, 6}, {38.5, 7.5}, {38.5, 12}, {8, 12}}, a);  // slide
    for (double x : {10.5, 12.5, 14.5}) line(image, {x, 7}, {x, 11}, 0.8, fade(a, 0.7));  // slide serrations
    fill_round_rect(image, {24, 7.5}, {30, 10}, 1, hole);                                   // ejection port
    fill_circle(image, {36.5, 5.4}, 0.9, mix(a, white, 0.4));                              // front sight
    light(image, {41, 9.75}, 0.9, a);
}

void paint_wep_magnum(Image& image, int) {
    const Rgba a = rgba(255, 160, 50);
    rounded(image, 3, 8, 14, 16, 3.5, a);
    box(image, 12, 9.5, 25, 14.5, a);
    part(image, {{24, 10}, {44, 10}, {45, 11}, {45, 13}, {44, 14}, {24, 14}}, a);
    stripe(image, {27, 12}, {42, 12}, a);
    // The cylinder goes last: it spans x = 13 to 25 and hides where the frame meets the barrel.
    drum(image, {19, 12}, 6, 6, a);
    light(image, {45, 12}, 0.8, a);
}

void paint_wep_smg(Image& image, int) {
    const Rgba a = rgba(160, 255, 80);
    box(image, 2, 10, 9, 14, a);
    // Drawn before the receiver, whose lower rim at y = 16 then closes the top of the magazine.
    part(image, {{18, 16}, {23, 16}, {24, 22}, {17, 22}}, a);  // side magazine
    part(image, {{8, 8}, {32, 8}, {33, 9}, {33, 15}, {32, 16}, {8, 16}}, a);
    box(image, 32, 10, 42, 14, a);
    for (double x : {35.0, 38.0}) fill_circle(image, {x, 12}, 0.9, hole);
    stripe(image, {11, 12}, {29, 12}, a);
    light(image, {42.5, 12}, 0.8, a);
}

void paint_wep_shotgun(Image& image, int) {
    const Rgba a = rgba(255, 72, 60);
    part(image, {{0, 8}, {14, 10}, {14, 14}, {0, 16}}, a);  // stock
    box(image, 14, 7, 23, 17, a);
    // Two barrels 4 px thick with a 1 px gap between them; the muzzle lights below use their
    // centre lines, 9.5 and 14.5.
    box(image, 22, 7.5, 47, 11.5, a);
    box(image, 22, 12.5, 47, 16.5, a);
    // Reaches from y = 6 to 18, past both barrels, and must follow them to look wrapped around.
    rounded(image, 28, 6, 37, 18, 2, a);  // pump
    for (double y : {9.5, 14.5}) light(image, {46.5, y}, 0.8, a);
}

void paint_wep_blaster(Image& image, int) {
    const Rgba a = rgba(255, 80, 230);
    rounded(image, 5, 8, 16, 16, 3.5, a);
    part(image, {{22, 5}, {37, 9}, {37, 15}, {22, 19}}, a);
    stripe(image, {36, 8.5}, {44, 10}, a);  // emitter prongs
    stripe(image, {36, 15.5}, {44, 14}, a);
    drum(image, {21, 12}, 7, 0, a);
    // Covers the small hub that drum leaves, 1.26 px at this radius, with a larger glowing core.
    fill_circle(image, {21, 12}, 2.5, fade(a, 0.8));
    light(image, {41, 12}, 1.6, a);
}

void paint_wep_autogun(Image& image, int) {
    const Rgba a = rgba(80, 170, 255);
    part(image, {{0, 8}, {10, 8.5}, {10, 15.5}, {0, 16}}, a);  // stock
    part(image, {{18, 16}, {23, 16}, {26, 21}, {21, 22.5}}, a);  // curved magazine
    // Placed after the stock and the magazine so that its rim runs unbroken over both joints.
    box(image, 10, 8, 30, 16, a);
    box(image, 30, 9, 40, 15, a);
    box(image, 40, 10.8, 47, 13.2, a);
    stripe(image, {14, 12}, {28, 12}, a);  // sight rail
    for (double x : {33.0, 36.5}) line(image, {x, 9.5}, {x, 14.5}, 0.8, fade(a, 0.7));
    light(image, {47, 12}, 0.7, a);
}

void paint_wep_chaingun(Image& image, int) {
    const Rgba a = rgba(255, 200, 40);
    rounded(image, 3, 3.5, 21, 20.5, 3, a);
    // Barrels lie 5 px apart and are 3.2 px thick, leaving 1.8 px of open space between them. The
    // clamps come after the loop so that they cross over all three.
    for (double y : {7.0, 12.0, 17.0}) {
        box(image, 20, y - 1.6, 46, y + 1.6, a);
        light(image, {46, y}, 0.7, a);
    }
    box(image, 29, 4.5, 32, 19.5, a);  // barrel clamps
    box(image, 40, 4.5, 43, 19.5, a);
    for (double y : {8.0, 12.0, 16.0}) fill_circle(image, {8, y}, 1.1, a);
}

void paint_wep_laser(Image& image, int) {
    const Rgba a = rgba(255, 40, 120);
    rounded(image, 5, 8.5, 15, 15.5, 3, a);
    part(image, {{12, 9}, {34, 9}, {40, 11}, {40, 13}, {34, 15}, {12, 15}}, a);
    for (double x : {19.0, 23.0, 27.0, 31.0}) stripe(image, {x, 9.5}, {x, 14.5}, a);
    // The lens is filled with a bright tint, not the dark steel that part would use, so it is put
    // together by hand: glow, fill, then the usual edge.
    constexpr std::array<Point, 4> lens{{{39.5, 12}, {43, 9}, {46.5, 12}, {43, 15}}};
    glow(image, {43, 12}, 6, fade(a, 0.6));
    fill_polygon(image, lens, mix(a, white, 0.45));
    edge(image, lens, a);
}

void paint_wep_sniper(Image& image, int) {
    const Rgba a = rgba(160, 225, 255);
    part(image, {{0, 8}, {12, 9}, {12, 15}, {0, 16}}, a);
    box(image, 12, 9, 27, 15, a);
    box(image, 26, 10.8, 44, 13.2, a);
    box(image, 43.5, 9.5, 47, 14.5, a);  // muzzle brake
    // The scope lies over both the receiver and the barrel, so it follows them; its two lights
    // mark its ends, the front one slightly larger.
    rounded(image, 14, 9.8, 30, 14.2, 2, a);  // scope
    light(image, {14.8, 12}, 0.8, a);
    light(image, {29.2, 12}, 1, a);
}

void paint_wep_rocket(Image& image, int) {
    const Rgba a = rgba(60, 255, 170);
    part(image, {{0, 4}, {5, 6}, {5, 18}, {0, 20}}, a);  // rear flare
    rounded(image, 4, 5.5, 44, 18.5, 2.5, a);
    box(image, 39, 4, 44, 20, a);  // front ring
    box(image, 20, 1.5, 27, 5, a);  // sight
    stripe(image, {9, 12}, {36, 12}, a);
    // The one light here that leaves the accent colour, orange against the green body.
    light(image, {45, 12}, 2, rgba(255, 140, 60));
}

void paint_wep_rail(Image& image, int) {
    const Rgba a = rgba(140, 110, 255);
    rounded(image, 3, 7, 19, 17, 3, a);
    box(image, 18, 5, 47, 8, a);
    box(image, 18, 16, 47, 19, a);
    // The rungs run from y = 8 to 16, exactly the gap between the two rails, so moving a rail
    // means changing these ends too.
    for (double x : {22.0, 27.0, 32.0, 37.0, 42.0}) line(image, {x, 8}, {x, 16}, 1, fade(a, 0.75));
    stripe(image, {18, 12}, {46, 12}, mix(a, white, 0.3));
    light(image, {11, 12}, 1.4, a);
}

void paint_wep_electrogun(Image& image, int) {
    const Rgba a = rgba(70, 250, 255);
    rounded(image, 5, 8, 26, 16, 3, a);
    box(image, 25, 10, 33, 14, a);
    for (double x : {27.0, 29.5, 32.0}) ring(image, {x, 12}, 3, 0.8, fade(a, 0.8));
    // The halo is wider than the drum, 9 px against 5.5, and comes first, so the body hides its
    // middle and only the outer part shows.
    glow(image, {39, 12}, 9, fade(a, 0.5));
    drum(image, {39, 12}, 5.5, 0, a);
    constexpr std::array<Point, 5> bolt{{{43, 8}, {45.5, 10.5}, {43.5, 12.5}, {46.5, 15}, {45, 17}}};
    polyline(image, bolt, 1, mix(a, white, 0.6));
    light(image, {39, 12}, 1.8, a);
}

void paint_wep_blade_launcher(Image& image, int) {
    const Rgba a = rgba(215, 225, 240);
    rounded(image, 3, 8, 30, 16, 3, a);
    box(image, 29, 10, 40, 14, a);
    std::vector<Point> blade;
    constexpr int teeth = 10;
    // Points alternate between the outer radius 8.5 and the inner 5.2 every 18 degrees, giving ten
    // teeth. The loop stops one point short of the full turn because the edge closes the outline
    // itself. Around (38, 12) the tips stay within x = 46.5 and y = 3.5 to 20.5, inside the 48 x
    // 24 picture.
    for (int k = 0; k < 2 * teeth; ++k) {
        const double ang = std::numbers::pi * k / teeth;
        const double r = k % 2 ? 5.2 : 8.5;
        blade.push_back({38 + r * std::cos(ang), 12 + r * std::sin(ang)});
    }
    glow(image, {38, 12}, 10, fade(a, 0.3));
    // A lighter grey than steel, so the blade stands out from the launcher beneath it; part has no
    // choice of fill, hence the separate calls.
    fill_polygon(image, blade, rgba(70, 80, 96, 235));
    edge(image, blade, a);
    fill_circle(image, {38, 12}, 2, hole);
    stripe(image, {7, 12}, {27, 12}, rgba(150, 255, 120));
}

void paint_grenade_launcher(Image& image, int) {
    const Rgba a = rgba(120, 255, 120);
    // This one is centred on y = 10, where the other top-down weapons use 12, so coordinates
    // cannot be copied between them unchanged.
    part(image, {{0, 6.5}, {8, 7.5}, {8, 12.5}, {0, 13.5}}, a);
    box(image, 8, 5, 18, 15, a);
    rounded(image, 24, 5.5, 38, 14.5, 2, a);
    // Comes after the receiver and the barrel because it bridges the gap between them, x = 18 to
    // 24.
    drum(image, {20, 10}, 6.5, 6, a);
    fill_circle(image, {38, 10}, 2.5, hole);
    light(image, {31, 10}, 1.2, a);
}

}  // namespace assets::detail
