#pragma once
// The character screen (`room5`): eight skills raised one level at a time, skills 1..5 for a
// skill point each, 6..8 for dollars at 500 × 1.8^level. The screen also shows the unspent
// points and the experience bar; the stimpack panel joins it later, beside the dollar skills.
#include <array>
#include <string>
#include <string_view>

#include "armory/shop.h"
#include "platform/world.h"
#include "shared/control.h"

namespace armory {

// What a skill is and what each of its levels says.
struct Skill {
    std::string_view name;
    bool dollars = false;  // paid in dollars (else one skill point a level)
    std::string_view description;
};
const Skill& skill(int skill_id);
// The text of level 1..10 of a skill; level 0 and 11 give the texts around them.
std::string skill_level_text(int skill_id, int level);
// Raising a dollar skill from `level` to the next: 500 × 1.8^level, rounded half to even on
// its exact value.
double skill_cost(int level);

constexpr int skill_max_level = 10;

class chr_but;

// The screen's controller: builds the tiles, keeps the selection, raises skills, draws the
// currency header.
class chr_main : public platform::Instance {
    LH_OBJECT(chr_main, platform::Instance)
public:
    void on_create() override;
    void on_draw(platform::Canvas& canvas) override;
    void on_back() override;
    void dump_fields(platform::FieldSink& out) const override;

    void select(chr_but& tile);
    // The buy button's command: one level of the selected skill.
    void raise();
    // Whether the selected skill's next level can be paid now.
    bool affordable(const chr_but& tile) const;
    // The buy button's mode and enabled state for a tile.
    void refresh_buy(const chr_but& tile);
    chr_but* selected() const;

    std::array<int, 9> ws{};  // tiles by skill_id (1..8)
    int sel = 0;
    double dol_t = 0, cry_t = 0;
};

// A skill tile; acts on the press. The selected one draws the detail block.
class chr_but : public shared::control {
    LH_OBJECT(chr_but, shared::control)
public:
    void on_create() override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;

    int no = 1;
    int lvl = 0;
    double cost = 500;
    int sel = 0;
    int ecu = 0;  // its level bar

private:
    void act() override;
    void draw_detail(platform::Canvas& canvas) const;
};

class chr_but1 : public chr_but {
    LH_OBJECT(chr_but1, chr_but)
};
class chr_but2 : public chr_but {
    LH_OBJECT(chr_but2, chr_but)
};
class chr_but3 : public chr_but {
    LH_OBJECT(chr_but3, chr_but)
};
class chr_but4 : public chr_but {
    LH_OBJECT(chr_but4, chr_but)
};
class chr_but5 : public chr_but {
    LH_OBJECT(chr_but5, chr_but)
};
class chr_but6 : public chr_but {
    LH_OBJECT(chr_but6, chr_but)
};
class chr_but7 : public chr_but {
    LH_OBJECT(chr_but7, chr_but)
};
class chr_but8 : public chr_but {
    LH_OBJECT(chr_but8, chr_but)
};

// A tile's level bar: one green block per level, from the bottom.
class chr_sbar : public platform::Instance {
    LH_OBJECT(chr_sbar, platform::Instance)
public:
    void on_create() override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;
    int lvl = 0;
};

// The buy button, the shops' own with the skills' command. `mode`: 1 pays a skill point,
// 2 dollars, 0 nothing.
class buy_but5 : public buy_button {
    LH_OBJECT(buy_but5, buy_button)
public:
    void on_create() override;

private:
    void act() override;
};

// Shows the info overlay while held.
class obj_qm5 : public shared::control {
    LH_OBJECT(obj_qm5, shared::control)
public:
    void on_create() override;

private:
    void act() override;
};

// All ten level texts of the selected skill, coloured by progress at its creation: reached
// green, the next yellow, the rest silver.
class obj_hud5 : public platform::Instance {
    LH_OBJECT(obj_hud5, platform::Instance)
public:
    void on_create() override;
    void on_global_release() override { destroy(); }
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;
    int tx = 0;
    std::array<platform::Colour, 10> colours{};
};

// The unspent points, shown while there are any; its two pictures alternate every 50 frames.
class obj_sk_ico : public platform::Instance {
    LH_OBJECT(obj_sk_ico, platform::Instance)
public:
    void on_create() override;
    void on_timer(int n) override;
    void on_draw(platform::Canvas& canvas) override;

    static constexpr int swap_frames = 50;
};

// The experience toward the next level and the player level.
class obj_xp_bar : public platform::Instance {
    LH_OBJECT(obj_xp_bar, platform::Instance)
public:
    void on_create() override;
    void on_draw(platform::Canvas& canvas) override;
    // Picture pixels of fill: the first 56 always, the rest by xp / xp_max within the picture.
    static double fill_width(double xp, double xp_max);
};

class bg_chr : public platform::Instance {
    LH_OBJECT(bg_chr, platform::Instance)
public:
    void on_create() override;
};

namespace chr_layout {
constexpr double buy_x = 530, buy_y = 960, qm_x = 684, qm_y = 476;
constexpr double badge_x = 684, badge_y = 560;
constexpr double xp_x = 14, xp_y = 150;
}  // namespace chr_layout

// The character screen's room without its tab bar (the front end adds it).
platform::RoomDef room5_def();

}  // namespace armory
