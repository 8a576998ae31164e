#include "armory/restock.h"

#include "armory/shop.h"
#include "assets/assets.h"
#include "platform/canvas.h"
#include "platform/world.h"
#include "shared/globals.h"
#include "shared/sound.h"
#include "shared/text.h"

namespace armory {

void restock_button::on_create() {
    // The flag lasts until the next release anywhere; leaving does not clear it, and the
    // button acts also while a panel is out.
    set_up({.leave_disarms = false, .obeys_panel = false},
           {.idle = spr::spr_shop_refresh, .disabled = spr::spr_shop_refresh}, 5);
}

void restock_button::act() {
    platform::World& w = world();
    shared::Globals& g = shared::globals();
    auto* shop = w.find<shop_main>();
    // Free only while a whole free restock is held; paid only while a whole crystal is.
    const bool free = g.srr >= 1, paid = !free && g.pl_cry >= 1;
    if (!shop || !(free || paid)) return;

    // The new offers are rolled and saved before the old ones go, so that a write that fails
    // leaves the screen as it was.
    const auto fresh = shop->make_offers(false);
    {
        auto save = shared::SaveFile::open(w);
        for (shop_item* o : fresh) {
            shop->roll_offer(*o, Roll::restock, save);
            o->set_filled(true);
        }
        if (free) save.set(shared::key::srr, g.srr - 1);
        else save.set(shared::key::pl_cry, g.pl_cry - 1);
        if (!save.commit(w, shared::Failure::undo)) {
            for (shop_item* o : fresh) o->destroy();
            return;
        }
    }
    for (int n = 1; n <= 3; ++n)
        if (shop_item* old = shop->offer(n)) old->destroy();
    shared::play_sound(w, snd::snd_shp_refresh);
    for (int id : sh)
        if (platform::Instance* old = w.get(id)) old->destroy();
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        sh[i] = fresh[i]->id();
        shop->sh[i + 1] = fresh[i]->id();
    }
    shop->end_selection();
    if (free) g.srr -= 1;
    else g.pl_cry -= 1;
}

void restock_button::on_draw(platform::Canvas& canvas) {
    draw_self(canvas);
    const shared::Globals& g = shared::globals();
    // The count of whole free restocks; below one the next restock costs a crystal.
    if (g.srr >= 1) {
        platform::TextStyle s{fnt::font1, platform::c_green, 1, platform::HAlign::center, platform::VAlign::middle};
        canvas.draw_text(x, y, shared::whole(g.srr), s);
    } else {
        canvas.draw_sprite(spr::spr_crystal, 0, x, y, 1.6, 1.6, 0, platform::c_white, 1);
    }
}

void restock_button::dump_fields(platform::FieldSink& out) const {
    control::dump_fields(out);
    out.field("pressed", glow);
    out.field("sh", sh);
}

}  // namespace armory
