/*
 * Flies a slug that goes through every enemy in its way and leaves a fading wake behind it. At
 * each begin step the slug drops four wake pieces at its position and angle; each of them picks a
 * constant Look, and the shared rail_wake code then animates, draws and removes it. The slug
 * remembers the enemies it has struck, so it hurts each one once, and it is not destroyed by a
 * hit: timer 0 ends it.
 */
#include "mission/weapons/rail.h"

#include <algorithm>

#include "assets/assets.h"
#include "enemies/cr_par.h"
#include "mission/weapons/effects.h"
#include "mission/weapons/hit_effects.h"
#include "platform/canvas.h"
#include "platform/world.h"

namespace mission {

namespace {

constexpr double row_top = 1000;
constexpr double depth_up_field = 1;

using Blend = rail_wake::Look::Blend;

// Over 25 steps alpha falls from 0.7 to 0.35 while the height shrinks from 1 to 0, so the trail
// vanishes by thinning.
constexpr rail_wake::Look trail_look{.sprite = spr::spr_rail_trail, .life = 25, .alpha = 0.7, .alpha_step = -0.014,
                                     .xscale_step = 0, .yscale = 1, .yscale_step = -0.04, .blend = Blend::additive,
                                     .depth_up_field = true};
// Spreads as it fades: in 40 steps alpha goes from 1 to 0 and the height from 0.6 to 3.
constexpr rail_wake::Look halo_look{.sprite = spr::spr_rail_halo, .life = 40, .alpha = 1, .alpha_step = -0.025,
                                    .xscale_step = 0.04, .yscale = 0.6, .yscale_step = 0.06, .blend = Blend::normal,
                                    .depth_up_field = false};
constexpr rail_wake::Look halo2_look{.sprite = spr::spr_rail_halo2, .life = 25, .alpha = 0.5, .alpha_step = -0.02,
                                     .xscale_step = 0.04, .yscale = 0.7, .yscale_step = 0.06, .blend = Blend::lighten,
                                     .depth_up_field = false};
// Alpha is used up after 20 of the 25 steps, before the timer removes the piece.
constexpr rail_wake::Look line_look{.sprite = spr::spr_rail_line, .life = 25, .alpha = 1, .alpha_step = -0.05,
                                    .xscale_step = 0, .yscale = 0.6, .yscale_step = -0.02, .blend = Blend::normal,
                                    .depth_up_field = false};

template <class T>
void leave(platform::World& w, const prj_rail& slug) {
    auto& piece = w.create<T>(slug.x, slug.y);
    piece.image_angle = slug.image_angle;
}

}  // namespace

// --- the slug ---

void prj_rail::on_create() {
    sprite_index = spr::spr_prj_rail;
    image_speed = 0;
    image_alpha = 0.6;
    speed = speed_px;
    full_dmg = 0;
    mylist.clear();
    set_timer(0, life);
}

void prj_rail::on_begin_step() {
    // Must come before the pieces are made, since leave copies image_angle to each of them.
    image_angle = direction;
    platform::World& w = world();
    leave<prj_rail_trail>(w, *this);
    leave<prj_rail_halo>(w, *this);
    leave<prj_rail_halo2>(w, *this);
    leave<prj_rail_line>(w, *this);
    if (y < row_top) depth = depth_up_field;
}

void prj_rail::on_collision(platform::Instance& other) {
    enemies::cr_par* hit = hittable_enemy(other);
    // The slug can overlap an enemy for several frames; the list stops a second hit and a second
    // decay.
    if (!hit || platform::list_contains(mylist, hit->id())) return;
    enemies::cr_par& e = *hit;
    e.hp -= hit_damage(dmg, e);
    splash(e);
    spark(world(), x, y);
    push_back(e, kb);  // bosses by the full amount
    platform::list_add(mylist, e.id());
    // Weakens the slug only after this enemy has paid: the first takes dmg, the second dmg *
    // decay, the third dmg * decay * decay. A full_dmg of 1 keeps it constant.
    if (full_dmg != 1) dmg *= decay;
    e.on_user0();
}

void prj_rail::dump_fields(platform::FieldSink& out) const {
    projectile::dump_fields(out);
    out.field("full_dmg", full_dmg);
    out.field("mylist", mylist);
}

// --- the wake ---

void rail_wake::start(const Look& look) {
    // Only the address is kept, so a Look must outlive its piece; the constants above last for the
    // whole program.
    look_ = &look;
    sprite_index = look.sprite;
    image_speed = 0;
    image_alpha = look.alpha;
    image_yscale = look.yscale;
    if (look.depth_up_field && y < row_top) depth = depth_up_field;
    set_timer(0, look.life);
}

void rail_wake::on_step() {
    // A piece that never went through start has no look and stays as it is.
    if (!look_) return;
    // fade_by takes the amount to lose, hence the minus: a step of -0.014 loses 0.014, and the
    // halo's height step of 0.06 becomes a loss of -0.06, which is growth.
    image_alpha = fade_by(image_alpha, -look_->alpha_step);
    image_xscale += look_->xscale_step;
    image_yscale = fade_by(image_yscale, -look_->yscale_step);
}

void rail_wake::on_timer(int n) {
    if (n == 0) destroy();
}

void rail_wake::on_draw(platform::Canvas& canvas) {
    if (!look_) return;
    switch (look_->blend) {
        case Blend::normal: break;
        case Blend::additive: canvas.set_blend(platform::BlendMode::additive); break;
        case Blend::lighten:
            // The source weighted by what lies below, and what lies below by the source's alpha.
            canvas.set_blend_factors(platform::BlendFactor::dest_colour, platform::BlendFactor::src_alpha);
            break;
    }
    draw_self(canvas);
}

void prj_rail_trail::on_create() { start(trail_look); }
void prj_rail_halo::on_create() { start(halo_look); }
void prj_rail_halo2::on_create() { start(halo2_look); }
void prj_rail_line::on_create() { start(line_look); }

}  // namespace mission
