#pragma once
// The world: the running room, its instances, the frame loop and the services the game
// reaches through it (view, pointer, random, audio, data folder, system calls).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/asset_tables.h"
#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/collision.h"
#include "platform/id_table.h"
#include "platform/instance.h"
#include "platform/random.h"

namespace platform {

class FileWriter;

// One instance placed in a room: made in table order when the room is entered, then its
// creation code runs on it.
struct Placement {
    std::function<Instance&(World&, double, double)> make;
    double x = 0, y = 0;
    std::function<void(Instance&)> code;
};

struct RoomDef {
    std::string name;
    double width = field_width, height = field_height;
    std::string background;  // sprite name; empty for none
    Colour clear_colour = c_black;
    std::vector<Placement> instances;
    std::function<void(World&)> code;  // runs after the placed instances
};

// The pictures a room shows (asked on its first frame, so they may follow what its instances
// chose), and the rooms that can follow it. The room's first frame drawn by a canvas that
// paints ahead hands it these pictures and those of the rooms that can follow, so that none of
// them is painted on the game's thread when it first shows.
struct RoomPictures {
    std::function<std::vector<SpriteId>(const World&)> pictures;
    std::vector<std::string> leads_to;
};

enum class PointerKind { press, move, release };

struct PointerEvent {
    PointerKind kind = PointerKind::move;
    double x = 0, y = 0;  // screen (field) coordinates
};

// What the game asks of the machine beyond drawing and sound.
class System {
public:
    virtual ~System() = default;
    virtual void keep_screen_on(bool /*on*/) {}
    // Hands the address to the system's handler. The game looks at no result: where no handler
    // takes it, nothing happens and the game runs on.
    virtual void open_url(std::string_view /*url*/) {}
    virtual void end_game() {}
};

// The state of the finger (or mouse) in room coordinates.
struct Pointer {
    double x = 0, y = 0;
    bool down = false;
    // Where it is on the screen: a held finger's room position moves with the view.
    double screen_x = 0, screen_y = 0;
};

// A timeline: moments at whole frames, each running its code on the instance that runs it.
struct Timeline {
    std::string name;
    struct Moment {
        int frame = 0;
        std::function<void(Instance&)> code;
    };
    std::vector<Moment> moments;  // in any order
};

// A path made at run time lives in the world after the asset paths.
struct RuntimePath {
    std::vector<PathPoint> points;
    bool closed = false;
};

class World {
public:
    World(AssetTables assets, std::filesystem::path data_dir);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- rooms ---
    void add_room(RoomDef room);
    const RoomDef* room_def(std::string_view name) const;
    // Enters a room at once (outside the frame loop: the first room).
    bool start(std::string_view room);
    // Goes to a room at the end of the current frame.
    bool goto_room(std::string_view room);
    void restart_room();
    const std::string& room() const { return room_; }
    double room_width() const { return room_width_; }
    double room_height() const { return room_height_; }
    void set_background(SpriteId sprite) { background_ = sprite; }
    SpriteId background() const { return background_; }

    // --- the frame ---
    // Runs one whole frame, drawing into `canvas`.
    void step(Canvas& canvas);
    std::uint64_t frame() const { return frame_; }
    void set_frame_rate(int fps) { frame_rate_ = fps; }
    int frame_rate() const { return frame_rate_; }
    // Input for the next frame's touch phase.
    void push_pointer(PointerEvent e) { pending_pointer_.push_back(e); }
    void push_back_key() { pending_back_ = true; }
    const Pointer& pointer() const { return pointer_; }
    bool game_ended() const { return ended_; }
    void end_game();

    // --- instances ---
    template <class T, class... Args>
    T& create(double x, double y, Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        static constexpr std::uint16_t events = handled_events<T>();
        adopt(std::move(owned), x, y, events);
        ref.on_create();
        return ref;
    }
    Instance* get(int id) const;
    template <class T>
    T* get(int id) const {
        Instance* i = get(id);
        return i && i->is<T>() ? static_cast<T*>(i) : nullptr;
    }
    bool exists(int id) const { return get(id) != nullptr; }
    // The first live, active instance of T (or a descendant), in creation order.
    template <class T>
    T* find() const {
        for (Instance* p : roster(T::object_type()))
            if (live(*p)) return static_cast<T*>(p);
        return nullptr;
    }
    template <class T>
    int count() const {
        int n = 0;
        for (Instance* p : roster(T::object_type()))
            if (live(*p)) ++n;
        return n;
    }
    // Runs f on every live, active instance of T (descendants included) in creation order.
    // Instances made during the walk are not visited; destroyed ones are skipped.
    template <class T, class F>
    void each(F&& f) {
        // By index: a walk nested in f may append newcomers to the same roster.
        const std::vector<Instance*>& members = roster(T::object_type());
        const std::size_t n = members.size();
        for (std::size_t i = 0; i < n; ++i) {
            Instance& inst = *members[i];
            if (live(inst)) f(static_cast<T&>(inst));
        }
    }
    void each_named(std::string_view type_name, const std::function<void(Instance&)>& f);
    std::size_t instance_count() const;

    // Deactivated instances get no events, draw nothing and are not found.
    void deactivate_all_except(const Instance& keep);
    void activate_all();

    // --- shape tests ---
    // The shape where the instance stands, and its bounds; made once for each pose.
    const Shape& shape_of(const Instance& inst) const {
        if (!shape_is_current(inst)) remake_shape(inst);
        return inst.shape_memo_.shape;
    }
    const Aabb& bounds_of(const Instance& inst) const {
        if (!shape_is_current(inst)) remake_shape(inst);
        return inst.shape_memo_.bounds;
    }
    Shape shape_at(const Instance& inst, double x, double y) const;
    bool point_in(const Instance& inst, double px, double py) const;
    // The first instance of T whose shape meets the circle, or null.
    template <class T>
    T* collision_circle(double cx, double cy, double r, const Instance* except = nullptr) const {
        const Shape c = Shape::circle(cx, cy, r);
        for (Instance* p : roster(T::object_type()))
            if (live(*p) && p != except && shapes_overlap(c, shape_of(*p))) return static_cast<T*>(p);
        return nullptr;
    }
    // Whether `inst` placed at (px, py) would meet an instance of T.
    template <class T>
    T* place_meeting(const Instance& inst, double px, double py) const {
        const Shape s = shape_at(inst, px, py);
        if (s.kind == ShapeKind::none) return nullptr;
        for (Instance* p : roster(T::object_type()))
            if (live(*p) && p != &inst && shapes_overlap(s, shape_of(*p))) return static_cast<T*>(p);
        return nullptr;
    }

    // --- paths ---
    PathId add_path(RuntimePath path);
    // The point at position t (0..1) of a path, in the coordinates it was drawn with.
    PathPoint path_point(PathId path, double t) const;
    double path_length(PathId path) const;

    // --- timelines ---
    int add_timeline(Timeline timeline);
    // The id of the timeline of that name, or -1.
    int find_timeline(std::string_view name) const;

    // --- view ---
    void set_view(double vx, double vy) { view_x_ = vx; view_y_ = vy; }
    double view_x() const { return view_x_; }
    double view_y() const { return view_y_; }

    // --- services ---
    const AssetTables& assets() const { return assets_; }
    Random& random() { return random_; }
    Audio& audio() { return *audio_; }
    void set_audio(Audio* audio);
    // Where `save` and `tmp` go when they are written; none (the default) writes them at once.
    FileWriter* file_writer() const { return file_writer_; }
    void set_file_writer(FileWriter* writer) { file_writer_ = writer; }
    System& system() { return *system_; }
    void set_system(System* system);
    const std::filesystem::path& data_dir() const { return data_dir_; }
    std::filesystem::path data_file(std::string_view name) const { return data_dir_ / std::string(name); }
    // Circles drawn with this many segments (applied to the canvas each frame).
    void set_circle_segments(int n) { circle_segments_ = n; }
    int circle_segments() const { return circle_segments_; }
    // Asks the backend to drop its textures at the end of the frame, but those of the pictures
    // wanted now.
    void free_textures() { free_textures_ = true; }
    // The pictures of the running room and of the rooms that can follow it, the room's own
    // first, each once.
    std::vector<SpriteId> wanted_pictures() const;
    void set_room_pictures(std::string_view room, RoomPictures pictures);
    bool take_free_textures_request() {
        const bool r = free_textures_;
        free_textures_ = false;
        return r;
    }

private:
    static bool live(const Instance& i) { return !i.destroyed_ && i.active_; }
    static bool shape_is_current(const Instance& i) {
        const Instance::ShapeMemo& m = i.shape_memo_;
        return m.valid && m.x == i.x && m.y == i.y && m.angle == i.image_angle && m.xscale == i.image_xscale &&
               m.yscale == i.image_yscale && m.sprite == i.sprite_index && m.mask == i.mask_index;
    }
    void remake_shape(const Instance& inst) const;
    // The instances of one type and its descendants in creation order, the destroyed ones
    // until the sweep: walks of a type go through this, not through every instance. A frame
    // only appends to it (instances go at the sweep), so a walk by index stays valid.
    struct Roster {
        const ObjectType* type = nullptr;
        std::vector<Instance*> members;
        std::uint64_t seen_up_to = 0;  // instances with a lower seq have been sorted in
    };
    const std::vector<Instance*>& roster(const ObjectType& type) const;
    void adopt(std::unique_ptr<Instance> inst, double x, double y, std::uint16_t events);
    void enter_room(const RoomDef& room, bool first);
    void leave_room();
    void run_timers();
    void run_timelines();
    void run_touch();
    void run_motion();
    void run_collisions();
    void run_animation();
    void draw(Canvas& canvas);
    template <class Deeper>
    void sort_newcomers(Deeper deeper);
    void sweep();
    template <class F>
    void for_each_live(F&& f) {
        const std::size_t n = instances_.size();
        for (std::size_t i = 0; i < n; ++i) {
            Instance& inst = *instances_[i];
            if (live(inst)) f(inst);
        }
    }
    // The same, for the instances whose class may handle that event.
    template <class F>
    void for_each_handling(std::uint16_t event, F&& f) {
        const std::size_t n = instances_.size();
        for (std::size_t i = 0; i < n; ++i) {
            Instance& inst = *instances_[i];
            if ((inst.events_ & event) != 0 && live(inst)) f(inst);
        }
    }
    void update_hover(double px, double py);

    AssetTables assets_;
    std::filesystem::path data_dir_;
    std::vector<RoomDef> rooms_;
    std::string room_;
    double room_width_ = field_width, room_height_ = field_height;
    SpriteId background_ = no_asset;
    Colour clear_colour_ = c_black;
    std::string pending_room_;
    bool pending_restart_ = false;
    bool started_ = false;

    std::vector<std::unique_ptr<Instance>> instances_;
    IdTable<Instance> by_id_;
    // Last frame's drawing order, kept so that a frame only merges in its new instances.
    std::vector<Instance*> draw_order_;
    std::vector<Instance*> draw_new_, draw_merged_;
    std::uint64_t drawn_up_to_ = 0;  // instances with a lower seq were in last frame's order
    int next_id_ = 1;
    std::uint64_t next_seq_ = 0;
    std::uint64_t frame_ = 0;
    int frame_rate_ = 60;
    bool ended_ = false;

    std::vector<PointerEvent> pending_pointer_;
    bool pending_back_ = false;
    Pointer pointer_;

    std::vector<RuntimePath> runtime_paths_;
    std::vector<Timeline> timelines_;
    double view_x_ = 0, view_y_ = 0;
    int circle_segments_ = 24;
    bool free_textures_ = false;
    // The frames of wanted_pictures(), worked out on the room's first frame, until a canvas
    // takes them.
    std::vector<std::pair<SpriteId, int>> ahead_;
    bool ahead_listed_ = false, ahead_handed_ = false;
    std::vector<std::pair<std::string, RoomPictures>> room_pictures_;

    Random random_;
    std::unique_ptr<Mixer> own_audio_;
    Audio* audio_ = nullptr;
    System default_system_;
    System* system_ = &default_system_;
    FileWriter* file_writer_ = nullptr;
    CollisionGrid grid_;
    // Reused by the collision phase so that a steady frame allocates nothing.
    struct Listener {
        std::size_t instance;  // in instances_
        std::span<const ObjectType* const> types;
        std::size_t shape;   // in frame_shapes_, or no_shape
        std::uint64_t bits;  // its types as bits of frame_targets_
        int box;             // in frame_boxes_, or -1 when it is no target
        int after;           // its query takes only the boxes above this one
        bool later_only;     // it collides only with instances made after it
        bool mirrored;       // its earlier targets are all listeners that tell it what they met
        bool paired;         // its later targets come from the grid's pair pass
    };
    static constexpr std::size_t no_shape = ~std::size_t{0};
    std::vector<Listener> frame_listeners_;
    std::vector<Shape> frame_shapes_;
    std::vector<Aabb> frame_shape_bounds_;
    std::vector<std::size_t> frame_shape_instances_;
    std::vector<Aabb> frame_boxes_;
    // What the pairs of a box in the grid are settled by, in one place.
    struct BoxTarget {
        double cx, cy, radius;  // for a circle
        std::uint64_t kinds;    // its instance's kinds, as bits of frame_targets_ (all set without them)
        std::size_t shape;      // in frame_shapes_
        std::size_t instance;   // in instances_
        std::uint64_t mirror_bits;  // the types of its instance's listener when that is mirrored, else 0
        bool plain_circle;
    };
    std::vector<BoxTarget> frame_box_targets_;
    std::vector<Shape> frame_box_shapes_;
    std::vector<std::uint64_t> frame_box_asks_, frame_box_kinds_;  // for the pair pass
    std::vector<Instance*> frame_box_instances_;                    // and what its pairs meet
    OverlapPairs frame_pairs_;
    // What earlier listeners met of a mirrored listener's box: a chain per box, in the order
    // they were found. met_next_ holds each box's first entry, then each entry's next.
    std::vector<int> frame_met_next_, frame_met_from_, frame_met_last_, frame_met_count_;
    std::vector<int> frame_told_;
    std::vector<const ObjectType*> frame_targets_;
    std::vector<std::uint64_t> frame_kinds_;
    mutable std::vector<std::unique_ptr<Roster>> rosters_;
};

// A placement of T at (x, y) with optional creation code.
template <class T>
Placement place(double x, double y, std::function<void(T&)> code = {}) {
    Placement p;
    p.make = [](World& w, double px, double py) -> Instance& { return w.create<T>(px, py); };
    p.x = x;
    p.y = y;
    if (code) p.code = [code](Instance& i) { code(static_cast<T&>(i)); };
    return p;
}

}  // namespace platform
