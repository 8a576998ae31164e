#include "platform/world.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace platform {

namespace {
constexpr double deg = 3.14159265358979323846 / 180.0;
}

World::World(AssetTables assets, std::filesystem::path data_dir)
    : assets_(assets), data_dir_(std::move(data_dir)), own_audio_(std::make_unique<Mixer>(assets.sounds)) {
    own_audio_->set_logging(false);
    audio_ = own_audio_.get();
}

World::~World() {
    // Instances may reach the world from their destructors; free them first.
    instances_.clear();
}

void World::set_audio(Audio* audio) { audio_ = audio ? audio : own_audio_.get(); }
void World::set_system(System* system) { system_ = system ? system : &default_system_; }

void World::end_game() {
    ended_ = true;
    system_->end_game();
}

// --- rooms ---

void World::add_room(RoomDef room) {
    for (auto& r : rooms_)
        if (r.name == room.name) {
            r = std::move(room);
            return;
        }
    rooms_.push_back(std::move(room));
}

const RoomDef* World::room_def(std::string_view name) const {
    for (const auto& r : rooms_)
        if (r.name == name) return &r;
    return nullptr;
}

bool World::start(std::string_view room) {
    const RoomDef* def = room_def(room);
    if (!def) return false;
    leave_room();
    enter_room(*def, !started_);
    started_ = true;
    return true;
}

bool World::goto_room(std::string_view room) {
    if (!room_def(room)) return false;
    pending_room_ = std::string(room);
    pending_restart_ = false;
    return true;
}

void World::restart_room() {
    pending_room_ = room_;
    pending_restart_ = true;
}

void World::leave_room() {
    for_each_live([](Instance& i) { i.on_room_end(); });
    // Instances go with the room; nothing refers to them after this point.
    std::vector<std::unique_ptr<Instance>> old;
    old.swap(instances_);
    by_id_.clear();
    draw_order_.clear();
    drawn_up_to_ = next_seq_;
    for (auto& r : rosters_) {
        r->members.clear();
        r->seen_up_to = next_seq_;
    }
    for (auto& p : old) p->destroyed_ = true;
    old.clear();
}

void World::enter_room(const RoomDef& def, bool first) {
    room_ = def.name;
    ahead_.clear();
    ahead_listed_ = ahead_handed_ = false;
    room_width_ = def.width;
    room_height_ = def.height;
    clear_colour_ = def.clear_colour;
    background_ = def.background.empty() ? no_asset : assets_.sprite_by_name(def.background);
    view_x_ = view_y_ = 0;
    // Copies: creation code may add rooms or change the table while it runs.
    const std::vector<Placement> placed = def.instances;
    const auto code = def.code;
    for (const auto& p : placed) {
        Instance& inst = p.make(*this, p.x, p.y);
        if (p.code && inst.exists()) p.code(inst);
    }
    if (first) for_each_live([](Instance& i) { i.on_game_start(); });
    if (code) code(*this);
}

// --- instances ---

void World::adopt(std::unique_ptr<Instance> inst, double x, double y, std::uint16_t events) {
    inst->id_ = next_id_++;
    inst->events_ = events;
    inst->seq_ = next_seq_++;
    inst->world_ = this;
    inst->x = inst->xstart = inst->xprevious = x;
    inst->y = inst->ystart = inst->yprevious = y;
    by_id_.insert(inst->id_, inst.get());
    instances_.push_back(std::move(inst));
}

Instance* World::get(int id) const {
    Instance* inst = by_id_.find(id);
    return inst && live(*inst) ? inst : nullptr;
}

void World::each_named(std::string_view type_name, const std::function<void(Instance&)>& f) {
    for_each_live([&](Instance& i) {
        if (i.object().is_named(type_name)) f(i);
    });
}

std::size_t World::instance_count() const {
    std::size_t n = 0;
    for (const auto& p : instances_)
        if (live(*p)) ++n;
    return n;
}

void World::deactivate_all_except(const Instance& keep) {
    for (auto& p : instances_)
        if (p.get() != &keep) p->active_ = false;
}

void World::activate_all() {
    for (auto& p : instances_) p->active_ = true;
}

// --- shapes ---

Shape World::shape_at(const Instance& inst, double px, double py) const {
    const SpriteInfo* info = assets_.sprite(inst.mask_index >= 0 ? inst.mask_index : inst.sprite_index);
    if (!info || info->mask.kind == MaskKind::none) return {};
    const Mask& m = info->mask;
    // A circle about the origin is the same at every angle.
    if (m.kind == MaskKind::circle && m.cx == 0 && m.cy == 0) {
        const double scale = std::max(std::fabs(inst.image_xscale), std::fabs(inst.image_yscale));
        return Shape::circle(px, py, m.radius * scale);
    }
    if (inst.image_angle != inst.trig_angle_) {
        // The box's own axes, exact at quarter turns: (cos a, -sin a).
        const Shape unit = Shape::box(0, 0, 0, 0, inst.image_angle);
        inst.trig_angle_ = inst.image_angle;
        inst.trig_cos_ = unit.ux;
        inst.trig_sin_ = -unit.uy;
    }
    const double c = inst.trig_cos_, s = inst.trig_sin_;
    // Local offsets turn counter-clockwise on screen, where y grows downward.
    auto turn = [&](double lx, double ly, double& ox, double& oy) {
        ox = lx * c + ly * s;
        oy = -lx * s + ly * c;
    };
    double ox = 0, oy = 0;
    if (m.kind == MaskKind::circle) {
        turn(m.cx * inst.image_xscale, m.cy * inst.image_yscale, ox, oy);
        const double scale = std::max(std::fabs(inst.image_xscale), std::fabs(inst.image_yscale));
        return Shape::circle(px + ox, py + oy, m.radius * scale);
    }
    turn((m.left + m.right) / 2 * inst.image_xscale, (m.top + m.bottom) / 2 * inst.image_yscale, ox, oy);
    Shape box;
    box.kind = ShapeKind::box;
    box.cx = px + ox;
    box.cy = py + oy;
    box.hw = std::fabs((m.right - m.left) / 2 * inst.image_xscale);
    box.hh = std::fabs((m.bottom - m.top) / 2 * inst.image_yscale);
    box.ux = c;
    box.uy = -s;
    return box;
}

void World::remake_shape(const Instance& inst) const {
    Instance::ShapeMemo& m = inst.shape_memo_;
    m.shape = shape_at(inst, inst.x, inst.y);
    m.bounds = m.shape.bounds();
    m.x = inst.x;
    m.y = inst.y;
    m.angle = inst.image_angle;
    m.xscale = inst.image_xscale;
    m.yscale = inst.image_yscale;
    m.sprite = inst.sprite_index;
    m.mask = inst.mask_index;
    m.valid = true;
}

const std::vector<Instance*>& World::roster(const ObjectType& type) const {
    Roster* r = nullptr;
    for (const auto& p : rosters_)
        if (p->type == &type) {
            r = p.get();
            break;
        }
    if (!r) {
        r = rosters_.emplace_back(std::make_unique<Roster>()).get();
        r->type = &type;
    }
    if (r->seen_up_to == next_seq_) return r->members;
    // Newcomers are at the end of instances_, in creation order.
    auto first = instances_.end();
    while (first != instances_.begin() && (*(first - 1))->seq_ >= r->seen_up_to) --first;
    for (auto it = first; it != instances_.end(); ++it)
        if (!(*it)->destroyed_ && (*it)->object().is_a(type)) r->members.push_back(it->get());
    r->seen_up_to = next_seq_;
    return r->members;
}

bool World::point_in(const Instance& inst, double px, double py) const {
    return point_in_shape(shape_of(inst), px, py);
}

// --- paths ---

PathId World::add_path(RuntimePath path) {
    runtime_paths_.push_back(std::move(path));
    return static_cast<PathId>(assets_.paths.size() + runtime_paths_.size() - 1);
}

namespace {
struct PathView {
    std::span<const PathPoint> points;
    bool closed = false;
};
}  // namespace

static PathView view_of(const AssetTables& assets, const std::vector<RuntimePath>& runtime, PathId id) {
    if (id < 0) return {};
    const auto n = static_cast<std::size_t>(id);
    if (n < assets.paths.size()) return {assets.paths[n].points, assets.paths[n].closed};
    const std::size_t r = n - assets.paths.size();
    if (r < runtime.size()) return {runtime[r].points, runtime[r].closed};
    return {};
}

double World::path_length(PathId path) const {
    const PathView v = view_of(assets_, runtime_paths_, path);
    const std::size_t n = v.points.size();
    if (n < 2) return 0;
    double len = 0;
    const std::size_t segs = v.closed ? n : n - 1;
    for (std::size_t i = 0; i < segs; ++i) {
        const PathPoint& a = v.points[i];
        const PathPoint& b = v.points[(i + 1) % n];
        len += std::hypot(b.x - a.x, b.y - a.y);
    }
    return len;
}

PathPoint World::path_point(PathId path, double t) const {
    const PathView v = view_of(assets_, runtime_paths_, path);
    const std::size_t n = v.points.size();
    if (n == 0) return {};
    if (n == 1) return v.points[0];
    const double total = path_length(path);
    t = std::clamp(t, 0.0, 1.0);
    if (total <= 0) return v.points[0];
    double want = t * total;
    const std::size_t segs = v.closed ? n : n - 1;
    for (std::size_t i = 0; i < segs; ++i) {
        const PathPoint& a = v.points[i];
        const PathPoint& b = v.points[(i + 1) % n];
        const double seg = std::hypot(b.x - a.x, b.y - a.y);
        if (want <= seg || i + 1 == segs) {
            const double f = seg > 0 ? std::clamp(want / seg, 0.0, 1.0) : 0.0;
            return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, a.speed + (b.speed - a.speed) * f};
        }
        want -= seg;
    }
    return v.points[n - 1];
}

// --- the frame ---

void World::step(Canvas& canvas) {
    ++frame_;
    const double frame_view_x = view_x_, frame_view_y = view_y_;

    for_each_handling(handles_begin_step, [](Instance& i) { i.on_begin_step(); });
    run_timers();
    run_timelines();

    // Touch: positions in room coordinates under the view as it stood at the frame's start.
    std::vector<PointerEvent> events;
    events.swap(pending_pointer_);
    for (const PointerEvent& e : events) {
        const double px = e.x + frame_view_x, py = e.y + frame_view_y;
        pointer_.x = px;
        pointer_.y = py;
        pointer_.screen_x = e.x;
        pointer_.screen_y = e.y;
        update_hover(px, py);
        if (e.kind == PointerKind::press) {
            pointer_.down = true;
            for_each_handling(handles_press, [&](Instance& i) {
                if (point_in(i, px, py)) i.on_press();
            });
            for_each_handling(handles_global_press, [](Instance& i) { i.on_global_press(); });
        } else if (e.kind == PointerKind::release) {
            pointer_.down = false;
            // A release over an instance comes before the release anywhere of the same touch.
            for_each_handling(handles_release, [&](Instance& i) {
                if (point_in(i, px, py)) i.on_release();
            });
            for_each_handling(handles_global_release, [](Instance& i) { i.on_global_release(); });
        }
    }
    if (pending_back_) {
        pending_back_ = false;
        for_each_handling(handles_back, [](Instance& i) { i.on_back(); });
    }

    for_each_handling(handles_step, [](Instance& i) { i.on_step(); });
    run_motion();
    run_collisions();
    for_each_handling(handles_end_step, [](Instance& i) { i.on_end_step(); });
    run_animation();
    draw(canvas);
    sweep();

    if (!pending_room_.empty()) {
        const std::string next = std::move(pending_room_);
        pending_room_.clear();
        pending_restart_ = false;
        if (const RoomDef* def = room_def(next)) {
            // What the room wrote may still be on its way to the disk: the next room reads it
            // from the writer, so a tap that changes room never waits for a sync.
            leave_room();
            enter_room(*def, false);
        }
    }
}

void World::run_timers() {
    const std::size_t n = instances_.size();
    for (std::size_t k = 0; k < n; ++k) {
        Instance& inst = *instances_[k];
        // Most instances have no timer counting: nothing below could happen to them.
        if (!inst.timer_armed_) continue;
        int most = -1;
        for (const int left : inst.timers_) most = std::max(most, left);
        if (most <= 0) {
            inst.timer_armed_ = false;
            continue;
        }
        const auto before = inst.timers_;
        for (int t = 0; t < timer_count; ++t) {
            if (!live(inst)) break;
            int& left = inst.timers_[static_cast<std::size_t>(t)];
            // A timer that an earlier handler of this pass set or cancelled counts from the next
            // frame, so "set to N" means N frames later wherever it is set.
            if (left != before[static_cast<std::size_t>(t)]) continue;
            if (left > 0 && --left == 0) {
                left = -1;
                inst.on_timer(t);
            }
        }
    }
}

int World::add_timeline(Timeline timeline) {
    std::sort(timeline.moments.begin(), timeline.moments.end(),
              [](const Timeline::Moment& a, const Timeline::Moment& b) { return a.frame < b.frame; });
    timelines_.push_back(std::move(timeline));
    return static_cast<int>(timelines_.size() - 1);
}

int World::find_timeline(std::string_view name) const {
    for (std::size_t i = 0; i < timelines_.size(); ++i)
        if (timelines_[i].name == name) return static_cast<int>(i);
    return -1;
}

// Every moment whose frame lies in [position, position + speed) runs, then the position moves on.
void World::run_timelines() {
    const std::size_t n = instances_.size();
    for (std::size_t k = 0; k < n; ++k) {
        Instance& inst = *instances_[k];
        if (!live(inst) || !inst.timeline_running || inst.timeline_index < 0 ||
            static_cast<std::size_t>(inst.timeline_index) >= timelines_.size())
            continue;
        const Timeline& tl = timelines_[static_cast<std::size_t>(inst.timeline_index)];
        const double from = inst.timeline_position, to = from + inst.timeline_speed;
        for (const auto& m : tl.moments) {
            if (m.frame < from) continue;
            if (m.frame >= to) break;
            m.code(inst);
            if (!live(inst) || !inst.timeline_running || inst.timeline_position != from) break;
        }
        // A moment that moved the position (a rewind) decides where the next frame starts.
        if (inst.timeline_position == from) inst.timeline_position = to;
        if (inst.timeline_loop && !tl.moments.empty() && inst.timeline_position > tl.moments.back().frame)
            inst.timeline_position = 0;
    }
}

void World::update_hover(double px, double py) {
    // Only a class that takes the leaving needs to know where the pointer was.
    for_each_handling(handles_pointer_leave, [&](Instance& i) {
        const bool over = point_in(i, px, py);
        if (i.hovered_ && !over) {
            i.hovered_ = false;
            i.on_pointer_leave();
        } else {
            i.hovered_ = over;
        }
    });
}

void World::run_motion() {
    for_each_live([&](Instance& i) {
        i.xprevious = i.x;
        i.yprevious = i.y;
        if (i.friction != 0 && i.speed != 0) {
            const double s = std::fabs(i.speed) - i.friction;
            i.speed = s <= 0 ? 0 : std::copysign(s, i.speed);
        }
        if (i.gravity != 0) {
            const double h = i.hspeed() + i.gravity * std::cos(i.gravity_direction * deg);
            const double v = i.vspeed() - i.gravity * std::sin(i.gravity_direction * deg);
            i.speed = std::hypot(h, v);
            i.direction = std::atan2(-v, h) / deg;
        }
        if (i.speed != 0) {
            i.x += i.hspeed();
            i.y += i.vspeed();
        }
        if (i.path_index >= 0) {
            const double len = path_length(i.path_index) * i.path_scale;
            const PathPoint here = path_point(i.path_index, i.path_position);
            if (len > 0) i.path_position += i.path_speed * (here.speed / 100.0) / len;
            bool ended = false;
            if (i.path_position >= 1 || i.path_position <= 0) {
                const bool past_end = i.path_position >= 1;
                switch (i.path_end_action) {
                    case PathEnd::stop:
                        i.path_position = past_end ? 1 : 0;
                        break;
                    case PathEnd::restart:
                        i.path_position = past_end ? i.path_position - 1 : i.path_position + 1;
                        break;
                    case PathEnd::continue_on: {
                        // Start again from where the path ended.
                        const PathPoint a = path_point(i.path_index, 0), b = path_point(i.path_index, 1);
                        const double c = std::cos(i.path_orientation * deg), s = std::sin(i.path_orientation * deg);
                        const double dx = (b.x - a.x) * i.path_scale, dy = (b.y - a.y) * i.path_scale;
                        const double sign = past_end ? 1 : -1;
                        i.path_x0_ += sign * (dx * c + dy * s);
                        i.path_y0_ += sign * (-dx * s + dy * c);
                        i.path_position = past_end ? i.path_position - 1 : i.path_position + 1;
                        break;
                    }
                    case PathEnd::reverse:
                        i.path_position = past_end ? 1 : 0;
                        i.path_speed = -i.path_speed;
                        break;
                }
                ended = true;
            }
            if (i.path_index >= 0) {
                const PathPoint a = path_point(i.path_index, 0), p = path_point(i.path_index, i.path_position);
                const double c = std::cos(i.path_orientation * deg), s = std::sin(i.path_orientation * deg);
                const double dx = (p.x - a.x) * i.path_scale, dy = (p.y - a.y) * i.path_scale;
                i.x = i.path_x0_ + dx * c + dy * s;
                i.y = i.path_y0_ - dx * s + dy * c;
            }
            if (ended) {
                if (i.path_end_action == PathEnd::stop) i.path_index = no_asset;
                i.on_path_end();
            }
        }
    });
}

void World::run_collisions() {
    // Only instances that listen for collisions need the broad phase at all, and only the
    // instances of the types they listen for go into it.
    std::vector<const ObjectType*>& wanted = frame_targets_;
    std::vector<Listener>& listeners = frame_listeners_;
    const std::size_t n = instances_.size();
    wanted.clear();
    listeners.clear();
    bool any_later_only = false;
    for (std::size_t k = 0; k < n; ++k) {
        Instance& inst = *instances_[k];
        inst.frame_slot_ = k;
        if ((inst.events_ & handles_collision) == 0 || !live(inst)) continue;
        const auto types = inst.collision_types();
        if (types.empty()) continue;
        listeners.push_back({k, types, 0, 0, -1, -1, (inst.events_ & later_collisions_only) != 0, false, false});
        any_later_only |= listeners.back().later_only;
        for (const ObjectType* t : types)
            if (std::find(wanted.begin(), wanted.end(), t) == wanted.end()) wanted.push_back(t);
    }
    if (wanted.empty()) return;

    // Bit j of an instance's kinds: it is a wanted[j], read off that type's roster. Made once
    // a frame, so that a pair met in the broad phase costs a bit test, not a walk up each
    // type's parents.
    const bool by_bits = wanted.size() <= 64;
    std::vector<std::uint64_t>& kinds = frame_kinds_;
    kinds.assign(n, 0);
    if (by_bits)
        for (std::size_t j = 0; j < wanted.size(); ++j)
            for (const Instance* m : roster(*wanted[j]))
                if (live(*m)) kinds[m->frame_slot_] |= std::uint64_t{1} << j;

    // The shapes of the instances taking part, in instance order, as they stand at the start of
    // the phase: a handler that moves an instance does not change what later pairs see.
    std::vector<Shape>& shapes = frame_shapes_;
    std::vector<Aabb>& boxes = frame_boxes_;
    std::vector<BoxTarget>& targets = frame_box_targets_;
    std::vector<std::size_t>& instance_of_shape = frame_shape_instances_;
    std::vector<Aabb>& shape_bounds = frame_shape_bounds_;
    shapes.clear();
    shape_bounds.clear();
    boxes.clear();
    targets.clear();
    instance_of_shape.clear();
    std::size_t next_listener = 0;
    std::uint64_t loose = 0;  // the kinds of targets that do not listen
    for (std::size_t k = 0; k < n; ++k) {
        const Instance& inst = *instances_[k];
        if (!live(inst)) continue;
        const bool listens = next_listener < listeners.size() && listeners[next_listener].instance == k;
        const bool target = by_bits ? kinds[k] != 0 : std::any_of(wanted.begin(), wanted.end(), [&](const ObjectType* t) {
            return inst.object().is_a(*t);
        });
        if (!target && !listens) continue;
        const Shape shape = shape_at(inst, inst.x, inst.y);
        if (shape.kind == ShapeKind::none) {
            if (listens) listeners[next_listener++].shape = no_shape;
            continue;
        }
        const std::size_t at = shapes.size();
        shapes.push_back(shape);
        shape_bounds.push_back(shape.bounds());
        instance_of_shape.push_back(k);
        if (target) {
            boxes.push_back(shape_bounds.back());
            // A circle that holds nothing gets a NaN radius, which meets nothing.
            const std::uint64_t own = by_bits ? kinds[k] : ~std::uint64_t{0};
            targets.push_back({shape.cx, shape.cy,
                               shape.radius >= 0 ? shape.radius : std::numeric_limits<double>::quiet_NaN(), own, at,
                               k, 0, shape.kind == ShapeKind::circle});
            if (!listens) loose |= own;
        }
        if (listens) {
            Listener& l = listeners[next_listener++];
            l.shape = at;
            l.box = target ? static_cast<int>(boxes.size()) - 1 : -1;
            // Boxes are in instance order: the ones up to here belong to instances made earlier.
            if (l.later_only) l.after = static_cast<int>(boxes.size()) - 1;
            l.bits = by_bits ? 0 : ~std::uint64_t{0};
            if (by_bits)
                for (const ObjectType* t : l.types)
                    l.bits |= std::uint64_t{1} << (std::find(wanted.begin(), wanted.end(), t) - wanted.begin());
        }
    }
    grid_.build(boxes);

    // Two listeners that are each other's targets meet both ways or neither (every test is
    // the same from either side), so the earlier one's query settles the pair for both. A
    // listener whose every earlier target is such a listener asks the grid only for the boxes
    // after its own, and takes the earlier ones from what those listeners told it. One that
    // collides only with later instances needs telling nothing.
    bool any_mirrored = false;
    for (Listener& l : listeners) {
        l.mirrored = by_bits && l.box >= 0 && (l.bits & loose) == 0 && !l.later_only;
        if (l.mirrored) {
            targets[static_cast<std::size_t>(l.box)].mirror_bits = l.bits;
            l.after = l.box;
        }
        any_mirrored |= l.mirrored;
    }

    // A listener that collides only with later instances and is a target itself takes what
    // it meets from one pass over the grid's pairs, which tries each pair once. The pass keeps
    // only the pairs of the kinds it wants, unless it also tells mirrored listeners what it
    // met: then it keeps every pair, and the listener sorts them out itself.
    if (any_later_only) {
        std::vector<std::uint64_t>& asks = frame_box_asks_;
        asks.assign(boxes.size(), 0);
        bool any_paired = false;
        for (Listener& l : listeners) {
            l.paired = l.later_only && l.box >= 0 && grid_.in_pairs(l.box);
            if (l.paired) asks[static_cast<std::size_t>(l.box)] = any_mirrored ? ~std::uint64_t{0} : l.bits;
            any_paired |= l.paired;
        }
        if (any_paired) {
            std::vector<Shape>& box_shapes = frame_box_shapes_;
            std::vector<std::uint64_t>& box_kinds = frame_box_kinds_;
            box_shapes.clear();
            box_kinds.clear();
            frame_box_instances_.clear();
            for (const BoxTarget& t : targets) {
                box_shapes.push_back(shapes[t.shape]);
                box_kinds.push_back(t.kinds);
                frame_box_instances_.push_back(instances_[t.instance].get());
            }
            grid_.overlapping_pairs(box_shapes, asks, box_kinds, frame_pairs_);
        }
    }

    const int box_count = static_cast<int>(boxes.size());
    std::vector<int>& met_next = frame_met_next_;
    std::vector<int>& met_from = frame_met_from_;
    std::vector<int>& met_last = frame_met_last_;
    std::vector<int>& met_count = frame_met_count_;
    if (any_mirrored) {
        met_next.assign(boxes.size(), -1);
        met_last.resize(boxes.size());
        for (int b = 0; b < box_count; ++b) met_last[static_cast<std::size_t>(b)] = b;
        met_count.assign(boxes.size(), 0);
        met_from.clear();
    }

    std::vector<int>& told = frame_told_;
    for (const Listener& l : listeners) {
        Instance& a = *instances_[l.instance];
        if (l.shape == no_shape) continue;
        // A listener gone before its turn still tells the later ones what it met.
        const bool tells = any_mirrored && l.box >= 0;
        if (!live(a) && !tells) continue;
        const Shape& sa = shapes[l.shape];
        const std::span<int> hits = l.paired ? frame_pairs_.of(l.box) : grid_.found(shape_bounds[l.shape], l.after);
        if (l.paired && !tells && by_bits) {
            // The pair pass kept only the kinds it wants, and never pairs a box with itself.
            Instance* const* const partner = frame_box_instances_.data();
            for (const int h : hits) {
                if (!live(a)) break;
                Instance& b = *partner[h];
                if (live(b)) a.on_collision(b);
            }
            continue;
        }
        // Which pairs meet is settled by the shapes as they stood, so it is worked out for every
        // candidate first, keeping the pairs without a branch on each answer; only calling the
        // handlers depends on what earlier handlers did.
        const std::size_t found = hits.size();
        int* const hit = hits.data();
        std::size_t kept = 0;
        std::size_t telling = 0;
        if (tells && told.size() < found) told.resize(found);
        const std::uint64_t own_kinds = l.box >= 0 ? targets[static_cast<std::size_t>(l.box)].kinds : 0;
        const bool round = sa.kind == ShapeKind::circle && sa.radius >= 0;
        // Two loops, so that the grid's queries pay nothing for the pairs the pair pass tried.
        const auto sift = [&](auto tried) {
            for (std::size_t j = 0; j < found; ++j) {
                const int h = hit[j];
                const BoxTarget& t = targets[static_cast<std::size_t>(h)];
                const bool wanted_here = (t.shape != l.shape) & ((t.kinds & l.bits) != 0);
                bool overlap = true;
                if constexpr (!decltype(tried)::value) {
                    if (round && t.plain_circle) {
                        // shapes_overlap's circle test, term for term, so the answer is the same.
                        const double dx = t.cx - sa.cx, dy = t.cy - sa.cy;
                        const double r = sa.radius + t.radius;
                        overlap = dx * dx + dy * dy <= r * r;
                    } else {
                        overlap = (wanted_here || tells) && shapes_overlap(sa, shapes[t.shape]);
                    }
                }
                hit[kept] = h;
                kept += wanted_here & overlap;
                if (tells) {
                    told[telling] = h;
                    telling += (h > l.box) & ((own_kinds & t.mirror_bits) != 0) & overlap;
                }
            }
        };
        if (l.paired)
            sift(std::true_type{});
        else
            sift(std::false_type{});
        for (std::size_t j = 0; j < telling; ++j) {
            const std::size_t b = static_cast<std::size_t>(told[j]);
            const int entry = box_count + static_cast<int>(met_from.size());
            met_from.push_back(l.box);
            met_next.push_back(-1);
            met_next[static_cast<std::size_t>(met_last[b])] = entry;
            met_last[b] = entry;
            ++met_count[b];
        }
        if (!live(a)) continue;
        // Inlined in both loops below: a call per pair costs more than the pair.
        const auto meet = [&](int box) __attribute__((always_inline)) {
            Instance& b = *instances_[targets[static_cast<std::size_t>(box)].instance];
            if (!live(b)) return;
            if (!by_bits &&
                std::none_of(l.types.begin(), l.types.end(), [&](const ObjectType* t) { return b.object().is_a(*t); }))
                return;
            a.on_collision(b);
        };
        if (l.mirrored) {
            const std::size_t own = static_cast<std::size_t>(l.box);
            int entry = met_next[own];
            for (int m = met_count[own]; m > 0 && live(a); --m) {
                meet(met_from[static_cast<std::size_t>(entry - box_count)]);
                entry = met_next[static_cast<std::size_t>(entry)];
            }
        }
        for (std::size_t j = 0; j < kept && live(a); ++j) meet(hit[j]);
    }
}

void World::run_animation() {
    for_each_live([&](Instance& i) {
        const SpriteInfo* info = assets_.sprite(i.sprite_index);
        if (!info || i.image_speed == 0) return;
        const double frames = std::max(1, info->frames);
        i.image_index += i.image_speed;
        if (i.image_index >= frames) {
            // Within one lap the difference is exact, the same as the remainder, without the call.
            i.image_index = i.image_index < 2 * frames ? i.image_index - frames : std::fmod(i.image_index, frames);
            i.on_animation_end();
        } else if (i.image_index < 0) {
            i.image_index = frames + std::fmod(i.image_index, frames);
            if (i.image_index >= frames) i.image_index = 0;
            i.on_animation_end();
        }
    });
}

void World::set_room_pictures(std::string_view room, RoomPictures pictures) {
    for (auto& [name, known] : room_pictures_)
        if (name == room) {
            known = std::move(pictures);
            return;
        }
    room_pictures_.emplace_back(std::string(room), std::move(pictures));
}

std::vector<SpriteId> World::wanted_pictures() const {
    const auto of = [&](std::string_view room) -> const RoomPictures* {
        for (const auto& [name, known] : room_pictures_)
            if (name == room) return &known;
        return nullptr;
    };
    std::vector<SpriteId> out;
    const auto add = [&](const RoomPictures* room) {
        if (!room || !room->pictures) return;
        for (const SpriteId s : room->pictures(*this))
            if (std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
    };
    const RoomPictures* here = of(room_);
    add(here);
    if (here)
        for (const std::string& next : here->leads_to) add(of(next));
    return out;
}

void World::draw(Canvas& canvas) {
    if (!ahead_handed_) {
        if (!ahead_listed_) {
            ahead_listed_ = true;
            for (const SpriteId s : wanted_pictures()) assets_.add_frames(s, ahead_);
        }
        ahead_handed_ = ahead_.empty() || canvas.paint_ahead(ahead_);
    }
    canvas.begin_frame(view_x_, view_y_);
    canvas.set_circle_segments(circle_segments_);
    canvas.clear(clear_colour_);
    if (background_ >= 0) canvas.draw_background(background_, room_width_, room_height_);

    // Higher depths first; equal depths keep creation order. Last frame's order is still
    // sorted unless a depth changed, and every instance made since comes after all of it in
    // creation order, so a frame merges its newcomers in instead of sorting everything.
    const auto deeper = [](const Instance* a, const Instance* b) { return a->depth > b->depth; };
    // Deactivated instances keep their place; they are skipped below while inactive.
    std::erase_if(draw_order_, [](const Instance* i) { return i->destroyed_; });
    draw_new_.clear();
    for (auto it = instances_.rbegin(); it != instances_.rend() && (*it)->seq_ >= drawn_up_to_; ++it)
        if (!(*it)->destroyed_) draw_new_.push_back(it->get());
    std::reverse(draw_new_.begin(), draw_new_.end());
    drawn_up_to_ = next_seq_;
    if (!std::is_sorted(draw_order_.begin(), draw_order_.end(), deeper)) {
        // A depth changed: sort again by depth, ties by creation order.
        std::sort(draw_order_.begin(), draw_order_.end(), [](const Instance* a, const Instance* b) {
            return a->depth != b->depth ? a->depth > b->depth : a->seq_ < b->seq_;
        });
    }
    sort_newcomers(deeper);
    draw_merged_.clear();
    std::merge(draw_order_.begin(), draw_order_.end(), draw_new_.begin(), draw_new_.end(),
               std::back_inserter(draw_merged_), deeper);
    draw_order_.swap(draw_merged_);
    for (Instance* i : draw_order_) {
        if (!live(*i) || !i->visible) continue;
        canvas.set_blend(BlendMode::normal);
        i->on_draw(canvas);
    }
    canvas.set_blend(BlendMode::normal);
    canvas.end_frame();
}

// Newcomers are mostly many instances at a few depths (a volley of bullets, a burst of
// sparks): they are dealt into one run per depth, which keeps creation order within each,
// unless there are so many depths that sorting is cheaper.
template <class Deeper>
void World::sort_newcomers(Deeper deeper) {
    constexpr std::size_t most_depths = 16;
    double depths[most_depths];
    std::size_t count[most_depths] = {};
    std::size_t d = 0;
    for (const Instance* i : draw_new_) {
        std::size_t k = 0;
        while (k < d && depths[k] != i->depth) ++k;
        if (k == d) {
            // NaN depths never match: they go to the sort, which treats them as it always has.
            if (d == most_depths || i->depth != i->depth) {
                std::stable_sort(draw_new_.begin(), draw_new_.end(), deeper);
                return;
            }
            depths[d++] = i->depth;
        }
        ++count[k];
    }
    if (d <= 1) return;
    std::size_t order[most_depths];
    for (std::size_t k = 0; k < d; ++k) order[k] = k;
    std::sort(order, order + d, [&](std::size_t a, std::size_t b) { return depths[a] > depths[b]; });
    std::size_t start[most_depths];
    for (std::size_t k = 0, at = 0; k < d; ++k) {
        start[order[k]] = at;
        at += count[order[k]];
    }
    draw_merged_.resize(draw_new_.size());
    for (Instance* i : draw_new_) {
        std::size_t k = 0;
        while (depths[k] != i->depth) ++k;
        draw_merged_[start[k]++] = i;
    }
    draw_new_.swap(draw_merged_);
}

void World::sweep() {
    const bool any = std::any_of(instances_.begin(), instances_.end(), [](const auto& p) { return p->destroyed_; });
    if (!any) return;
    // Drop the dead from the drawing order and the rosters before their memory goes.
    std::erase_if(draw_order_, [](const Instance* i) { return i->destroyed_; });
    for (auto& r : rosters_) std::erase_if(r->members, [](const Instance* i) { return i->destroyed_; });
    std::size_t kept = 0;
    for (std::size_t k = 0; k < instances_.size(); ++k) {
        if (instances_[k]->destroyed_) {
            by_id_.erase(instances_[k]->id_);
            continue;
        }
        if (kept != k) instances_[kept] = std::move(instances_[k]);
        ++kept;
    }
    instances_.resize(kept);
}

}  // namespace platform
