#pragma once
// The slide-out supply panels: a handle that slides its panel out and back and blocks the
// screen's command buttons meanwhile, and the rows that buy rounds or grenades and raise their
// capacity for dollars. The weapon shop's panel serves the eight ammunition kinds; the grenade
// shop's one row serves grenades. Capacities are the mission's own (shared::ammo_type), so a
// round bought here is a round the mission keeps.
#include <array>
#include <string>

#include "platform/instance.h"
#include "platform/world.h"
#include "shared/control.h"

namespace armory {

// The price of the next capacity level, the same for every row: 500 × 1.8^level, rounded.
double capacity_price(int level);

// A panel handle: `en` 1 in, 0 moving, 2 out. A press while in or out starts the slide;
// the screen's command buttons are blocked from the press out until the slide back ends.
class pop_handle : public platform::Instance {
    LH_OBJECT(pop_handle, platform::Instance)
public:
    void on_create() override;
    void on_press() override;
    void on_timer(int n) override;
    void on_end_step() override;
    void dump_fields(platform::FieldSink& out) const override;

    int en = 1;

    static constexpr int slide_frames = 56;
    static constexpr double slide_speed = 16, panel_offset = 90;

protected:
    // The panel that follows the handle.
    virtual platform::Instance* panel() const = 0;
    // Sets `cl_chc` of the buttons the panel blocks.
    virtual void set_blocked(bool blocked) = 0;

private:
    bool going_out_ = false;
};

// The row buttons: a press is taken while the row can use it and holds until the next
// release over the button, which acts whether or not it can pay. They show no disabled look.
class supply_button : public shared::control {
    LH_OBJECT(supply_button, shared::control)
public:
    void on_create() override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;

    int no = 0;       // the row
    double cost = 0;

protected:
    // The two label lines; empty for none.
    virtual std::array<std::string, 2> labels() const = 0;
    // Where it stands on its panel.
    virtual platform::Instance* panel() const = 0;
    double dx = 0, dy = 0;
    double label_scale = 1;

    friend class pop_ammo;
    friend class pop_gre;
    friend class pop_stimpack;
};

// --- the weapon shop's ammunition panel ---

class pop_ammo : public platform::Instance {
    LH_OBJECT(pop_ammo, platform::Instance)
public:
    void on_create() override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;

    std::array<double, 8> ammo{};      // carried, by ammo_type
    std::array<double, 8> ammo_max{};  // capacity

    // Carried when `ammon` holds no key: a new game's Pistol rounds.
    static constexpr std::array<double, 8> am_non = {150, 0, 0, 0, 0, 0, 0, 0};
    static constexpr double row_gap = 70, first_row = 64;
};

class ammo_upg : public supply_button {
    LH_OBJECT(ammo_upg, supply_button)
public:
    void dump_fields(platform::FieldSink& out) const override;
    double upg_am = 0;
    int lvl = 0;
    double am_max = 0;

    static constexpr int max_level = 10;

private:
    bool accepts_press() const override { return lvl < max_level; }
    void act() override;
    std::array<std::string, 2> labels() const override;
    platform::Instance* panel() const override;
};

class ammo_buy : public supply_button {
    LH_OBJECT(ammo_buy, supply_button)
public:
    void dump_fields(platform::FieldSink& out) const override;
    double buy_am = 0;

    static constexpr std::array<double, 8> amounts = {30, 18, 60, 20, 70, 100, 10, 5};

private:
    bool accepts_press() const override;
    void act() override;
    std::array<std::string, 2> labels() const override;
    platform::Instance* panel() const override;
};

class pop_but : public pop_handle {
    LH_OBJECT(pop_but, pop_handle)
protected:
    platform::Instance* panel() const override;
    void set_blocked(bool blocked) override;
};

// --- the grenade shop's grenade panel ---

class pop_gre : public platform::Instance {
    LH_OBJECT(pop_gre, platform::Instance)
public:
    void on_create() override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;

    double ammo = 0;      // grenades carried
    double ammo_max = 0;  // capacity

    static constexpr double am_non = 1, am_no = 3, row_y = 60;
};

class gre_upg : public supply_button {
    LH_OBJECT(gre_upg, supply_button)
public:
    void dump_fields(platform::FieldSink& out) const override;
    int lvl = 0;
    double am_max = 0;

    static constexpr double upg_am = 1;
    static constexpr int max_level = 6;

private:
    bool accepts_press() const override { return lvl < max_level; }
    void act() override;
    std::array<std::string, 2> labels() const override;
    platform::Instance* panel() const override;
};

class gre_buy : public supply_button {
    LH_OBJECT(gre_buy, supply_button)
public:
    static constexpr double buy_am = 1;

private:
    bool accepts_press() const override;
    void act() override;
    std::array<std::string, 2> labels() const override;
    platform::Instance* panel() const override;
};

class pop_but2 : public pop_handle {
    LH_OBJECT(pop_but2, pop_handle)
protected:
    platform::Instance* panel() const override;
    void set_blocked(bool blocked) override;
};

// --- the character screen's stimpack panel ---

// Draws "Stimpacks: " and the count held, read every frame.
class pop_stimpack : public platform::Instance {
    LH_OBJECT(pop_stimpack, platform::Instance)
public:
    void on_create() override;
    void on_draw(platform::Canvas& canvas) override;

    static constexpr double row_y = 60;
};

// One stimpack for five crystals.
class sti_buy : public supply_button {
    LH_OBJECT(sti_buy, supply_button)
public:
    void on_create() override;

    static constexpr double price = 5;

private:
    void act() override;
    std::array<std::string, 2> labels() const override;
    platform::Instance* panel() const override;
};

class pop_but3 : public pop_handle {
    LH_OBJECT(pop_but3, pop_handle)
protected:
    platform::Instance* panel() const override;
    void set_blocked(bool blocked) override;
};

// Where the handles and panels stand while in.
namespace supply_layout {
constexpr double handle_x = 690, handle_y = 735;
constexpr double panel_y = 440, grenade_panel_y = 675;
}  // namespace supply_layout

// Adds the handle and the panel to a shop room; the panel after the controller, which loads
// `pl_level` on the weapon shop.
void place_ammo_panel(platform::RoomDef& room);
void place_grenade_panel(platform::RoomDef& room);
void place_stimpack_panel(platform::RoomDef& room);

}  // namespace armory
