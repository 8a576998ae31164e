// Pictures painted ahead on workers are the pictures the canvas would paint itself, each
// handed out once, whether the worker or the caller gets to it first.
#include <gtest/gtest.h>

#include <algorithm>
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
    for (const unsigned threads : {0u, 1u, 3u}) {
        PicturePainter painter(tables, frames, threads);
        for (auto it = frames.rbegin() + 1; it != frames.rend(); ++it) {
            const auto [sprite, frame] = *it;
            const std::optional<platform::Image> got = painter.take(sprite, frame);
            const platform::SpriteInfo& info = *tables.sprite(sprite);
            ASSERT_EQ(got.has_value(), info.paint != nullptr && info.width > 0 && info.height > 0) << info.name;
            if (got) {
                EXPECT_TRUE(same_pixels(*got, platform::sdl::paint_picture(info, frame))) << info.name;
            }
            EXPECT_FALSE(painter.take(sprite, frame)) << "handed out twice: " << info.name;
        }
        EXPECT_FALSE(painter.take(frames.front().first, 99)) << "a frame never asked for";
        EXPECT_FALSE(painter.take(platform::no_asset, 0));
    }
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
