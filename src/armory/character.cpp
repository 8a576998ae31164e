/*
 * Runs the character screen, where skill points or dollars raise eight skills. The controller
 * creates a tile and a level bar per skill, reads the levels from the save and keeps the selected
 * tile's id. A pressed tile calls select, which refreshes the buy button; the buy button calls
 * raise, which writes the save first and changes the globals, tile and bar only once that
 * succeeded. The controller has to exist before the buttons, since they take their first state
 * from its selection. The selected tile also draws the detail text, and the info panel finds its
 * tile by id.
 */
#include "armory/character.h"

#include <algorithm>

#include "armory/shop.h"
#include "armory/supply.h"
#include "assets/assets.h"
#include "platform/canvas.h"
#include "shared/currency_header.h"
#include "shared/globals.h"
#include "shared/rooms.h"
#include "shared/rounding.h"
#include "shared/save_schema.h"
#include "shared/sound.h"
#include "shared/text.h"
#include "shared/values.h"

namespace armory {

namespace {

using platform::TextStyle;

constexpr std::string_view energy_text =
    "-Energy is used to regenerate your shileds #and fire energy weapons. It regenerates #over time.";
constexpr std::string_view reinforcement_text = "-Reinforcements automatically gives you #some ammo periodically.";

// Indexed by skill number, with a blank at 0. The flag tells what pays for the skill: numbers 1 to
// 5 take skill points, 6 to 8 dollars.
constexpr std::array<Skill, 9> skills = {{
    {},
    {"Health Boost", false, "-Health is a measure of your durability. #Increase your health to stay alive."},
    {"Damage Boost", false, "-Damage boost applies to all damage you deal."},
    {"Energy Boost", false, energy_text},
    {"RPM Boost", false, "-RPM is Round Per Minute. It is the firing #speed that applies to all weapons."},
    {"Skill Boost", false,
     "-RAGE is the activated ability that you can #use. It increases Damage, RPM and reload #speed for 5 secs. Skill "
     "this to get extra effects."},
    {"Reinforcement Cooldown", true, reinforcement_text},
    {"Reinforcement Amount", true, reinforcement_text},
    {"Energy Pack", true, energy_text},
}};

// Indexed by level. The entry for level 0 is a filler, because skill_level_text answers for that
// level before it looks here.
constexpr std::array<std::string_view, 11> rage_steps = {
    "",
    "RAGE cooldown reduced by 1 sec.",
    "Heal 10% upon using RAGE",
    "RAGE cooldown reduced by 1 sec.",
    "RAGE duration increased by 1 sec.",
    "RAGE cooldown reduced by 1 sec.",
    "10% reload speed on RAGE",
    "RAGE cooldown reduced by 1 sec.",
    "+10% RPM when RAGE is active",
    "RAGE cooldown reduced by 1 sec.",
    "RAGE duration increased by 1 sec.",
};

// Each level's text: before + step × level + after.
struct LevelText {
    std::string_view before;
    int step;
    std::string_view after;
};
// Entry 5 is blank because the skill boost takes its text from rage_steps. Entry 7 at level 3
// reads "Increases reinf. amount by 30%".
constexpr std::array<LevelText, 9> level_texts = {{
    {},
    {"Increases HP by ", 5, "%"},
    {"Increases Damage by ", 5, "%"},
    {"Increases Energy by ", 5, "%"},
    {"Increases RPM by ", 5, "%"},
    {},
    {"Reduces reinf. CD by ", 1, " sec."},
    {"Increases reinf. amount by ", 10, "%"},
    {"Increases Energy by ", 10, ""},
}};

// The tiles' places: the point skills on the owned slots' arc, the dollar skills in the offers' row.
constexpr std::array<double, 8> tile_x = {47, 190, 330, 469, 606, 58, 200, 338};
constexpr std::array<double, 8> tile_y = {383, 346, 339, 347, 381, 1150, 1158, 1150};
constexpr double bar_dx = 36, bar_dy = 42;

constexpr double tile_depth = 4, bar_depth = 2, button_depth = 5, panel_depth = -20;

// Clamping starts at 1, so the blank entry 0 is not reached: a number of 0 gives skill 1, and 12
// gives skill 8.
std::size_t skill_index(int id) { return static_cast<std::size_t>(std::clamp(id, 1, 8)); }

TextStyle line_style(platform::Colour c, platform::HAlign h = platform::HAlign::left,
                     platform::VAlign v = platform::VAlign::top) {
    return TextStyle{fnt::font0, c, 1, h, v};
}

}  // namespace

const Skill& skill(int skill_id) { return skills[skill_index(skill_id)]; }

std::string skill_level_text(int skill_id, int level) {
    // Both ends are answered before any table is read, which keeps the rage_steps index in range.
    // Callers may therefore ask for one level past the last and get "Full level".
    if (level <= 0) return "No skill spent yet.";
    if (level > skill_max_level) return "Full level";
    const std::size_t id = skill_index(skill_id);
    if (id == shared::skill_id::skill_boost) return std::string(rage_steps[static_cast<std::size_t>(level)]);
    const LevelText& t = level_texts[id];
    return std::string(t.before) + std::to_string(t.step * level) + std::string(t.after);
}

double skill_cost(int level) {
    // 500 × 1.8^level carried exactly as 500 × 18^level units at `level` places (at most 1.8e15).
    const int l = std::clamp(level, 0, skill_max_level);
    // Whole numbers avoid the drift of repeated multiplication by 1.8. Level 2 gives 500 × 18 × 18
    // = 162000 units at two places, so 1620; level 4 gives 5248.8, rounded to 5249.
    long long units = 500;
    for (int i = 0; i < l; ++i) units *= 18;
    return shared::round_half_even(shared::Decimal{units, l});
}

// --- the controller ---

void chr_main::on_create() {
    platform::World& w = world();
    depth = -5;
    shared::reseed(w);
    sel = 0;
    const shared::Globals& g = shared::globals();
    dol_t = g.pl_dol;
    cry_t = g.pl_cry;
    // The tiles are made first with level 0, and the real levels follow in a second pass once the
    // save has been checked for a reset.
    for (int n = 1; n <= shared::skill_id::count; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        chr_but* t = nullptr;
        // The tile type is a template argument, fixed when compiling, so the running number needs
        // a case for each type.
        switch (n) {
            case 1: t = &w.create<chr_but1>(tile_x[i], tile_y[i]); break;
            case 2: t = &w.create<chr_but2>(tile_x[i], tile_y[i]); break;
            case 3: t = &w.create<chr_but3>(tile_x[i], tile_y[i]); break;
            case 4: t = &w.create<chr_but4>(tile_x[i], tile_y[i]); break;
            case 5: t = &w.create<chr_but5>(tile_x[i], tile_y[i]); break;
            case 6: t = &w.create<chr_but6>(tile_x[i], tile_y[i]); break;
            case 7: t = &w.create<chr_but7>(tile_x[i], tile_y[i]); break;
            default: t = &w.create<chr_but8>(tile_x[i], tile_y[i]); break;
        }
        t->no = n;
        t->lvl = 0;
        t->cost = skill_cost(0);
        // Stored under the skill's own number, so slot 0 of ws gets no tile here.
        ws[static_cast<std::size_t>(n)] = t->id();
    }
    {
        auto save = shared::SaveFile::open(w);
        // A flag of 1 asks for a reset: every skill level goes to 0 and the flag is cleared with
        // them, so the next opening leaves the levels alone. The block ends this handle before the
        // save is opened again for reading.
        if (save.get(shared::key::ft5) == 1) {
            for (int n = 1; n <= shared::skill_id::count; ++n) save.set(shared::skill_level_key(n), 0);
            save.set(shared::key::ft5, 0);
        }
    }
    const auto save = shared::SaveFile::open(w);
    for (int n = 1; n <= shared::skill_id::count; ++n) {
        auto* t = w.get<chr_but>(ws[static_cast<std::size_t>(n)]);
        if (!t) continue;
        t->lvl = save.get_int(shared::skill_level_key(n));
        // Only dollar skills need the real cost; a point skill takes one point at any level, and
        // its cost field is not consulted when buying.
        if (skill(n).dollars) t->cost = skill_cost(t->lvl);
        // The first skill is selected directly and not through select, so opening the screen plays
        // no selection sound. The buy button does not exist yet and fetches its state when it is
        // created.
        if (n == 1) {
            sel = t->id();
            t->sel = 1;
            if (auto* m = w.find<ic_glow>()) m->show_on(*t);
        }
        auto& bar = w.create<chr_sbar>(t->x + bar_dx, t->y + bar_dy);
        bar.lvl = t->lvl;
        // The tile remembers its bar, so raise can update the blocks without searching for them.
        t->ecu = bar.id();
    }
}

chr_but* chr_main::selected() const { return world().get<chr_but>(sel); }

// The single test for whether a raise may go ahead, used both to set the button and again at the
// purchase. A skill at its top level fails whatever the player owns.
bool chr_main::affordable(const chr_but& tile) const {
    const shared::Globals& g = shared::globals();
    if (tile.lvl >= skill_max_level) return false;
    return skill(tile.no).dollars ? g.pl_dol >= tile.cost : g.pl_sp > 0;
}

void chr_main::refresh_buy(const chr_but& tile) {
    auto* b = world().find<buy_but5>();
    if (!b) return;
    // Mode 2 buys with dollars, 1 with points, and 0 marks a point skill at its top level. A full
    // dollar skill keeps mode 2 but is disabled by the test below.
    if (skill(tile.no).dollars) b->mode = 2;
    else b->mode = tile.lvl < skill_max_level ? 1 : 0;
    b->set_enabled(affordable(tile));
}

void chr_main::select(chr_but& tile) {
    platform::World& w = world();
    refresh_buy(tile);
    if (auto* q = w.find<obj_qm5>()) {
        q->visible = true;
        q->enable();
    }
    // Clears the mark on every tile before setting it on this one, so exactly one tile draws its
    // detail; after the assignment below, it would wipe the new mark too.
    w.each<chr_but>([](chr_but& t) { t.sel = 0; });
    shared::play_sound(w, snd::snd_shop_sel);
    tile.sel = 1;
    if (auto* m = w.find<ic_glow>()) m->show_on(tile);
    sel = tile.id();
}

// Buys one level of the selected skill. With 2000 dollars and a skill at level 2, it takes 1620,
// saves 380 and level 3, and then disables the button because the next level costs 2916.
void chr_main::raise() {
    platform::World& w = world();
    shared::Globals& g = shared::globals();
    chr_but* tile = selected();
    auto* button = w.find<buy_but5>();
    if (!tile || !button) return;
    const bool dollars = skill(tile->no).dollars;
    // The mode must be the tile's own, so points are never spent on a dollar skill or back.
    if (button->mode != (dollars ? 2 : 1)) return;
    // What the enabled button promised at the selection may no longer hold.
    if (!affordable(*tile)) {
        button->disable();
        return;
    }
    const int level = tile->lvl + 1;
    // Only computed here; the globals keep the old balance until the save has been written.
    const double left = dollars ? g.pl_dol - tile->cost : g.pl_sp - 1;
    {
        auto save = shared::SaveFile::open(w);
        save.set(dollars ? shared::key::pl_dol : shared::key::pl_sp, left);
        save.set(shared::skill_level_key(tile->no), level);
        // Payment and level are committed together. On failure the method leaves before touching
        // the globals, tile or bar, so the screen still shows what the player had.
        if (!save.commit(w, shared::Failure::undo)) return;
    }
    w.create<obj_upg>(360, 500);
    (dollars ? g.pl_dol : g.pl_sp) = left;
    tile->lvl = level;
    // Must follow the new level, because the check at the end compares the remaining dollars with
    // this cost.
    if (dollars) tile->cost = skill_cost(level);
    if (auto* bar = w.get<chr_sbar>(tile->ecu)) bar->lvl = level;
    shared::play_sound(w, snd::snd_buy);
    if (!affordable(*tile)) button->disable();
}

void chr_main::on_draw(platform::Canvas& canvas) { shared::draw_currency_header(canvas, world(), dol_t, cry_t); }

void chr_main::on_back() { rooms::go_to(world(), rooms::title); }

void chr_main::dump_fields(platform::FieldSink& out) const {
    out.field("ws", ws);
    out.field("sel", sel);
    out.field("dol_t", dol_t);
    out.field("cry_t", cry_t);
}

// --- tiles ---

void chr_but::on_create() {
    set_up({.trigger = shared::ControlBehaviour::Trigger::press, .obeys_panel = false},
           {.idle = spr::spr_chr_skill, .disabled = spr::spr_chr_skill}, tile_depth);
}

// The tile changes nothing by itself; the controller has to clear the other tiles and refresh the
// buttons as well.
void chr_but::act() {
    if (auto* c = world().find<chr_main>()) c->select(*this);
}

void chr_but::on_draw(platform::Canvas& canvas) {
    // Skill numbers start at 1 and picture frames at 0.
    canvas.draw_sprite(spr::spr_chr_skill, no - 1, x, y, 2, 2, 0, platform::c_white, 1);
    // A small square on each dollar skill that can still rise shows whether the money suffices, so
    // the player need not select it to find out.
    if (skill(no).dollars && lvl < skill_max_level) {
        const bool money = shared::globals().pl_dol >= cost;
        canvas.draw_rect(x + 28, y + 28, x + 40, y + 40, false, money ? platform::c_green : platform::c_red, 1);
    }
    if (sel == 1) draw_detail(canvas);
}

// Draws the text area shared by the whole screen, on behalf of the selected tile. It repeats the
// affordability rules to choose wording and colours, so a change to how skills are paid for has to
// be made here too.
void chr_but::draw_detail(platform::Canvas& canvas) const {
    const shared::Globals& g = shared::globals();
    const auto* button = world().find<buy_but5>();
    canvas.set_blend(platform::BlendMode::additive);
    canvas.draw_text(60, 462, skill(no).name, TextStyle{fnt::font1, platform::c_white, 1});
    canvas.draw_text(640, 468, "Level " + std::to_string(lvl), line_style(platform::c_yellow, platform::HAlign::right));
    canvas.draw_text(60, 530, skill_level_text(no, lvl), line_style(platform::c_green));
    canvas.draw_text(60, 580, "Upgrade: " + skill_level_text(no, lvl + 1), line_style(platform::c_cyan));

    struct Label {
        std::string text;
        platform::Colour colour = platform::c_green;
    };
    Label caption, left;
    const bool full = lvl >= skill_max_level;
    // A point skill reads "Skill Up" with points in hand and "Skill Point?" without. At its top
    // level it reads "FULL" while points remain, and otherwise the caption stays empty and is not
    // drawn.
    if (!skill(no).dollars) {
        const bool points = g.pl_sp > 0;
        if (!full) caption = points ? Label{"Skill Up", platform::c_green} : Label{"Skill Point?", platform::c_grey};
        else if (points) caption = {"FULL", platform::c_red};
        left = {shared::whole(g.pl_sp) + " unspent skill points", platform::c_yellow};
    } else if (full) {
        caption = {"FULL", platform::c_red};
    } else {
        const bool money = g.pl_dol >= cost;
        caption = money ? Label{"Purchase", platform::c_green} : Label{"Money?", platform::c_grey};
        left = {"Cost: " + shared::whole(cost) + " $", money ? platform::c_green : platform::c_red};
    }
    // The caption follows the button's position, and falls back to the layout's place when there
    // is no button.
    const double bx = button ? button->x : chr_layout::buy_x, by = button ? button->y : chr_layout::buy_y;
    if (!caption.text.empty())
        canvas.draw_text(bx, by, caption.text,
                         TextStyle{fnt::font0, caption.colour, 1, platform::HAlign::center, platform::VAlign::middle,
                                   1.15, 1.15});
    if (!left.text.empty())
        canvas.draw_text(60, by, left.text, line_style(left.colour, platform::HAlign::left, platform::VAlign::middle));
    // Puts the blend mode back, since whatever is drawn next would otherwise be additive as well.
    canvas.set_blend(platform::BlendMode::normal);
}

void chr_but::dump_fields(platform::FieldSink& out) const {
    control::dump_fields(out);
    out.field("no", no);
    out.field("lvl", lvl);
    out.field("cost", cost);
    out.field("sel", sel);
    out.field("ecu", ecu);
}

// --- level bar ---

void chr_sbar::on_create() {
    sprite_index = spr::spr_chr_sbar;
    image_speed = 0;
    image_xscale = image_yscale = 2;
    depth = bar_depth;
}

void chr_sbar::on_draw(platform::Canvas& canvas) {
    draw_self(canvas);
    constexpr double block_w = 14, block_h = 6, pitch = 9, inset = 3;
    // Blocks stack upwards from the bar's foot. Each is 6 high at a pitch of 9, leaving gaps of 3:
    // the first spans y - 9 to y - 3, the second y - 18 to y - 12. The clamp keeps a stored level
    // beyond the range from drawing past the last block.
    for (int k = 0; k < std::clamp(lvl, 0, skill_max_level); ++k) {
        const double bottom = y - inset - pitch * k;
        canvas.draw_rect(x + inset, bottom - block_h, x + inset + block_w, bottom, false, platform::c_green, 1);
    }
}

void chr_sbar::dump_fields(platform::FieldSink& out) const { out.field("lvl", lvl); }

// --- buttons ---

void buy_but5::on_create() {
    buy_button::on_create();
    // Its first state is the selected skill's, so it stands after the controller.
    if (auto* c = world().find<chr_main>())
        if (chr_but* t = c->selected()) c->refresh_buy(*t);
}

void buy_but5::act() {
    if (auto* c = world().find<chr_main>()) c->raise();
}

void obj_qm5::on_create() {
    set_up({.trigger = shared::ControlBehaviour::Trigger::press}, {.idle = spr::spr_qm}, button_depth);
    // A skill is selected from the opening on, so there is always something to show.
    const auto* c = world().find<chr_main>();
    // Without a controller or a selected tile the button starts disabled, as it would have nothing
    // to open.
    set_enabled(c && c->selected());
}

void obj_qm5::act() {
    auto* c = world().find<chr_main>();
    if (chr_but* t = c ? c->selected() : nullptr) {
        auto& p = world().create<obj_hud5>(0, 400);
        p.tx = t->id();
        for (int n = 1; n <= skill_max_level; ++n)
            p.colours[static_cast<std::size_t>(n - 1)] =
                n <= t->lvl ? platform::c_green : n == t->lvl + 1 ? platform::c_yellow : platform::c_silver;
    }
}

// --- info overlay ---

void obj_hud5::on_create() {
    sprite_index = spr::spr_hud5;
    image_speed = 0;
    image_xscale = image_yscale = 2;
    depth = panel_depth;
}

void obj_hud5::on_draw(platform::Canvas& canvas) {
    const auto* t = world().get<chr_but>(tx);
    // If the tile is gone the panel removes itself, and returns at once because everything below
    // reads the tile.
    if (!t) {
        destroy();
        return;
    }
    draw_self(canvas);
    const Skill& s = skill(t->no);
    canvas.draw_text(360, y + 22, s.name, TextStyle{fnt::font1, platform::c_white, 1, platform::HAlign::center});
    for (int n = 1; n <= skill_max_level; ++n)
        canvas.draw_text(40, y + 70 + 35.0 * (n - 1), "-Upgrade " + std::to_string(n) + ": " + skill_level_text(t->no, n),
                         line_style(colours[static_cast<std::size_t>(n - 1)]));
    canvas.draw_text(40, y + 430, std::string(s.description), line_style(platform::c_yellow));
    canvas.draw_sprite_stretched(spr::spr_chr_skill, t->no - 1, 590, y + 484, 100, 100, platform::c_white, 1);
}

void obj_hud5::dump_fields(platform::FieldSink& out) const {
    out.field("tx", tx);
    for (std::size_t i = 0; i < colours.size(); ++i) out.field("colour" + std::to_string(i + 1), static_cast<double>(colours[i]));
}

// --- badge and experience bar ---

void obj_sk_ico::on_create() {
    sprite_index = spr::spr_sk_ico;
    image_speed = 0;
    image_index = 0;
    image_xscale = image_yscale = 2;
    depth = button_depth;
    set_timer(0, swap_frames);
}

void obj_sk_ico::on_timer(int n) {
    if (n != 0) return;
    image_index = image_index == 0 ? 1 : 0;
    // Sets the timer again after each swap, so the two pictures keep alternating.
    set_timer(0, swap_frames);
}

void obj_sk_ico::on_draw(platform::Canvas& canvas) {
    const double points = shared::globals().pl_sp;
    visible = points > 0;
    if (!visible) return;
    draw_self(canvas);
    canvas.draw_text(x, y, shared::whole(points),
                     TextStyle{fnt::font0, platform::c_white, 1, platform::HAlign::center, platform::VAlign::middle});
}

namespace {
constexpr double xp_picture_w = 346, xp_always = 56, xp_span = 290, xp_picture_h = 46;
}

void obj_xp_bar::on_create() {
    sprite_index = spr::spr_xp_frame;
    image_speed = 0;
    image_xscale = image_yscale = 2;
    depth = button_depth;
}

// Converts experience to a width in the fill picture, before the doubling on screen. The first 56
// pixels show even at no experience: an empty bar gives 56, half gives 201 and a full one 346. A
// maximum of 0 or less counts as empty, which avoids the division.
double obj_xp_bar::fill_width(double xp, double xp_max) {
    // Past the last level the XP keeps growing, and an edited file may hold any value.
    const double share = xp_max > 0 ? std::clamp(xp / xp_max, 0.0, 1.0) : 0.0;
    return std::min(xp_picture_w, xp_always + xp_span * share);
}

void obj_xp_bar::on_draw(platform::Canvas& canvas) {
    const shared::Globals& g = shared::globals();
    // Only the left part of the fill is drawn, and the frame goes over it afterwards; in the other
    // order the fill would cover the frame.
    canvas.draw_sprite_part(spr::spr_xp_fill, 0, 0, 0, fill_width(g.xp, g.xp_max), xp_picture_h, x, y, 2, 2,
                            platform::c_white, 1);
    draw_self(canvas);
    const TextStyle text{fnt::font0, platform::c_white, 1, platform::HAlign::center, platform::VAlign::middle};
    canvas.draw_text(x + 200, y + xp_picture_h, shared::whole(g.xp) + "/" + shared::whole(g.xp_max) + " xp", text);
    canvas.draw_text(x + 25, y + xp_picture_h, shared::whole(g.pl_level), text);
}

void bg_chr::on_create() {
    sprite_index = spr::spr_chr_frame;
    image_speed = 0;
    depth = 100;
}

// --- the room ---

platform::RoomDef room5_def() {
    using platform::place;
    platform::RoomDef r;
    r.name = rooms::character;
    r.background = "bg1";
    r.instances.push_back(place<bg_chr>(0, 0));
    // Stands before the controller, which looks for the glow while it is being created and moves
    // it to the first skill. Until then it waits far outside the screen.
    r.instances.push_back(place<ic_glow>(-1000, -1000));
    // The buttons take their first state from the selection the controller makes.
    r.instances.push_back(place<chr_main>(0, 0));
    r.instances.push_back(place<buy_but5>(chr_layout::buy_x, chr_layout::buy_y));
    r.instances.push_back(place<obj_qm5>(chr_layout::qm_x, chr_layout::qm_y));
    r.instances.push_back(place<obj_sk_ico>(chr_layout::badge_x, chr_layout::badge_y));
    r.instances.push_back(place<obj_xp_bar>(chr_layout::xp_x, chr_layout::xp_y));
    place_stimpack_panel(r);
    return r;
}

}  // namespace armory
