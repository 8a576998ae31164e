/*
 * Gives each bullet gun its table of distances, sounds, effects and shadow through traits(), and
 * overrides the parts of the shared weapon behaviour that differ. The Magnum, AutoGun and SMG only
 * adjust a finished bullet or waive a cartridge, while the Shotgun replaces the whole shot. The
 * Chain Gun wraps the shared shot and runs its own cycle: a press marks the gun as held, each
 * begin step fires and heats it, a release starts the spin-down and the animation end finishes it.
 * Those handlers share pressed, heat_up, snd and anend.
 */
#include "mission/weapons/bullet_guns.h"

#include <algorithm>
#include <cmath>

#include "assets/assets.h"
#include "mission/main.h"
#include "mission/player.h"
#include "mission/weapons/shot_pictures.h"
#include "mission/weapons/weapon_parts.h"
#include "platform/canvas.h"
#include "platform/world.h"
#include "shared/sound.h"

namespace mission {

using weapon_parts::deg;
using weapon_parts::direction_to;
using weapon_parts::draw_effects;
using weapon_parts::EffectDraw;
using weapon_parts::rage_dmg;
using weapon_parts::ShotDistances;

namespace {

constexpr EffectDraw magnum_draws[] = {
    {&weapon::stun, &projectile::stun, 20, platform::c_yellow},
    {&weapon::explosive, &projectile::explosive, 100, platform::c_orange},
    {&weapon::penetrate, &projectile::penetrate, 20, platform::c_magenta},
};
constexpr EffectDraw smg_draws[] = {
    {&weapon::ignite, &projectile::ignite, 20, platform::c_red},
    {&weapon::explosive, &projectile::explosive, 100, platform::c_orange},
    {&weapon::slow, nullptr, 12, platform::c_cyan},
};
constexpr EffectDraw shotgun_draws[] = {
    {&weapon::blind, &projectile::blind, 8, platform::c_green},
    {&weapon::slow, nullptr, 8, platform::c_cyan},
};
constexpr EffectDraw autogun_draws[] = {
    {&weapon::ignite, &projectile::ignite, 20, platform::c_red},
    {&weapon::explosive, &projectile::explosive, 100, platform::c_orange},
    {&weapon::penetrate, &projectile::penetrate, 20, platform::c_magenta},
};
constexpr EffectDraw chaingun_draws[] = {
    {&weapon::explosive, &projectile::explosive, 100, platform::c_orange},
};

constexpr weapon::Traits magnum_traits{
    .distances = {{85, 0, -26, 100}, {85, 0, -26, 95}, {85, 0, -26, 95}},  // press, held, assist
    .cartridge_distance = 30, .sound = snd::snd_magnum, .animates = true, .anim_start = 0, .anim_per_rpm = true,
    .anim_speed = 0, .draws = magnum_draws, .shadow = weapon_parts::fixed_shadow(spr::spr_revolver_shd, 6, 15),
    .dial_reserve = false, .dial_energy = false};
constexpr weapon::Traits smg_traits{
    .distances = {{80, 0, -35, 100}, {80, 0, -45, 100}, {80, 0, -45, 100}},  // press, held, assist
    .cartridge_distance = 30, .sound = snd::snd_smg, .animates = true, .anim_start = 10, .anim_per_rpm = false,
    .anim_speed = 2, .draws = smg_draws,
    .shadow = weapon_parts::recoiling_shadow(spr::spr_smg_shd, 10, 5, 12, 88, 130), .dial_reserve = false,
    .dial_energy = false};
// The three distance rows must keep the order of ShotKind, because shoot() picks one by casting
// the kind to an int.
constexpr weapon::Traits shotgun_traits{
    .distances = {{155, 3, -7, 122}, {145, 3, -7, 122}, {145, 3, -7, 122}},  // press, held, assist
    .cartridge_distance = 50, .sound = snd::snd_shotgun, .animates = true, .anim_start = 0, .anim_per_rpm = false,
    .anim_speed = 1, .draws = shotgun_draws,
    .shadow = weapon_parts::recoiling_shadow(spr::spr_shotgun_shd, 10, 5, 16, 75, 125), .dial_reserve = false,
    .dial_energy = false};
constexpr weapon::Traits autogun_traits{
    .distances = {{80, 0, -5, 100}, {80, 0, -35, 100}, {80, 0, -35, 100}},  // press, held, assist
    .cartridge_distance = 30, .sound = snd::snd_autogun, .animates = true, .anim_start = 10, .anim_per_rpm = false,
    .anim_speed = 2, .draws = autogun_draws,
    .shadow = weapon_parts::recoiling_shadow(spr::spr_autogun_shd, 10, 5, 16, 75, 125), .dial_reserve = false,
    .dial_energy = false};
// No sound and no animation are set here, since the press, begin step and release handlers drive
// the spin sound and image_speed themselves.
constexpr weapon::Traits chaingun_traits{
    .distances = {{115, 0, -8, 100}, {115, 0, -8, 100}, {115, 0, -8, 100}},  // press, held, assist
    .cartridge_distance = 30, .sound = platform::no_asset, .animates = false, .anim_start = 0, .anim_per_rpm = false,
    .anim_speed = 0, .draws = chaingun_draws, .shadow = weapon_parts::fixed_shadow(spr::spr_chaingun_shd, 10, 5),
    .dial_reserve = true, .dial_energy = false};

constexpr double pellet_speed = 50;
constexpr double smoke_distance = 122;

}  // namespace

// Magnum: heavier bullets against every kind but the small ones.
const weapon::Traits& wep_magnum::traits() const { return magnum_traits; }
// The cast is unchecked, so this gun must keep firing prj_pistol or a class derived from it.
void wep_magnum::fill_bullet(platform::Instance& bullet) { static_cast<prj_pistol&>(bullet).bc_dmg = 1.25; }

// AutoGun: a factor against bosses, raised by its upgrade.
const weapon::Traits& wep_autogun::traits() const { return autogun_traits; }
// The upgrade is added to 1, so 0 leaves the damage unchanged and 0.25 gives a factor of 1.25.
void wep_autogun::fill_bullet(platform::Instance& bullet) { static_cast<prj_pistol&>(bullet).boss_dmg = 1 + boss_dmg; }

// SMG: with blank shots some bullets cost nothing.
const weapon::Traits& wep_smg::traits() const { return smg_traits; }
// About one bullet in five is free. The blankshot test comes first, so without the upgrade no
// random number is drawn.
bool wep_smg::spends_cartridge() { return !(blankshot == 1 && world().random().real(100) < 20); }

// Shotgun: one shell throws a fan of pellets.
const weapon::Traits& wep_shotgun::traits() const { return shotgun_traits; }

// Does not call weapon::shoot(), so the reload timer, sound, animation, smoke, flash and cartridge
// case are all handled here, once per shell rather than once per pellet.
void wep_shotgun::shoot(ShotKind kind, double aim_x, double aim_y) {
    platform::World& w = world();
    const Traits& t = traits();
    const ShotDistances& d = t.distances[static_cast<int>(kind)];
    redy = 0;
    set_timer(1, interval());
    shared::play_sound(w, t.sound);
    image_index = t.anim_start;
    image_speed = t.anim_speed;

    const double spread = this->spread();
    image_angle = direction_to(x, y, aim_x, aim_y);
    // The bound is inclusive, so one pellet leaves even at multi_p 0; a multi_p of 4.7 is cut to 4
    // and gives five.
    for (int i = 0; i <= static_cast<int>(multi_p); ++i) {
        // The offset is centred on the aim: with a spread of 30, a draw of 20 turns the pellet by
        // +5 degrees. Being a member, sapma keeps the last pellet's offset after the loop.
        sapma = w.random().real(spread) - spread / 2;
        // Made half way out along the offset so the fan opens from the muzzle.
        const double at = (image_angle + sapma / 2) * deg;
        // The sine is subtracted because y grows downwards. With the gun at 90 and an offset of
        // 10, the pellet starts on the 95 degree line but flies at 100.
        auto& b = w.create<prj_shotgun>(x + d.projectile * std::cos(at), y - d.projectile * std::sin(at));
        b.direction = b.image_angle = image_angle + sapma;
        b.speed = pellet_speed;
        b.kb = kb;
        b.dmg = dmg * rage_dmg(w);
        draw_effects(*this, b, t.draws);
    }

    for (double side : {d.smoke_dx, -d.smoke_dx}) {
        auto& smoke = w.create<muz1>(x, y);
        smoke.dt = id();
        smoke.dx = side;
        smoke.dy = d.smoke_dy;
        smoke.follow();
    }
    muzzle_flash(d.flash);
    const double a = image_angle * deg;
    // Placed and turned by the aim itself, without any pellet's offset.
    auto& cloud = w.create<blood1>(x + smoke_distance * std::cos(a), y - smoke_distance * std::sin(a));
    cloud.image_angle = image_angle;
    cartridge_case(t.cartridge_distance);
    mg -= 1;
    // Quick shots add up to a ceiling: from 0 the count goes 20, 40, 50.
    rec_count = std::min(rec_count + 20, 50.0);
}

void blood1::on_create() {
    sprite_index = spr::blood1;
    image_speed = 0.5;
    image_alpha = 0.7;
    // The timer ends the cloud before it has faded out: 56 steps of 0.007 take the alpha from 0.7
    // to about 0.31.
    set_timer(0, 56);
}

void blood1::on_step() {
    image_alpha = std::max(0.0, image_alpha - 0.007);
    // Only the x scale shrinks, so the cloud gets shorter along its own axis and keeps its width.
    image_xscale -= 0.004;
}

void blood1::on_timer(int n) {
    if (n == 0) destroy();
}

// Chain gun.
const weapon::Traits& wep_chaingun::traits() const { return chaingun_traits; }

// Heat shortens the wait between shots: a base interval of 6 becomes 3 at heat_up 2. heat_up must
// never be 0; a release puts it back to 1.
double wep_chaingun::interval() const { return weapon::interval() / heat_up; }

void wep_chaingun::shoot(ShotKind kind, double aim_x, double aim_y) {
    // The shared shot takes no cartridge, because spends_cartridge() returns false for this gun;
    // the belt is charged below instead.
    weapon::shoot(kind, aim_x, aim_y);
    // One cartridge of the belt per shot, however many bullets leave.
    if (double* r = reserve_slot()) *r -= 1;
}

void wep_chaingun::on_global_press() {
    if (sel != 1) return;
    const platform::Pointer& touch = world().pointer();
    const bool above = touch.y < touch_line;
    // Set even when the gun cannot fire yet, so on_begin_step() can start firing as soon as it is
    // ready.
    if (above) pressed = 1;
    if (above && en == 1 && redy == 1 && reserve() > 0) {
        shoot(ShotKind::press, touch.x, touch.y);
        snd = shared::play_sound(world(), snd::snd_chaingun_loop, 90);
    } else {
        // The spin sound is forgotten: the next held shot starts its own.
        snd = 0;
    }
    if (above && reserve() <= 0) shared::play_sound(world(), snd::snd_empty);
}

void wep_chaingun::on_begin_step() {
    platform::World& w = world();
    const platform::Pointer& touch = w.pointer();
    const bool held = pressed == 1 && touch.down && touch.y < touch_line;
    // The barrel follows the touch between shots too, and adding the last sapma keeps it from
    // snapping back to the exact aim.
    if (held) image_angle = direction_to(x, y, touch.x, touch.y) + sapma;
    if (held && redy == 1 && en == 1 && reserve() > 0) {
        shoot(ShotKind::held, touch.x, touch.y);
        // Raised after the shot and capped at 2; with a heat_up_mod of 0.25, four held shots reach
        // the cap from 1.
        heat_up = std::min(heat_up + heat_up_mod, 2.0);
        // A sound that has played out counts as none, or an emptied and refilled belt would
        // fire in silence.
        if (snd == 0 || !w.audio().is_playing(snd)) snd = shared::play_sound(w, snd::snd_chaingun_loop);
        // Each held shot sets the sound back to the same point, so it does not run on into its
        // ending while shots keep coming.
        w.audio().set_position(snd, hold_position);
        image_speed = 60 / rpm / heat_up;
    }
    // Runs whether or not the gun is held, so the 1.6 set on release also decays until
    // on_animation_end() stops the barrel.
    if (image_speed > 0) image_speed -= 0.01;
    rec_count = std::max(0.0, rec_count - 0.5);
}

void wep_chaingun::on_global_release() {
    if (sel == 1 && pressed == 1) {
        image_speed = 1.6;
        anend = 1;
        world().audio().set_position(snd, reserve() > 0 ? hold_position : empty_position);
    }
    // Reset outside the test above, so a gun deselected during a hold does not stay pressed or
    // hot.
    pressed = 0;
    heat_up = 1;
    if (image_index > 30) image_index = 0;
}

void wep_chaingun::on_animation_end() {
    // The barrel turns on to the end of this turn and one more, then stops.
    if (anend == 2) {
        // With anend back at 0, later animation ends change nothing until the next release.
        image_speed = 0;
        anend = 0;
    } else if (anend == 1) {
        anend = 2;
    }
}

void wep_chaingun::dump_fields(platform::FieldSink& out) const {
    weapon::dump_fields(out);
    out.field("anend", anend);
    out.field("snd", snd);
}

}  // namespace mission
