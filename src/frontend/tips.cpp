/*
 * Holds the loading screen's tip texts and shows one of them with its picture. When tooltip_obj is
 * created it picks a tip by the mission number in the globals, keeps a pointer to it and resolves
 * the picture's name to a sprite id. on_draw then uses both in every frame without choosing again.
 * The table lives as long as the program, so the pointer and the references handed out stay valid.
 */
#include "frontend/tips.h"

#include <array>
#include <cmath>

#include "assets/assets.h"
#include "platform/canvas.h"
#include "platform/world.h"
#include "shared/globals.h"

namespace frontend {

namespace {

namespace lay = assets::loading_layout;

// The general tips, then the introductory one. There has never been a tip 14.
constexpr std::array<Tip, 28> tips = {{
    {"tt1", "Firing very fast spoils your aim:#short bursts keep the shots tight."},
    {"tt2", "Shields recharge by spending energy. Armour with a high#energy-per-shield figure drains more energy to refill them."},
    {"tt3", "Exploders do heavy damage when they reach your line.#Stop them before they get close!"},
    {"tt4", "A Mechflyer teleports away when it is hit.#The bar under its health shows when it can jump again."},
    {"tt5", "A charged Ooze swallows bullets and projectiles unharmed.#Beams and electro bolts still get through."},
    {"tt6", "Lobsters shrug off a fixed part of every hit.#Weak-hitting weapons barely scratch them."},
    {"tt7", "The Beast is a close-combat bruiser,#and it cannot be blinded."},
    {"tt8", "Horny ones are fast and hit hard,#and can land a critical hit for double damage."},
    {"tt9", "Catapults hit hard from the longest range.#Destroy them before they start throwing."},
    {"tt10", "In Hunter missions destroy enough eggs before they hatch.#What hatches depends on the level."},
    {"tt11", "Missions well below your level pay#only half the XP and money."},
    {"tt12", "You can hold up to five free shop restocks,#and each completed mission gives you three."},
    {"tt13", "At upgrade level 3 the Pistol and the Laser get an assist mode.#Tap the lamp under the weapon to switch it on."},
    {"tt15", "When the reinforcement dial completes, ammunition arrives.#The character screen raises the amount#and shortens the wait."},
    {"tt16", "RAGE raises damage, fire rate and reload speed.#Its upgrades on the character screen make it stronger."},
    {"tt17", "Buggers summon ants.#Kill them before they call in more!"},
    {"tt18", "The Defiler's aura hurries#the creatures around it."},
    {"tt19", "A Bonerod drains your energy#when it hits."},
    {"tt20", "The Beholder's beam deals continuous, deadly damage.#Take it down first."},
    {"tt21", "The Slither's aura raises the damage#of the creatures around it."},
    {"tt22", "Spiders shoot webs that slow down#the fire rate of the weapon they hit."},
    {"tt23", "Carry weapons of different ammunition types:#when one runs dry, the others keep firing."},
    {"tt24", "Buy ammunition before a new mission.#Only energy weapons need none."},
    {"tt25", "Keep grenades for real need,#and refill them in the shop."},
    {"tt26", "The shop may offer better weapons than yours.#Your last piece of equipment cannot be sold."},
    {"tt27", "Energy weapons go well with power armour,#but energy falls fast when you take damage."},
    {"tt28", "The colour of a creature's health bar#shows its rarity."},
    {"tt29", "Missions differ in difficulty and in how much they pay.#Replaying earlier missions before a new one helps."},
}};

// The last entry is the introductory tip, so 28 entries give 27 general ones. A new general tip
// must go before the last entry, and the array's size must grow with it. A size larger than the
// list would leave empty tips at the end, where intro_tip() looks.
constexpr std::size_t general_count = tips.size() - 1;

}  // namespace

std::span<const Tip> general_tips() { return std::span<const Tip>(tips).first(general_count); }
const Tip& intro_tip() { return tips.back(); }

const Tip& choose_tip(int mission, platform::Random& random) {
    if (mission == 1) return intro_tip();
    // A draw of 13.6 floors to index 13, which is tt15, because the list skips a number after
    // tt13.
    const auto i = static_cast<std::size_t>(std::floor(random.real(static_cast<double>(general_count))));
    // The clamp holds the index at 26 or below, so even a draw of exactly 27 could not reach the
    // introductory tip.
    return tips[std::min(i, general_count - 1)];
}

void tooltip_obj::on_create() {
    tip = &choose_tip(shared::globals().chp, world().random());
    tip_spr = world().assets().sprite_by_name(tip->picture);
}

void tooltip_obj::on_draw(platform::Canvas& canvas) {
    const platform::TextStyle text{fnt::font0, platform::c_yellow, 1, platform::HAlign::center, platform::VAlign::top};
    // The text hangs from its top edge 60 below the picture, so a tip of two or three lines grows
    // downwards, away from the picture.
    canvas.draw_text(platform::field_width / 2.0, lay::tip_y + lay::tip_height + 60, tip->text, text);
    canvas.draw_sprite_stretched(tip_spr, 0, lay::tip_x, lay::tip_y, lay::tip_width, lay::tip_height,
                                 platform::c_white, 1);
    // Drawn after the picture so that the frame lies over it, starting frame_margin further out at
    // the left and top.
    canvas.draw_sprite(spr::spr_tip_frame, 0, lay::tip_x - lay::frame_margin, lay::tip_y - lay::frame_margin, 1, 1, 0,
                       platform::c_white, 1);
}

// Needs on_create to have run, because tip is null until then.
void tooltip_obj::dump_fields(platform::FieldSink& out) const { out.field("tip", tip->picture); }

}  // namespace frontend
