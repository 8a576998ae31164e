// Pictures painted ahead on workers are the pictures the canvas would paint itself, each
// handed out once, whether the worker or the caller gets to it first.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "assets/assets.h"
#include "platform/sdl/picture_painter.h"
#include "support/images.h"

namespace {

using platform::sdl::PicturePainter;

using test_support::same_pixels;

TEST(PicturePainter, HandsOutEachAskedFrameOnceAsTheCanvasWouldPaintIt) {
    const auto& tables = assets::tables();
    std::vector<std::pair<platform::SpriteId, int>> frames;
    // Small pictures, so that the sanitizer build paints them quickly, and every frame of each.
    for (platform::SpriteId s = 0; s < static_cast<platform::SpriteId>(tables.sprites.size()) && frames.size() < 24; ++s) {
        const platform::SpriteInfo& info = tables.sprites[static_cast<std::size_t>(s)];
        if (info.width * info.height * info.density * info.density > 96 * 96) continue;
        for (int f = 0; f < std::max(1, info.frames) && f < 4; ++f) frames.emplace_back(s, f);
    }
    frames.emplace_back(frames.front());  // asked twice: painted once
    // Taken at once, in the reverse order, while the workers start from the front: the two
    // meet in the middle, some frames painted by a worker, some here, some waited for.
    struct Run {
        unsigned threads;
        double scale;
    };
    for (const auto [threads, scale] : {Run{0, 1}, Run{1, 1}, Run{3, 1}, Run{3, 0.625}}) {
        PicturePainter painter(tables, frames, threads, scale);
        for (auto it = frames.rbegin() + 1; it != frames.rend(); ++it) {
            const auto [sprite, frame] = *it;
            const std::optional<platform::Image> got = painter.take(sprite, frame);
            const platform::SpriteInfo& info = *tables.sprite(sprite);
            ASSERT_EQ(got.has_value(), info.paint != nullptr && info.width > 0 && info.height > 0) << info.name;
            if (got) {
                EXPECT_TRUE(same_pixels(*got, platform::sdl::paint_picture(info, frame, scale))) << info.name;
            }
            EXPECT_FALSE(painter.take(sprite, frame)) << "handed out twice: " << info.name;
        }
        EXPECT_FALSE(painter.take(frames.front().first, 99)) << "a frame never asked for";
        EXPECT_FALSE(painter.take(platform::no_asset, 0));
    }
}

// Kept out of line: inlined into the table of constant sizes below, it sets off a false
// stringop-overflow warning in GCC 12.
[[gnu::noinline]] platform::Image filled(int w, int h, int density, platform::Rgba (*colour)(int x, int y)) {
    platform::Image image(w, h, density);
    for (int y = 0; y < image.pixel_height(); ++y)
        for (int x = 0; x < image.pixel_width(); ++x) image.at(x, y) = colour(x, y);
    return image;
}

// A shrunk picture's pixels are the averages of what they cover: by area, and by alpha, so that
// an edge fades in its own colour.
TEST(ShrinkPicture, EachPixelIsTheAlphaWeightedAverageOfWhatItCovers) {
    using platform::Rgba;
    using platform::sdl::shrink_picture;
    struct Case {
        const char* what;
        platform::Image picture;
        double scale;
        int w, h;
        Rgba first;  // the shrunk picture's top left pixel
    };
    const Case cases[] = {
        {"one colour stays itself", filled(16, 26, 1, [](int, int) { return Rgba{10, 200, 30, 255}; }), 0.625, 10, 16,
         {10, 200, 30, 255}},
        {"a fine checker turns grey", filled(8, 8, 1, [](int x, int y) {
             const std::uint8_t v = (x + y) % 2 ? 255 : 0;
             return Rgba{v, v, v, 255};
         }), 0.5, 4, 4, {128, 128, 128, 255}},
        {"an edge keeps its colour and halves its alpha", filled(2, 2, 1, [](int x, int) {
             return x == 0 ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 0, 0};
         }), 0.5, 1, 1, {255, 0, 0, 128}},
        {"a dense picture counts its stored pixels", filled(4, 4, 2, [](int, int) { return Rgba{1, 2, 3, 4}; }), 0.5, 4,
         4, {1, 2, 3, 4}},
        {"a pixel at least", filled(1, 1, 1, [](int, int) { return Rgba{9, 9, 9, 9}; }), 0.125, 1, 1, {9, 9, 9, 9}},
        {"three pixels into two: a third of the middle one each", filled(3, 1, 1, [](int x, int) {
             return x == 1 ? Rgba{0, 0, 0, 255} : Rgba{255, 255, 255, 255};
         }), 0.67, 2, 1, {170, 170, 170, 255}},
        {"nothing stays nothing", filled(5, 5, 1, [](int, int) { return Rgba{0, 0, 0, 0}; }), 0.5, 3, 3, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const platform::Image out = shrink_picture(c.picture, c.scale);
        ASSERT_EQ(out.pixel_width(), c.w);
        ASSERT_EQ(out.pixel_height(), c.h);
        EXPECT_EQ(out.density(), 1);
        const Rgba p = out.at(0, 0), q = c.first;
        EXPECT_TRUE(p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a)
            << int(p.r) << " " << int(p.g) << " " << int(p.b) << " " << int(p.a);
    }
    // What a picture holds is neither gained nor lost: a gradient's mean stays within rounding.
    const platform::Image ramp = filled(40, 4, 1, [](int x, int) { return Rgba{static_cast<std::uint8_t>(x * 6), 0, 0, 255}; });
    const platform::Image small = shrink_picture(ramp, 0.625);
    double before = 0, after = 0;
    for (int x = 0; x < 40; ++x) before += ramp.at(x, 0).r / 40.0;
    for (int x = 0; x < small.pixel_width(); ++x) after += small.at(x, 0).r / static_cast<double>(small.pixel_width());
    EXPECT_NEAR(after, before, 0.5);
}

// The shutdown check: the painter is destroyed while its workers still have most frames to
// paint. The destructor waits only for the pictures being painted, so it returns, and under
// the sanitizers nothing painted afterwards touches freed memory or leaks.
TEST(PicturePainter, ShutsDownWhileWorkersAreStillPainting) {
    const auto& tables = assets::tables();
    std::vector<std::pair<platform::SpriteId, int>> frames;
    for (platform::SpriteId s = 0; s < static_cast<platform::SpriteId>(tables.sprites.size()); ++s)
        frames.emplace_back(s, 0);
    const platform::SpriteId asked = frames[5].first;
    const platform::SpriteInfo& info = *tables.sprite(asked);
    {
        PicturePainter painter(tables, frames, 2);
        const std::optional<platform::Image> got = painter.take(asked, 0);
        EXPECT_EQ(got.has_value(), info.paint != nullptr && info.width > 0 && info.height > 0) << info.name;
        EXPECT_FALSE(painter.pending(asked, 0)) << "a frame handed out is no longer waited for";
        EXPECT_FALSE(painter.take(asked, 0)) << "handed out twice: " << info.name;
    }
}

}  // namespace
