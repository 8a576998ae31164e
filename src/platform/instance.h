#pragma once
// Instances of object types: the things that live in a room and receive the frame's events.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/collision.h"
#include "platform/types.h"

namespace platform {

class Canvas;
class World;

// An object type: its name and its parent. Iterating a type includes its descendants.
struct ObjectType {
    std::string_view name;
    const ObjectType* parent = nullptr;

    bool is_a(const ObjectType& other) const {
        for (const ObjectType* t = this; t; t = t->parent)
            if (t == &other) return true;
        return false;
    }
    bool is_named(std::string_view n) const {
        for (const ObjectType* t = this; t; t = t->parent)
            if (t->name == n) return true;
        return false;
    }
};

// Receives an instance's fields for the state dump: every object lists its own fields, after
// those of its parent.
class FieldSink {
public:
    virtual ~FieldSink() = default;
    virtual void field(std::string_view name, double value) = 0;
    virtual void field(std::string_view name, std::string_view value) = 0;
    virtual void field(std::string_view name, std::span<const double> values) = 0;
    void field(std::string_view name, int value) { field(name, static_cast<double>(value)); }
    void field(std::string_view name, bool value) { field(name, value ? 1.0 : 0.0); }
    void field(std::string_view name, const std::string& value) { field(name, std::string_view(value)); }
    void field(std::string_view name, const char* value) { field(name, std::string_view(value)); }
    template <class T, std::size_t N>
    void field(std::string_view name, const std::array<T, N>& values) {
        std::array<double, N> d{};
        for (std::size_t i = 0; i < N; ++i) d[i] = static_cast<double>(values[i]);
        field(name, std::span<const double>(d));
    }
    template <class T>
    void field(std::string_view name, const std::vector<T>& values) {
        std::vector<double> d(values.begin(), values.end());
        field(name, std::span<const double>(d));
    }
};

// Every object type in the program, made known at start-up, so tools can tell a misspelt
// name from one that simply has no instance at the moment.
bool register_object_type(const ObjectType& type);
bool is_object_type_name(std::string_view name);
// Named in each LH_OBJECT class, which instantiates it and so registers the class before main().
template <class T>
struct KnownObjectType {
    static inline const bool known = register_object_type(T::object_type());
};

// Declares the object type of a class: LH_OBJECT(cre_bug, cr_par).
#define LH_OBJECT(NAME, PARENT)                                                          \
public:                                                                                  \
    static const ::platform::ObjectType& object_type() {                                \
        static const ::platform::ObjectType t{#NAME, &PARENT::object_type()};           \
        (void)::platform::KnownObjectType<NAME>::known;                                  \
        return t;                                                                        \
    }                                                                                    \
    const ::platform::ObjectType& object() const override { return object_type(); }       \
                                                                                         \
private:

enum class PathEnd { stop, restart, continue_on, reverse };

// The frame's per-instance events that a class may handle. The frame passes over an instance
// whose class keeps the empty default, and tests no shapes for touches nobody takes.
enum EventBit : std::uint16_t {
    handles_begin_step = 1 << 0,
    handles_press = 1 << 1,
    handles_release = 1 << 2,
    handles_global_press = 1 << 3,
    handles_global_release = 1 << 4,
    handles_pointer_leave = 1 << 5,
    handles_back = 1 << 6,
    handles_step = 1 << 7,
    handles_end_step = 1 << 8,
    handles_collision = 1 << 9,  // names types to collide with
    handles_all_events = (1 << 10) - 1,
    later_collisions_only = 1 << 10,  // see Instance::collision_types
};

constexpr int timer_count = 11;

class Instance {
public:
    Instance() = default;
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;
    virtual ~Instance() = default;

    // A fight makes and ends hundreds of short-lived instances a frame: their memory is kept
    // for the next instance of the same size instead of going back to the general heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;

    static const ObjectType& object_type() {
        static const ObjectType t{"instance", nullptr};
        return t;
    }
    virtual const ObjectType& object() const { return object_type(); }
    template <class T>
    bool is() const { return object().is_a(T::object_type()); }

    int id() const { return id_; }
    World& world() const { return *world_; }
    bool exists() const { return !destroyed_; }
    bool active() const { return active_; }
    // Removes the instance: it receives no further events and is freed at the end of the frame.
    // Destroying an instance that is already gone does nothing.
    void destroy();

    // --- events (empty by default) ---
    virtual void on_create() {}
    virtual void on_game_start() {}
    virtual void on_room_end() {}
    virtual void on_begin_step() {}
    virtual void on_timer(int /*n*/) {}
    virtual void on_press() {}           // a touch pressed on this instance's mask
    virtual void on_release() {}         // a touch released over this instance's mask
    virtual void on_global_press() {}    // a touch pressed anywhere
    virtual void on_global_release() {}  // a touch released anywhere
    virtual void on_pointer_leave() {}   // the pointer left this instance's mask
    virtual void on_back() {}
    virtual void on_step() {}
    virtual void on_collision(Instance& /*other*/) {}
    virtual void on_end_step() {}
    virtual void on_animation_end() {}
    virtual void on_path_end() {}
    virtual void on_user0() {}
    virtual void on_draw(Canvas& canvas) { draw_self(canvas); }

    // The types whose instances raise on_collision on this one. A class whose on_collision
    // does nothing when `other` was made before this instance says so with
    // `static constexpr bool collides_with_later_only = true;`: the collision phase then
    // neither looks for those nor calls it for them.
    virtual std::span<const ObjectType* const> collision_types() const { return {}; }

    // The fields shown by the state dump.
    virtual void dump_fields(FieldSink& /*out*/) const {}

    void draw_self(Canvas& canvas) const;

    // --- timers ---
    // A timer set to N fires N frames later. A fractional setting fires at the nearest whole
    // frame (at least 1) and hands what it rounded off to the timer's next setting: each count
    // stays within a frame of its value, and a timer set again and again to 6 / 1.1 fires every
    // 6 / 1.1 frames on average. Whole settings are exact (180 / 1.25 is 144). A setting of 0 or
    // below, or cancelling, stops it.
    // A count that is not finite or is above max_timer_frames is refused: the timer is left as it was.
    static constexpr double max_timer_frames = 4 * 60 * 60 * 60;  // four hours
    void set_timer(int n, double frames);
    void cancel_timer(int n) { timers_[static_cast<std::size_t>(n)] = -1; }
    // Frames left, or -1 when the timer is not running.
    int timer(int n) const { return timers_[static_cast<std::size_t>(n)]; }

    // --- motion ---
    void set_hspeed(double h);
    void set_vspeed(double v);
    double hspeed() const;
    double vspeed() const;
    void motion_set(double dir, double spd) { direction = dir; speed = spd; }

    // --- paths ---
    void path_start(PathId path, double path_speed, PathEnd end, bool absolute);
    void path_end();
    bool on_path() const { return path_index >= 0; }

    // Fields are laid out by how often a frame reads them: what every phase touches comes
    // first, so that a crowd of instances fills as few cache lines as it can; what only some
    // instances use (paths, timelines, gravity, fractional timers) comes last.

    // --- placement and picture ---
    double x = 0, y = 0;
    double xprevious = 0, yprevious = 0;
    double speed = 0;      // pixels a frame
    double direction = 0;  // degrees, counter-clockwise, 0 pointing right
    double friction = 0;   // taken off the speed each frame
    double gravity = 0;

    SpriteId sprite_index = no_asset;
    SpriteId mask_index = no_asset;  // below 0: the sprite's own mask
    double image_index = 0;
    double image_speed = 1;
    double image_xscale = 1, image_yscale = 1;
    double image_angle = 0;
    double image_alpha = 1;
    double depth = 0;  // higher depths draw first
    Colour image_blend = c_white;
    bool visible = true;
    bool timeline_running = false;  // the timeline_index below
    PathId path_index = no_asset;   // below 0: on no path; the rest of the path is below

private:
    friend class World;
    int id_ = 0;
    bool destroyed_ = false;
    bool active_ = true;
    bool hovered_ = false;
    bool timer_armed_ = false;  // a timer may be counting: set when one is, cleared when none is
    std::uint16_t events_ = handles_all_events;  // EventBit: the events its class may handle
    std::array<int, timer_count> timers_ = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::uint64_t seq_ = 0;  // creation order
    std::size_t frame_slot_ = 0;  // its place among the instances in the collision phase
    World* world_ = nullptr;
    // The cosine and sine of the last direction of motion, and of the last image_angle a shape
    // was made for: most angles never change.
    mutable double dir_angle_ = 0, dir_cos_ = 1, dir_sin_ = 0;
    mutable double trig_angle_ = 0, trig_cos_ = 1, trig_sin_ = 0;
    // The last shape made for this instance and the pose it was made for: the collision phase
    // makes it, and blasts and shape tests later in the frame reuse it while nothing moved.
    struct ShapeMemo {
        double x = 0, y = 0, angle = 0, xscale = 0, yscale = 0;
        SpriteId sprite = no_asset, mask = no_asset;
        bool valid = false;
        Shape shape;
        Aabb bounds;
    };
    mutable ShapeMemo shape_memo_;

public:
    // --- what few instances use ---
    double xstart = 0, ystart = 0;
    double gravity_direction = 270;

    // The timeline this instance runs (see World::add_timeline), or below 0 for none.
    int timeline_index = -1;
    bool timeline_loop = false;
    double timeline_position = 0;  // frames since the timeline started
    double timeline_speed = 1;

    double path_position = 0;  // 0..1
    double path_speed = 0;     // pixels a frame
    double path_scale = 1;
    double path_orientation = 0;  // degrees
    PathEnd path_end_action = PathEnd::stop;

private:
    // What each timer's last fractional setting rounded off, for its next setting.
    std::array<double, timer_count> timer_carry_{};
    void turn_motion() const;
    // Path geometry captured at start: the path's first point sits at (path_x0, path_y0).
    double path_x0_ = 0, path_y0_ = 0;
};

// The events T may handle: those it or a parent declares again. An override the caller
// cannot see (a private one) counts as handled.
template <class T>
constexpr std::uint16_t handled_events() {
    std::uint16_t events = 0;
#define LH_HANDLES(NAME, BIT)                                                                      \
    if constexpr (requires { &T::NAME; }) {                                                        \
        if constexpr (!std::is_same_v<decltype(&T::NAME), decltype(&Instance::NAME)>) events |= BIT; \
    } else {                                                                                       \
        events |= BIT;                                                                             \
    }
    LH_HANDLES(on_begin_step, handles_begin_step)
    LH_HANDLES(on_press, handles_press)
    LH_HANDLES(on_release, handles_release)
    LH_HANDLES(on_global_press, handles_global_press)
    LH_HANDLES(on_global_release, handles_global_release)
    LH_HANDLES(on_pointer_leave, handles_pointer_leave)
    LH_HANDLES(on_back, handles_back)
    LH_HANDLES(on_step, handles_step)
    LH_HANDLES(on_end_step, handles_end_step)
    LH_HANDLES(collision_types, handles_collision)
#undef LH_HANDLES
    if constexpr (requires { T::collides_with_later_only; })
        if constexpr (T::collides_with_later_only) events |= later_collisions_only;
    return events;
}

// The id lists the game keeps (`lst_cre_alive`): plain vectors with helpers.
using IdList = std::vector<int>;
void list_add(IdList& list, int id);
// Removes the first occurrence; an absent id does nothing.
void list_remove(IdList& list, int id);
bool list_contains(const IdList& list, int id);

}  // namespace platform
