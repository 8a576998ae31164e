#include "mission/mission_objects.h"

#include "assets/assets.h"
#include "mission/main.h"
#include "platform/world.h"
#include "shared/globals.h"

namespace mission {

void game_mode::dump_fields(platform::FieldSink& out) const { out.field("victory", victory); }

void game_mode2::dump_fields(platform::FieldSink& out) const {
    game_mode::dump_fields(out);
    out.field("castle", castle);
}

void game_mode3::on_create() {
    const main* m = world().find<main>();
    egg_max = 15 + (m ? m->chapter : 1);
}

void game_mode3::dump_fields(platform::FieldSink& out) const {
    game_mode::dump_fields(out);
    out.field("egg_cnt", egg_cnt);
    out.field("egg_max", egg_max);
}

void spawner::on_create() {
    const main* m = world().find<main>();
    const auto& kinds = shared::globals().lst_cre[static_cast<std::size_t>(m ? m->chapter : 1)];
    cr_1 = kinds.size() > 0 ? kinds[0] : 1;
    cr_2 = kinds.size() > 1 ? kinds[1] : cr_1;
    cr_3 = kinds.size() > 2 ? kinds[2] : cr_2;
}

void spawner::dump_fields(platform::FieldSink& out) const {
    out.field("cr_1", cr_1);
    out.field("cr_2", cr_2);
    out.field("cr_3", cr_3);
}

void hud_ust_orta::on_create() {
    sprite_index = spr::spr_hud_ust_orta;
    image_xscale = image_yscale = 2;
    image_speed = 0;
}

void obj_wep_lamp::on_create() {
    sprite_index = spr::sprite293;
    image_xscale = image_yscale = 2;
    image_speed = 0;
}

void obj_wep_lamp::dump_fields(platform::FieldSink& out) const {
    out.field("no", no);
    out.field("sprite_index", sprite_index);
}

void cark::on_create() {
    sprite_index = spr::spr_cark;
    image_xscale = image_yscale = 2;
    image_speed = 0;
}

void cark::dump_fields(platform::FieldSink& out) const {
    out.field("no", no);
    out.field("en", en);
}

}  // namespace mission
