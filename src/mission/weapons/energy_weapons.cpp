/*
 * Fires the guns that are paid for with the player's energy. A press or a held touch leads to the
 * one shared shoot, which starts the reload interval, plays the sound, launches the projectiles
 * through the subclass's launch, pays once and then adds smoke, flash and recoil. The constant
 * tables and launch hold what differs between the guns, and the laser adds an aiming lock that
 * runs after the shots and is shown at the next draw. The callers test redy, en and can_pay before
 * shoot, which tests none of them itself.
 */
#include "mission/weapons/energy_weapons.h"

#include <algorithm>
#include <cmath>

#include "assets/assets.h"
#include "enemies/cr_par.h"
#include "mission/weapons/beams.h"
#include "mission/weapons/rail.h"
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

using Shot = energy_weapon::Shot;

// Energy and ammunition weapons without tinted effects: their draws leave the picture as it is.
constexpr EffectDraw blaster_draws[] = {
    {&weapon::ignite, &projectile::ignite, 20, platform::c_white},
    {&weapon::slow, nullptr, 12, platform::c_white},
};
// The electro bolt's tint passes to its arcs and sparks; green shows over yellow.
constexpr EffectDraw electro_draws[] = {
    {&weapon::stun, &projectile::stun, 20, platform::c_yellow},
    {&weapon::blind, &projectile::blind, 12, platform::c_green},
};

// shoot reads the distances, sound and cartridge distance from these traits, but takes the
// animation's start frame and speed from the matching Shot further down. Retiming the firing
// animation therefore means changing the Shot.
constexpr weapon::Traits blaster_traits{
    .distances = {{115, 0, -20, 90}, {115, 0, -32, 90}, {115, 0, -32, 90}},  // press, held, assist
    .cartridge_distance = 0, .sound = snd::snd_blaster, .animates = true, .anim_start = 0, .anim_per_rpm = false,
    .anim_speed = 3, .draws = blaster_draws,
    .shadow = weapon_parts::recoiling_shadow(spr::spr_blaster_shd, 10, 5, 16, 75, 125), .dial_reserve = false,
    .dial_energy = true};
// The draws are empty because the laser's launch copies its effects to the beam directly.
constexpr weapon::Traits laser_traits{
    .distances = {{115, 0, 20, 90}, {115, 0, 8, 90}, {115, 0, 8, 90}},  // press, held, assist
    .cartridge_distance = 0, .sound = snd::snd_laser, .animates = true, .anim_start = 15, .anim_per_rpm = false,
    .anim_speed = 1.5, .draws = {}, .shadow = weapon_parts::fixed_shadow(spr::spr_laser_shd, 10, 5),
    .dial_reserve = false, .dial_energy = true};
constexpr weapon::Traits rail_traits{
    .distances = {{115, 0, -20, 90}, {115, 0, -32, 90}, {115, 0, -32, 90}},  // press, held, assist
    .cartridge_distance = 0, .sound = snd::snd_railgun, .animates = true, .anim_start = 0, .anim_per_rpm = false,
    .anim_speed = 3, .draws = {}, .shadow = weapon_parts::recoiling_shadow(spr::spr_railgun_shd, 10, 5, 16, 75, 125),
    .dial_reserve = false, .dial_energy = true};
constexpr weapon::Traits electro_traits{
    .distances = {{115, 0, 0, 90}, {115, 0, 0, 90}, {115, 0, 0, 90}},  // press, held, assist
    .cartridge_distance = 30, .sound = snd::snd_electrogun, .animates = true, .anim_start = 0, .anim_per_rpm = false,
    .anim_speed = 1, .draws = electro_draws, .shadow = weapon_parts::fixed_shadow(spr::spr_electrogun_shd, 4, 2),
    .dial_reserve = false, .dial_energy = true};

constexpr Shot blaster_shot{.spread_share = 0.5, .anim_speed = 3, .press_frame = 0, .held_frame = 10, .smoke = true,
                            .held_cartridge = false, .sound_start = 0};
// A spread_share of 1 lets the laser stray over the whole spread: with a spread of 10 degrees it
// lands within 5 either side of the aim, where a share of 0.5 keeps the other guns within 2.5.
constexpr Shot laser_shot{.spread_share = 1, .anim_speed = 1.5, .press_frame = 15, .held_frame = 15, .smoke = true,
                          .held_cartridge = false, .sound_start = 0};
constexpr Shot rail_shot{.spread_share = 0.5, .anim_speed = 3, .press_frame = 0, .held_frame = 10, .smoke = true,
                         .held_cartridge = false, .sound_start = 0};
// The only gun here that throws a cartridge case, makes no smoke and starts its sound part of the
// way in, at 1.2 seconds.
constexpr Shot electro_shot{.spread_share = 0.5, .anim_speed = 1, .press_frame = 0, .held_frame = 0, .smoke = false,
                            .held_cartridge = true, .sound_start = 1.2};

constexpr double blaster_speed = 25;
constexpr double blaster_penetrate_chance = 20;  // percent, for a weapon whose penetrate is 1
constexpr double smoke_distance = 112;
constexpr double smoke_height = 0.6;
// The first shot of a press sounds under the others.
constexpr int press_priority = 90;

}  // namespace

// Energy equal to the cost is enough for a shot. With no player in the world the answer is false,
// so nothing fires.
bool energy_weapon::can_pay() const {
    const player* p = world().find<player>();
    return p && p->energy >= cost;
}

// Subtracts without a test of its own, so energy stays at or above zero only when can_pay held
// just before.
void energy_weapon::pay() {
    if (player* p = world().find<player>()) p->energy -= cost;
}

// Arms the gun on a touch above the touch line and fires the first shot at once if it can. Only
// the selected gun reacts, and since pressed is set only here in this class, held fire depends on
// this step having run.
void energy_weapon::on_global_press() {
    if (sel != 1) return;
    const platform::Pointer& touch = world().pointer();
    const bool above = touch.y < touch_line;
    if (above) pressed = 1;
    // Short of energy the touch stays armed: the held fire shoots once it has regenerated.
    if (en == 1 && above && redy == 1 && can_pay()) shoot(ShotKind::press, touch.x, touch.y);
}

void energy_weapon::on_begin_step() {
    const platform::Pointer& touch = world().pointer();
    const bool held = pressed == 1 && touch.down && touch.y < touch_line;
    // The gun follows the finger on every held frame, even while it waits for its interval or for
    // energy.
    if (held) image_angle = direction_to(x, y, touch.x, touch.y) + aim_offset();
    // After a press shot redy is already 0, so the same touch can't fire a second time until timer
    // 1 has run.
    if (held && redy == 1 && en == 1 && can_pay()) shoot(ShotKind::held, touch.x, touch.y);
    // Recoil drains by 0.5 a frame, so the 20 added by one shot are gone after 40 frames. The
    // floor keeps it from going negative.
    rec_count = std::max(0.0, rec_count - 0.5);
    // The firing animation slows a little each frame until it stops.
    if (image_speed > 0) image_speed -= 0.01;
    after_shots();
}

void energy_weapon::on_timer(int n) {
    // No reload and no assist shot: only the shot interval and the web end.
    if (n == 1) redy = 1;
    if (n == 2) web = 1;
}

// Fires one shot of the given kind at the aim point. The kind's number is the index into the
// distances, so the order of ShotKind must match the rows for press, held and assist.
void energy_weapon::shoot(ShotKind kind, double aim_x, double aim_y) {
    platform::World& w = world();
    const Traits& t = traits();
    const Shot& s = shot();
    const ShotDistances& d = t.distances[static_cast<int>(kind)];
    const bool press = kind == ShotKind::press;
    // Cleared before anything else; timer 1 sets it again after interval() frames, and that alone
    // sets the rate of fire.
    redy = 0;
    set_timer(1, interval());
    const platform::SoundHandle sound =
        shared::play_sound(w, t.sound, press ? press_priority : shared::sound_priority);
    if (s.sound_start > 0) w.audio().set_position(sound, s.sound_start);
    image_index = press ? s.press_frame : s.held_frame;
    image_speed = s.anim_speed;

    const double spread = this->spread();
    // The loop includes multi_p itself, so 0 gives one projectile and 2 gives three. Each gets its
    // own random offset.
    for (int i = 0; i <= static_cast<int>(multi_p); ++i) {
        // Subtracting half the spread centres the offset on the aim. A spread of 10 with a share
        // of 0.5 gives -2.5 to 2.5 degrees.
        sapma = (w.random().real(spread) - spread / 2) * s.spread_share;
        image_angle = direction_to(x, y, aim_x, aim_y) + sapma;
        const double a = image_angle * deg;
        // The sine is subtracted because y grows downward on the screen while angles turn
        // counter-clockwise: 90 degrees points up.
        launch(image_angle, x + d.projectile * std::cos(a), y - d.projectile * std::sin(a));
    }
    // Paid once for the whole shot, however many projectiles it launched.
    pay();

    // image_angle still holds the last projectile's angle, so smoke and flash line up with that
    // one.
    const double a = image_angle * deg;
    if (s.smoke) {
        auto& smoke = w.create<muz1>(x + smoke_distance * std::cos(a), y - smoke_distance * std::sin(a));
        // The smoke gets the gun's id and its offsets along with its first position.
        smoke.dt = id();
        smoke.dx = d.smoke_dx;
        smoke.dy = d.smoke_dy;
        smoke.image_angle = image_angle;
        smoke.image_yscale = smoke_height;
    }
    muzzle_flash(d.flash);
    if (s.held_cartridge && !press) cartridge_case(t.cartridge_distance);
    // Shots in quick succession add up to at most 50: ignoring the drain, 20, 40 and then 50.
    rec_count = std::min(rec_count + 20, 50.0);
}

// --- blaster ---

const weapon::Traits& wep_blaster::traits() const { return blaster_traits; }
const Shot& wep_blaster::shot() const { return blaster_shot; }

// Runs once for each projectile, so with several bolts every one makes its own draws for effects
// and penetration.
void wep_blaster::launch(double angle, double px, double py) {
    platform::World& w = world();
    auto& b = w.create<prj_blaster>(px, py);
    b.direction = b.image_angle = angle;
    b.speed = blaster_speed;
    b.kb = kb;
    b.dmg = dmg * rage_dmg(w);
    draw_effects(*this, b, traits().draws);
    // A penetrate of 2 always passes through and 1 does so for about one bolt in five. The random
    // number is drawn only in the second case.
    b.penetrate = penetrate == 2 || (penetrate == 1 && w.random().real(100) < blaster_penetrate_chance);
}

// --- laser ---

const weapon::Traits& wep_laser::traits() const { return laser_traits; }
const Shot& wep_laser::shot() const { return laser_shot; }

void wep_laser::launch(double angle, double px, double py) {
    platform::World& w = world();
    auto& beam = w.create<prj_laser>(px, py);
    beam.image_angle = angle;
    beam.direction = angle;
    beam.dmg = dmg * rage_dmg(w);
    beam.fade_delay = fade_delay;
    // The angle, damage and fade delay are handed over before the beam's life starts.
    beam.start_life();
    // The beam draws these itself, frame by frame of contact.
    beam.ignite = ignite == 1;
    beam.blind = blind == 1;
    beam.slow = slow;
}

// Locks on to the assist target for this frame: turns the gun to it, marks it and drains energy.
// Coming after the shots, this aim replaces the one held fire has set.
void wep_laser::after_shots() {
    if (af != 1) return;
    player* p = world().find<player>();
    auto* e = world().get<enemies::cr_par>(assist_target());
    // The lock needs at least 1 energy though a frame costs 0.4, so it never takes the player
    // below about 0.6. From 10 energy without any regained it holds for 23 frames.
    if (!p || !e || p->energy < 1) return;
    image_angle = direction_to(x, y, e->x, e->y);
    e->lock = lock_factor;
    p->energy -= lock_drain;
    locked = 1;
    lock_target = e->id();
}

// Draws the gun first, then the marker and the aiming line over it when the step has set a lock.
void wep_laser::on_draw(platform::Canvas& canvas) {
    energy_weapon::on_draw(canvas);
    if (locked != 1) return;
    // Cleared before the enemy is looked up, so a mark on an enemy that has gone since the step
    // doesn't linger into the next draw.
    locked = 0;
    const auto* e = world().get<enemies::cr_par>(lock_target);
    if (!e) return;
    canvas.draw_sprite(spr::sprite317, 0, e->x, e->y, 1, 1, 0, platform::c_white, 1);
    canvas.set_blend(platform::BlendMode::additive);
    // The picture is stretched to reach the enemy: at half of point_length, 310.5 pixels, the x
    // scale is 0.5. The angle is the one after_shots gave the gun.
    canvas.draw_sprite(spr::spr_laser_point, 0, x, y, std::hypot(e->x - x, e->y - y) / point_length, 1, image_angle,
                       platform::c_white, 1);
    // Set back so that what is drawn next isn't blended additively.
    canvas.set_blend(platform::BlendMode::normal);
}

void wep_laser::dump_fields(platform::FieldSink& out) const {
    energy_weapon::dump_fields(out);
    out.field("locked", locked);
    out.field("lock_target", lock_target);
}

// --- rail gun ---

const weapon::Traits& wep_rail::traits() const { return rail_traits; }
const Shot& wep_rail::shot() const { return rail_shot; }

// The slug carries two damage values: dmg, raised by the rage factor, and full_dmg, passed on as
// it stands.
void wep_rail::launch(double angle, double px, double py) {
    platform::World& w = world();
    auto& slug = w.create<prj_rail>(px, py);
    slug.direction = slug.image_angle = angle;
    slug.speed = prj_rail::speed_px;
    slug.dmg = dmg * rage_dmg(w);
    slug.kb = kb;
    slug.full_dmg = full_dmg;
}

// --- electro gun ---

const weapon::Traits& wep_electrogun::traits() const { return electro_traits; }
const Shot& wep_electrogun::shot() const { return electro_shot; }

void wep_electrogun::launch(double angle, double px, double py) {
    platform::World& w = world();
    auto& bolt = w.create<prj_electro>(px, py);
    bolt.direction = bolt.image_angle = angle;
    bolt.speed = prj_electro::speed_px;
    bolt.dmg = dmg * rage_dmg(w);
    bolt.kb = 0;  // the bolt never pushes
    // The bolt keeps the id of the gun that fired it.
    bolt.myi = id();
    bolt.jump_dmg = jump_dmg;
    bolt.jump_max = jump_max;
    // Drawn for each bolt on its own, so the bolts of one shot can carry different effects.
    draw_effects(*this, bolt, traits().draws);
}

}  // namespace mission
