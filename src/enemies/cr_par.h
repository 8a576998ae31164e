#pragma once
// The parent of every enemy. Projectiles collide with it, and blasts and the modes reach all
// enemies through it. In this game it also carries the creature model every enemy repeats:
// the fields others read and write, the walk-and-attack cycle, the status timers, death and
// reward. Each kind sets its constants through stats() and overrides what differs.
//
// What a kind may override (all protected):
//   stats()          its row of the stat tables (the model reads the kind's row in registry.h);
//   set_pictures()   fills spr_at, spr_walk, spr_stand and spr_death (the model: the row's four);
//   land_hit()       a hit frame that lands (the model: sound, slash, deal_damage, flash);
//   hit_frame()      timer 2 as a whole (bosses arm their cooldown here);
//   stand_pose()     timer 4 as a whole;
//   break_attack()   how walking and the throw end break a cycle off (bosses keep timer 3);
//   attack_or_walk() step items 1 and 2 (the beholder's beam, a boss's standing wait);
//   on_death()       runs first in the step that takes the death (rings, beams);
//   on_rising()      every rising frame of a throw;
//   ability_step()   after the knock-up in the step (summons, regeneration);
//   charge_step()    step item 8, for kinds whose stats say they charge;
//   on_removal()     at timer 5, just before the enemy is destroyed;
//   draw_bars()      the health bar (and charge bar) drawn over the picture;
//   walk_image_speed() the walking animation speed while not slowed;
//   make_shadow()    the ground shadow made at creation (the castle has its own).
// The public handlers (on_step, on_timer, on_draw, on_end_step, on_user0) may be overridden
// too; call the model's from them.
#include <array>
#include <span>

#include "platform/instance.h"

namespace platform {
class Random;
}

namespace enemies {

// A kind's row of the stat tables: per-level values before rarity, and its constants.
struct CreatureStats {
    int type = 1;
    bool levelled = true;  // false: level 0 whatever the mission (the bosses)
    double hp_base = 80, hp_per_level = 18;
    double dmg_base = 10, dmg_per_level = 1;
    double dmg_div = 1;  // 60 for a damage dealt per frame
    double dmr_base = 0, dmr_per_level = 0;
    double xp_base = 15, xp_per_level = 1;
    double gold_base = 20, gold_per_level = 1;
    double range = 50;
    double spd = 40;
    double fast_factor = 1.7, champion_factor = 1.4;
    bool aura_walk = false;      // walks at spd × spd_bonus while not slowed
    bool moves_on_wake = false;  // sets the walking motion at the birth end and the throw end
    double at_spd = 120, dmg_point = 30, aac = 60, dmg_ofset = 15;
    double dac = 178;
    double im_spd = 1.5;     // restored at the birth end, the throw end and the slow end
    double walk_anim = 1.5;  // the walking animation speed
    bool charges = false;    // counts the special charge and draws the charge bar
    double spc_time = 180;
    double shdx = 1, shdy = 1, d_ofsx = 0, d_ofsy = 0;
    int im_blind = 0, im_ignite = 0;
    double scale = 2;
    double angle = 270;  // the creature pictures face down the field
    bool rolls_rarity = true;
    bool born_alive = false;  // no birth fade and no birth flash (the castle, the egg)
};

// The row of a creature_type in the stat tables (kinds 1 to 14, the ant, the castle and the
// egg), or null for a type without one.
const CreatureStats* creature_stats(int type);

// creature_rarity: what each `rare` does at creation.
enum class RaritySpeed { none, fast, champion };
struct Rarity {
    double hp = 1, dmg = 1;
    RaritySpeed speed = RaritySpeed::none;
    platform::Colour colour = platform::c_green;
};
inline constexpr std::array<Rarity, 5> rarities = {{
    {1, 1, RaritySpeed::none, platform::c_green},
    {2, 1, RaritySpeed::none, platform::c_yellow},
    {1, 2, RaritySpeed::none, platform::c_red},
    {1, 1, RaritySpeed::fast, platform::c_cyan},
    {1.5, 1.5, RaritySpeed::champion, platform::c_orange},
}};

// Whether a uniform draw in [0, 100) makes a creature of `level` rare.
constexpr bool rare_draw(double draw, int level) { return draw < 3 + level / 4.0; }
// The roll at creation: one draw for the chance and, only for a rare one, a second for which.
int roll_rarity(platform::Random& random, int level);

// A kind's strength at a level and rarity.
struct Strength {
    double hp_max = 0, dmg = 0, dmr = 0, spd = 0, xp = 0, gold = 0;
};
Strength strength_of(const CreatureStats& stats, int level, int rare);

// The mission number that enemies read at creation (1 when there is no mission controller).
int mission_chapter(const platform::World& world);

class cr_par : public platform::Instance {
    LH_OBJECT(cr_par, platform::Instance)
public:
    void on_create() override;
    void on_timer(int n) override;
    void on_step() override;
    void on_end_step() override;
    void on_animation_end() override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;

    // The enemy attacks from below this line.
    double attack_line() const { return 1030 - range; }

    // Identity and strength.
    int type = 1;
    int level = 0;
    int rare = 0;
    platform::Colour r_col = platform::c_green;
    double hp = 1, hp_max = 1;
    double dmg = 0;
    double dmr = 0;
    double lock = 1;
    // Movement.
    double range = 50;
    double spd = 0, spd_max = 0;
    double spd_bonus = 1;
    double im_spd = 1.5;
    // Attack.
    int at = 0;
    double at_spd = 120, dmg_point = 30, aac = 60, dmg_ofset = 15;
    // Life.
    int birth = 1, alive = 0, die = 0;
    double dac = 178;
    // Reward.
    double xp = 0, gold = 0;
    // Status.
    int stun = 0, blind = 0, slow = 0;
    int slow_obj = 0;
    double ignition = 0;
    int ig_cnt = 0, ig_ani = 0;
    int intheair = 0, aircheck = 0;
    int im_blind = 0, im_ignite = 0;
    // Special charge.
    double spc_counter = 0, spc_time = 180;
    int spc_ready = 0;
    // Pictures.
    platform::SpriteId spr_at = platform::no_asset, spr_walk = platform::no_asset, spr_stand = platform::no_asset,
                       spr_death = platform::no_asset;
    // Shadow and markers.
    int shd = 0;
    double shdx = 1, shdy = 1;
    double d_ofsx = 0, d_ofsy = 0;
    double ofsx = -15;

protected:
    // Its row of the stat tables, which must outlive it. An enemy object without a row in the
    // registry is a programming fault: it ends the game.
    virtual const CreatureStats& stats() const;
    virtual void set_pictures();
    virtual void land_hit();
    virtual void hit_frame();
    virtual void stand_pose();
    virtual void break_attack();
    virtual void attack_or_walk();
    virtual void on_death() {}
    virtual void on_rising() {}
    virtual void ability_step() {}
    virtual void charge_step();
    virtual void on_removal() {}
    virtual void draw_bars(platform::Canvas& canvas);
    virtual double walk_image_speed() const { return kind_->walk_anim; }
    virtual platform::Instance& make_shadow();

    // Pieces of the model for kinds that rebuild a handler.
    const CreatureStats& kind() const { return *kind_; }
    void start_attack();
    void walk();
    double walk_speed() const;
    void death_step();  // step item 3
    void knock_up_step();
    void fade_step();  // step items 5 and 7: the death fade and the birth fade
    void clamp_to_field();
    void reset_aura() {
        if (spd_bonus > 1) spd_bonus = 1;
    }
    void birth_end();
    void throw_end();
    void burn_tick();
    void slow_end();
    void removal();

private:
    // Its row in the registry, which lives as long as the game; every kind's row is read
    // through it, so that a crowd of one kind shares one copy.
    const CreatureStats* kind_ = &no_kind;
    static constexpr CreatureStats no_kind{};
};

// Every creature kind and boss: the enemies that walk and push each other apart. The castle
// and the egg are enemies that are not walkers.
class cr_walker : public cr_par {
    LH_OBJECT(cr_walker, cr_par)
public:
    // The earlier-made walker of a touching pair settles it.
    static constexpr bool collides_with_later_only = true;
    void on_collision(platform::Instance& other) override;
    std::span<const platform::ObjectType* const> collision_types() const override;
};

// The basic melee kind.
class cre_bug : public cr_walker {
    LH_OBJECT(cre_bug, cr_walker)
};

// The Siege castle: a fortress at the top of the field that never walks and throws a stone
// down at the player's line once every attack cycle (castle_egg.cpp).
class cre_castle : public cr_par {
    LH_OBJECT(cre_castle, cr_par)
public:
    void on_step() override;
    void on_timer(int n) override;

protected:
    void land_hit() override;
    void draw_bars(platform::Canvas& canvas) override;
    platform::Instance& make_shadow() override;
};

}  // namespace enemies
