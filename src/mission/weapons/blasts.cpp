/*
 * Creates explosions, settles their damage and draws their glows, shadows and the view shake. An
 * area blast is made in two stages: on_create starts its picture and timers, the creator then
 * fills in damage and size, and one frame later timer 1 runs pass() once over the enemies. Rockets
 * do no damage themselves but hand their values to such a blast. Grenade blasts share a single
 * pass steered by the grenade_rules table, with small subclasses that just name their row. Plain
 * pictures have the same life and animation without a pass.
 */
#include "mission/weapons/blasts.h"

#include <algorithm>
#include <cmath>

#include "assets/assets.h"
#include "enemies/cr_par.h"
#include "mission/weapons/effects.h"
#include "mission/weapons/hit_effects.h"
#include "mission/weapons/projectiles.h"
#include "platform/canvas.h"
#include "platform/world.h"
#include "shared/sound.h"
#include "shared/values.h"

namespace mission {

namespace {

// Turns degrees into radians for the sines and cosines below.
constexpr double deg = 3.14159265358979323846 / 180.0;
constexpr double blast_life = 48;
constexpr double small_blast_scale = 0.5;
constexpr double rocket_blast_scale = 2;
constexpr double blade_blast_scale = 0.4;
constexpr double glow_scale = 4, rocket_glow_scale = 1.5;

// Explosions play their frames once over their life.
void play_once(platform::Instance& self, double life) {
    // Needs sprite_index set beforehand. Dividing by life + 1 keeps the animation from wrapping
    // before the timer removes it: 49 frames over a life of 48 advance one a frame. An unknown
    // sprite stands still.
    const platform::SpriteInfo* info = self.world().assets().sprite(self.sprite_index);
    self.image_speed = info ? info->frames / (life + 1) : 0;
}

// Runs f on every enemy under the area's picture that can still be hit.
// The enemies' shapes and bounds are those the frame's collision phase made, unless one has
// moved since; the bounds turn most enemies away before the exact test.
template <class F>
void each_covered(platform::Instance& area, F&& f) {
    platform::World& w = area.world();
    // Held by value, so the shape_of calls made for the enemies cannot change it.
    const platform::Shape a = w.shape_of(area);
    // A blast without a shape reaches nobody.
    if (a.kind == platform::ShapeKind::none) return;
    const platform::Aabb reach = a.bounds();
    w.each<enemies::cr_par>([&](enemies::cr_par& e) {
        if (!hittable(e)) return;
        const platform::Shape& b = w.shape_of(e);
        // An enemy without a shape is tested by its origin alone; for the others the cheap bounds
        // test comes first and spares the exact one.
        const bool under = b.kind == platform::ShapeKind::none
                               ? platform::point_in_shape(a, e.x, e.y)
                               : reach.overlaps(w.bounds_of(e)) && platform::shapes_overlap(a, b);
        if (under) f(e);
    });
}

}  // namespace

// --- common to every one ---

void area_blast::start(platform::SpriteId sprite, double life, bool additive_draw) {
    sprite_index = sprite;
    // A random turn makes repeated blasts look different.
    image_angle = world().random().real(360);
    additive = additive_draw;
    play_once(*this, life);
    // The delay of one frame is what lets the creator set damage, knock-back and scale after
    // create() has returned. Passing at once would hit with the defaults from on_create.
    set_timer(1, 1);
    set_timer(0, life);
}

void area_blast::on_timer(int n) {
    // Timer 1 is not set again, so each blast hurts an enemy once however long its picture stays.
    if (n == 1) pass();
    if (n == 0) destroy();
}

void area_blast::on_draw(platform::Canvas& canvas) {
    if (additive) canvas.set_blend(platform::BlendMode::additive);
    draw_self(canvas);
}

// --- the small blast ---

void prj_rocket_exp3::on_create() {
    dmg = 0;
    kb = 0;
    // Set before start(), though nothing in start() reads the scale; a creator may still change it
    // before the pass.
    image_xscale = image_yscale = small_blast_scale;
    start(spr::spr_rocket_exp, blast_life, true);
}

void prj_rocket_exp3::pass() {
    each_covered(*this, [&](enemies::cr_par& e) {
        e.hp -= hit_damage(dmg, e);
        push_back(e, kb);  // bosses included: the blast is no bullet
        splash(e, e.type != shared::creature_type::exploder);
    });
}

void prj_rocket_exp3::dump_fields(platform::FieldSink& out) const {
    out.field("dmg", dmg);
    out.field("kb", kb);
    out.field("timer1", timer(1));
}

// --- the rocket blast ---

double rocket_throw_speed(double kb, double d) {
    // Right at the centre there is no distance to divide by, so the strongest throw is used.
    if (d <= 0) return prj_rocket_exp2::throw_max;
    // Falls off with distance: kb 50 at 100 pixels gives 5, which is then held between throw_min
    // and throw_max.
    return std::min(std::max(kb * 10 / d, prj_rocket_exp2::throw_min), prj_rocket_exp2::throw_max);
}

void prj_rocket_exp2::on_create() {
    dmg = kb = slow = 0;
    image_xscale = image_yscale = rocket_blast_scale;
    start(spr::spr_rocket_exp, blast_life, true);
}

void prj_rocket_exp2::pass() {
    each_covered(*this, [&](enemies::cr_par& e) {
        // Measured before the enemy is thrown, as both the speed and the direction depend on where
        // it stands now.
        const double d = distance_to(x, y, e);
        e.hp -= hit_damage(dmg, e);
        if (slow > 0) mission::slow(e, slow_share(slow), slow_share(slow), hit_frames::slow);
        // Enemies fixed in place are spared the throw alone; damage, slowing, knock-up and splash
        // still apply.
        if (!fixed_in_place(e)) throw_enemy(e, direction_from(x, y, e), rocket_throw_speed(kb, d));
        knock_up(e);
        splash(e);
    });
}

void prj_rocket_exp2::dump_fields(platform::FieldSink& out) const {
    out.field("dmg", dmg);
    out.field("kb", kb);
    out.field("slow", slow);
    out.field("timer1", timer(1));
}

prj_rocket_exp2& rocket_blast_picture(platform::World& world, double x, double y) {
    auto& b = world.create<prj_rocket_exp2>(x, y);
    // Without timer 1 the pass never runs, which makes this a picture with no damage; timer 0
    // still removes it.
    b.cancel_timer(1);
    b.image_xscale = b.image_yscale = blade_blast_scale;
    return b;
}

// --- the rocket ---

void prj_rocket::on_create() {
    sprite_index = spr::spr_rocket;
    image_speed = 0;
    kb = 0;
    // Neutral values; launch_rocket overwrites them right after creation.
    aoe_bonus = 1;
    slow = 0;
    speed = launch_speed;
    set_timer(0, life);
}

void prj_rocket::remove() {
    // The rocket's own ends, by timer, top edge or hit, all go through here so that the flame
    // disappears with it. A trail already gone is skipped.
    if (platform::Instance* t = world().get(trail)) t->destroy();
    destroy();
}

void prj_rocket::on_end_step() {
    image_angle = direction;
    // Copied at the end of the step, so the flame takes the place the rocket has reached in this
    // frame.
    if (platform::Instance* t = world().get(trail)) {
        t->x = x;
        t->y = y;
        t->image_angle = image_angle;
    }
    // Added every frame, so the rocket keeps accelerating from launch_speed until it is removed.
    speed += thrust;
    if (y < projectile::field_top) remove();
}

void prj_rocket::on_timer(int n) {
    if (n == 0) remove();
}

std::span<const platform::ObjectType* const> prj_rocket::collision_types() const {
    // Static because the returned span only points at the array; a local one would be gone on
    // return.
    static const platform::ObjectType* const types[] = {&enemies::cr_par::object_type()};
    return types;
}

void prj_rocket::on_collision(platform::Instance& other) {
    // The type has to be confirmed before the static_cast, which checks nothing itself.
    if (!other.is<enemies::cr_par>()) return;
    auto& e = static_cast<enemies::cr_par&>(other);
    if (!hittable(e)) return;
    // A swallowed rocket is removed without a blast.
    if (swallows(e)) {
        swallow(*this, e);
        remove();
        return;
    }
    // The blast opens blast_ahead pixels further along the flight path, not at the rocket's own
    // position.
    auto& b = world().create<prj_rocket_exp2>(x + blast_ahead * std::cos(direction * deg),
                                              y - blast_ahead * std::sin(direction * deg));
    // Multiplies the scale of 2 set in on_create: a bonus of 1.5 gives 3, and the pass covers the
    // larger picture.
    b.image_xscale *= aoe_bonus;
    b.image_yscale *= aoe_bonus;
    b.dmg = dmg;
    b.kb = kb;
    b.slow = slow;
    // Two glows on the same spot, which strengthens the light.
    for (int k = 0; k < 2; ++k) {
        auto& g = world().create<gre_glow>(x, y);
        g.image_xscale = g.image_yscale = rocket_glow_scale;
    }
    shared::play_sound(world(), snd::snd_rocket_exp);
    remove();
}

void prj_rocket::dump_fields(platform::FieldSink& out) const {
    out.field("dmg", dmg);
    out.field("kb", kb);
    out.field("aoe_bonus", aoe_bonus);
    out.field("slow", slow);
    out.field("trail", trail);
    out.field("speed", speed);
}

void prj_rocket_trail::on_create() {
    sprite_index = spr::spr_rocket_trail;
    image_xscale = image_yscale = 2;
    image_speed = 0.5;
}

void prj_rocket_trail::on_end_step() {
    // A flame whose rocket went some other way than through its own removal goes with it.
    if (!world().get(rocket)) destroy();
}

void prj_rocket_trail::on_draw(platform::Canvas& canvas) {
    canvas.set_blend(platform::BlendMode::additive);
    draw_self(canvas);
}

void prj_rocket_trail::dump_fields(platform::FieldSink& out) const { out.field("rocket", rocket); }

prj_rocket& launch_rocket(platform::World& world, double x, double y, double direction, double dmg, double kb,
                          double aoe_bonus, double slow) {
    auto& r = world.create<prj_rocket>(x, y);
    r.direction = direction;
    r.image_angle = direction;
    r.dmg = dmg;
    r.kb = kb;
    r.aoe_bonus = aoe_bonus;
    r.slow = slow;
    auto& t = world.create<prj_rocket_trail>(x, y);
    t.image_angle = direction;
    // Rocket and flame know each other by id: the rocket moves and removes the flame, and the
    // flame destroys itself when this id finds no rocket. It must therefore be set before the
    // flame's first end step.
    t.rocket = r.id();
    r.trail = t.id();
    return r;
}

// --- grenade blasts ---

namespace {

constexpr double grenade_throw_min = 6, grenade_throw_max = 9;
constexpr double grenade_throw_reach = 300;  // the throw is this over the distance, within the bounds
// Unlike the throws, the pull grows with distance: 120 pixels give 3, while anything up to 40
// gives 1 and anything from 240 gives 6.
constexpr double pull_min = 1, pull_max = 6, pull_per_px = 1.0 / 40;
constexpr double freeze_anim_share = 0.25;

// Looked up by position, so the row for class n must stay at index n - 1, and grenade_sprites must
// keep the same order.
constexpr grenade_rule grenade_rules[] = {
    // class, life, additive, alpha, shrink, motion, stuns, freezes, knocks up
    {1, 48, true, 1, 0, blast_motion::away, false, false, true},
    {2, 48, true, 1, 0, blast_motion::away, true, false, true},
    {3, 48, true, 1, 0, blast_motion::impulse, false, false, true},
    {4, 32, false, 1, 0.037, blast_motion::pull, false, false, true},
    {5, 32, true, 0.8, 0, blast_motion::away, false, true, true},
    {6, 48, false, 0.8, 0, blast_motion::none, false, false, false},
};

constexpr platform::SpriteId grenade_sprites[] = {spr::spr_gre_exp2,  spr::spr_gre_exp_stun, spr::spr_gre_exp_kb,
                                                  spr::spr_gre_BH2,   spr::spr_gre_slow2,    spr::spr_nuke2};

// Does not check its argument: only 1 to 6 are valid. The rule() overrides pass fixed numbers.
const grenade_rule& rule_of(int grenade_class) { return grenade_rules[grenade_class - 1]; }

}  // namespace

const grenade_rule& prj_gre_exp2::rule() const { return rule_of(1); }
const grenade_rule& prj_gre_exp_stun::rule() const { return rule_of(2); }
const grenade_rule& prj_gre_exp_kb::rule() const { return rule_of(3); }
const grenade_rule& prj_gre_BH2::rule() const { return rule_of(4); }
const grenade_rule& prj_gre_slow2::rule() const { return rule_of(5); }
const grenade_rule& prj_nuke2::rule() const { return rule_of(6); }

double grenade_throw_speed(double d) {
    if (d <= 0) return grenade_throw_max;
    // 300 over the distance within 6 and 9: 40 pixels give 7.5, closer than about 33 gives 9, and
    // 50 or more gives 6.
    return std::min(std::max(grenade_throw_reach / d, grenade_throw_min), grenade_throw_max);
}

double impulse_throw_speed(double d, double class_mod) {
    // The modifier is a percentage on the upper bound: 50 raises it from 9 to 13.5. The outer max
    // keeps a modifier below -100 from making it negative.
    const double top = std::max(0.0, grenade_throw_max * (1 + class_mod / 100));
    if (d <= 0) return top;
    // The upper bound is applied last, so a top below the minimum of 6 wins. With a top of 13.5,
    // 20 pixels give 15 and are cut to 13.5.
    return std::min(std::max(grenade_throw_reach / d, grenade_throw_min), top);
}

double black_hole_pull_speed(double d) { return std::min(std::max(d * pull_per_px, pull_min), pull_max); }

double grenade_damage(double dmg, double radius, double d) {
    if (d <= 0) return dmg;
    // Full damage within a third of the radius, then falling with distance: dmg 90 and radius 150
    // give 90 up to 50 pixels, 45 at 100 and 30 at 150.
    return std::min(radius * dmg / 3 / d, dmg);
}

void grenade_blast::on_create() {
    // rule() is virtual, so it can be asked here but not in the base constructor, where the
    // subclass does not exist yet.
    const grenade_rule& r = rule();
    image_alpha = r.alpha;
    start(grenade_sprites[r.grenade_class - 1], r.life, r.additive);
}

void grenade_blast::on_step() {
    const double s = rule().shrink;
    // Only class 4 has a shrink in the table; the others keep the scale their creator gave them.
    if (s > 0) {
        image_xscale = fade_by(image_xscale, s);
        image_yscale = fade_by(image_yscale, s);
    }
}

void grenade_blast::pass() {
    const grenade_rule& r = rule();
    // What this number means depends on the class: stun time in units of 60 frames, a percentage
    // on the impulse's top speed, or a percentage of slowing.
    const double m = grenade_class_mod;
    world().each<enemies::cr_par>([&](enemies::cr_par& e) {
        if (hittable(e) && covers(*this, e)) {
            const double d = distance_to(x, y, e);
            const double away = direction_from(x, y, e);
            // Takes the distance into account but not the enemy's dmr; lock still multiplies it.
            e.hp -= grenade_damage(grenade_dmg, grenade_radius, d) * e.lock;
            splash(e);
            // A modifier of 1.5 stuns for 90 frames. This stands outside the test below, so
            // enemies fixed in place are stunned too.
            if (r.stuns) mission::stun(e, m * 60);
            if (!fixed_in_place(e)) {
                switch (r.motion) {
                    case blast_motion::away: throw_enemy(e, away, grenade_throw_speed(d)); break;
                    case blast_motion::impulse: throw_enemy(e, away, impulse_throw_speed(d, m)); break;
                    case blast_motion::pull:
                        // Turned round to point at the centre: away 270 becomes 450 and then 90.
                        // An enemy exactly at the centre has no direction and gets 0.
                        throw_enemy(e, d > 0 ? std::fmod(away + 180, 360) : 0, black_hole_pull_speed(d));
                        break;
                    case blast_motion::none: break;
                }
                // A modifier of 40 passes a factor of 0.6. Enemies fixed in place are not frozen,
                // since this sits inside their test.
                if (r.freezes) mission::slow(e, 1 - m / 100, freeze_anim_share, hit_frames::freeze);
            }
            if (r.knocks_up) knock_up(e);
        }
        // Every live enemy on the field but the castle feels the blast's light.
        if (hittable(e) && !is_castle(e)) {
            auto& s = world().create<sh_temp>(e.x, e.y);
            s.owner = e.id();
            // Points from the blast to the enemy, the direction in which sh_temp shifts the
            // shadow.
            s.image_angle = direction_from(x, y, e);
            s.image_xscale = e.image_xscale;
            s.image_yscale = e.image_yscale;
        }
    });
}

void grenade_blast::dump_fields(platform::FieldSink& out) const {
    out.field("grenade_dmg", grenade_dmg);
    out.field("grenade_radius", grenade_radius);
    out.field("grenade_class_mod", grenade_class_mod);
    out.field("timer1", timer(1));
}

grenade_blast* create_grenade_blast(platform::World& world, int grenade_class, double x, double y, double dmg,
                                    double radius, double class_mod) {
    grenade_blast* b = nullptr;
    switch (grenade_class) {
        case 1: b = &world.create<prj_gre_exp2>(x, y); break;
        case 2: b = &world.create<prj_gre_exp_stun>(x, y); break;
        case 3: b = &world.create<prj_gre_exp_kb>(x, y); break;
        case 4: b = &world.create<prj_gre_BH2>(x, y); break;
        case 5: b = &world.create<prj_gre_slow2>(x, y); break;
        case 6: b = &world.create<prj_nuke2>(x, y); break;
        // Any other class creates nothing, so callers have to expect null.
        default: return nullptr;
    }
    b->grenade_dmg = dmg;
    b->grenade_radius = radius;
    b->grenade_class_mod = class_mod;
    // The scale is proportional to the radius, so doubling the radius doubles the picture. It is
    // set before the pass one frame later.
    b->image_xscale = b->image_yscale = radius / grenade_blast::reach_at_scale_1;
    return b;
}

// --- pictures ---

void blast_picture::start(platform::SpriteId sprite, double life) {
    sprite_index = sprite;
    image_angle = world().random().real(360);
    play_once(*this, life);
    // The only timer here: a picture never reaches a damage pass.
    set_timer(0, life);
}

void blast_picture::on_timer(int n) {
    if (n == 0) destroy();
}

void blast_picture::on_draw(platform::Canvas& canvas) {
    if (additive) canvas.set_blend(platform::BlendMode::additive);
    draw_self(canvas);
}

void blast_picture::dump_fields(platform::FieldSink& out) const {
    out.field("image_xscale", image_xscale);
    out.field("image_alpha", image_alpha);
}

void prj_gre_exp::on_create() { start(spr::spr_gre_exp, blast_life); }

void prj_gre_BH::on_create() {
    // Overrides the drawing mode before the first draw; the dark blast is drawn with normal
    // blending.
    additive = false;
    image_xscale = image_yscale = 1.5;
    start(spr::spr_gre_BH, 32);
}

void prj_gre_BH::on_step() {
    // The same rate as class 4 in grenade_rules, so picture and blast shrink in step.
    image_xscale = fade_by(image_xscale, 0.037);
    image_yscale = fade_by(image_yscale, 0.037);
}

void prj_nuke::on_create() {
    a = 0;
    image_alpha = 0.8;
    start(spr::spr_nuke, blast_life);
}

void prj_nuke::on_draw(platform::Canvas& canvas) {
    // Here `a` decides the blending, and the base class's additive flag is not consulted.
    if (a == 1) canvas.set_blend(platform::BlendMode::additive);
    draw_self(canvas);
}

void prj_nuke::dump_fields(platform::FieldSink& out) const {
    blast_picture::dump_fields(out);
    out.field("a", a);
}

void gre_glow::on_create() {
    sprite_index = spr::spr_gre_glow;
    image_speed = 0;
    image_xscale = image_yscale = glow_scale;
    // Matches the fading in on_step: 20 steps of 0.05 add up to 1.
    set_timer(0, 20);
}

void gre_glow::on_step() { image_alpha = fade_by(image_alpha, 0.05); }

void gre_glow::on_timer(int n) {
    if (n == 0) destroy();
}

void gre_glow::on_draw(platform::Canvas& canvas) {
    // The source weighted by what lies below and what lies below by the source's alpha: the
    // glow lights up what is already bright.
    canvas.set_blend_factors(platform::BlendFactor::dest_colour, platform::BlendFactor::src_alpha);
    draw_self(canvas);
}

void gre_glow::dump_fields(platform::FieldSink& out) const {
    out.field("image_alpha", image_alpha);
    out.field("image_xscale", image_xscale);
}

// --- the extra shadow ---

void sh_temp::on_create() {
    sprite_index = spr::spr_sh_temp;
    image_speed = 0;
    image_alpha = 1;
    set_timer(0, life);
}

void sh_temp::on_step() {
    // When the enemy is gone the shadow stays where it was and goes on fading.
    if (const auto* e = world().get<enemies::cr_par>(owner)) {
        x = e->x + e->d_ofsx;
        y = e->y + e->d_ofsy;
        if (e->intheair != 0) {
            // The enemy's scale stands for its height: at 1 the shadow is not shifted, at 1.5 it
            // moves half of air_reach away from the blast.
            const double reach = (e->image_xscale - 1) * air_reach;
            x += reach * std::cos(image_angle * deg);
            y -= reach * std::sin(image_angle * deg);
            image_xscale = e->image_xscale;
            image_yscale = e->image_yscale;
        }
    }
    // From 1 the shadow is fully faded after 25 steps; the clamp keeps the alpha from going below
    // zero.
    image_alpha = std::clamp(image_alpha - 0.04, 0.0, 1.0);
}

void sh_temp::on_timer(int n) {
    if (n == 0) destroy();
}

void sh_temp::dump_fields(platform::FieldSink& out) const {
    out.field("owner", owner);
    out.field("image_alpha", image_alpha);
    out.field("image_angle", image_angle);
}

// --- the view shake ---

void obj_shake::on_create() {
    // The same path is turned to a random angle, so the shake takes a new direction each time.
    path_orientation = world().random().real(360);
    path_start(pth::pat_shake1, path_speed_px, platform::PathEnd::stop, false);
}

// The instance's own position on the path serves as the view's offset.
void obj_shake::on_step() { world().set_view(x, y); }

void obj_shake::on_path_end() {
    // The view is put back before the instance goes; otherwise it would stay at the path's last
    // point.
    world().set_view(0, 0);
    destroy();
}

void obj_shake::dump_fields(platform::FieldSink& out) const {
    out.field("path_position", path_position);
    out.field("path_orientation", path_orientation);
}

}  // namespace mission
