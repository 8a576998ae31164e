/*
 * Throws grenades and bursts them. The launcher turns a press into an aim circle that follows the
 * pointer, and a release above the throw line into a shell on a straight path to that point. The
 * shell carries copies of the launcher's radius, damage and class value, and at the end of its
 * path it looks up its class's rule to choose sounds, blast and pictures. A shadow instance
 * follows each shell by id and is destroyed with it. The player's grenade count is checked at the
 * press and lowered and saved at the throw.
 */
#include "mission/weapons/grenades.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "assets/assets.h"
#include "mission/player.h"
#include "mission/weapons/blasts.h"
#include "platform/world.h"
#include "shared/save_keys.h"
#include "shared/save_schema.h"
#include "shared/values.h"
#include "shared/sound.h"

namespace mission {

namespace {

// Multiplying by this turns degrees into radians; throw_to divides by it to go the other way.
constexpr double deg = 3.14159265358979323846 / 180.0;

// What sets each class's shell apart at its throw and at its burst.
struct ShellRule {
    double first_sound;     // frames after the throw
    bool hands_class_mod;   // the blast reads the type's parameter
    platform::SoundId sound1, sound2;
    bool explosion, black_hole, nuke;
    int glows;
};

// Indexed directly by grenade class, so the empty first row only fills slot 0. The order must
// match shell_objects and the class numbers given to the shells in the header.
constexpr std::array<ShellRule, 7> shell_rules = {{
    {},
    {25, false, snd::snd_shotgun, platform::no_asset, true, false, false, 2},    // Grenade
    {45, true, snd::snd_shotgun, platform::no_asset, true, false, false, 2},     // Stun Grenade
    {45, true, snd::snd_shotgun, platform::no_asset, true, false, false, 2},     // Impulse Grenade
    {45, false, snd::snd_BH1, snd::snd_BH2, false, true, false, 0},              // Black Hole
    {45, true, snd::snd_freeze1, snd::snd_freeze2, false, false, false, 2},      // Freeze Bomb
    {45, true, snd::snd_shotgun, platform::no_asset, false, false, true, 2},     // Nuke
}};

// Gives each shell class a function of one common type, so that a table can pick the class to
// create from a number.
template <class T>
grenade_shell& make(platform::World& w, double x, double y) {
    return w.create<T>(x, y);
}

using Maker = grenade_shell& (*)(platform::World&, double, double);
// Slot 0 is null and must never be called; throw_to rejects classes outside 1 to 6 before it
// indexes this.
constexpr std::array<Maker, 7> shell_objects = {nullptr,           make<wep_grenade>,  make<wep_grenade2>,
                                                make<wep_grenade3>, make<wep_grenade4>, make<wep_grenade5>,
                                                make<wep_grenade6>};

// Clamping keeps the lookup inside the table: a class of 0 reads row 1 and a class of 9 reads row
// 6.
const ShellRule& rule_of(int grenade_class) {
    return shell_rules[static_cast<std::size_t>(std::clamp(grenade_class, 1, 6))];
}

}  // namespace

// --- the launcher ---

void wep_grenade_launcher::on_create() {
    sprite_index = spr::spr_grenade_launcher;
    image_xscale = image_yscale = 2;
    image_angle = 90;
    image_speed = 0;
}

void wep_grenade_launcher::on_press() {
    const player* p = world().find<player>();
    // Without grenades no aim begins, and throw_to relies on that, since it doesn't test the count
    // again. A second press during an aim would otherwise leave a stray circle behind.
    if (!p || p->grenade <= 0 || pressed == 1) return;
    pressed = 1;
    auto& circle = world().create<objgec>(x, y);
    // Scales the circle with the blast: a radius of 200 gives 2 and 300 gives 3, replacing the
    // scale set in objgec's on_create.
    circle.image_xscale = circle.image_yscale = 2 * grenade_radius / 200;
    aim = circle.id();
}

void wep_grenade_launcher::on_step() {
    if (pressed != 1) return;
    if (platform::Instance* circle = world().get(aim)) {
        circle->x = world().pointer().x;
        circle->y = world().pointer().y;
    }
}

// Ends the aim whether or not a grenade is thrown. A release at or below the line is the way to
// cancel: the circle goes and no grenade is spent.
void wep_grenade_launcher::on_global_release() {
    if (pressed != 1) return;
    const platform::Pointer& touch = world().pointer();
    if (touch.y < throw_line) throw_to(touch.x, touch.y);
    pressed = 0;
    if (platform::Instance* circle = world().get(aim)) circle->destroy();
    aim = 0;
}

void wep_grenade_launcher::throw_to(double tx, double ty) {
    platform::World& w = world();
    player* p = w.find<player>();
    // A class outside 1..6 has no shell: nothing flies and nothing is spent.
    if (!p || p->grenade_class < 1 || p->grenade_class > 6) return;
    shared::play_sound(w, snd::snd_grenade_throw);
    grenade_shell& shell = shell_objects[static_cast<std::size_t>(p->grenade_class)](w, x, y);
    // The y difference is negated because y grows downward, so a target straight above gives 90
    // degrees.
    shell.image_angle = std::atan2(-(ty - y), tx - x) / deg;
    const platform::PathId path = w.add_path({{{x, y, 10}, {tx, ty, 10}}, false});
    shell.path_start(path, 100, platform::PathEnd::stop, true);
    // Copied at the throw, so a later change to the launcher doesn't alter a shell already in
    // flight.
    shell.grenade_class_mod = grenade_class_mod;
    shell.grenade_dmg = grenade_dmg;
    shell.grenade_radius = grenade_radius;

    p->grenade -= 1;
    // The lowered count is written to the save with each throw, not at the end of the mission.
    auto save = shared::SaveFile::open(w);
    save.set(shared::ammo_carried_key(shared::ammo_type::grenades), p->grenade);
    save.commit(w, shared::Failure::retry);
}

void wep_grenade_launcher::dump_fields(platform::FieldSink& out) const {
    out.field("pressed", pressed);
    out.field("aim", aim);
    out.field("grenade_radius", grenade_radius);
    out.field("grenade_dmg", grenade_dmg);
    out.field("grenade_class_mod", grenade_class_mod);
}

void objgec::on_create() {
    sprite_index = spr::objgec;
    image_xscale = image_yscale = 2;
    image_speed = 0.5;
    // A higher depth draws further back, so the circle lies over the shells' shadows, which use 2.
    depth = -5;
}

// --- the shells ---

void grenade_shell::on_create() {
    sprite_index = spr::spr_grenade_shell;
    image_speed = 0;
    set_timer(0, rule_of(grenade_class()).first_sound);
    image_xscale = image_yscale = 0.5;
    auto& shadow = world().create<gre_shd>(x, y);
    // Shell and shadow know each other by id: the shadow reads the shell's place and scale, and
    // the shell removes the shadow when it bursts.
    shadow.owner = id();
    shd = shadow.id();
}

void grenade_shell::on_step() {
    // It swells over the first half of its flight and shrinks over the second.
    if (path_position < 0.5) image_xscale = image_yscale = image_xscale + 0.05;
    else if (path_position > 0.5) image_xscale = image_yscale = std::max(0.05, image_xscale - 0.05);
}

void grenade_shell::on_timer(int n) {
    if (n != 0) return;
    shared::play_sound(world(), snd::snd_grenade_throw);
    // Repeats the sound for as long as the shell flies: class 1 sounds at frames 25, 50 and 75,
    // the other classes at 45, 70 and 95.
    set_timer(0, 25);
}

// Bursts the shell where its path ends. destroy comes last because the steps before it still read
// the shell's position and values.
void grenade_shell::on_path_end() {
    platform::World& w = world();
    const ShellRule& r = rule_of(grenade_class());
    shared::play_sound(w, r.sound1);
    // no_asset marks a class without a second sound, and the test skips it as a negative id.
    if (r.sound2 >= 0) shared::play_sound(w, r.sound2);
    if (platform::Instance* shadow = w.get(shd)) shadow->destroy();

    const double mod = r.hands_class_mod ? grenade_class_mod : 0;
    // The blast can come back null, so the nuke picture below is made only when there is one to
    // copy from.
    grenade_blast* blast = create_grenade_blast(w, grenade_class(), x, y, grenade_dmg, grenade_radius, mod);
    if (r.explosion) w.create<prj_gre_exp>(x, y);
    if (r.black_hole) w.create<prj_gre_BH>(x, y);
    if (r.nuke && blast) {
        auto& picture = w.create<prj_nuke>(x, y);
        // Taking scale and angle from the blast makes the picture cover the same area.
        picture.image_xscale = blast->image_xscale;
        picture.image_yscale = blast->image_yscale;
        picture.image_angle = blast->image_angle;
        picture.a = 1;
    }
    for (int g = 0; g < r.glows; ++g) w.create<gre_glow>(x, y);
    w.create<obj_shake>(0, 0);
    destroy();
}

void grenade_shell::dump_fields(platform::FieldSink& out) const {
    out.field("grenade_radius", grenade_radius);
    out.field("grenade_dmg", grenade_dmg);
    out.field("grenade_class_mod", grenade_class_mod);
    out.field("shd", shd);
    out.field("path_position", path_position);
}

void gre_shd::on_create() {
    sprite_index = spr::spr_gre_shd;
    image_speed = 0;
    image_angle = -40;
    depth = 2;
}

// Makes the shell seem to rise: as it swells, the shadow moves down and to the right, grows, and
// turns paler once the scale passes 1.6. If the shell is gone the shadow stays as it was.
void gre_shd::on_step() {
    const auto* shell = world().get<grenade_shell>(owner);
    if (!shell) return;
    const double s = shell->image_xscale;
    // The drift is -12.5 at a scale of 0.5, -5 at 1 and 7.5 at 1.5.
    const double drift = -15 + 10 * s * s;
    x = shell->x + drift;
    y = shell->y + drift;
    // A scale of 2 gives an alpha of 0.8. The test for a positive scale avoids a division by zero.
    image_alpha = s > 0 ? std::min(1.0, 1.6 / s) : 1;
    image_xscale = image_yscale = s / 2;
}

void gre_shd::dump_fields(platform::FieldSink& out) const { out.field("owner", owner); }

}  // namespace mission
