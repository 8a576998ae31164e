#include "mission/mission_objects.h"

#include "assets/assets.h"
#include "mission/game_modes.h"
#include "mission/hud.h"
#include "mission/main.h"
#include "mission/weapons/weapon.h"
#include "platform/canvas.h"
#include "platform/world.h"
#include "shared/sound.h"

namespace mission {

namespace {

void show_lamp(const main& m, int position, platform::SpriteId picture) {
    if (auto* lamp = m.world().get<obj_wep_lamp>(m.wep_lamp[static_cast<std::size_t>(position)]))
        lamp->sprite_index = picture;
}

}  // namespace

void hud_ust_orta::on_create() {
    // With the top panels, over every enemy and behind the counter the mode draws into it.
    depth = game_mode::counter_depth + 1;
    sprite_index = spr::spr_hud_ust_orta;
    image_xscale = image_yscale = 2;
    image_speed = 0;
}

// --- the assist lamp ---

void obj_wep_lamp::on_create() {
    sprite_index = spr::sprite293;
    image_xscale = image_yscale = 2;
    image_speed = 0;
}

void obj_wep_lamp::on_press() {
    main* m = world().find<main>();
    if (!m) return;
    weapon* w = m->weapon_at(no);
    if (!w || w->assist != 1) return;
    // The selected weapon fires at touches already: it cannot also fire on its own.
    if (w->af == 0 && w->sel == 0) {
        w->af = 1;
        sprite_index = spr::sprite316;
    } else if (w->af == 1) {
        w->af = 0;
        sprite_index = spr::sprite293;
        w->cancel_timer(3);
    } else {
        return;
    }
    shared::play_sound(world(), snd::snd_shop_sel);
}

void obj_wep_lamp::dump_fields(platform::FieldSink& out) const {
    out.field("no", no);
    out.field("sprite_index", sprite_index);
}

// --- the weapon wheel ---

void cark::on_create() {
    // Under the weapon it serves, which stands on it.
    depth = 1;
    sprite_index = spr::spr_cark;
    image_xscale = image_yscale = 2;
    image_speed = 0;
}

void cark::on_step() {
    if (en != 1) return;
    if (const main* m = world().find<main>())
        if (const weapon* w = m->weapon_at(no)) image_angle = w->aim();
}

void cark::on_press() {
    if (en != 1) return;
    main* m = world().find<main>();
    if (!m) return;
    weapon* own = m->weapon_at(no);
    if (!own) return;
    if (own->sel != 1) {
        shared::play_sound(world(), snd::snd_equip);
        world().create<reinf_on>(x, y);
    }
    for (int j = 0; j < 3; ++j) {
        weapon* w = m->weapon_at(j);
        if (!w) continue;
        w->sel = 0;
        // A weapon in assist fire keeps its lamp lit.
        if (w->af == 0) show_lamp(*m, j, spr::sprite293);
    }
    own->sel = 1;
    show_lamp(*m, no, spr::sprite292);
    // Selecting a weapon ends its assist fire.
    own->af = 0;
    own->cancel_timer(3);
}

void cark::on_draw(platform::Canvas& canvas) {
    draw_self(canvas);
    // The small gear meshes with the wheel, so it turns the other way.
    canvas.draw_sprite(spr::sprite119, 0, x - 68, y + 68, image_xscale, image_yscale, 7 - image_angle, image_blend,
                       image_alpha);
}

void cark::dump_fields(platform::FieldSink& out) const {
    out.field("no", no);
    out.field("en", en);
    out.field("image_angle", image_angle);
}

}  // namespace mission
