/*
 * Paints sprite frames into images, shrunk if asked, ahead of need on worker threads. The
 * constructor lists one job per distinct paintable frame; workers go through the list, and take()
 * hands over a result or paints the frame itself if nobody has begun it. A job's state goes from
 * waiting to painting, then to painted or taken, and winning claim() is what gives a thread the
 * right to paint. The job list stays fixed once the workers start, so they read it without a lock;
 * finished images are handed over under mutex_.
 */
#include "platform/sdl/picture_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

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
            // The pixel keeps alpha 0, so later pixels do not count it as a neighbour: the colour
            // spreads one pixel only, and working in place does not depend on scan order.
            if (n > 0)
                p = {static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n), static_cast<std::uint8_t>(b / n),
                     0};
        }
}

// The old pixels a new one covers along one side, and how much of each: new pixel i covers old
// [i * ratio, (i + 1) * ratio). The weights of one new pixel sum to 1.
struct Taps {
    std::vector<int> first;      // by new pixel, its first old one
    std::vector<int> count;      // by new pixel, how many
    std::vector<float> weights;  // by new pixel, `span` of them from i * span
    int span = 0;
};

// For 5 old pixels onto 2 new ones the ratio is 2.5 and the span 4: new pixel 0 takes old 0, 1, 2
// with weights 0.4, 0.4, 0.2, and new pixel 1 takes old 2, 3, 4 with 0.2, 0.4, 0.4.
Taps taps(int from, int to) {
    Taps t;
    const double ratio = static_cast<double>(from) / to;
    // The extra one is for a range that starts partway into a pixel: at ratio 1.6, [1.6, 3.2)
    // touches three old pixels, though 1.6 rounds up to 2.
    t.span = static_cast<int>(std::ceil(ratio)) + 1;
    t.first.resize(static_cast<std::size_t>(to));
    t.count.resize(static_cast<std::size_t>(to));
    t.weights.assign(static_cast<std::size_t>(to) * static_cast<std::size_t>(t.span), 0.0f);
    for (int i = 0; i < to; ++i) {
        const double lo = i * ratio, hi = std::min<double>(from, (i + 1) * ratio);
        const int first = static_cast<int>(std::floor(lo));
        // Capped at `from`, as `hi` is, so that rounding cannot reach past the last old pixel.
        const int last = std::min(from, static_cast<int>(std::ceil(hi)));
        t.first[static_cast<std::size_t>(i)] = first;
        t.count[static_cast<std::size_t>(i)] = last - first;
        for (int k = first; k < last; ++k) {
            const double cover = std::min<double>(k + 1, hi) - std::max<double>(k, lo);
            t.weights[static_cast<std::size_t>(i * t.span + k - first)] = static_cast<float>(cover / ratio);
        }
    }
    return t;
}

}  // namespace

int shrunk_size(int pixels, double scale) {
    // The result is at least 1 and does not grow for a scale above 1; max(1, pixels) keeps the
    // clamp's bounds in order when pixels is 0.
    return std::clamp(static_cast<int>(std::lround(pixels * scale)), 1, std::max(1, pixels));
}

Image shrink_picture(const Image& picture, double scale) {
    const int w = picture.pixel_width(), h = picture.pixel_height();
    const int nw = shrunk_size(w, scale), nh = shrunk_size(h, scale);
    Image out(nw, nh, 1);
    const Taps across = taps(w, nw), down = taps(h, nh);
    // A new row is summed from the old rows it covers, each first shrunk along itself; colours
    // are carried multiplied by their alpha.
    std::vector<float> sum(static_cast<std::size_t>(nw) * 4);
    for (int y = 0; y < nh; ++y) {
        std::fill(sum.begin(), sum.end(), 0.0f);
        const int y0 = down.first[static_cast<std::size_t>(y)];
        for (int k = 0; k < down.count[static_cast<std::size_t>(y)]; ++k) {
            const float wy = down.weights[static_cast<std::size_t>(y * down.span + k)];
            // Indexing from this pointer relies on a row's pixels lying next to each other in
            // memory.
            const Rgba* old = &picture.at(0, y0 + k);
            for (int x = 0; x < nw; ++x) {
                float r = 0, g = 0, b = 0, a = 0;
                const int x0 = across.first[static_cast<std::size_t>(x)];
                const float* wx = &across.weights[static_cast<std::size_t>(x * across.span)];
                for (int j = 0; j < across.count[static_cast<std::size_t>(x)]; ++j) {
                    const Rgba& p = old[x0 + j];
                    // Weighting by alpha keeps clear pixels from darkening the colour: opaque red
                    // and clear black at 0.5 each sum to r = 32512.5 and a = 127.5, so dividing
                    // gives red 255 again, with alpha rounded to 128.
                    const float pa = wx[j] * p.a;
                    r += pa * p.r;
                    g += pa * p.g;
                    b += pa * p.b;
                    a += pa;
                }
                float* s = &sum[static_cast<std::size_t>(x) * 4];
                s[0] += wy * r;
                s[1] += wy * g;
                s[2] += wy * b;
                s[3] += wy * a;
            }
        }
        for (int x = 0; x < nw; ++x) {
            const float* s = &sum[static_cast<std::size_t>(x) * 4];
            const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f))); };
            Rgba& p = out.at(x, y);
            // With no alpha there is nothing to divide by; bleed_edges can still give such a pixel
            // a colour afterwards.
            if (s[3] <= 0) {
                p = {0, 0, 0, 0};
                continue;
            }
            p = {byte(s[0] / s[3]), byte(s[1] / s[3]), byte(s[2] / s[3]), byte(s[3])};
        }
    }
    return out;
}

std::size_t image_bytes(const Image& image) {
    return static_cast<std::size_t>(image.pixel_width()) * static_cast<std::size_t>(image.pixel_height()) * sizeof(Rgba);
}

Image paint_picture(const SpriteInfo& info, int frame, double scale) {
    Image image(info.width, info.height, info.density);
    info.paint(image, frame);
    if (scale < 1) image = shrink_picture(image, scale);
    // Must follow the shrinking, which writes its fully clear pixels as black.
    bleed_edges(image);
    return image;
}

PicturePainter::PicturePainter(const AssetTables& assets, std::vector<std::pair<SpriteId, int>> frames,
                               unsigned threads, double scale)
    : assets_(assets), scale_(scale) {
    for (const auto& [sprite, frame] : frames) {
        const SpriteInfo* info = assets_.sprite(sprite);
        if (!info || !info->paint || info->width <= 0 || info->height <= 0) continue;
        // A repeated frame would otherwise get a second job that by_frame_ could not reach.
        if (by_frame_.count({sprite, frame}) != 0) continue;
        auto job = std::make_unique<Job>();
        job->sprite = sprite;
        job->frame = frame;
        // The raw pointer stays good as jobs_ grows, because each Job is allocated on its own and
        // owned by jobs_.
        by_frame_[{sprite, frame}] = job.get();
        jobs_.push_back(std::move(job));
    }
    const unsigned n = std::min<unsigned>(threads, static_cast<unsigned>(jobs_.size()));
    // Started last, since workers read jobs_ without a lock. With no threads, take() does all the
    // painting.
    for (unsigned i = 0; i < n; ++i) workers_.emplace_back([this] { work(); });
}

PicturePainter::~PicturePainter() {
    // A worker finishes the picture it is on before it sees this, so the joins may wait for that.
    stopping_ = true;
    for (std::thread& t : workers_) t.join();
}

unsigned PicturePainter::spare_threads() {
    const unsigned cores = std::thread::hardware_concurrency();
    // hardware_concurrency may return 0 when the count is unknown: 0, 1 or 2 cores give 1 thread,
    // 4 give 3, and 16 give 4.
    return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 4u);
}

bool PicturePainter::claim(Job& job) {
    int expected = waiting;
    // The exchange succeeds for one caller only, so a worker and take() cannot both paint the same
    // job.
    return job.state.compare_exchange_strong(expected, painting);
}

void PicturePainter::work() {
    while (!stopping_) {
        const std::size_t i = next_++;
        if (i >= jobs_.size()) return;
        Job& job = *jobs_[i];
        // Fails when take() got there first or the job was cancelled.
        if (!claim(job)) continue;
        Image image = paint_picture(*assets_.sprite(job.sprite), job.frame, scale_);
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            held_bytes_ += image_bytes(image);
            job.image = std::move(image);
            // Set under the mutex and after the image is stored, so that a waiter in take()
            // neither misses the wake-up nor finds a painted job without its image.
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
        // Jobs not yet begun go straight to taken, so workers skip them and take() returns nothing
        // for them. Those being painted run on and can still be taken.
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
        // Marked before painting because this image goes straight to the caller: holds() and
        // busy() then leave it out, and held_bytes_ is not touched.
        job.state = taken;
        return paint_picture(*assets_.sprite(sprite), frame, scale_);
    }
    std::unique_lock<std::mutex> lock(mutex_);
    finished_.wait(lock, [&] { return job.state != painting; });
    // Anything else here was already taken or cancelled.
    if (job.state != painted) return std::nullopt;
    job.state = taken;
    held_bytes_ -= image_bytes(*job.image);
    // The exchange leaves the job's optional empty, where a plain move would leave a moved-from
    // image in it.
    return std::exchange(job.image, std::nullopt);
}

}  // namespace platform::sdl
