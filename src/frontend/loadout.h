#pragma once
// The loadout screen (`room6`): the player's weapons, armour, modules and grenade types,
// shown row by row from the owned records in `save`. Each row is picked from and locked before
// the next one opens; locking the last row writes the hand-over file `tmp` afresh and moves on
// to mission select.
#include <array>

#include "platform/instance.h"
#include "platform/world.h"
#include "shared/control.h"
#include "shared/item_family.h"

namespace frontend {

// The rows of the screen, top to bottom, are the item families in their order.
using shared::ItemFamily;

// One owned slot of a row. Acts on the release over it after a press on it.
class sel_tile : public shared::control {
    LH_OBJECT(sel_tile, shared::control)
public:
    void on_create() override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;

    virtual ItemFamily row() const = 0;

    int no = 0;    // the owned slot it shows
    int fill = 0;  // 1 when the slot holds an item
    int it_class = 1, it_rare = 1, it_lvl = 0;
    int sel = 0;
    int sel_no = 0;  // weapons: the loadout position while picked
    platform::Colour it_color = platform::c_silver;
    platform::Colour icon_color = platform::c_white;  // modules: the class icon's tint

private:
    void act() override;
};

class wep_sel : public sel_tile {
    LH_OBJECT(wep_sel, sel_tile)
public:
    ItemFamily row() const override { return ItemFamily::weapons; }
};
class arm_sel : public sel_tile {
    LH_OBJECT(arm_sel, sel_tile)
public:
    ItemFamily row() const override { return ItemFamily::armour; }
};
class mod_sel : public sel_tile {
    LH_OBJECT(mod_sel, sel_tile)
public:
    ItemFamily row() const override { return ItemFamily::modules; }
};
class gre_sel : public sel_tile {
    LH_OBJECT(gre_sel, sel_tile)
public:
    ItemFamily row() const override { return ItemFamily::grenades; }
};

// A row lock: shown while its row has a pick, acts on the press, once.
class sel_lock : public shared::control {
    LH_OBJECT(sel_lock, shared::control)
public:
    void on_create() override;
    void on_step() override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;

    virtual ItemFamily row() const = 0;
    int locked = 0;

private:
    void act() override;
};

class sel_lock1 : public sel_lock {
    LH_OBJECT(sel_lock1, sel_lock)
public:
    ItemFamily row() const override { return ItemFamily::weapons; }
};
class sel_lock2 : public sel_lock {
    LH_OBJECT(sel_lock2, sel_lock)
public:
    ItemFamily row() const override { return ItemFamily::armour; }
};
class sel_lock3 : public sel_lock {
    LH_OBJECT(sel_lock3, sel_lock)
public:
    ItemFamily row() const override { return ItemFamily::modules; }
};
class sel_lock4 : public sel_lock {
    LH_OBJECT(sel_lock4, sel_lock)
public:
    ItemFamily row() const override { return ItemFamily::grenades; }
};

// The weapon row's panel zooms in while its row is being readied.
class obj_sel1 : public platform::Instance {
    LH_OBJECT(obj_sel1, platform::Instance)
public:
    void on_create() override;
    void on_step() override;
    void on_timer(int n) override;
    int zooming = 1;
};

// The panels of the later rows: pictures only.
class obj_sel2 : public platform::Instance {
    LH_OBJECT(obj_sel2, platform::Instance)
public:
    void on_create() override;
};
class obj_sel3 : public obj_sel2 {
    LH_OBJECT(obj_sel3, obj_sel2)
public:
    void on_create() override;
};
class obj_sel4 : public obj_sel2 {
    LH_OBJECT(obj_sel4, obj_sel2)
public:
    void on_create() override;
};

class sel_main : public platform::Instance {
    LH_OBJECT(sel_main, platform::Instance)
public:
    void on_create() override;
    void on_timer(int n) override;
    void on_back() override;
    void dump_fields(platform::FieldSink& out) const override;

    // A release on a tile that may change: picks or unpicks it.
    void toggle(sel_tile& tile);
    // The lock of `row` was pressed.
    void lock(ItemFamily row);
    // Whether `row` has a pick (its lock is then shown).
    bool has_pick(ItemFamily row) const;
    bool row_locked(ItemFamily row) const;

    int wsel_count = 0;
    std::array<int, 4> bos{};  // index 1..3: the owned weapon slot at each position, 0 none
    int asel_count = 0, msel_count = 0, gsel_count = 0;
    std::array<int, 6> ws{}, as{}, cs{}, gs{};  // index 1..5: the rows' tile ids

    static constexpr int row_delay = 20;
    static constexpr int tiles = 5;

private:
    void build_row(ItemFamily row);
};

// Panel and lock places, and where a row's tiles stand.
namespace sel_layout {
constexpr double panel_x = 361;
constexpr std::array<double, 5> panel_y = {0, 165, 410, 720, 1030};  // by row (1..4)
constexpr double row_y(ItemFamily row) { return panel_y[static_cast<std::size_t>(row)]; }
constexpr double tile_dy = 10, tile_step = 150, first_tile_x = panel_x - 2 * tile_step;
constexpr double lock_x = 640, lock_dy = -94;
constexpr double go_x = 361, go_y = 1212;
}  // namespace sel_layout

platform::RoomDef room6_def();

}  // namespace frontend
