/*
 * Keeps a status picture on top of its enemy. mark creates the marker and stores the enemy's id,
 * and follow looks that id up again at each end step, so no pointer is held to an enemy that may
 * have gone. A marker ends through timer 0, if it has one, or when follow finds no living owner.
 */
#include "mission/weapons/markers.h"

#include "assets/assets.h"
#include "enemies/cr_par.h"
#include "platform/canvas.h"
#include "platform/world.h"

namespace mission {

bool status_marker::follow() {
    const enemies::cr_par* e = world().get<enemies::cr_par>(owner);
    if (!e || e->alive != 1) {
        destroy();
        return false;
    }
    x = e->x;
    y = e->y + ofsx;
    return true;
}

void status_marker::on_end_step() { follow(); }

void status_marker::on_timer(int n) {
    if (n == 0) destroy();
}

void status_marker::on_draw(platform::Canvas& canvas) {
    canvas.set_blend(platform::BlendMode::additive);
    draw_self(canvas);
}

void status_marker::dump_fields(platform::FieldSink& out) const {
    out.field("owner", owner);
    out.field("ofsx", ofsx);
}

void obj_stun::on_create() {
    sprite_index = spr::spr_stun;
    image_speed = 0.5;
    set_timer(0, life);
}

void obj_stun::on_end_step() {
    // Turns only while the marker still stands; 8 degrees a frame is a full turn in 45 frames.
    if (follow()) image_angle += 8;
}

void obj_blind::on_create() {
    sprite_index = spr::spr_blind;
    image_speed = 1;
    set_timer(0, life);
}

void obj_slow::on_create() {
    sprite_index = spr::spr_slow;
    image_speed = 0;
    image_alpha = 0.8;
}

template <class M>
M& mark(enemies::cr_par& owner, double ofsx) {
    M& m = owner.world().create<M>(owner.x, owner.y + ofsx);
    m.owner = owner.id();
    m.ofsx = ofsx;
    return m;
}

// The body of mark is in this source file, so every marker type used elsewhere needs its own
// instantiation here, or linking fails.
template obj_stun& mark<obj_stun>(enemies::cr_par&, double);
template obj_blind& mark<obj_blind>(enemies::cr_par&, double);
template obj_slow& mark<obj_slow>(enemies::cr_par&, double);

}  // namespace mission
