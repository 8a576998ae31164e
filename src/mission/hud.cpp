#include "mission/hud.h"

#include <algorithm>
#include <string>

#include "assets/assets.h"
#include "mission/main.h"
#include "mission/player.h"
#include "mission/weapons/weapon.h"
#include "platform/canvas.h"
#include "platform/world.h"
#include "shared/sound.h"
#include "shared/text.h"
#include "shared/values.h"

namespace mission {

using platform::Canvas;
using platform::TextStyle;

namespace {

constexpr double top_bar_width = 197, top_bar_height = 11;
constexpr double energy_bar_width = 312, energy_bar_height = 35;

void show_as_panel(platform::Instance& self, platform::SpriteId sprite, double depth) {
    self.sprite_index = sprite;
    self.image_xscale = self.image_yscale = 2;
    self.image_speed = 0;
    self.depth = depth;
}

// The panels stay over the creatures; the console lies over the enemies' layer (depths 2.8
// to 4) and under the weapon row and all it fires.
constexpr double top_depth = -100, console_depth = 2.5;

// A counter over its faint unlit segments. The recess holds four digits; a longer number is
// narrowed to the same width rather than spilling onto the bar beside it.
void draw_counter(Canvas& canvas, double x, double y, double value, double faint_alpha) {
    const std::string text = hud_number(value);
    TextStyle style{fnt::font3, platform::c_red, faint_alpha};
    style.xscale = std::min(1.0, 4.0 / static_cast<double>(text.size()));
    canvas.draw_text(x, y, std::string(text.size(), '8'), style);
    style.alpha = 1;
    canvas.draw_text(x, y, text, style);
}

}  // namespace

std::string hud_number(double v) { return shared::pad_left(shared::whole(shared::round_nearest(v)), 4, ' '); }

double bar_width(double full, double v, double max) {
    if (!(max > 0)) return 0;
    return std::clamp(full * v / max, 0.0, full);
}

// --- health ---

void hud_ust1::on_create() { show_as_panel(*this, spr::spr_hud_ust1, top_depth); }

void hud_ust1::on_draw(Canvas& canvas) {
    draw_self(canvas);
    const player* p = world().find<player>();
    if (!p) return;
    // Shrinks toward its left end.
    const double w = bar_width(top_bar_width, p->hp, p->hp_max);
    canvas.draw_sprite_part(spr::sprite112, 0, 0, 0, w, top_bar_height, x + 92, y + 5, 1, 1, platform::c_white, 1);
    draw_counter(canvas, x + 18, y + 5, p->hp, 0.2);
}

// --- shield ---

void hud_ust2::on_create() { show_as_panel(*this, spr::spr_hud_ust2, top_depth); }

void hud_ust2::on_draw(Canvas& canvas) {
    draw_self(canvas);
    const player* p = world().find<player>();
    if (!p) return;
    // Shrinks toward its right end, which stays at x + 209.
    const double w = bar_width(top_bar_width, p->shield, p->shield_max);
    canvas.draw_sprite_part(spr::sprite115, 0, top_bar_width - w, 0, w, top_bar_height, x + 12 + top_bar_width - w,
                            y + 5, 1, 1, platform::c_white, 1);
    draw_counter(canvas, x + 231, y + 5, p->shield, 0.25);
}

// --- energy ---

void hud_main::on_create() { show_as_panel(*this, spr::spr_hud_main, console_depth); }

void hud_main::on_draw(Canvas& canvas) {
    draw_self(canvas);
    const player* p = world().find<player>();
    if (!p) return;
    const double w = bar_width(energy_bar_width, p->energy, p->energy_max);
    canvas.draw_sprite_part(spr::spr_energy, 0, 0, 0, w, energy_bar_height, x + 244, y + 267, 1, 1, platform::c_white,
                            1);
    canvas.draw_sprite(spr::spr_energy_uc, 0, x + 244 + w, y + 267, 1, 1, 0, platform::c_white, 1);
    // Black under red, one pixel up and left: a dark edge that keeps the number readable on the gauge.
    const std::string number = shared::whole(shared::floor_exact(p->energy));
    canvas.draw_text(x + 380, y + 271, number, TextStyle{fnt::font0, platform::c_black, 1});
    canvas.draw_text(x + 381, y + 272, number, TextStyle{fnt::font0, platform::c_red, 1});
}

// --- the reinforcement dial ---

void obj_ibre::on_create() {
    sprite_index = spr::spr_ibre;
    image_xscale = image_yscale = 2;
    image_speed = 0;
    // The needle starts in the grant zone but unarmed: the first grant comes after a full turn.
    image_angle = 270;
    en = 0;
    const player* p = world().find<player>();
    // The skill shortens the turn, one second a level. Held to the skill's ten levels, so that a
    // damaged record can never stop or reverse the needle.
    const double skill = std::clamp(p ? p->bonus_reinf_cd : 0, 0.0, max_reinf_cd_bonus);
    reinf_cd = 60 * (40 - 2 * skill);
    if (const main* m = world().find<main>())
        for (int j = 0; j < 3; ++j) {
            const weapon* w = m->weapon_at(j);
            ammo[static_cast<std::size_t>(j)] = w ? shared::to_int(w->ammo_type) : empty_slot;
        }
}

void obj_ibre::on_step() {
    image_angle -= 360 / reinf_cd;
    if (image_angle < 1) image_angle = 360;
    if (image_angle > 270 && image_angle < 280 && en == 0) en = 1;
    if (image_angle < 270 && en == 1) grant();
}

void obj_ibre::grant() {
    shared::play_sound(world(), snd::snd_reinf);
    en = 0;
    world().create<reinf_on>(x, y);
    main* m = world().find<main>();
    if (!m) return;
    const player* p = world().find<player>();
    const double bonus = p ? p->bonus_reinf : 0;
    // Positions in order; two of one type both add.
    for (int t : ammo) {
        if (t < 0 || t >= shared::ammo_type::kinds) continue;
        const auto i = static_cast<std::size_t>(t);
        // A reserve already above its capacity is left as it is, never cut down to it.
        if (m->ammo[i] > m->ammo_max[i]) continue;
        m->ammo[i] = std::min(m->ammo[i] + shared::round_nearest(buy_am[i] * (1 + bonus)), m->ammo_max[i]);
    }
}

void obj_ibre::on_draw(Canvas& canvas) {
    canvas.draw_sprite(sprite_index, 0, x, y, image_xscale, image_yscale, 0, image_blend, image_alpha);
    canvas.draw_sprite(spr::spr_ibre_needle, 0, x, y, image_xscale, image_yscale, image_angle, image_blend,
                       image_alpha);
}

void obj_ibre::dump_fields(platform::FieldSink& out) const {
    out.field("ammo", ammo);
    out.field("buy_am", buy_am);
    out.field("reinf_cd", reinf_cd);
    out.field("en", en);
    out.field("image_angle", image_angle);
}

// --- the ring ---

void reinf_on::on_create() {
    xx = 0;
    image_alpha = 1;
    depth = -10;
}

void reinf_on::on_step() {
    ++xx;
    image_alpha = std::max(0.0, image_alpha - 0.02);
    if (xx >= life) destroy();
}

void reinf_on::on_draw(Canvas& canvas) {
    canvas.draw_circle(x, y, 50 + 1.5 * xx, true, platform::c_green, image_alpha);
}

void reinf_on::dump_fields(platform::FieldSink& out) const {
    out.field("xx", xx);
    out.field("image_alpha", image_alpha);
}

// --- placement ---

void place_hud(platform::RoomDef& room) {
    room.instances.push_back(platform::place<hud_ust1>(hud_ust1_at.x, hud_ust1_at.y));
    room.instances.push_back(platform::place<hud_ust2>(hud_ust2_at.x, hud_ust2_at.y));
    room.instances.push_back(platform::place<hud_main>(hud_main_at.x, hud_main_at.y));
    room.instances.push_back(platform::place<obj_ibre>(obj_ibre_at.x, obj_ibre_at.y));
}

}  // namespace mission
