/*
 * Runs an enemy's life from its registry row through birth, walk, attack and death to its removal.
 * on_create copies the row, scaled by level and rarity, into the fields; on_step then chooses
 * between walking and attacking and applies death, knock-up, fades and bounds in a fixed order.
 * What happens later hangs on numbered timers, which on_timer hands to the stage methods. The
 * flags alive, at, die, birth and intheair tell those stages whether they may still act, since a
 * timer can fire after the situation that armed it has changed. Subclasses replace single stages,
 * and cr_walker adds the push-apart.
 */
#include "enemies/cr_par.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "assets/assets.h"
#include "enemies/enemy_effects.h"
#include "enemies/registry.h"
#include "mission/main.h"
#include "mission/player.h"
#include "platform/canvas.h"
#include "platform/random.h"
#include "platform/world.h"
#include "shared/globals.h"
#include "shared/sound.h"
#include "shared/values.h"

namespace enemies {

namespace {

constexpr double player_line = 1030;
constexpr double field_left = 30, field_right = 690;
constexpr double knock_up_growth = 0.06;
// Seventeen steps of 0.06 add 1.02 to the scale, so an enemy of scale 1 swells to 2.02.
constexpr int knock_up_peak = 17;
constexpr int burn_ticks = 6;
constexpr double burn_period = 30;
constexpr int flame_frames = 30;

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

}  // namespace

// The second draw is made only when the first succeeds, so a common enemy uses one call on the
// random sequence and a rare one two.
int roll_rarity(platform::Random& random, int level) {
    if (!rare_draw(random.real(100), level)) return 0;
    return 1 + random.integer(3);
}

// Rarity multiplies hp and damage and picks the speed factor; armour, xp and gold grow with the
// level alone. With hp_base 100, hp_per_level 10, level 3 and a rarity factor of 2, hp_max is (100
// + 30) * 2 = 260. The clamp on rare keeps the table index within 0 to 4.
Strength strength_of(const CreatureStats& k, int level, int rare) {
    const Rarity& r = rarities[static_cast<std::size_t>(std::clamp(rare, 0, 4))];
    const double speed = r.speed == RaritySpeed::fast ? k.fast_factor
                         : r.speed == RaritySpeed::champion ? k.champion_factor
                                                             : 1;
    Strength s;
    s.hp_max = (k.hp_base + k.hp_per_level * level) * r.hp;
    s.dmg = (k.dmg_base + k.dmg_per_level * level) / k.dmg_div * r.dmg;
    s.dmr = k.dmr_base + k.dmr_per_level * level;
    s.spd = k.spd * speed;
    s.xp = k.xp_base + k.xp_per_level * level;
    s.gold = k.gold_base + k.gold_per_level * level;
    return s;
}

// Without a running mission the chapter counts as 1, which gives level 0.
int mission_chapter(const platform::World& world) {
    const mission::main* m = world.find<mission::main>();
    return m ? m->chapter : 1;
}

// --- creation ---

const CreatureStats& cr_par::stats() const {
    // A missing row ends the program here, because the step code reads kind_ without a null test.
    if (const EnemyKind* k = enemy_named(object().name)) return k->stats;
    std::fprintf(stderr, "linehold: enemy %s has no row in the registry\n", std::string(object().name).c_str());
    std::abort();
}

void cr_par::set_pictures() {
    const EnemyKind* k = enemy_named(object().name);
    if (!k) return;
    spr_at = k->pictures.at;
    spr_walk = k->pictures.walk;
    spr_stand = k->pictures.stand;
    spr_death = k->pictures.death;
}

// The order of these steps is the order of the random draws and of the instances made.
void cr_par::on_create() {
    // Set before anything else: the step, walk and throw code read the row through this pointer
    // for the enemy's whole life.
    kind_ = &stats();
    const CreatureStats& k = *kind_;
    platform::World& w = world();

    image_xscale = image_yscale = k.scale;
    depth = living_depth;
    type = k.type;
    // Integer division: chapters 4 and 5 both give level 2.
    level = k.levelled ? mission_chapter(w) / 2 : 0;
    rare = k.rolls_rarity ? roll_rarity(w.random(), level) : 0;

    dac = k.dac;
    aac = k.aac;
    im_spd = k.im_spd;
    set_pictures();
    // Born in its stand pose, run backwards while it fades in.
    sprite_index = spr_stand;
    image_index = 0;
    if (k.born_alive) {
        image_speed = im_spd;
        image_alpha = 1;
        birth = 0;
    } else {
        image_speed = -1;
        // The birth lasts dac frames, matching the 1 / dac that fade_step adds to the opacity per
        // step; alive stays 0 until birth_end.
        set_timer(0, dac);
        image_alpha = 0;
        birth = 1;
    }
    image_angle = k.angle;

    const Strength s = strength_of(k, level, rare);
    hp_max = s.hp_max;
    hp = hp_max;
    dmg = s.dmg;

    at_spd = k.at_spd;
    dmg_point = k.dmg_point;
    dmg_ofset = k.dmg_ofset;
    range = k.range;
    // spd_max is the unhindered speed that the ends of a stun and of a slow copy back into spd. A
    // lasting change must write both, as boss_bully does after its charge.
    spd_max = s.spd;
    spd = s.spd;

    xp = s.xp;
    gold = s.gold;
    die = 0;
    alive = k.born_alive ? 1 : 0;
    at = 0;
    d_ofsx = k.d_ofsx;
    d_ofsy = k.d_ofsy;
    ofsx = -15;
    r_col = rarities[static_cast<std::size_t>(rare)].colour;
    blind = stun = slow = 0;
    lock = 1;
    spd_bonus = 1;
    dmr = s.dmr;
    intheair = aircheck = ig_ani = ig_cnt = 0;
    im_blind = k.im_blind;
    im_ignite = k.im_ignite;

    if (!k.born_alive) w.create<obj_revive>(x, y - 15);
    shd = make_shadow().id();
    spc_counter = 0;
    spc_time = k.spc_time;
    spc_ready = 0;
    shdx = k.shdx;
    shdy = k.shdy;
    // Placed last, once the shadow offsets and scale are set. Both types are tried because
    // cre_castle's make_shadow returns an obj_castle_shd.
    if (auto* shadow = w.get<cr_bug_shd>(shd)) shadow->follow();
    if (auto* shadow = w.get<obj_castle_shd>(shd)) shadow->follow();
}

platform::Instance& cr_par::make_shadow() {
    auto& shadow = world().create<cr_bug_shd>(x, y);
    shadow.owner = id();
    return shadow;
}

// --- the step ---

void cr_par::on_step() {
    // An enemy out of hp may still start an attack here, but death_step follows at once and
    // overrides its pose and speed. Abilities come after death, so the mutant's regeneration
    // cannot save it once its hp has reached 0.
    attack_or_walk();
    death_step();
    knock_up_step();
    ability_step();
    clamp_to_field();
    fade_step();
    if (kind_->charges) charge_step();
    reset_aura();
}

// Past the line with at still 1, neither branch runs and the timers carry the attack on. A stunned
// enemy enters neither.
void cr_par::attack_or_walk() {
    if (y > attack_line() && at == 0 && alive == 1 && stun == 0)
        start_attack();
    else if (y <= attack_line() && alive == 1 && intheair == 0 && stun == 0)
        walk();
}

// Starts the timer chain 2, 4, 3: hit, stand pose, ready again. With dmg_point 30, aac 58 and
// at_spd 250 the waits are 30, 28 and 192 frames, which add up to at_spd.
void cr_par::start_attack() {
    at = 1;
    speed = 0;
    sprite_index = spr_at;
    image_index = 0;
    image_speed = 1;
    set_timer(2, dmg_point);
}

double cr_par::walk_speed() const {
    return kind_->aura_walk && slow == 0 ? spd * spd_bonus / 30 : spd / 30;
}

// Runs in each walking step, so changes to spd or the aura bonus take effect at once. A slowed
// enemy keeps the animation speed it already has.
void cr_par::walk() {
    motion_set(270, walk_speed());
    sprite_index = spr_walk;
    if (slow == 0) image_speed = walk_image_speed();
    break_attack();
}

// The timers must go along with the flag: a leftover timer 2 could strike early in the next
// attack, and a leftover timer 3 could end it.
void cr_par::break_attack() {
    at = 0;
    cancel_timer(2);
    cancel_timer(3);
    cancel_timer(4);
}

// The die test lets this run once. on_death comes first, while the enemy is still alive and on the
// living list. The attack timers are left running, since hit_frame and stand_pose test alive
// themselves.
void cr_par::death_step() {
    if (hp > 0 || die != 0) return;
    on_death();
    alive = 0;
    die = 1;
    depth = 3;
    speed = 0;
    sprite_index = spr_death;
    image_index = 0;
    image_speed = 1;
    set_timer(5, dac);
    if (mission::main* m = world().find<mission::main>()) {
        platform::list_remove(m->lst_cre_alive, id());
        platform::list_add(m->lst_cre_dead, id());
    }
}

void cr_par::knock_up_step() {
    if (intheair == 1) {
        image_xscale += knock_up_growth;
        image_yscale += knock_up_growth;
        ++aircheck;
        on_rising();
        // The step that reaches the peak falls through to the shrinking branch as well, so
        // aircheck ends it at 16. Only throw_end brings intheair back to 0.
        if (aircheck >= knock_up_peak) intheair = 2;
    }
    if (intheair == 2) {
        // Never below the standing size, however long the fall lasts.
        image_xscale = std::max(image_xscale - knock_up_growth, kind_->scale);
        image_yscale = std::max(image_yscale - knock_up_growth, kind_->scale);
        --aircheck;
    }
}

// Also pulls back enemies that the push-apart moved too far: with range 50, y stops at 981.
void cr_par::clamp_to_field() {
    y = std::min(y, player_line + 1 - range);
    x = std::clamp(x, field_left, field_right);
}

// Both fades run together on an enemy killed while it is born, so its opacity holds.
void cr_par::fade_step() {
    if (die == 1) image_alpha -= 1 / dac;
    if (birth == 1) image_alpha += 1 / dac;
    image_alpha = clamp01(image_alpha);
}

void cr_par::charge_step() {
    if (alive != 1) return;
    // The cap makes the counter land exactly on spc_time, so the equality test below holds even if
    // spc_time is not a whole number.
    spc_counter = std::min(spc_counter + 1, spc_time);
    if (spc_counter == spc_time) spc_ready = 1;
}

void cr_par::on_end_step() { lock = 1; }

// The death picture plays once and holds its last frame through the fade.
void cr_par::on_animation_end() {
    if (die != 1 || sprite_index != spr_death) return;
    const platform::SpriteInfo* info = world().assets().sprite(spr_death);
    image_index = info ? std::max(0, info->frames - 1) : 0;
    image_speed = 0;
}

// --- timers ---

void cr_par::on_timer(int n) {
    switch (n) {
        case 0: birth_end(); break;
        case 2: hit_frame(); break;
        case 3: at = 0; break;
        case 4: stand_pose(); break;
        case 5: removal(); break;
        case 6: throw_end(); break;
        case 7: burn_tick(); break;
        case 8:
            if (alive == 1) {
                stun = 0;
                spd = spd_max;
            }
            break;
        case 9: blind = 0; break;
        case 10: slow_end(); break;
        default: break;
    }
}

void cr_par::birth_end() {
    // An enemy killed during its birth must not be woken. birth stays 1, which lets fade_step hold
    // its opacity.
    if (hp <= 0) return;
    sprite_index = spr_walk;
    image_speed = im_spd;
    alive = 1;
    birth = 0;
    if (kind_->moves_on_wake) motion_set(270, spd / 30);
}

void cr_par::hit_frame() {
    // The enemy may have been pushed back or killed since the attack began. Nothing is armed then;
    // walk clears at through break_attack. A blind enemy passes this test and finishes its swing
    // without a hit.
    if (at != 1 || y <= attack_line() || alive != 1) return;
    if (blind == 0) land_hit();
    // An exploder's hit ends the exploder.
    if (!exists()) return;
    set_timer(4, aac - dmg_point);
}

// An override takes over sound, effect, damage and flash test together, as cre_castle does by
// launching a stone.
void cr_par::land_hit() {
    platform::World& w = world();
    shared::play_sound(w, snd::snd_bug_at2);
    w.create<obj_melee_at>(x, y + dmg_ofset);
    mission::deal_damage(w, dmg);
    mission::test_low_health_flash(w);
}

void cr_par::stand_pose() {
    if (alive != 1) return;
    sprite_index = spr_stand;
    image_index = 0;
    set_timer(3, at_spd - aac);
}

// Gold, xp and the kill are paid here, dac frames after death, so an enemy destroyed by another
// path pays nothing. The shadow is an instance of its own and has to be destroyed separately.
void cr_par::removal() {
    shared::Globals& g = shared::globals();
    g.gold_score += gold;
    g.xp_score += xp;
    g.creep_kill += 1;
    if (mission::main* m = world().find<mission::main>()) platform::list_remove(m->lst_cre_dead, id());
    if (platform::Instance* s = world().get(shd)) s->destroy();
    on_removal();
    destroy();
}

void cr_par::throw_end() {
    intheair = 0;
    aircheck = 0;
    // The swell of a throw is undone whatever frame the throw began in.
    image_xscale = image_yscale = kind_->scale;
    // The air state and size are reset before this test, so a corpse gets them back too but keeps
    // its death picture.
    if (alive != 1) return;
    sprite_index = spr_walk;
    if (slow == 0) image_speed = im_spd;
    break_attack();
    speed = 0;
    if (kind_->moves_on_wake) motion_set(270, spd / 30);
}

// Ticks 1 to 5 arm the next one 30 frames on; the sixth resets the count, so a full burn costs 6 *
// ignition. Death is left to death_step.
void cr_par::burn_tick() {
    ++ig_cnt;
    hp -= ignition;
    if (ig_cnt < burn_ticks)
        set_timer(7, burn_period);
    else
        ig_cnt = 0;
}

void cr_par::slow_end() {
    slow = 0;
    if (platform::Instance* marker = world().get(slow_obj)) marker->destroy();
    slow_obj = 0;
    spd = spd_max;
    // A dying enemy keeps its death picture's own pace.
    if (die == 0) image_speed = im_spd;
}

// --- drawing ---

void cr_par::on_draw(platform::Canvas& canvas) {
    if (die == 1) {
        canvas.set_blend(platform::BlendMode::additive);
        canvas.draw_sprite(spr::sprite116, 0, x, y, 1, 1, 0, platform::c_green, image_alpha);
        canvas.set_blend(platform::BlendMode::normal);
    }
    // Timer 7 is tested too, so the flame shows before the first tick. After the fifth tick it
    // fades with its own frame: at ig_ani 15 the opacity is 0.5.
    if (alive == 1 && (ig_cnt > 0 || timer(7) > 0)) {
        const double alpha = ig_cnt == burn_ticks - 1 ? 1 - ig_ani / static_cast<double>(flame_frames) : 1;
        canvas.set_blend(platform::BlendMode::additive);
        canvas.draw_sprite(spr::sprite171, ig_ani, x, y - 15, 0.6, 0.6, image_angle, platform::c_white, alpha);
        canvas.set_blend(platform::BlendMode::normal);
        ig_ani = (ig_ani + 1) % flame_frames;
    }
    draw_self(canvas);
    draw_bars(canvas);
}

void cr_par::draw_bars(platform::Canvas& canvas) {
    if (hp <= 0 || alive != 1) return;
    // A full bar is 50 px, so half health draws 25 px inside a black frame one pixel wider at both
    // ends.
    const double share = hp_max > 0 ? hp / hp_max : 0;
    canvas.draw_line(x - 26, y - 60, x + 26, y - 60, 7, platform::c_black, 1);
    canvas.draw_line(x - 25, y - 60, x - 25 + share * 50, y - 60, 5, r_col, 1);
    if (!kind_->charges) return;
    const double charge = spc_time > 0 ? spc_counter / spc_time : 0;
    canvas.draw_line(x - 26, y - 52, x + 26, y - 52, 5, platform::c_black, 1);
    canvas.draw_line(x - 25, y - 52, x - 25 + charge * 50, y - 52, 3, platform::c_silver, 1);
}

void cr_par::dump_fields(platform::FieldSink& out) const {
    out.field("type", type);
    out.field("level", level);
    out.field("rare", rare);
    out.field("r_col", static_cast<double>(r_col));
    out.field("hp", hp);
    out.field("hp_max", hp_max);
    out.field("dmg", dmg);
    out.field("dmr", dmr);
    out.field("lock", lock);
    out.field("range", range);
    out.field("spd", spd);
    out.field("spd_max", spd_max);
    out.field("spd_bonus", spd_bonus);
    out.field("im_spd", im_spd);
    out.field("at", at);
    out.field("at_spd", at_spd);
    out.field("dmg_point", dmg_point);
    out.field("aac", aac);
    out.field("dmg_ofset", dmg_ofset);
    out.field("birth", birth);
    out.field("alive", alive);
    out.field("die", die);
    out.field("dac", dac);
    out.field("xp", xp);
    out.field("gold", gold);
    out.field("stun", stun);
    out.field("blind", blind);
    out.field("slow", slow);
    out.field("slow_obj", slow_obj);
    out.field("ignition", ignition);
    out.field("ig_cnt", ig_cnt);
    out.field("ig_ani", ig_ani);
    out.field("intheair", intheair);
    out.field("aircheck", aircheck);
    out.field("im_blind", im_blind);
    out.field("im_ignite", im_ignite);
    out.field("spc_counter", spc_counter);
    out.field("spc_time", spc_time);
    out.field("spc_ready", spc_ready);
    out.field("spr_at", spr_at);
    out.field("spr_walk", spr_walk);
    out.field("spr_stand", spr_stand);
    out.field("spr_death", spr_death);
    out.field("shd", shd);
    out.field("shdx", shdx);
    out.field("shdy", shdy);
    out.field("d_ofsx", d_ofsx);
    out.field("d_ofsy", d_ofsy);
    out.field("ofsx", ofsx);
}

// --- the walkers' push-apart ---

std::span<const platform::ObjectType* const> cr_walker::collision_types() const {
    // Static, because the returned span only points at the array. cre_egg derives from cr_par
    // directly and so is no walker.
    static const platform::ObjectType* const types[] = {&cr_walker::object_type()};
    return types;
}

// Each walker steps away from the other: up to 5 px sideways and 1 px up or down, along the
// unit vector from the other to itself (straight right from a walker on the same spot). The
// earlier-made walker of a touching pair moves both, from where they stood; the later one is
// not told (see collides_with_later_only), and would let it pass.
void cr_walker::on_collision(platform::Instance& other) {
    // Lets one walker of the pair do the work; if both did, they would part by twice the distance.
    if (other.id() < id()) return;
    // With dx 3 and dy 4, r is 5 and the unit vector (0.6, 0.8): this walker moves by 3 and 0.8,
    // the other by -3 and -0.8. Both shifts use the distance taken before either has moved.
    const double dx = x - other.x, dy = y - other.y;
    const double r = std::sqrt(dx * dx + dy * dy);
    const double ux = r > 0 ? dx / r : 1, uy = r > 0 ? dy / r : 0;
    x += 5 * ux;
    y += uy;
    other.x -= 5 * ux;
    other.y -= uy;
}

}  // namespace enemies
