/*
 * Draws both balances from the globals and compares each with the caller's baseline. A difference
 * creates an obj_text_down that carries the signed change, and the baseline then moves to the
 * balance. From there the text runs by itself: each step lowers and fades it until timer 0
 * destroys it.
 */
#include "shared/currency_header.h"

#include <algorithm>

#include "assets/assets.h"
#include "shared/globals.h"
#include "shared/outlined_text.h"
#include "shared/text.h"

namespace shared {

namespace {

constexpr double header_depth = -5;
constexpr platform::Colour dollar_outline = platform::make_colour(0, 190, 0);

// "+" and a gain, or the (negative) loss.
std::string change_text(double d) {
    std::string t = shared::whole(d);
    if (d > 0) t.insert(t.begin(), '+');
    return t;
}

}  // namespace

void write_down(platform::World& world, std::string text, double x, double y, platform::Colour colour) {
    auto& t = world.create<obj_text_down>(x, y);
    t.txt = std::move(text);
    t.c_m = colour;
}

void draw_currency_header(platform::Canvas& canvas, platform::World& w, double& dol_t, double& cry_t) {
    const shared::Globals& g = shared::globals();
    platform::TextStyle header{fnt::font1, platform::c_black, 1};
    text_outline(canvas, 20, 14, shared::whole(g.pl_dol) + " $", header, dollar_outline);
    if (g.pl_dol != dol_t) {
        // With 1500 held and a baseline of 1200, d is 300 and a green text starts at (20, 49), 35
        // below the balance; a loss is red.
        const double d = g.pl_dol - dol_t;
        write_down(w, change_text(d), 20, 14 + 35, d > 0 ? platform::c_green : platform::c_red);
    }
    header.halign = platform::HAlign::right;
    header.colour = platform::c_blue;
    text_outline(canvas, 700, 14, shared::whole(g.pl_cry), header, platform::c_black);
    canvas.draw_sprite(spr::spr_crystal, 0, 610, 32, 1.4, 1.4, 0, platform::c_white, 1);
    if (g.pl_cry != cry_t) {
        const double d = g.pl_cry - cry_t;
        write_down(w, change_text(d), 700 - 50, 14 + 35, d > 0 ? platform::c_cyan : platform::c_red);
    }
    // Without this the same difference would create another text at the next draw.
    dol_t = g.pl_dol;
    cry_t = g.pl_cry;
}

void obj_text_down::on_create() {
    depth = header_depth;
    image_alpha = 1;
    set_timer(0, lifetime);
}

void obj_text_down::on_step() {
    y += 1;
    image_alpha -= 0.01;
}

void obj_text_down::on_timer(int n) {
    if (n == 0) destroy();
}

void obj_text_down::on_draw(platform::Canvas& canvas) {
    // on_step sets no floor for the alpha, which would pass below 0 after 100 steps, so it is held
    // at 0 here.
    canvas.draw_text(x - 8, y, txt, platform::TextStyle{fnt::font1, c_m, std::max(0.0, image_alpha)});
}

void obj_text_down::dump_fields(platform::FieldSink& out) const {
    out.field("txt", txt);
    out.field("c_m", static_cast<double>(c_m));
    out.field("image_alpha", image_alpha);
}

}  // namespace shared
