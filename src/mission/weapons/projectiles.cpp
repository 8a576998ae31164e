/*
 * Moves the player's shots through their life: on_create sets neutral values, the weapon then
 * overwrites them, each frame leaves a streak or fades the picture, and a collision applies the
 * hit. A collision first rejects what may not be hit, then, except for the sniper shot, lets a
 * charged ooze swallow the shot, and after that deals damage and adds the effects. The enemy's
 * on_user0 comes last, when hp and statuses are already changed. Timer 0 removes a shot that meets
 * nothing.
 */
#include "mission/weapons/projectiles.h"

#include <algorithm>
#include <cmath>

#include "assets/assets.h"
#include "enemies/cr_par.h"
#include "mission/weapons/blasts.h"
#include "mission/weapons/effects.h"
#include "mission/weapons/hit_effects.h"
#include "platform/canvas.h"
#include "platform/world.h"

namespace mission {

namespace {

constexpr double row_top = 1000;
constexpr double depth_up_field = 1;
constexpr double explosive_blast_scale = 0.4;

// A streak's tint: the effects in this order, the later one shown over the earlier.
template <class P>
struct tint_row {
    bool (*carries)(const P&);
    platform::Colour colour;
    bool at_hit;  // whether the tint also shows on the streak of a hit
};

// The order is the priority: a bullet with ignite and explosive is orange in flight but red at the
// hit, where the explosive row is skipped, and one that also slows is cyan in both.
constexpr tint_row<prj_pistol> bullet_tints[] = {
    {[](const prj_pistol& p) { return p.ignite == 1; }, platform::c_red, true},
    {[](const prj_pistol& p) { return p.stun == 1; }, platform::c_yellow, true},
    {[](const prj_pistol& p) { return p.explosive == 1; }, platform::c_orange, false},
    {[](const prj_pistol& p) { return p.penetrate == 1; }, platform::c_magenta, true},
    {[](const prj_pistol& p) { return p.slow > 0; }, platform::c_cyan, true},
};

constexpr tint_row<prj_shotgun> pellet_tints[] = {
    {[](const prj_shotgun& p) { return p.blind == 1; }, platform::c_green, false},
    {[](const prj_shotgun& p) { return p.slow > 0; }, platform::c_cyan, false},
};

template <class P, std::size_t N>
platform::Colour tint_of(const P& p, const tint_row<P> (&rows)[N], bool at_hit) {
    platform::Colour c = platform::c_white;
    for (const auto& r : rows)
        if ((!at_hit || r.at_hit) && r.carries(p)) c = r.colour;
    return c;
}

// Tells only the type; a dying enemy is returned too, so each caller must still ask hittable.
enemies::cr_par* as_enemy(platform::Instance& other) {
    return other.is<enemies::cr_par>() ? static_cast<enemies::cr_par*>(&other) : nullptr;
}

void draw_additive(platform::Instance& self, platform::Canvas& canvas) {
    canvas.set_blend(platform::BlendMode::additive);
    self.draw_self(canvas);
}

}  // namespace

// --- common to every one ---

void projectile::on_timer(int n) {
    if (n == 0) destroy();
}

std::span<const platform::ObjectType* const> projectile::collision_types() const {
    // Static because the returned span only points at the array and must stay valid after the
    // call.
    static const platform::ObjectType* const types[] = {&enemies::cr_par::object_type()};
    return types;
}

void projectile::dump_fields(platform::FieldSink& out) const {
    out.field("dmg", dmg);
    out.field("kb", kb);
    out.field("ignite", ignite);
    out.field("stun", stun);
    out.field("blind", blind);
    out.field("explosive", explosive);
    out.field("penetrate", penetrate);
    out.field("slow", slow);
}

// --- bullet ---

void prj_pistol::on_create() {
    sprite_index = spr::spr_prj_pistol;
    image_speed = 0;
    image_alpha = 0.6;
    speed = 40;
    kb = 0;
    ignite = stun = explosive = penetrate = 0;
    slow = 0;
    penned = 0;
    boss_dmg = bc_dmg = 1;
    // At a speed of 40 this allows a flight of about 4000 pixels.
    set_timer(0, life);
}

platform::Colour prj_pistol::flight_tint() const { return tint_of(*this, bullet_tints, false); }
platform::Colour prj_pistol::hit_tint() const { return tint_of(*this, bullet_tints, true); }

void prj_pistol::streak(platform::Colour tint) {
    auto& t = world().create<prj_pistol_trail>(x, y);
    t.image_angle = direction;
    t.image_blend = tint;
    if (depth == depth_up_field) t.depth = depth_up_field;
}

void prj_pistol::on_end_step() {
    // Laid before the depth changes, so the frame that crosses row_top still leaves its streak at
    // the old depth.
    streak(flight_tint());
    if (y < row_top) depth = depth_up_field;
    if (y < field_top) destroy();
}

void prj_pistol::on_collision(platform::Instance& other) {
    enemies::cr_par* hit = as_enemy(other);
    // A bullet that passes through can overlap the same enemy for more than one frame; penned
    // keeps it from hitting that enemy again.
    if (!hit || !hittable(*hit) || hit->id() == penned) return;
    enemies::cr_par& e = *hit;

    // Must come before any damage or effect, since a swallowed bullet leaves the ooze unharmed.
    if (swallows(e)) {
        swallow(*this, e);
        streak(platform::c_white);
        destroy();
        return;
    }

    // A factor spent once stays spent, and the multiplied damage stays in the bullet.
    if (!is_boss(e)) boss_dmg = 1;
    if (small_creature(e)) bc_dmg = 1;
    // With dmg 10, boss_dmg 1.5 and bc_dmg 1.25, a big enemy that is no boss takes 12.5 before its
    // reduction. If the bullet goes on into a small one, both factors are 1 by then and dmg stays
    // 12.5.
    dmg *= boss_dmg * bc_dmg;

    streak(hit_tint());
    if (explosive == 0) {
        splash(e);
        shot_push_back(e, kb);
        e.hp -= hit_damage(dmg, e);
    } else {
        // An explosive bullet takes no hp itself and makes no splash or push here: the blast gets
        // kb and the already multiplied dmg.
        auto& b = world().create<prj_rocket_exp3>(x, y);
        b.image_xscale = b.image_yscale = explosive_blast_scale;
        b.kb = kb;
        b.dmg = dmg;
    }
    spark(world(), x, y);

    if (penetrate == 0) {
        // The lines below still read dmg, ignite, stun and slow, so this relies on destroy leaving
        // the object usable until the method returns.
        destroy();
    } else {
        // Good for one passage only: the next enemy hit destroys the bullet, and its streaks lose
        // the magenta tint from here on.
        penetrate = 0;
        penned = e.id();
    }
    // The mission:: prefix is needed because the members ignite, stun and slow hide the functions
    // of the same names.
    if (ignite == 1) mission::ignite(e, dmg);
    if (stun == 1) mission::stun(e, hit_frames::stun);
    if (slow > 0 && !is_castle(e)) mission::slow(e, slow_share(slow), slow_share(slow), hit_frames::slow);
    e.on_user0();
}

void prj_pistol::dump_fields(platform::FieldSink& out) const {
    projectile::dump_fields(out);
    out.field("penned", penned);
    out.field("boss_dmg", boss_dmg);
    out.field("bc_dmg", bc_dmg);
}

// --- blaster bolt ---

void prj_blaster::on_create() {
    sprite_index = spr::spr_prj_blaster;
    image_speed = 0;
    speed = 25;
    kb = 0;
    penetrate = ignite = 0;
    slow = 0;
    penned = 0;
    set_timer(0, life);
}

// The bolt leaves no streak in flight, so this step only handles depth and leaving the field;
// flash marks the hit alone.
void prj_blaster::on_begin_step() {
    if (y < row_top) depth = depth_up_field;
    if (y < field_top) destroy();
}

void prj_blaster::flash() {
    auto& f = world().create<prj_blaster_trail>(x, y);
    f.image_angle = direction;
    if (depth == depth_up_field) f.depth = depth_up_field;
}

void prj_blaster::on_collision(platform::Instance& other) {
    enemies::cr_par* hit = as_enemy(other);
    if (!hit || !hittable(*hit) || hit->id() == penned) return;
    enemies::cr_par& e = *hit;

    if (swallows(e)) {
        swallow(*this, e);
        flash();
        destroy();
        return;
    }

    flash();
    e.hp -= hit_damage(dmg, e);
    splash(e);
    spark(world(), x, y);
    if (penetrate == 0) {
        destroy();
    } else {
        penetrate = 0;
        penned = e.id();
    }
    // Follows the splash, which therefore appears where the enemy stood before the push.
    shot_push_back(e, kb);
    if (ignite == 1) mission::ignite(e, dmg);
    if (slow > 0 && !is_castle(e)) mission::slow(e, slow_share(slow), slow_share(slow), hit_frames::slow);
    e.on_user0();
}

void prj_blaster::on_draw(platform::Canvas& canvas) { draw_additive(*this, canvas); }

void prj_blaster::dump_fields(platform::FieldSink& out) const {
    projectile::dump_fields(out);
    out.field("penned", penned);
}

// --- shotgun pellet ---

void prj_shotgun::on_create() {
    sprite_index = spr::spr_prj_shotgun;
    image_speed = 0;
    image_alpha = 0.6;
    speed = 50;
    blind = 0;
    slow = 0;
    set_timer(0, life);
}

platform::Colour prj_shotgun::flight_tint() const { return tint_of(*this, pellet_tints, false); }

void prj_shotgun::streak(platform::Colour tint) {
    auto& t = world().create<prj_shotgun_trail>(x, y);
    t.image_angle = direction;
    t.image_blend = tint;
}

void prj_shotgun::on_step() {
    streak(flight_tint());
    if (y < field_top) destroy();
}

void prj_shotgun::on_collision(platform::Instance& other) {
    enemies::cr_par* hit = as_enemy(other);
    if (!hit || !hittable(*hit)) return;
    enemies::cr_par& e = *hit;

    // Drawn before the swallow test, so a swallowed pellet leaves its white streak too.
    streak(platform::c_white);
    if (swallows(e)) {
        swallow(*this, e);
        destroy();
        return;
    }

    e.hp -= hit_damage(dmg, e);
    splash(e);
    spark(world(), x, y);
    // A pellet has no passage to spend: it ends at its first enemy whatever its penetrate field
    // holds.
    destroy();
    shot_push_back(e, kb);
    if (blind == 1) mission::blind(e);
    if (slow > 0 && !is_castle(e)) mission::slow(e, slow_share(slow), slow_share(slow), hit_frames::slow);
    e.on_user0();
}

// --- sniper shot ---

void sniper_bullet::on_create() {
    sprite_index = spr::spr_sniper_bullet;
    image_speed = 0;
    speed = 0;
    dd = 0;
    blind = ignite = stun = 0;
    // Sets dd after one frame, so the picture can go on fading without striking an enemy that
    // walks into it.
    set_timer(1, 1);
    // This is sniper_bullet's own life of 19, which hides the 100 of projectile.
    set_timer(0, life);
}

void sniper_bullet::on_timer(int n) {
    if (n == 1) dd = 1;
    // Passes timer 0 on to the base, which removes the shot.
    projectile::on_timer(n);
}

void sniper_bullet::on_collision(platform::Instance& other) {
    enemies::cr_par* hit = as_enemy(other);
    if (!hit || !hittable(*hit) || dd != 0) return;
    enemies::cr_par& e = *hit;

    e.hp -= hit_damage(dmg, e);
    // Measured before any push, which would change the distance. With dmg 100, crit 1, dmr 20 and
    // lock 1, a critical hit takes 80 and then 100 more.
    if (distance_to(x, y, e) < crit_reach) {
        // The critical extra ignores the enemy's reduction and mark.
        e.hp -= dmg * crit;
        write_up(*this, -30, platform::c_red, "Crit!");
        push_back(e, 2 * kb);
    }
    splash(e);
    spark(world(), x, y);
    dd = 1;
    // Added to the critical push, so a critical hit moves the enemy by 5 * kb in all. push_back is
    // used directly, so bosses get no reduction to a third.
    push_back(e, 3 * kb);
    if (ignite == 1) mission::ignite(e, dmg);
    if (blind == 1) mission::blind(e);
    if (stun == 1) mission::stun(e, hit_frames::stun);
    e.on_user0();
}

// Loses 1/19 a step, spreading the fade over the shot's whole life.
void sniper_bullet::on_step() { image_alpha = fade_by(image_alpha, 1.0 / life); }

void sniper_bullet::on_draw(platform::Canvas& canvas) { draw_additive(*this, canvas); }

void sniper_bullet::dump_fields(platform::FieldSink& out) const {
    projectile::dump_fields(out);
    out.field("dd", dd);
    out.field("crit", crit);
}

}  // namespace mission
