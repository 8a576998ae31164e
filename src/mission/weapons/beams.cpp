/*
 * Carries out the hits of the laser and the electro gun and the pictures that go with them. The
 * beam stays in place and works through on_collision in each frame of contact, with `con` as its
 * clock for splashes and sounds. The bolt flies unseen until it strikes or leaves the field, and
 * then is replaced by arcs. Arcs and sparks hold instance ids instead of pointers and look them up
 * each step, so they outlast the gun or enemy they were attached to. Whoever creates an arc fills
 * in its ids or end point first and calls reach() afterwards.
 */
#include "mission/weapons/beams.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "assets/assets.h"
#include "enemies/cr_par.h"
#include "mission/main.h"
#include "mission/weapons/effects.h"
#include "mission/weapons/hit_effects.h"
#include "platform/canvas.h"
#include "platform/world.h"
#include "shared/sound.h"

namespace mission {

namespace {

// Multiply by this to turn degrees into radians, divide by it to go back.
constexpr double deg = 3.14159265358979323846 / 180.0;
constexpr double row_top = 1000;
constexpr double depth_up_field = 1;
constexpr double field_width = 720;
constexpr int sparks_per_hit = 3;
constexpr double electrohit_start = 0.8;  // seconds into its sound

struct Point {
    double x, y;
};

// The electro gun's muzzle: 100 pixels along its current angle.
Point muzzle_of(const platform::Instance& gun) {
    // The sine is subtracted because y grows downward while angles turn counter-clockwise: at 90
    // degrees the muzzle is at (x, y - 100).
    return {gun.x + prj_electro::muzzle * std::cos(gun.image_angle * deg),
            gun.y - prj_electro::muzzle * std::sin(gun.image_angle * deg)};
}

void sparks(platform::World& w, const enemies::cr_par& e, platform::Colour tint) {
    for (int k = 0; k < sparks_per_hit; ++k) {
        auto& s = w.create<prj_electrolute>(e.x, e.y);
        // The id lets the spark follow the enemy in its own on_step.
        s.myi = e.id();
        s.image_blend = tint;
    }
}

}  // namespace

// --- the laser beam ---

void prj_laser::on_create() {
    sprite_index = spr::spr_prj_laser;
    image_speed = 0;
    image_xscale = image_yscale = 2;
    speed = 0;
    con = 0;
    fade_delay = 0;
    ignite = blind = 0;
    slow = 0;
    // Covers a beam without a delay; start_life sets the same timer again once fade_delay is
    // known.
    set_timer(0, life);
}

// on_create has already run when the weapon sets fade_delay, so the longer life needs this
// separate call: a delay of 10 gives 60 frames.
void prj_laser::start_life() { set_timer(0, life + fade_delay); }

void prj_laser::on_begin_step() {
    con += 1;
    // Without a delay the rate is 0.04, and 2 / 0.04 = 50 matches the life. A delay of 10 lowers
    // the two rates to 0.035 and 0.01 while the life grows to 60.
    image_yscale = fade_by(image_yscale, 0.04 - fade_delay / 2000);
    image_alpha = fade_by(image_alpha, 0.015 - fade_delay / 2000);
}

void prj_laser::on_collision(platform::Instance& other) {
    enemies::cr_par* hit = hittable_enemy(other);
    if (!hit) return;
    // Damage is spread over 60 frames of contact: dmg 120 against a dmr of 60 costs 1 hp a frame,
    // times the enemy's lock. A dmr above dmg costs nothing and never heals.
    enemies::cr_par& e = *hit;
    platform::World& w = world();
    // The reduction comes off the whole damage before it is spread over the frames.
    e.hp -= std::max(dmg - e.dmr, 0.0) / 60 * e.lock;
    // Splash and sound follow the beam's age, not the length of contact, so all enemies under the
    // beam react in the same frames.
    const long frame = std::lround(con);
    if (frame % 15 == 0) splash(e);
    if (frame % 10 == 0) shared::play_sound(w, snd::snd_hit1);
    platform::Random& r = w.random();
    // Rolled anew each frame: 0.3 in a hundred adds up to about 14 % over 50 frames. The mission::
    // prefix is needed because the projectile's fields of the same names hide the functions.
    if (ignite == 1 && r.real(100) < ignite_chance) mission::ignite(e, dmg);
    if (blind == 1 && r.real(100) < blind_chance) mission::blind(e);
    if (slow > 0 && !is_castle(e) && r.real(100) < slow_chance)
        mission::slow(e, slow_share(slow), slow_share(slow), hit_frames::slow);
    e.on_user0();
}

void prj_laser::on_draw(platform::Canvas& canvas) {
    canvas.set_blend(platform::BlendMode::additive);
    draw_self(canvas);
}

void prj_laser::dump_fields(platform::FieldSink& out) const {
    projectile::dump_fields(out);
    out.field("fade_delay", fade_delay);
    out.field("con", con);
}

// --- the electro bolt ---

void prj_electro::on_create() {
    sprite_index = spr::spr_prj_electro;
    image_speed = 0;
    // The bolt itself is drawn with alpha 0; what the player sees is the arc.
    image_alpha = 0;
    speed = speed_px;
    stun = blind = 0;
    set_timer(0, life);
}

void prj_electro::on_begin_step() {
    image_angle = direction;
    if (y < row_top) depth = depth_up_field;
    // Left, right and top count as leaving; the bottom is not tested.
    if (x < 0 || x > field_width || y < 0) {
        // A miss still draws its arc, to where the bolt left.
        platform::World& w = world();
        const platform::Instance* gun = w.get(myi);
        // With the gun gone the arc starts where the bolt is and has no length.
        const Point m = gun ? muzzle_of(*gun) : Point{x, y};
        auto& arc = w.create<prj_electro_trail>(m.x, m.y);
        arc.myi = myi;
        arc.myinst = 0;
        arc.end_x = x;
        arc.end_y = y;
        arc.image_blend = image_blend;
        // Replaces the 36 frames set in on_create with the shorter life of a miss.
        arc.set_timer(0, prj_electro_trail::miss_life);
        arc.reach();
        destroy();
    }
}

void prj_electro::on_collision(platform::Instance& other) {
    enemies::cr_par* hit = hittable_enemy(other);
    if (!hit) return;
    strike(*hit);
}

void prj_electro::strike(enemies::cr_par& e) {
    platform::World& w = world();
    const platform::SoundHandle h = shared::play_sound(w, snd::snd_electrohit2);
    w.audio().set_position(h, electrohit_start);

    // The first arc is tied to the gun and the enemy by id, and reach() then stretches it at once.
    const platform::Instance* gun = w.get(myi);
    const Point m = gun ? muzzle_of(*gun) : Point{x, y};
    auto& arc = w.create<prj_electro_trail>(m.x, m.y);
    arc.myi = myi;
    arc.myinst = e.id();
    arc.image_blend = image_blend;
    arc.reach();

    e.hp -= hit_damage(dmg, e);
    splash(e);
    sparks(w, e, image_blend);
    shared::play_sound(w, snd::snd_hit1);
    // The chain below still reads dmg, jump_dmg, stun and the tint, so this relies on the instance
    // outliving the call after destroy().
    destroy();

    // The chain: each jump goes to the listed enemy nearest the last one struck, never back.
    // Jump targets are taken whatever their state; ids of enemies already gone are passed by.
    if (const main* m = w.find<main>()) {
        // Room for the first enemy and three jumps; a longer chain needs a larger array.
        int struck[4] = {e.id(), 0, 0, 0};
        const enemies::cr_par* from = &e;
        const int jumps = jump_max == 1 ? 3 : 2;
        for (int k = 1; k <= jumps; ++k) {
            enemies::cr_par* best = nullptr;
            double best_d = std::numeric_limits<double>::infinity();
            for (int id : m->lst_cre_alive) {
                // Searches just the k entries filled so far, so the zeros behind them are never
                // compared.
                if (std::find(struck, struck + k, id) != struck + k) continue;
                auto* c = w.get<enemies::cr_par>(id);
                if (!c) continue;
                const double d = std::hypot(c->x - from->x, c->y - from->y);
                // The strict comparison lets the earlier listed enemy win a tie.
                if (d < best_d) {
                    best_d = d;
                    best = c;
                }
            }
            // Fewer enemies than jumps end the chain early.
            if (!best) break;
            enemies::cr_par& t = *best;
            struck[k] = t.id();
            auto& link = w.create<prj_electro_trail2>(from->x, from->y);
            link.myi = from->id();
            link.myinst = t.id();
            link.image_blend = image_blend;
            link.reach();
            // The third jump hits as hard as the second.
            const double f = k == 1 ? jump_dmg : jump_dmg * jump_dmg;
            // The reduction comes off after the jump factor: with dmg 100, jump_dmg 0.5 and dmr 10
            // the jumps cost 40, 15 and 15, each times lock.
            t.hp -= std::max(dmg * f - t.dmr, 0.0) * t.lock;
            splash(t);
            sparks(w, t, image_blend);
            if (stun == 1) mission::stun(t, hit_frames::stun);
            if (blind == 1) mission::blind(t);
            t.on_user0();
            // The next jump is measured, and its arc drawn, from here.
            from = &t;
        }
    }

    if (stun == 1) mission::stun(e, hit_frames::stun);
    if (blind == 1) mission::blind(e);
    e.on_user0();
}

void prj_electro::dump_fields(platform::FieldSink& out) const {
    projectile::dump_fields(out);
    out.field("myi", myi);
    out.field("jump_dmg", jump_dmg);
    out.field("jump_max", jump_max);
}

// --- its arcs and sparks ---

void electro_arc::on_create() {
    sprite_index = spr::spr_electro_trail;
    image_speed = 0.5;
    image_yscale = 0.5;
    // Zero also tells reach() that the arc has not been aimed yet.
    image_xscale = 0;
    end_x = x;
    end_y = y;
    set_timer(0, life);
}

void electro_arc::start_point(const platform::Instance& from) {
    x = from.x;
    y = from.y;
}

void electro_arc::reach() {
    platform::World& w = world();
    if (const platform::Instance* from = w.get(myi)) start_point(*from);
    if (const platform::Instance* target = w.get(myinst)) {
        end_x = target->x;
        end_y = target->y;
        // The y difference is negated for the downward axis: a target straight above gives 90
        // degrees.
        image_angle = std::atan2(-(end_y - y), end_x - x) / deg;
    } else if (image_xscale == 0) {
        // With nothing to reach, it turns once toward the end point and then only stretches.
        image_angle = std::atan2(-(end_y - y), end_x - x) / deg;
    }
    // The picture is stretched to the distance: 557.5 pixels give a scale of 0.5.
    image_xscale = std::hypot(end_x - x, end_y - y) / length;
}

void electro_arc::on_timer(int n) {
    if (n == 0) destroy();
}

void electro_arc::dump_fields(platform::FieldSink& out) const {
    out.field("myi", myi);
    out.field("myinst", myinst);
    out.field("end_x", end_x);
    out.field("end_y", end_y);
}

void prj_electro_trail::start_point(const platform::Instance& gun) {
    const Point m = muzzle_of(gun);
    x = m.x;
    y = m.y;
}

void prj_electrolute::on_create() {
    sprite_index = spr::spr_electrolute;
    image_speed = 0;
    image_xscale = 0.04;
    image_yscale = 0.1;
    platform::Random& r = world().random();
    image_angle = r.real(360);
    // Between -5 and 5 degrees a frame, so sparks turn either way.
    turn = r.real(10) - 5;
    set_timer(0, 25);
}

void prj_electrolute::on_step() {
    image_angle += turn;
    // Once the enemy is gone the spark keeps turning at its last place until the timer ends it.
    if (const platform::Instance* e = world().get(myi)) {
        x = e->x;
        y = e->y;
    }
}

void prj_electrolute::on_timer(int n) {
    if (n == 0) destroy();
}

void prj_electrolute::dump_fields(platform::FieldSink& out) const {
    out.field("myi", myi);
    out.field("turn", turn);
}

}  // namespace mission
