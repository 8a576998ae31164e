#include "mission/mission_objects.h"

#include "assets/assets.h"
#include "mission/main.h"
#include "platform/world.h"

namespace mission {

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
    // Under the weapon it serves, which stands on it.
    depth = 1;
    sprite_index = spr::spr_cark;
    image_xscale = image_yscale = 2;
    image_speed = 0;
}

void cark::dump_fields(platform::FieldSink& out) const {
    out.field("no", no);
    out.field("en", en);
}

}  // namespace mission
