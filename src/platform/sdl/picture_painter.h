#pragma once
// Sprite frames painted on worker threads ahead of their first draw. Painting a picture is
// the slow part of showing it the first time; the window's canvas takes a finished image and
// only uploads it. SDL stays out of this header.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "platform/asset_tables.h"
#include "platform/image.h"

namespace platform::sdl {

// A sprite's frame as its texture is made from: painted, shrunk to `scale` of its pixels a side
// when that is below 1 (see shrink_picture), with the edges bled.
Image paint_picture(const SpriteInfo& info, int frame, double scale = 1);
// A picture shrunk to `scale` (0 < scale < 1) of its pixels a side, a pixel at least: each new
// pixel is the average of the old ones it covers, weighted by the area covered and by their
// alpha, so that a sprite's edge fades into its own colour and not into black. The image it
// gives is at density 1 whatever the picture's.
Image shrink_picture(const Image& picture, double scale);
// The pixels a side of a picture `pixels` wide shrunk to `scale`.
int shrunk_size(int pixels, double scale);
// The bytes of an image's pixels, as it is held and as its texture is.
std::size_t image_bytes(const Image& image);

class PicturePainter {
public:
    // Starts painting `frames` (sprite and frame, in that order) on `threads` workers, each
    // shrunk to `scale` (see paint_picture).
    PicturePainter(const AssetTables& assets, std::vector<std::pair<SpriteId, int>> frames, unsigned threads,
                   double scale = 1);
    // Waits for the pictures being painted, and leaves the rest.
    ~PicturePainter();
    PicturePainter(const PicturePainter&) = delete;
    PicturePainter& operator=(const PicturePainter&) = delete;

    // The picture of that frame, once: painted here at once if no worker has begun it, waited
    // for if one is painting it. None for a frame not asked for, or already taken.
    std::optional<Image> take(SpriteId sprite, int frame);
    // Whether that frame was asked for and is not painted yet.
    bool pending(SpriteId sprite, int frame) const;
    // Whether a worker has painted that frame or is painting it, and it is not taken yet.
    bool holds(SpriteId sprite, int frame) const;
    // Whether a worker is painting now.
    bool busy() const;
    // The frames no worker has begun are left unpainted: take() gives none for them.
    void cancel_waiting();
    // The frames painted and not taken yet, in the order they were asked for.
    std::vector<std::pair<SpriteId, int>> painted_frames() const;

    // A worker for each spare processor, at most four, and at least one.
    static unsigned spare_threads();

    // The bytes of the pictures painted and not taken yet.
    std::size_t held_bytes() const { return held_bytes_; }

private:
    enum State : int { waiting, painting, painted, taken };
    struct Job {
        SpriteId sprite;
        int frame;
        std::atomic<int> state{waiting};
        std::optional<Image> image;
    };
    void work();
    // Claims a job that nobody has begun; true if this caller is to paint it.
    static bool claim(Job& job);

    AssetTables assets_;
    double scale_ = 1;
    std::vector<std::unique_ptr<Job>> jobs_;
    std::map<std::pair<SpriteId, int>, Job*> by_frame_;
    std::atomic<std::size_t> next_{0};
    std::atomic<bool> stopping_{false};
    std::atomic<std::size_t> held_bytes_{0};
    std::mutex mutex_;
    std::condition_variable finished_;
    std::vector<std::thread> workers_;
};

}  // namespace platform::sdl
