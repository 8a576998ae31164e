#include "platform/sdl/picture_painter.h"

#include <algorithm>

namespace platform::sdl {

namespace {

// Gives fully transparent pixels the colour of their opaque neighbours, so filtering at a
// sprite's edge fades out its own colour instead of a dark fringe.
void bleed_edges(Image& image) {
    const int w = image.pixel_width(), h = image.pixel_height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgba& p = image.at(x, y);
            if (p.a != 0) continue;
            int r = 0, g = 0, b = 0, n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if (!image.contains(x + dx, y + dy)) continue;
                    const Rgba& q = image.at(x + dx, y + dy);
                    if (q.a == 0) continue;
                    r += q.r;
                    g += q.g;
                    b += q.b;
                    ++n;
                }
            if (n > 0)
                p = {static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n), static_cast<std::uint8_t>(b / n),
                     0};
        }
}

}  // namespace

std::size_t image_bytes(const Image& image) {
    return static_cast<std::size_t>(image.pixel_width()) * static_cast<std::size_t>(image.pixel_height()) * sizeof(Rgba);
}

Image paint_picture(const SpriteInfo& info, int frame) {
    Image image(info.width, info.height, info.density);
    info.paint(image, frame);
    bleed_edges(image);
    return image;
}

PicturePainter::PicturePainter(const AssetTables& assets, std::vector<std::pair<SpriteId, int>> frames,
                               unsigned threads)
    : assets_(assets) {
    for (const auto& [sprite, frame] : frames) {
        const SpriteInfo* info = assets_.sprite(sprite);
        if (!info || !info->paint || info->width <= 0 || info->height <= 0) continue;
        if (by_frame_.count({sprite, frame}) != 0) continue;
        auto job = std::make_unique<Job>();
        job->sprite = sprite;
        job->frame = frame;
        by_frame_[{sprite, frame}] = job.get();
        jobs_.push_back(std::move(job));
    }
    const unsigned n = std::min<unsigned>(threads, static_cast<unsigned>(jobs_.size()));
    for (unsigned i = 0; i < n; ++i) workers_.emplace_back([this] { work(); });
}

PicturePainter::~PicturePainter() {
    stopping_ = true;
    for (std::thread& t : workers_) t.join();
}

unsigned PicturePainter::spare_threads() {
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 4u);
}

bool PicturePainter::claim(Job& job) {
    int expected = waiting;
    return job.state.compare_exchange_strong(expected, painting);
}

void PicturePainter::work() {
    while (!stopping_) {
        const std::size_t i = next_++;
        if (i >= jobs_.size()) return;
        Job& job = *jobs_[i];
        if (!claim(job)) continue;
        Image image = paint_picture(*assets_.sprite(job.sprite), job.frame);
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            held_bytes_ += image_bytes(image);
            job.image = std::move(image);
            job.state = painted;
        }
        finished_.notify_all();
    }
}

bool PicturePainter::pending(SpriteId sprite, int frame) const {
    const auto found = by_frame_.find({sprite, frame});
    if (found == by_frame_.end()) return false;
    const int state = found->second->state;
    return state == waiting || state == painting;
}

bool PicturePainter::holds(SpriteId sprite, int frame) const {
    const auto found = by_frame_.find({sprite, frame});
    if (found == by_frame_.end()) return false;
    const int state = found->second->state;
    return state == painting || state == painted;
}

bool PicturePainter::busy() const {
    return std::any_of(jobs_.begin(), jobs_.end(), [](const auto& job) { return job->state == painting; });
}

void PicturePainter::cancel_waiting() {
    for (const auto& job : jobs_) {
        int expected = waiting;
        job->state.compare_exchange_strong(expected, taken);
    }
}

std::vector<std::pair<SpriteId, int>> PicturePainter::painted_frames() const {
    std::vector<std::pair<SpriteId, int>> out;
    for (const auto& job : jobs_)
        if (job->state == painted) out.emplace_back(job->sprite, job->frame);
    return out;
}

std::optional<Image> PicturePainter::take(SpriteId sprite, int frame) {
    const auto found = by_frame_.find({sprite, frame});
    if (found == by_frame_.end()) return std::nullopt;
    Job& job = *found->second;
    if (claim(job)) {
        job.state = taken;
        return paint_picture(*assets_.sprite(sprite), frame);
    }
    std::unique_lock<std::mutex> lock(mutex_);
    finished_.wait(lock, [&] { return job.state != painting; });
    if (job.state != painted) return std::nullopt;
    job.state = taken;
    held_bytes_ -= image_bytes(*job.image);
    return std::exchange(job.image, std::nullopt);
}

}  // namespace platform::sdl
