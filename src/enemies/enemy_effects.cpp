/*
 * Sets up, moves, fades and removes the pictures that enemies put on the field. Creation fixes
 * sprite, depth and scale; the end comes from timer 0, from the end of the animation, or from a
 * step that finds the owner gone. Owners are held as instance ids and looked up again at each use,
 * so no pointer is kept from one step to the next. The shadows also read scale, offset and opacity
 * from their owner, so its id must be set before follow() is called.
 */
#include "enemies/enemy_effects.h"

#include <algorithm>

#include "assets/assets.h"
#include "enemies/cr_par.h"
#include "platform/canvas.h"
#include "platform/world.h"

namespace enemies {

namespace {

// The fades subtract without testing for the end, and 2 - s can leave the range on either side, so
// opacity is limited here.
double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

void draw_additive(const platform::Instance& i, platform::Canvas& canvas) {
    canvas.set_blend(platform::BlendMode::additive);
    i.draw_self(canvas);
    // Blend mode belongs to the canvas, so without this reset whatever is drawn next would be
    // additive too.
    canvas.set_blend(platform::BlendMode::normal);
}

}  // namespace

// --- birth flashes ---

void obj_revive::on_create() {
    depth = effect_depth;
    sprite_index = spr::spr_revive;
    image_alpha = 0.8;
    image_xscale = image_yscale = 2;
    image_speed = 0.25;
    set_timer(0, life);
}

void obj_revive::on_timer(int n) {
    if (n == 0) destroy();
}

void obj_revive::on_draw(platform::Canvas& canvas) { draw_additive(*this, canvas); }

void obj_revive2::on_create() {
    depth = effect_depth;
    sprite_index = spr::spr_revive;
    image_index = first_frame;
    image_speed = 1;
    image_alpha = 0.8;
    image_xscale = image_yscale = 2;
    set_timer(0, life);
}

void obj_revive2::on_timer(int n) {
    if (n == 0) destroy();
}

void obj_revive2::on_draw(platform::Canvas& canvas) { draw_additive(*this, canvas); }

// --- shadows ---

void cr_bug_shd::on_create() {
    sprite_index = spr::spr_bug_shd;
    image_speed = 0;
    depth = ground_depth;
}

void cr_bug_shd::on_step() { follow(); }

void cr_bug_shd::follow() {
    const cr_par* o = world().get<cr_par>(owner);
    if (!o) {
        destroy();
        return;
    }
    // On the ground the owner's own picture scale plays no part; only shdx and shdy size the
    // shadow.
    if (o->intheair == 0) {
        x = o->x + o->d_ofsx;
        y = o->y + o->d_ofsy;
        image_xscale = o->shdx;
        image_yscale = o->shdy;
        image_alpha = clamp01(o->image_alpha);
        return;
    }
    // Thrown: the shadow slides off and fades as its owner swells toward the viewer.
    const double s = o->image_xscale;
    // At s = 1 the slide is 0, which meets the ground case without a jump; at s = 1.5 it is 35
    // across and 17.5 down.
    x = o->x + o->d_ofsx + (s - 1) * 70;
    y = o->y + o->d_ofsy + (s - 1) * 35;
    image_xscale = o->image_xscale * o->shdx;
    image_yscale = o->image_yscale * o->shdy;
    // Full at s = 1, half at 1.5 and gone from 2 upward.
    image_alpha = clamp01(2 - s);
}

void cr_bug_shd::dump_fields(platform::FieldSink& out) const { out.field("owner", owner); }

void obj_castle_shd::on_create() {
    sprite_index = spr::spr_castle_shd;
    image_speed = 0;
    image_xscale = 2.6;
    image_yscale = 2.5;
    depth = ground_depth;
}

void obj_castle_shd::on_step() { follow(); }

void obj_castle_shd::follow() {
    const cr_par* o = world().get<cr_par>(owner);
    if (!o) {
        destroy();
        return;
    }
    x = o->x + o->d_ofsx;
    y = o->y + o->d_ofsy;
    // No throw case here, and the scale set at creation stays.
    image_alpha = clamp01(o->image_alpha);
}

void obj_castle_shd::dump_fields(platform::FieldSink& out) const { out.field("owner", owner); }

// --- hit pictures ---

void obj_melee_at::on_create() {
    depth = effect_depth;
    sprite_index = spr::spr_melee_at;
    motion_set(270, 2);
}

void obj_melee_at::on_animation_end() { destroy(); }

void prj_machflyer::on_create() {
    depth = effect_depth;
    sprite_index = spr::spr_machflyer_beam;
    image_angle = 270;
}

// From full opacity this reaches 0 on the 29th step, but only the animation's end removes the
// beam.
void prj_machflyer::on_step() { image_alpha = clamp01(image_alpha - fade); }

void prj_machflyer::on_animation_end() { destroy(); }

void prj_exploder::on_create() {
    depth = effect_depth;
    sprite_index = spr::spr_exploder_blast;
    image_angle = world().random().real(360);
    image_xscale = image_yscale = 2;
    image_speed = 0.5;
    set_timer(0, life);
}

void prj_exploder::on_step() {
    ++age;
    // The first cut comes at age 55, and ten cuts of 0.1 reach 0 at age 64, matching life.
    if (age > fade_after) image_alpha = clamp01(image_alpha - 0.1);
}

void prj_exploder::on_timer(int n) {
    if (n == 0) destroy();
}

void prj_exploder::dump_fields(platform::FieldSink& out) const { out.field("age", age); }

// --- blinks ---

void blink_flash::on_create() {
    depth = effect_depth;
    sprite_index = spr::spr_blink;
    image_speed = 2;
    image_xscale = 1.2;
    image_yscale = 0.6;
}

void blink_flash::on_step() {
    // The width is used up after 20 steps, while opacity would need 25 from full; the floor keeps
    // the scale from turning negative.
    image_xscale = std::max(0.0, image_xscale - 0.06);
    image_alpha = clamp01(image_alpha - 0.04);
}

void blink_flash::on_animation_end() { destroy(); }

void blink_flash::on_draw(platform::Canvas& canvas) { draw_additive(*this, canvas); }

void obj_blink::on_step() {
    if (const platform::Instance* o = world().get(owner)) {
        x = o->x;
        y = o->y + below;
    }
    // The override replaces the base step, so the shrinking and fading must be called for here.
    blink_flash::on_step();
}

void obj_blink::dump_fields(platform::FieldSink& out) const { out.field("owner", owner); }

// --- aura rings ---

void aura_ring::look(platform::SpriteId sprite) {
    sprite_index = sprite;
    image_angle = 270;
    image_alpha = 0.2;
    image_speed = 0.5;
    depth = ground_depth;
}

void aura_ring::on_step() {
    const platform::Instance* o = world().get(owner);
    if (!o) {
        destroy();
        return;
    }
    x = o->x;
    y = o->y + below();
}

void aura_ring::on_draw(platform::Canvas& canvas) { draw_additive(*this, canvas); }

void aura_ring::dump_fields(platform::FieldSink& out) const { out.field("owner", owner); }

void obj_defiler::on_create() { look(spr::spr_defiler_aura); }

void obj_slither::on_create() { look(spr::spr_slither_aura); }

// --- beams and drains ---

void prj_beholder::on_create() {
    depth = effect_depth;
    sprite_index = spr::spr_beholder_beam;
    image_xscale = 1.7;
}

void prj_beholder::on_step() {
    // An owner of 0 means none was set; without the first test such a beam would vanish on its
    // first step.
    if (owner > 0 && !world().exists(owner)) destroy();
}

void prj_beholder::dump_fields(platform::FieldSink& out) const { out.field("owner", owner); }

void prj_bonerod::on_create() {
    depth = effect_depth;
    sprite_index = spr::spr_bonerod_flash;
    set_timer(0, life);
}

void prj_bonerod::on_timer(int n) {
    if (n == 0) destroy();
}

void prj_bonerod::on_draw(platform::Canvas& canvas) { draw_additive(*this, canvas); }

}  // namespace enemies
