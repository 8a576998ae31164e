#include "enemies/cr_par.h"

#include "assets/assets.h"
#include "shared/values.h"

namespace enemies {

void cr_par::dump_fields(platform::FieldSink& out) const {
    out.field("alive", alive);
    out.field("type", type);
    out.field("hp", hp);
    out.field("hp_max", hp_max);
    out.field("dmr", dmr);
    out.field("lock", lock);
    out.field("spd", spd);
    out.field("spd_max", spd_max);
    out.field("im_spd", im_spd);
    out.field("stun", stun);
    out.field("blind", blind);
    out.field("slow", slow);
    out.field("slow_obj", slow_obj);
    out.field("ignition", ignition);
    out.field("ig_cnt", ig_cnt);
    out.field("ig_ani", ig_ani);
    out.field("intheair", intheair);
    out.field("spc_ready", spc_ready);
    out.field("spc_counter", spc_counter);
    out.field("im_ignite", im_ignite);
    out.field("im_blind", im_blind);
    out.field("ofsx", ofsx);
    out.field("d_ofsx", d_ofsx);
    out.field("d_ofsy", d_ofsy);
}

void cre_castle::on_create() {
    type = shared::creature_type::castle;
    sprite_index = spr::spr_castle;
    image_xscale = image_yscale = 2;
}

}  // namespace enemies
