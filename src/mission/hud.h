#pragma once
// The mission's instruments: the health, shield and energy read-outs, the reinforcement dial
// that refills the loadout's reserves once a turn, and the green ring of a grant or a switch.
#include <array>
#include <string>

#include "platform/instance.h"

namespace platform {
struct RoomDef;
}

namespace mission {

// A counter's text: rounded to the nearest whole number and right-aligned to four characters
// by leading blanks, so that every value ends at the same place.
std::string hud_number(double v);
// The share of a `full`-pixel bar that `v` of `max` fills, held within the bar; an empty
// maximum fills nothing.
double bar_width(double full, double v, double max);

// Health, top left.
class hud_ust1 : public platform::Instance {
    LH_OBJECT(hud_ust1, platform::Instance)
public:
    void on_create() override;
    void on_draw(platform::Canvas& canvas) override;
};

// Shield, top right.
class hud_ust2 : public platform::Instance {
    LH_OBJECT(hud_ust2, platform::Instance)
public:
    void on_create() override;
    void on_draw(platform::Canvas& canvas) override;
};

// The console under the weapon row, with the energy gauge.
class hud_main : public platform::Instance {
    LH_OBJECT(hud_main, platform::Instance)
public:
    void on_create() override;
    void on_draw(platform::Canvas& canvas) override;
};

// The reinforcement dial. Its create reads `wep` of `main`, so it is placed after `main`.
class obj_ibre : public platform::Instance {
    LH_OBJECT(obj_ibre, platform::Instance)
public:
    void on_create() override;
    void on_step() override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;

    // Adds one grant to the reserves of the slot types.
    void grant();

    // Ammunition per grant by ammo_type.
    static constexpr std::array<double, 8> buy_am = {30, 18, 60, 20, 70, 100, 10, 5};
    // The Reinforcement Cooldown skill's bonus at its top level (0.5 a level).
    static constexpr double max_reinf_cd_bonus = 5;
    // The slot type of an empty position: no reserve.
    static constexpr int empty_slot = 9;

    // The ammo_type of the weapon at loadout position 1..3 (entries 0..2), taken at creation.
    std::array<int, 3> ammo{empty_slot, empty_slot, empty_slot};
    double reinf_cd = 2400;  // frames a turn
    int en = 0;              // armed: the needle has passed the arming zone since the last grant
};

// The green ring that marks a grant or a weapon switch.
class reinf_on : public platform::Instance {
    LH_OBJECT(reinf_on, platform::Instance)
public:
    void on_create() override;
    void on_step() override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;

    static constexpr int life = 50;
    int xx = 0;  // frames lived
};

// Where the instruments stand in the mission room.
struct HudPlace {
    double x, y;
};
constexpr HudPlace hud_ust1_at{0, 0};      // beside the centre frame at x 318
constexpr HudPlace hud_ust2_at{420, 0};
constexpr HudPlace hud_main_at{0, 970};    // its top edge lies on the touch line
constexpr HudPlace obj_ibre_at{656, 1036}; // above the grenade launcher

// Appends the instruments to the mission room; call it after `main` is placed.
void place_hud(platform::RoomDef& room);

}  // namespace mission
