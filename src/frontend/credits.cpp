/*
 * Shows the credits page, the control that leads to it and the two store buttons on it. A touch on
 * object288 goes to the room that room11_def describes; there credits_main draws the text and its
 * on_back returns to the title. Both store buttons end in open_store, which clicks and opens their
 * address.
 */
#include "frontend/credits.h"

#include "assets/assets.h"
#include "platform/canvas.h"
#include "shared/outlined_text.h"
#include "shared/rooms.h"
#include "shared/sound.h"

namespace frontend {

namespace {

// 65280 is 0x00FF00: only the middle byte is full, so it is green whichever end red is on.
constexpr platform::Colour green = 65280;

// Every text here names its font in its own style, so nothing carries over to other drawers.
platform::TextStyle credits_text(platform::FontId font) {
    return platform::TextStyle{font, green, 1, platform::HAlign::center, platform::VAlign::middle};
}

void open_store(platform::World& world, std::string_view address) {
    shared::play_sound(world, snd::snd_click);
    world.system().open_url(address);
}

}  // namespace

// --- "CREDITS" ---

void object288::on_create() {
    // Only the text shows; the area takes the touches.
    mask_index = spr::spr_credits_area;
    glow = 0;
}

void object288::act() { rooms::go_to(world(), rooms::credits); }

void object288::on_draw(platform::Canvas& canvas) {
    const platform::TextStyle style = credits_text(fnt::font1);
    if (glow == 1)
        shared::text_outline(canvas, x, y, "CREDITS", style, platform::c_white);
    else
        canvas.draw_text(x, y, "CREDITS", style);
}

void object288::dump_fields(platform::FieldSink& out) const {
    control::dump_fields(out);
    // The dump calls this field pressed, not glow, so a reader of the dump has to look for that
    // key.
    out.field("pressed", glow);
}

// --- the page ---

void credits_main::on_create() {
    txt = {"Game Design: the Linehold team",
           "Programmer: the Linehold team",
           "Artist: the Linehold team",
           "Distrubution and Marketing: Linehold Games",
           "",
           "Some free graphics/sound content is gathered around the web.#We can thank here to content owners if "
           "they claim their #ownership.",
           "",
           "I also thank my family for their support.",
           "Special thanks to our players",
           "",
           "",
           "Write to us: contact@linehold.invalid"};
}

void credits_main::on_draw(platform::Canvas& canvas) {
    canvas.draw_text(360, 300, "CREDITS", credits_text(fnt::font2));
    const platform::TextStyle line = credits_text(fnt::font0);
    // Row i sits i gaps below 420, so the order in txt is the order on the page, and an entry put
    // in the middle moves all later ones.
    for (std::size_t i = 0; i < txt.size(); ++i)
        canvas.draw_text(360, 420 + line_gap * static_cast<double>(i), txt[i], line);
}

void credits_main::on_back() { rooms::go_to(world(), rooms::title); }

// --- the store buttons ---

void store_link::on_create() {
    // One picture serves all three states, so the button looks the same idle, pressed or disabled.
    sprite_index = looks.idle = looks.pressed = looks.disabled = spr::spr_store_link;
    behaviour.trigger = shared::ControlBehaviour::Trigger::press;
    image_speed = 0;
    image_xscale = image_yscale = 2;
}

void store_link::act() { open_store(world(), store_address_own); }

void object271::on_create() {
    sprite_index = looks.idle = looks.pressed = looks.disabled = spr::spr_store_other;
    behaviour.trigger = shared::ControlBehaviour::Trigger::press;
    image_speed = 0;
}

void object271::act() { open_store(world(), store_address_other); }

void object271::on_draw(platform::Canvas& canvas) {
    control::on_draw(canvas);
    platform::TextStyle label = credits_text(fnt::font0);
    // Changes this copy of the style only. With bottom alignment the text ends 44 above the
    // button's y and grows upward, away from the picture.
    label.valign = platform::VAlign::bottom;
    canvas.draw_text(x, y - 44, " Try our #other game:", label);
}

platform::RoomDef room11_def() {
    using platform::place;
    platform::RoomDef r;
    // The same constant that object288 passes to go_to; the two have to agree for the page to
    // open.
    r.name = rooms::credits;
    r.background = "bg1";
    // Placed at 0, 0 because it draws at fixed coordinates and never reads its own position.
    r.instances.push_back(place<credits_main>(0, 0));
    r.instances.push_back(place<store_link>(200, 1120));
    // Its label ends at 1120 - 44 = 1076, so each entry added to txt brings the last row closer to
    // it.
    r.instances.push_back(place<object271>(500, 1120));
    return r;
}

}  // namespace frontend
