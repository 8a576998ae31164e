/*
 * Plays short-lived pictures that end themselves: on_create picks the look and starts timer 0, a
 * step or a draw fades most of them, and on_timer destroys the instance when that timer fires.
 * Fade amounts and timer lengths belong together, since a picture whose timer ends first vanishes
 * while it can still be seen. A maker creates the instance first and fills in its own values
 * afterwards, as write_up does, because on_create writes starting values.
 */
#include "mission/weapons/effects.h"

#include "assets/assets.h"
#include "mission/weapons/projectiles.h"
#include "platform/canvas.h"
#include "platform/world.h"

namespace mission {

namespace {

// Shots and their streaks pass behind the weapon row once they are up the field.
constexpr double row_top = 1000;
constexpr double depth_up_field = 1;

// Additive blending adds the picture's colour to what is already on the canvas, so overlapping
// pictures brighten each other instead of covering.
void draw_additive(platform::Instance& self, platform::Canvas& canvas) {
    canvas.set_blend(platform::BlendMode::additive);
    self.draw_self(canvas);
}

}  // namespace

// --- streaks ---

void prj_pistol_trail::on_create() {
    sprite_index = spr::spr_pistol_trail;
    image_speed = 0;
    image_alpha = 0.6;
    // The alpha of 0.6 loses 0.03 a step and so reaches 0 after 20 steps, just as this timer ends.
    set_timer(0, 20);
}

void prj_pistol_trail::on_step() {
    image_alpha = fade_by(image_alpha, 0.03);
    // Only the y scale shrinks, so the streak grows thinner while its x scale stays as it was set.
    image_yscale = fade_by(image_yscale, 0.03);
    if (y < row_top) depth = depth_up_field;
}

void prj_pistol_trail::on_timer(int n) {
    if (n == 0) destroy();
}

void prj_pistol_trail::on_draw(platform::Canvas& canvas) { draw_additive(*this, canvas); }

void prj_pistol_trail::dump_fields(platform::FieldSink& out) const {
    out.field("image_alpha", image_alpha);
    out.field("image_yscale", image_yscale);
    out.field("image_blend", static_cast<double>(image_blend));
}

void prj_shotgun_trail::on_create() {
    sprite_index = spr::spr_shotgun_trail;
    image_speed = 0;
    image_alpha = 0.6;
    // At 0.05 a step the alpha of 0.6 is gone after 12 steps; the instance lives on unseen until
    // the timer ends.
    set_timer(0, 25);
}

// Unlike the pistol and blaster pictures, this one keeps its depth up the field and has no
// additive draw.
void prj_shotgun_trail::on_step() {
    image_alpha = fade_by(image_alpha, 0.05);
    image_yscale = fade_by(image_yscale, 0.05);
}

void prj_shotgun_trail::on_timer(int n) {
    if (n == 0) destroy();
}

void prj_shotgun_trail::dump_fields(platform::FieldSink& out) const {
    out.field("image_alpha", image_alpha);
    out.field("image_yscale", image_yscale);
    out.field("image_blend", static_cast<double>(image_blend));
}

void prj_blaster_trail::on_create() {
    sprite_index = spr::spr_blaster_trail;
    image_speed = 0;
    set_timer(0, 15);
}

// Both scales shrink together here, so the flash closes in on its own point. Over its 15 frames an
// alpha of 1 would lose 0.9.
void prj_blaster_trail::on_step() {
    image_alpha = fade_by(image_alpha, 0.06);
    image_xscale = fade_by(image_xscale, 0.06);
    image_yscale = fade_by(image_yscale, 0.06);
    if (y < row_top) depth = depth_up_field;
}

void prj_blaster_trail::on_timer(int n) {
    if (n == 0) destroy();
}

void prj_blaster_trail::on_draw(platform::Canvas& canvas) { draw_additive(*this, canvas); }

void prj_blaster_trail::dump_fields(platform::FieldSink& out) const {
    out.field("image_alpha", image_alpha);
    out.field("image_xscale", image_xscale);
}

// --- sparks and splashes ---

void obj_hit::on_create() {
    sprite_index = spr::spr_hit;
    image_xscale = image_yscale = 0.3;
    image_speed = 1.0 / 3;  // its three frames over its nine
    set_timer(0, 9);
}

void obj_hit::on_timer(int n) {
    if (n == 0) destroy();
}

void obj_hit::on_draw(platform::Canvas& canvas) { draw_additive(*this, canvas); }

void obj_hit::dump_fields(platform::FieldSink& out) const { out.field("image_index", image_index); }

void obj_bloodsp1::on_create() {
    sprite_index = spr::spr_bloodsp1;
    image_blend = platform::c_green;
    image_speed = 0.2;
    image_angle = world().random().real(360);
    // In 27 frames the animation advances 27 * 0.2 = 5.4 pictures, and an alpha of 1 would fall by
    // 0.81.
    set_timer(0, 27);
}

void obj_bloodsp1::on_step() {
    // The enemy is looked up by id each step, so one that has gone is simply not found and the
    // splash stays at its last place, still fading.
    if (const platform::Instance* e = world().get(tm)) {
        x = e->x;
        y = e->y;
    }
    image_alpha = fade_by(image_alpha, 0.03);
}

void obj_bloodsp1::on_timer(int n) {
    if (n == 0) destroy();
}

void obj_bloodsp1::on_draw(platform::Canvas& canvas) { draw_additive(*this, canvas); }

void obj_bloodsp1::dump_fields(platform::FieldSink& out) const {
    out.field("tm", tm);
    out.field("image_alpha", image_alpha);
}

void obj_bloodsp2::on_create() {
    sprite_index = spr::spr_bloodsp2;
    image_blend = platform::c_green;
    image_speed = 0;
    // With image_speed at 0 the splash stays on this one picture for its whole life.
    image_index = 3;
    image_angle = world().random().real(360);
    set_timer(0, 200);
}

// 200 steps of 0.005 take off exactly 1, so a splash starting at full alpha fades out just as its
// timer ends.
void obj_bloodsp2::on_step() { image_alpha = fade_by(image_alpha, 0.005); }

void obj_bloodsp2::on_timer(int n) {
    if (n == 0) destroy();
}

void obj_bloodsp2::on_draw(platform::Canvas& canvas) { draw_additive(*this, canvas); }

void obj_bloodsp2::dump_fields(platform::FieldSink& out) const { out.field("image_alpha", image_alpha); }

// --- combat text ---

void obj_crit::on_create() {
    txt.clear();
    my_c = platform::c_red;
    alp = 1;
    speed = 2;
    direction = 90;
    // At 2 pixels a frame straight up, the text climbs about 120 pixels in these 60 frames.
    set_timer(0, 60);
}

void obj_crit::on_timer(int n) {
    if (n == 0) destroy();
}

void obj_crit::on_draw(platform::Canvas& canvas) {
    platform::TextStyle style;
    style.font = fnt::font4;
    style.colour = my_c;
    style.alpha = alp;
    style.halign = platform::HAlign::center;
    style.valign = platform::VAlign::middle;
    canvas.draw_text(x - 8, y, txt, style);
    // The fade comes after the drawing, so the first draw shows the full alpha. It counts draws
    // rather than steps: 60 of them bring 1 down to 0.1.
    alp = fade_by(alp, 0.015);
}

void obj_crit::dump_fields(platform::FieldSink& out) const {
    out.field("txt", txt);
    out.field("my_c", static_cast<double>(my_c));
    out.field("alp", alp);
}

// Places the text dy below the caller, so a negative dy puts it above. Colour and text must be set
// after create, because on_create clears the text and turns the colour red.
void write_up(platform::Instance& caller, double dy, platform::Colour colour, std::string_view text) {
    auto& c = caller.world().create<obj_crit>(caller.x, caller.y + dy);
    c.my_c = colour;
    c.txt = std::string(text);
}

}  // namespace mission
