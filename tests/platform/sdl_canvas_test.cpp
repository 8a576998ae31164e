#include "platform/sdl/sdl_canvas.h"

// The test target gets no SDL include path of its own; the prefixed paths work without one.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace platform::sdl {
namespace {

void fill(Image& image, Rgba colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.at(x, y) = colour;
}
void paint_red(Image& image, int) { fill(image, {255, 0, 0, 255}); }
void paint_white(Image& image, int) { fill(image, {255, 255, 255, 255}); }
void paint_by_frame(Image& image, int frame) { fill(image, frame == 0 ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 255, 255}); }
void paint_black(Image& image, int) { fill(image, {0, 0, 0, 255}); }
void paint_halves(Image& image, int) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.at(x, y) = x < 2 ? Rgba{255, 0, 0, 255} : Rgba{0, 255, 0, 255};
}

// Left half red, right half green, in sprite pixels at any density.
void paint_dense_halves(Image& image, int) {
    for (int y = 0; y < image.pixel_height(); ++y)
        for (int x = 0; x < image.pixel_width(); ++x)
            image.at(x, y) = x < image.pixel_width() / 2 ? Rgba{255, 0, 0, 255} : Rgba{0, 255, 0, 255};
}

// Frames 0 and 2 red, frame 1 blue, all over at any density.
void paint_alternating(Image& image, int frame) {
    const Rgba c = frame % 2 == 0 ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 255, 255};
    for (int y = 0; y < image.pixel_height(); ++y)
        for (int x = 0; x < image.pixel_width(); ++x) image.at(x, y) = c;
}

// A soft spot away from the middle, with transparent black all around it: its texture holds
// only the spot.
void paint_spot(Image& image, int) {
    for (int y = 0; y < image.pixel_height(); ++y)
        for (int x = 0; x < image.pixel_width(); ++x) {
            const double r = std::hypot(x + 0.5 - 19.0, y + 0.5 - 13.0);
            if (r < 6) image.at(x, y) = {255, static_cast<std::uint8_t>(40 * r), 80, static_cast<std::uint8_t>(255 - 40 * r)};
        }
}

enum : SpriteId {
    red_sprite,
    bar_sprite,
    frames_sprite,
    unpainted_sprite,
    halves_sprite,
    dense_sprite,
    black_sprite,
    alternating_sprite,
    spot_sprite,
    whole_spot_sprite,
    untrimmed_spot_sprite
};
constexpr std::array<SpriteInfo, 11> sprites = {{
    {"red", 4, 4, 2, 2, 1, {}, paint_red},
    {"bar", 8, 2, 0, 1, 1, {}, paint_white},
    {"frames", 2, 2, 0, 0, 2, {}, paint_by_frame},
    {"unpainted", 4, 4, 0, 0, 1, {}, nullptr},
    {"halves", 4, 4, 0, 0, 1, {}, paint_halves},
    {"dense", 4, 4, 2, 2, 1, {}, paint_dense_halves, 4},
    {"black", 4, 4, 0, 0, 1, {}, paint_black},
    {"alternating", 4, 4, 0, 0, 3, {}, paint_alternating, 2},
    {"spot", 16, 12, 5, 4, 1, {}, paint_spot, 2, 0, 0, true},
    {"whole_spot", 16, 12, 5, 4, 1, {}, paint_spot, 2, 0, 0, true},
    {"untrimmed_spot", 16, 12, 5, 4, 1, {}, paint_spot, 2},
}};

enum : FontId { sans_font, missing_font };
constexpr std::array<FontInfo, 2> fonts = {{
    {"sans", "DejaVu Sans", 32, false},
    {"missing", "No Such Family Anywhere", 32, false},
}};

AssetTables tables() {
    AssetTables t;
    t.sprites = sprites;
    t.fonts = fonts;
    return t;
}

bool lit(Rgba p) { return p.r + p.g + p.b > 60; }
bool is_red(Rgba p) { return p.r > 200 && p.g < 60 && p.b < 60; }

class SdlCanvasTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }

    void SetUp() override {
        canvas.begin_frame(0, 0);
        canvas.clear(c_black);
    }

    // Lit pixels in [x0, x1) x [y0, y1).
    int ink(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += lit(canvas.pixel(x, y));
        return n;
    }

    SoftwareCanvas canvas{tables()};
};

TEST_F(SdlCanvasTest, SpriteIsPlacedByItsOriginInItsOwnColours) {
    EXPECT_EQ(canvas.width(), field_width);
    EXPECT_EQ(canvas.height(), field_height);
    canvas.draw_sprite(red_sprite, 0, 10, 10, 1, 1, 0, c_white, 1);
    // Red, not blue: the painted bytes reach the texture in r, g, b, a order.
    EXPECT_TRUE(is_red(canvas.pixel(10, 10)));
    EXPECT_TRUE(is_red(canvas.pixel(8, 8)));
    EXPECT_TRUE(is_red(canvas.pixel(11, 11)));
    EXPECT_FALSE(lit(canvas.pixel(12, 12)));
    EXPECT_FALSE(lit(canvas.pixel(7, 7)));
    EXPECT_FALSE(lit(canvas.pixel(20, 20)));
    EXPECT_EQ(canvas.pixel(10, 10).a, 255);
}

TEST_F(SdlCanvasTest, ScalesMirrorsAndRotatesAboutTheOrigin) {
    canvas.draw_sprite(red_sprite, 0, 100, 100, 2, 2, 0, c_white, 1);
    EXPECT_TRUE(is_red(canvas.pixel(96, 96)));
    EXPECT_TRUE(is_red(canvas.pixel(103, 103)));
    EXPECT_FALSE(lit(canvas.pixel(95, 95)));
    EXPECT_FALSE(lit(canvas.pixel(104, 104)));
    EXPECT_EQ(ink(90, 90, 110, 110), 64);

    // The bar is 8 x 2 with its origin at its left end, the frames sprite 2 x 2 with its origin
    // at its top left; both pivot at (200, 200).
    struct Case {
        const char* what;
        SpriteId sprite;
        double xscale, yscale, angle;
        int lit_x, lit_y, dark_x, dark_y;
    };
    const Case cases[] = {
        {"plain", bar_sprite, 1, 1, 0, 206, 199, 194, 199},
        {"mirrored", bar_sprite, -1, 1, 0, 194, 199, 206, 199},
        {"mirrored and stretched", bar_sprite, -3, 1, 0, 180, 199, 206, 199},
        {"counter-clockwise", bar_sprite, 1, 1, 90, 199, 194, 206, 199},
        {"clockwise", bar_sprite, 1, 1, -90, 199, 206, 199, 194},
        {"upside down", frames_sprite, 1, -2, 0, 200, 197, 200, 201},
        {"upside down and turned", frames_sprite, 1, -2, 90, 197, 198, 201, 201},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        canvas.clear(c_black);
        canvas.draw_sprite(c.sprite, 0, 200, 200, c.xscale, c.yscale, c.angle, c_white, 1);
        EXPECT_TRUE(lit(canvas.pixel(c.lit_x, c.lit_y)));
        EXPECT_FALSE(lit(canvas.pixel(c.dark_x, c.dark_y)));
    }
}

// A sprite painted at density 4 lands where the same sprite at density 1 would: its size,
// origin and part rectangles are in sprite pixels.
TEST_F(SdlCanvasTest, DenseSpritesKeepTheirSizeOriginAndParts) {
    canvas.draw_sprite(dense_sprite, 0, 100, 100, 2, 2, 0, c_white, 1);
    EXPECT_EQ(ink(90, 90, 110, 110), 64);
    EXPECT_TRUE(is_red(canvas.pixel(96, 96)));
    EXPECT_TRUE(lit(canvas.pixel(103, 103)) && !is_red(canvas.pixel(103, 103)));
    canvas.clear(c_black);
    canvas.draw_sprite_stretched(dense_sprite, 0, 10, 10, 20, 10, c_white, 1);
    EXPECT_EQ(ink(0, 0, 50, 50), 200);
    canvas.clear(c_black);
    // The right half only: 2 x 4 sprite pixels at scale 3.
    canvas.draw_sprite_part(dense_sprite, 0, 2, 0, 2, 4, 50, 50, 3, 3, c_white, 1);
    EXPECT_EQ(ink(40, 40, 70, 70), 72);
    EXPECT_FALSE(is_red(canvas.pixel(52, 52)));
}

TEST_F(SdlCanvasTest, ViewOffsetMovesEverything) {
    canvas.begin_frame(100, 50);
    canvas.draw_sprite(red_sprite, 0, 110, 60, 1, 1, 0, c_white, 1);
    canvas.draw_rect(130, 80, 131, 81, false, c_white, 1);
    canvas.draw_circle(200, 250, 5, false, c_white, 1);
    EXPECT_TRUE(is_red(canvas.pixel(10, 10)));
    EXPECT_FALSE(lit(canvas.pixel(110, 60)));
    EXPECT_TRUE(lit(canvas.pixel(30, 30)));
    EXPECT_TRUE(lit(canvas.pixel(100, 200)));
    EXPECT_FALSE(lit(canvas.pixel(200, 250)));
}

TEST_F(SdlCanvasTest, BlendColourAndAlphaTint) {
    canvas.draw_sprite(bar_sprite, 0, 10, 10, 1, 1, 0, c_yellow, 1);
    const Rgba yellow = canvas.pixel(12, 10);
    EXPECT_GT(yellow.r, 240);
    EXPECT_GT(yellow.g, 240);
    EXPECT_LT(yellow.b, 15);

    canvas.draw_sprite(bar_sprite, 0, 10, 30, 1, 1, 0, c_white, 0.5);
    EXPECT_NEAR(canvas.pixel(12, 30).r, 128, 3);

    canvas.draw_sprite(red_sprite, 0, 50, 50, 1, 1, 0, c_white, 0);
    canvas.draw_rect(60, 60, 70, 70, false, c_white, 0);
    canvas.draw_circle(90, 90, 5, false, c_white, 0);
    canvas.draw_line(0, 100, 100, 100, 3, c_white, 0);
    EXPECT_EQ(ink(40, 40, 110, 110), 0);
}

TEST_F(SdlCanvasTest, AdditiveBrightensAndFramesStartNormal) {
    const Colour navy = make_colour(0, 0, 200);
    canvas.clear(navy);
    canvas.set_blend(BlendMode::additive);
    canvas.draw_sprite(red_sprite, 0, 10, 10, 1, 1, 0, c_white, 1);
    const Rgba added = canvas.pixel(10, 10);
    EXPECT_GT(added.r, 240);
    EXPECT_NEAR(added.b, 200, 2);

    canvas.begin_frame(0, 0);
    canvas.draw_sprite(red_sprite, 0, 30, 30, 1, 1, 0, c_white, 1);
    EXPECT_LT(canvas.pixel(30, 30).b, 5);
}

TEST_F(SdlCanvasTest, FactorPairsFallBackToTheNearestBuiltInMode) {
    // The software renderer composes no custom modes: multiply-like pairs become MOD.
    const Colour grey = make_colour(200, 200, 200);
    canvas.clear(grey);
    canvas.set_blend_factors(BlendFactor::dest_colour, BlendFactor::zero);
    canvas.draw_sprite(red_sprite, 0, 10, 10, 1, 1, 0, c_white, 1);
    const Rgba multiplied = canvas.pixel(10, 10);
    EXPECT_NEAR(multiplied.r, 200, 2);
    EXPECT_LT(multiplied.g, 5);

    canvas.set_blend_factors(BlendFactor::one, BlendFactor::one);
    canvas.draw_sprite(red_sprite, 0, 30, 30, 1, 1, 0, c_white, 1);
    EXPECT_GT(canvas.pixel(30, 30).r, 250);
    EXPECT_NEAR(canvas.pixel(30, 30).g, 200, 2);
}

// Source x destination colour + destination x source alpha only ever brightens: opaque black
// leaves the field as it was, at any alpha, and a fading picture fades towards unchanged.
TEST_F(SdlCanvasTest, TheBrighteningPairNeverDarkens) {
    const Colour grey = make_colour(120, 120, 120);
    for (double alpha : {1.0, 0.5, 0.05}) {
        SCOPED_TRACE(alpha);
        canvas.clear(grey);
        canvas.set_blend_factors(BlendFactor::dest_colour, BlendFactor::src_alpha);
        canvas.draw_sprite(black_sprite, 0, 10, 10, 1, 1, 0, c_white, alpha);
        canvas.draw_sprite(red_sprite, 0, 32, 32, 1, 1, 0, c_white, alpha);
        EXPECT_NEAR(canvas.pixel(11, 11).r, 120, 1);
        EXPECT_NEAR(canvas.pixel(11, 11).g, 120, 1);
        const Rgba lit_red = canvas.pixel(32, 32);
        EXPECT_GE(lit_red.r, 120);
        EXPECT_NEAR(lit_red.g, 120, 1);
        if (alpha == 1.0) {
            EXPECT_GT(lit_red.r, 200);
        }
        if (alpha < 0.1) {
            EXPECT_LT(lit_red.r, 140);
        }
    }
    // Plain modes take the alpha as before.
    canvas.clear(grey);
    canvas.set_blend(BlendMode::normal);
    canvas.draw_sprite(black_sprite, 0, 10, 10, 1, 1, 0, c_white, 1);
    EXPECT_EQ(canvas.pixel(11, 11).r, 0);
}

TEST_F(SdlCanvasTest, FramesAndMissingSprites) {
    canvas.draw_sprite(frames_sprite, 0, 10, 10, 1, 1, 0, c_white, 1);
    canvas.draw_sprite(frames_sprite, 1, 20, 10, 1, 1, 0, c_white, 1);
    canvas.draw_sprite(frames_sprite, 3, 30, 10, 1, 1, 0, c_white, 1);
    EXPECT_TRUE(is_red(canvas.pixel(10, 10)));
    EXPECT_GT(canvas.pixel(20, 10).b, 240);
    EXPECT_GT(canvas.pixel(30, 10).b, 240);

    canvas.draw_sprite(unpainted_sprite, 0, 100, 100, 1, 1, 0, c_white, 1);
    canvas.draw_sprite(99, 0, 100, 100, 1, 1, 0, c_white, 1);
    canvas.draw_sprite(no_asset, 0, 100, 100, 1, 1, 0, c_white, 1);
    canvas.draw_background(unpainted_sprite, 720, 1280);
    EXPECT_EQ(ink(90, 90, 120, 120), 0);
}

TEST_F(SdlCanvasTest, PartsStretchesCornersAndBackgrounds) {
    // The right (green) half of the halves sprite, its top left at (50, 50), doubled.
    canvas.draw_sprite_part(halves_sprite, 0, 2, 0, 2, 4, 50, 50, 2, 2, c_white, 1);
    EXPECT_GT(canvas.pixel(50, 50).g, 240);
    EXPECT_GT(canvas.pixel(53, 57).g, 240);
    EXPECT_EQ(canvas.pixel(53, 57).r, 0);
    EXPECT_FALSE(lit(canvas.pixel(54, 50)));
    EXPECT_FALSE(lit(canvas.pixel(50, 58)));
    // A part reaching past the sprite keeps its anchor and draws only what exists.
    canvas.draw_sprite_part(halves_sprite, 0, -2, 0, 4, 4, 80, 50, 1, 1, c_white, 1);
    EXPECT_FALSE(lit(canvas.pixel(81, 51)));
    EXPECT_TRUE(is_red(canvas.pixel(82, 51)));

    // Stretched ignores the origin: the top left goes to (200, 200).
    canvas.draw_sprite_stretched(red_sprite, 0, 200, 200, 40, 10, c_white, 1);
    EXPECT_TRUE(is_red(canvas.pixel(200, 200)));
    EXPECT_TRUE(is_red(canvas.pixel(239, 209)));
    EXPECT_FALSE(lit(canvas.pixel(241, 205)));
    EXPECT_FALSE(lit(canvas.pixel(220, 211)));

    canvas.draw_sprite_corners(halves_sprite, 0, 300, 300, 340, 300, 340, 340, 300, 340, 1);
    EXPECT_TRUE(is_red(canvas.pixel(305, 320)));
    EXPECT_GT(canvas.pixel(335, 320).g, 240);
    EXPECT_FALSE(lit(canvas.pixel(345, 320)));

    canvas.clear(c_black);
    canvas.draw_background(red_sprite, 720, 1280);
    EXPECT_TRUE(is_red(canvas.pixel(0, 0)));
    EXPECT_TRUE(is_red(canvas.pixel(719, 1279)));
}

TEST_F(SdlCanvasTest, ShapesCoverWhatTheyShould) {
    canvas.set_circle_segments(64);
    canvas.draw_circle(360, 640, 50, true, c_white, 1);
    // The ring is the pixel inside the radius all round.
    EXPECT_TRUE(lit(canvas.pixel(409, 640)));
    EXPECT_TRUE(lit(canvas.pixel(310, 640)));
    EXPECT_TRUE(lit(canvas.pixel(360, 590)));
    EXPECT_TRUE(lit(canvas.pixel(360, 689)));
    EXPECT_GT(ink(322, 672, 328, 678), 0);  // 45 degrees down-left
    EXPECT_FALSE(lit(canvas.pixel(360, 640)));
    EXPECT_FALSE(lit(canvas.pixel(380, 640)));
    EXPECT_FALSE(lit(canvas.pixel(407, 640)));
    EXPECT_FALSE(lit(canvas.pixel(411, 640)));
    EXPECT_LT(ink(300, 580, 420, 700), 2 * 3.15 * 50 * 1.5);

    canvas.draw_circle(200, 200, 30, false, c_white, 1);
    EXPECT_TRUE(lit(canvas.pixel(200, 200)));
    EXPECT_TRUE(lit(canvas.pixel(225, 200)));
    EXPECT_FALSE(lit(canvas.pixel(233, 200)));
    EXPECT_FALSE(lit(canvas.pixel(225, 225)));

    canvas.draw_line(100, 500, 300, 500, 10, c_white, 1);
    EXPECT_TRUE(lit(canvas.pixel(200, 503)));
    EXPECT_FALSE(lit(canvas.pixel(200, 507)));
    canvas.draw_line(100, 550, 300, 550, 1, c_white, 1);
    EXPECT_GT(ink(150, 545, 151, 556), 0);

    canvas.draw_rect(10, 10, 19, 19, false, c_white, 1);
    EXPECT_EQ(ink(5, 5, 25, 25), 100);
    canvas.draw_rect(40, 10, 49, 19, true, c_white, 1);
    EXPECT_EQ(ink(35, 5, 55, 25), 36);
    EXPECT_TRUE(lit(canvas.pixel(40, 15)));
    EXPECT_TRUE(lit(canvas.pixel(49, 15)));
    EXPECT_FALSE(lit(canvas.pixel(45, 15)));
}

TEST_F(SdlCanvasTest, TextBreaksLinesAtHash) {
    TextStyle style;
    style.font = sans_font;
    canvas.draw_text(100, 100, "8", style);
    canvas.draw_text(300, 100, "8#8", style);
    // A 32 pixel face has a line a little over 32 pixels high.
    const int first = ink(100, 100, 140, 134), second = ink(100, 134, 140, 200);
    EXPECT_GT(first, 50);
    EXPECT_EQ(second, 0);
    EXPECT_GT(ink(300, 100, 340, 134), 50);
    EXPECT_GT(ink(300, 134, 340, 200), 50);

    // A family that does not exist still draws, in the fallback face.
    canvas.clear(c_black);
    style.font = missing_font;
    canvas.draw_text(100, 100, "8", style);
    EXPECT_GT(ink(100, 100, 140, 140), 50);

    // A font that is not in the table draws nothing.
    canvas.clear(c_black);
    style.font = 7;
    canvas.draw_text(100, 100, "8", style);
    style.font = no_asset;
    canvas.draw_text(100, 100, "8", style);
    EXPECT_EQ(ink(0, 0, 300, 300), 0);
}

TEST_F(SdlCanvasTest, TextIsAlignedScaledRotatedAndTinted) {
    struct Case {
        HAlign h;
        VAlign v;
        bool left_of, above;  // where the ink lies relative to (360, 640)
    };
    const Case cases[] = {
        {HAlign::left, VAlign::top, false, false},
        {HAlign::right, VAlign::top, true, false},
        {HAlign::left, VAlign::bottom, false, true},
        {HAlign::right, VAlign::bottom, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.h) * 10 + static_cast<int>(c.v));
        canvas.clear(c_black);
        TextStyle style;
        style.font = sans_font;
        style.halign = c.h;
        style.valign = c.v;
        canvas.draw_text(360, 640, "88", style);
        const int x0 = c.left_of ? 300 : 360, y0 = c.above ? 580 : 640;
        EXPECT_GT(ink(x0, y0, x0 + 60, y0 + 60), 50);
        EXPECT_EQ(ink(0, 0, 720, 1280), ink(x0, y0, x0 + 60, y0 + 60));
    }

    // Centred both ways: ink on every side of the point.
    canvas.clear(c_black);
    TextStyle centred;
    centred.font = sans_font;
    centred.halign = HAlign::center;
    centred.valign = VAlign::middle;
    canvas.draw_text(360, 640, "88", centred);
    EXPECT_GT(ink(330, 600, 360, 640), 10);
    EXPECT_GT(ink(360, 640, 390, 680), 10);

    // Quarter turn counter-clockwise about (360, 640): the line runs upwards.
    canvas.clear(c_black);
    TextStyle turned;
    turned.font = sans_font;
    turned.angle = 90;
    turned.colour = c_red;
    canvas.draw_text(360, 640, "88", turned);
    EXPECT_GT(ink(360, 590, 400, 640), 50);
    EXPECT_EQ(ink(0, 640, 720, 1280), 0);
    EXPECT_EQ(ink(0, 0, 360, 640), 0);
    int reddish = 0, other = 0;
    for (int y = 590; y < 640; ++y)
        for (int x = 360; x < 400; ++x) {
            const Rgba p = canvas.pixel(x, y);
            if (!lit(p)) continue;
            (p.g < 10 && p.b < 10 ? reddish : other) += 1;
        }
    EXPECT_GT(reddish, 50);
    EXPECT_EQ(other, 0);

    // Doubled, the same text covers about four times the ink.
    canvas.clear(c_black);
    TextStyle plain;
    plain.font = sans_font;
    canvas.draw_text(100, 100, "88", plain);
    const int once = ink(0, 0, 720, 400);
    canvas.clear(c_black);
    plain.xscale = plain.yscale = 2;
    canvas.draw_text(100, 100, "88", plain);
    const int twice = ink(0, 0, 720, 400);
    EXPECT_GT(twice, once * 3);
    EXPECT_LT(twice, once * 5);
}

TEST_F(SdlCanvasTest, FreedTexturesArePaintedAgain) {
    TextStyle style;
    style.font = sans_font;
    canvas.draw_sprite(red_sprite, 0, 10, 10, 1, 1, 0, c_white, 1);
    canvas.draw_text(100, 100, "8", style);
    canvas.free_textures({});
    canvas.clear(c_black);
    canvas.draw_sprite(red_sprite, 0, 10, 10, 1, 1, 0, c_white, 1);
    canvas.draw_text(100, 100, "8", style);
    EXPECT_TRUE(is_red(canvas.pixel(10, 10)));
    EXPECT_GT(ink(100, 100, 140, 140), 50);
}

// Texture bytes are counted as the pictures' pixels, once for frames that repeat, and
// freeing drops them all.
TEST_F(SdlCanvasTest, RepeatedFramesShareOneTextureAndTheBytesAreCounted) {
    EXPECT_EQ(canvas.texture_bytes(), 0u);
    canvas.draw_sprite(red_sprite, 0, 10, 10, 1, 1, 0, c_white, 1);
    EXPECT_EQ(canvas.texture_bytes(), 4u * 4 * 4);
    canvas.draw_sprite(red_sprite, 0, 20, 10, 1, 1, 0, c_white, 1);
    EXPECT_EQ(canvas.texture_bytes(), 4u * 4 * 4);

    const std::size_t frame_bytes = 8 * 8 * 4;  // 4 x 4 at density 2
    for (int f : {0, 1, 2}) canvas.draw_sprite(alternating_sprite, f, 100 + 20 * f, 100, 1, 1, 0, c_white, 1);
    EXPECT_EQ(canvas.texture_bytes(), 4u * 4 * 4 + 2 * frame_bytes);
    EXPECT_TRUE(is_red(canvas.pixel(101, 101)));
    EXPECT_GT(canvas.pixel(121, 101).b, 240);
    EXPECT_TRUE(is_red(canvas.pixel(141, 101)));

    canvas.free_textures();
    EXPECT_EQ(canvas.texture_bytes(), 0u);
    // Painted again from the other end, the frames still show their own pictures.
    canvas.clear(c_black);
    for (int f : {2, 1, 0}) canvas.draw_sprite(alternating_sprite, f, 100 + 20 * f, 100, 1, 1, 0, c_white, 1);
    EXPECT_EQ(canvas.texture_bytes(), 2 * frame_bytes);
    EXPECT_TRUE(is_red(canvas.pixel(101, 101)));
    EXPECT_GT(canvas.pixel(121, 101).b, 240);
    EXPECT_TRUE(is_red(canvas.pixel(141, 101)));
}

// A screen that is gone keeps the pictures the next one names and its lines of text; the
// rest go, and come back painted anew when drawn.
TEST_F(SdlCanvasTest, FreeingPicturesKeepsTheNamedOnesAndTheText) {
    TextStyle style;
    style.font = sans_font;
    canvas.draw_sprite(red_sprite, 0, 10, 10, 1, 1, 0, c_white, 1);
    canvas.draw_sprite(halves_sprite, 0, 30, 10, 1, 1, 0, c_white, 1);
    const std::size_t pictures = canvas.texture_bytes();
    canvas.draw_text(100, 100, "8", style);
    const std::size_t text = canvas.texture_bytes() - pictures;
    ASSERT_GT(text, 0u);
    const SpriteId keep[] = {halves_sprite};
    canvas.free_pictures(keep);
    EXPECT_EQ(canvas.texture_bytes(), 4u * 4 * 4 + text);
    canvas.clear(c_black);
    canvas.draw_sprite(red_sprite, 0, 10, 10, 1, 1, 0, c_white, 1);
    EXPECT_TRUE(is_red(canvas.pixel(10, 10)));
    EXPECT_EQ(canvas.texture_bytes(), pictures + text);
}

// A texture of a sprite marked for it holds only the part of its picture that is not
// transparent black, and the picture shows exactly as a whole texture of it does: placed by its origin, scaled, mirrored, tinted,
// stretched, in parts, at whole and fractional places. A sprite drawn by its corners keeps
// whole textures, which makes the other spot the measure; so does one drawn turned, or at a
// scale that does not put its pixels on whole pixels of the field, where a part could not land
// exactly.
TEST_F(SdlCanvasTest, ATrimmedPictureDrawsTheSamePixelsInTheSamePlace) {
    canvas.draw_sprite_corners(whole_spot_sprite, 0, 0, 0, 16, 0, 16, 12, 0, 12, 1);
    const std::size_t whole = canvas.texture_bytes();
    EXPECT_EQ(whole, 32u * 24 * 4);
    canvas.draw_sprite(untrimmed_spot_sprite, 0, 0, 0, 1, 1, 0, c_white, 1);
    EXPECT_EQ(canvas.texture_bytes(), 2 * whole);  // only a sprite marked for it is trimmed
    canvas.free_textures();
    canvas.draw_sprite_corners(whole_spot_sprite, 0, 0, 0, 16, 0, 16, 12, 0, 12, 1);
    canvas.draw_sprite(spot_sprite, 0, 0, 0, 1, 1, 0, c_white, 1);
    // The spot and its bled edge cover x 12..25, y 6..19 of the 32 x 24 pixels; with a ring of
    // one, in whole sprite pixels: x 10..27, y 4..21.
    EXPECT_EQ(canvas.texture_bytes() - whole, 18u * 18 * 4);

    struct Case {
        const char* name;
        std::function<void(SpriteId, double x)> draw;
        bool trimmed_after;  // the spot's texture still holds only the spot
    };
    SoftwareCanvas& c = canvas;
    const Case cases[] = {
        {"at its origin", [&](SpriteId s, double x) { c.draw_sprite(s, 0, x, 100, 1, 1, 0, c_white, 1); }, true},
        {"at a fractional place", [&](SpriteId s, double x) { c.draw_sprite(s, 0, x + 0.3, 100.6, 1, 1, 0, c_white, 1); }, true},
        {"off the field's edge", [&](SpriteId s, double x) { c.draw_sprite(s, 0, x, -3.4, 1, 1, 0, c_white, 1); }, true},
        {"scaled", [&](SpriteId s, double x) { c.draw_sprite(s, 0, x, 100, 3, 2, 0, c_white, 1); }, true},
        {"mirrored", [&](SpriteId s, double x) { c.draw_sprite(s, 0, x, 100, -2, -1, 0, c_white, 1); }, true},
        {"tinted and faded", [&](SpriteId s, double x) { c.draw_sprite(s, 0, x, 100, 1, 1, 0, c_yellow, 0.4); }, true},
        {"stretched twice", [&](SpriteId s, double x) { c.draw_sprite_stretched(s, 0, x - 20, 80, 32, 36, c_white, 1); }, true},
        {"a part across the spot", [&](SpriteId s, double x) { c.draw_sprite_part(s, 0, 3, 2, 8, 6, x, 100, 2, 2, c_white, 1); }, true},
        {"a part to the spot's edge", [&](SpriteId s, double x) { c.draw_sprite_part(s, 0, 0, 0, 8, 12, x, 100, 2, 2, c_white, 1); }, true},
        {"stretched", [&](SpriteId s, double x) { c.draw_sprite_stretched(s, 0, x - 20, 80, 50, 33, c_white, 1); }, false},
        {"turned", [&](SpriteId s, double x) { c.draw_sprite(s, 0, x + 0.4, 100.2, 2, 2, 30, c_white, 1); }, false},
        {"scaled down", [&](SpriteId s, double x) { c.draw_sprite(s, 0, x + 0.25, 100, 0.6, 0.7, 0, c_white, 1); }, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        canvas.clear(make_colour(20, 30, 40));
        canvas.set_blend(BlendMode::additive);
        k.draw(spot_sprite, 100);
        k.draw(whole_spot_sprite, 400);
        canvas.set_blend(BlendMode::normal);
        k.draw(spot_sprite, 100);
        k.draw(whole_spot_sprite, 400);
        int lit_pixels = 0, differing = 0;
        for (int y = 0; y < 160; ++y)
            for (int x = 40; x < 180; ++x) {
                const Rgba a = canvas.pixel(x, y), b = canvas.pixel(x + 300, y);
                lit_pixels += a.r > 40;
                differing += a.r != b.r || a.g != b.g || a.b != b.b;
            }
        EXPECT_GT(lit_pixels, 0);
        EXPECT_EQ(differing, 0);
        EXPECT_EQ(canvas.texture_bytes() == whole + 18u * 18 * 4, k.trimmed_after);
    }
    EXPECT_EQ(canvas.texture_bytes(), 2 * whole);
}

// A large picture painted ahead goes up in strips over several frames' ends; drawn while it is
// partway up, it is whole: its last rows are there too.
TEST(RendererCanvasUpload, ALargePictureGoesUpInStripsAndIsWholeWhenDrawn) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    constexpr int w = 2048, h = 1024;
    const auto colour = [](int x, int y) {
        return Rgba{static_cast<std::uint8_t>(y % 251), static_cast<std::uint8_t>(x % 241), 200, 255};
    };
    static const auto paint = [](Image& image, int) {
        for (int y = 0; y < image.pixel_height(); ++y)
            for (int x = 0; x < image.pixel_width(); ++x)
                image.at(x, y) = {static_cast<std::uint8_t>(y % 251), static_cast<std::uint8_t>(x % 241), 200, 255};
    };
    static const std::array<SpriteInfo, 1> big = {{{"big", w, h, 0, 0, 1, {}, +paint}}};
    AssetTables assets;
    assets.sprites = big;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    {
        RendererCanvas canvas(assets, renderer);
        const std::pair<SpriteId, int> frames[] = {{0, 0}};
        canvas.paint_ahead(frames);
        int ends = 0;
        for (; ends < 10000 && !canvas.uploading() && canvas.texture_bytes() == 0; ++ends) {
            canvas.begin_frame(0, 0);
            canvas.end_frame();
            SDL_Delay(1);
        }
        ASSERT_TRUE(canvas.uploading()) << "the picture went up in one frame's end";
        EXPECT_EQ(canvas.texture_bytes(), std::size_t{w} * h * 4);

        canvas.begin_frame(0, 0);
        canvas.draw_sprite_part(0, 0, w - 300, h - 100, 300, 100, 0, 0, 1, 1, c_white, 1);
        EXPECT_FALSE(canvas.uploading());
        SDL_RenderFlush(renderer);
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{299, 99}, std::pair{150, 60}}) {
            Uint8 r = 0, g = 0, b = 0, a = 0;
            Uint32 v = 0;
            std::memcpy(&v, static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4, sizeof v);
            SDL_GetRGBA(v, surface->format, &r, &g, &b, &a);
            const Rgba want = colour(w - 300 + x, h - 100 + y);
            EXPECT_EQ(r, want.r) << x << "," << y;
            EXPECT_EQ(g, want.g) << x << "," << y;
            EXPECT_EQ(b, want.b) << x << "," << y;
        }
        EXPECT_EQ(canvas.texture_bytes(), std::size_t{w} * h * 4);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

// A RendererCanvas straight over SDL's software renderer, for what the SoftwareCanvas does not
// offer: the texture scale of a window that shows the field smaller.
class ShrunkTexturesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }
    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, field_width, field_height, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
        canvas = std::make_unique<RendererCanvas>(assets, renderer);
        clear();
    }
    void TearDown() override {
        canvas.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    void clear() {
        canvas->begin_frame(0, 0);
        canvas->clear(c_black);
    }
    Rgba pixel(int x, int y) {
        SDL_RenderFlush(renderer);
        Uint32 v = 0;
        std::memcpy(&v, static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4, sizeof v);
        Rgba p{};
        SDL_GetRGBA(v, surface->format, &p.r, &p.g, &p.b, &p.a);
        return p;
    }
    int ink(int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += lit(pixel(x, y));
        return n;
    }

    AssetTables assets = tables();
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<RendererCanvas> canvas;
};

// Shrunk to half, a dense sprite holds a quarter of the texture pixels and still lands where
// and as large as it did, whole, stretched and in parts, with its own colours.
TEST_F(ShrunkTexturesTest, AShrunkSpriteKeepsItsPlaceSizeAndParts) {
    canvas->set_texture_scale(0.5);
    canvas->draw_sprite(dense_sprite, 0, 100, 100, 2, 2, 0, c_white, 1);
    EXPECT_EQ(canvas->texture_bytes(), 8u * 8 * 4);  // 4 x 4 at density 4, halved a side
    EXPECT_EQ(ink(90, 90, 110, 110), 64);
    EXPECT_TRUE(is_red(pixel(96, 96)));
    EXPECT_TRUE(lit(pixel(103, 103)) && !is_red(pixel(103, 103)));
    clear();
    canvas->draw_sprite_stretched(dense_sprite, 0, 10, 10, 20, 10, c_white, 1);
    EXPECT_EQ(ink(0, 0, 50, 50), 200);
    clear();
    canvas->draw_sprite_part(dense_sprite, 0, 2, 0, 2, 4, 50, 50, 3, 3, c_white, 1);
    EXPECT_EQ(ink(40, 40, 70, 70), 72);
    EXPECT_FALSE(is_red(pixel(52, 52)));
    clear();
    // An odd size rounds: the bar's 8 x 2 pixels become 3 x 1 at 3/8, and it still spans 8 x 2.
    canvas->free_textures();
    canvas->set_texture_scale(0.375);
    canvas->draw_sprite(bar_sprite, 0, 200, 200, 1, 1, 0, c_white, 1);
    EXPECT_EQ(canvas->texture_bytes(), 3u * 1 * 4);
    EXPECT_EQ(ink(190, 190, 220, 210), 16);
}

// When the window grows, the pictures painted ahead are painted again at the finer scale and
// replace the coarse ones as they go up; until then the coarse ones show. A smaller scale
// keeps the finer textures it has.
TEST_F(ShrunkTexturesTest, AFinerScalePaintsTheListAgainAndTheCoarseTexturesShowUntilThen) {
    canvas->set_texture_scale(0.5);
    const std::pair<SpriteId, int> frames[] = {{dense_sprite, 0}, {red_sprite, 0}};
    canvas->paint_ahead(frames);
    const auto settle = [&](std::size_t bytes) {
        for (int ends = 0; ends < 10000 && canvas->texture_bytes() != bytes; ++ends) {
            canvas->end_frame();
            SDL_Delay(1);
        }
        return canvas->texture_bytes();
    };
    const std::size_t coarse = 8u * 8 * 4 + 2u * 2 * 4;
    ASSERT_EQ(settle(coarse), coarse);
    canvas->set_texture_scale(1);
    canvas->draw_sprite(dense_sprite, 0, 100, 100, 2, 2, 0, c_white, 1);
    EXPECT_EQ(ink(90, 90, 110, 110), 64);
    const std::size_t fine = 16u * 16 * 4 + 4u * 4 * 4;
    EXPECT_EQ(settle(fine), fine);
    clear();
    canvas->draw_sprite(dense_sprite, 0, 100, 100, 2, 2, 0, c_white, 1);
    EXPECT_EQ(ink(90, 90, 110, 110), 64);
    canvas->set_texture_scale(0.5);
    canvas->paint_ahead(frames);
    for (int ends = 0; ends < 50; ++ends) canvas->end_frame();
    EXPECT_EQ(canvas->texture_bytes(), fine);
}

TEST(TextureScaleFor, TheFieldsPixelsOnTheScreenToTheNextEighth) {
    struct Case {
        int w, h;
        double scale;
    };
    const Case cases[] = {
        {450, 800, 0.625},   // the window's own size
        {720, 1280, 1},      // the field at its size
        {1440, 2560, 1},     // never finer than painted
        {1600, 800, 0.625},  // a wide window: its height decides
        {451, 802, 0.75},    // a little more than an eighth rounds up
        {10, 10, 0.125},     // never below an eighth
        {0, 0, 1},           // no size known
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(texture_scale_for(c.w, c.h), c.scale) << c.w << " x " << c.h;
}

TEST_F(SdlCanvasTest, SavesAReadablePng) {
    canvas.clear(make_colour(10, 20, 30));
    canvas.draw_sprite(red_sprite, 0, 10, 10, 1, 1, 0, c_white, 1);
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("linehold_canvas_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(canvas.save_png(path));

    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, field_width);
    EXPECT_EQ(rgba->h, field_height);
    auto at = [&](int x, int y) {
        const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return Rgba{p[0], p[1], p[2], p[3]};
    };
    const Rgba sprite = at(10, 10), back = at(100, 100);
    EXPECT_TRUE(is_red(sprite));
    EXPECT_EQ(sprite.a, 255);
    EXPECT_EQ(back.r, 10);
    EXPECT_EQ(back.g, 20);
    EXPECT_EQ(back.b, 30);
    // Every channel of the file is the canvas's own, across the whole picture.
    for (int y = 0; y < field_height; y += 37)
        for (int x = 0; x < field_width; x += 29) {
            const Rgba want = canvas.pixel(x, y), got = at(x, y);
            ASSERT_TRUE(want.r == got.r && want.g == got.g && want.b == got.b && want.a == got.a) << x << "," << y;
        }
    SDL_FreeSurface(rgba);
    std::filesystem::remove(path);
    // A path that cannot be written to fails and leaves nothing behind.
    EXPECT_FALSE(canvas.save_png(std::filesystem::temp_directory_path()));
    EXPECT_FALSE(canvas.save_png(path / "no_such_folder" / "x.png"));
}

}  // namespace
}  // namespace platform::sdl
