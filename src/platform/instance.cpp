#include "platform/instance.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "platform/canvas.h"
#include "platform/world.h"

#if defined(__SANITIZE_ADDRESS__)
#define LH_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LH_ASAN 1
#endif
#endif
#ifdef LH_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace platform {

namespace {
constexpr double deg = 3.14159265358979323846 / 180.0;

// Blocks kept for reuse, one list per size rounded up to 16 bytes; the sanitizer still
// catches a use of a kept block, which is poisoned while it waits.
class InstancePool {
public:
    static constexpr std::size_t step = 16, largest = 4096;
    ~InstancePool() {
        for (std::size_t k = 0; k < free_.size(); ++k)
            for (void* p : free_[k]) {
                unpoison(p, k * step);
                ::operator delete(p);
            }
        gone = true;
    }
    // Instances can outlive their thread's pool (statics ended after it): they use the heap.
    static thread_local inline bool gone = false;
    void* take(std::size_t size) {
        if (size > largest) return ::operator new(size);
        auto& list = free_[slot(size)];
        if (list.empty()) return ::operator new(rounded(size));
        void* p = list.back();
        list.pop_back();
        unpoison(p, size);
        return p;
    }
    void give(void* p, std::size_t size) {
        if (size > largest) return ::operator delete(p);
        try {
            free_[slot(size)].push_back(p);
        } catch (...) {
            return ::operator delete(p);
        }
        poison(p, size);
    }

private:
    static std::size_t slot(std::size_t size) { return (size + step - 1) / step; }
    static std::size_t rounded(std::size_t size) { return slot(size) * step; }
#ifdef LH_ASAN
    static void poison(void* p, std::size_t size) { ASAN_POISON_MEMORY_REGION(p, rounded(size)); }
    static void unpoison(void* p, std::size_t size) { ASAN_UNPOISON_MEMORY_REGION(p, rounded(size)); }
#else
    static void poison(void*, std::size_t) {}
    static void unpoison(void*, std::size_t) {}
#endif
    std::array<std::vector<void*>, largest / step + 1> free_;
};

InstancePool& pool() {
    thread_local InstancePool p;
    return p;
}
}  // namespace

void* Instance::operator new(std::size_t size) {
    return InstancePool::gone ? ::operator new(size) : pool().take(size);
}

void Instance::operator delete(void* p, std::size_t size) noexcept {
    if (InstancePool::gone)
        ::operator delete(p);
    else
        pool().give(p, size);
}

void Instance::destroy() { destroyed_ = true; }

void Instance::draw_self(Canvas& canvas) const {
    if (sprite_index < 0) return;
    canvas.draw_sprite(sprite_index, static_cast<int>(std::floor(image_index)), x, y, image_xscale, image_yscale,
                       image_angle, image_blend, image_alpha);
}

namespace {
struct KnownTypes {
    std::mutex lock;
    std::vector<const ObjectType*> types;
};
KnownTypes& known_types() {
    static KnownTypes known;
    return known;
}
}  // namespace

bool register_object_type(const ObjectType& type) {
    KnownTypes& k = known_types();
    const std::lock_guard hold(k.lock);
    k.types.push_back(&type);
    return true;
}

bool is_object_type_name(std::string_view name) {
    if (name == Instance::object_type().name) return true;
    KnownTypes& k = known_types();
    const std::lock_guard hold(k.lock);
    return std::any_of(k.types.begin(), k.types.end(), [&](const ObjectType* t) { return t->name == name; });
}

void Instance::set_timer(int n, double frames) {
    // A count that is not a number or runs for hours can only come from a damaged value
    // (a rate of fire of 1e-300): it is refused, and the timer stays as it was.
    if (!std::isfinite(frames) || frames > max_timer_frames) return;
    const auto i = static_cast<std::size_t>(n);
    if (!(frames > 0)) {
        timers_[i] = -1;
        return;
    }
    // The fraction left over from the last count of this timer joins this one, so that a
    // repeated fractional interval keeps its average instead of rounding every count.
    const double wanted = frames + timer_carry_[i];
    const double whole = std::max(1.0, std::round(wanted));
    timer_carry_[i] = std::clamp(wanted - whole, -0.5, 0.5);
    timers_[i] = static_cast<int>(whole);
    timer_armed_ = true;
}

void Instance::turn_motion() const {
    if (direction == dir_angle_) return;
    dir_angle_ = direction;
    dir_cos_ = std::cos(direction * deg);
    dir_sin_ = std::sin(direction * deg);
}

double Instance::hspeed() const {
    turn_motion();
    return speed * dir_cos_;
}

double Instance::vspeed() const {
    turn_motion();
    return -speed * dir_sin_;
}

void Instance::set_hspeed(double h) {
    const double v = vspeed();
    speed = std::hypot(h, v);
    direction = std::atan2(-v, h) / deg;
}

void Instance::set_vspeed(double v) {
    const double h = hspeed();
    speed = std::hypot(h, v);
    direction = std::atan2(-v, h) / deg;
}

void Instance::path_start(PathId path, double spd, PathEnd end, bool absolute) {
    path_index = path;
    path_speed = spd;
    path_end_action = end;
    path_position = spd < 0 ? 1 : 0;
    if (absolute) {
        const PathPoint first = world().path_point(path, 0);
        // Absolute paths keep the coordinates they were drawn with.
        path_x0_ = first.x;
        path_y0_ = first.y;
        x = first.x;
        y = first.y;
    } else {
        path_x0_ = x;
        path_y0_ = y;
    }
}

void Instance::path_end() { path_index = no_asset; }

void list_add(IdList& list, int id) { list.push_back(id); }

void list_remove(IdList& list, int id) {
    auto it = std::find(list.begin(), list.end(), id);
    if (it != list.end()) list.erase(it);
}

bool list_contains(const IdList& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

}  // namespace platform
