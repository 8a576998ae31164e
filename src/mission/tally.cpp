/*
 * Runs the post-game room through state held in shared::globals(). The panel settles the earnings
 * once on creation, then its mode climbs from cash to XP to kills to done while the temp counters
 * chase the totals. XP is really paid into g.xp during that count, whereas gold is only shown. At
 * the end the panel enables the button, whose act pays out the gold, writes the progress to the
 * save and keeps the pending write in banking_. The room changes once settle_bank has an answer,
 * at once on success and after a timer on failure.
 */
#include "mission/tally.h"

#include <algorithm>
#include <string>

#include "assets/assets.h"
#include "platform/canvas.h"
#include "shared/globals.h"
#include "shared/rooms.h"
#include "shared/save_keys.h"
#include "shared/save_schema.h"
#include "shared/sound.h"
#include "shared/text.h"
#include "shared/write_notice.h"
#include "shared/values.h"

namespace mission {

namespace {

// Restocks added for a win and the ceiling they stop at: with 4 in stock the sum is 7 and 5 is
// kept.
constexpr int free_restocks = 3, most_restocks = 5;
// Above this the player has outgrown the mission: the earnings are halved.
constexpr int outgrown_levels = 5;

bool won() { return shared::globals().vic_cur == 1; }

std::string rounded(double v) { return shared::whole(shared::round_nearest(v)); }

platform::TextStyle tally_text() { return platform::TextStyle{fnt::font1, platform::c_green, 1}; }

// The button's plate and glow share one rectangle around its position.
constexpr double glow_left = 93, glow_top = 35;

}  // namespace

// --- the tally ---

void obj_pgs::on_create() {
    shared::Globals& g = shared::globals();
    sprite_index = spr::spr_pgs_panel;
    image_speed = 0;
    image_xscale = image_yscale = 2;
    gold_chp = xp_chp = 0;
    gold_temp = xp_temp = creep_temp = 0;
    mode = 0;
    lvl = 0;
    // Grows with g.chp: at chp 2 a win brings 160 + 140 = 300 gold and 40 + 80 = 120 XP.
    if (won()) {
        gold_chp = 160 + 70 * g.chp;
        xp_chp = 40 + 40 * g.chp;
    }
    // Both reasons share one test, so losing an outgrown mission halves the earnings once, not
    // twice.
    if (g.vic_cur == 2 || g.pl_level >= shared::mission_level(g.chp) + outgrown_levels) {
        g.xp_score /= 2;
        g.gold_score /= 2;
    }
    // The bonus is never halved.
    g.gold_score += gold_chp;
    g.xp_score += xp_chp;
    xp_next[0] = 0;
    // Slot 0 is filler and the loop includes max_level, so count_xp can index the table with the
    // level itself.
    for (int i = 1; i <= shared::max_level; ++i) xp_next[static_cast<std::size_t>(i)] = shared::xp_next(i);
}

void obj_pgs::count_xp(double step) {
    shared::Globals& g = shared::globals();
    g.xp += step;
    // The clamp keeps the index inside the table even for a level below 1 or above max_level.
    const int level = std::clamp(shared::to_int(g.pl_level), 1, shared::max_level);
    // One call raises the level by one at most. At max_level the branch stays shut and g.xp simply
    // goes on growing.
    if (g.xp >= xp_next[static_cast<std::size_t>(level)] && g.pl_level < shared::max_level) {
        shared::play_sound(world(), snd::snd_lvlup);
        g.pl_level += 1;
        g.pl_sp += 1;
        g.xp_max = shared::xp_next(shared::to_int(g.pl_level));
        // The surplus over the threshold is lost.
        g.xp = 0;
        lvl = 1;
    }
}

// Phases from the last to the first, so that a phase ending here starts the next one in the
// following frame.
void obj_pgs::on_step() {
    shared::Globals& g = shared::globals();
    if (mode == 3) {
        // Reached in every step of mode 3, so `used` is what keeps a pressed button from being
        // enabled again and paying out twice.
        if (pgs_but* b = world().find<pgs_but>(); b && !b->used) {
            b->visible = true;
            b->en = 1;
            b->cl_chc = 1;
        }
    }
    if (mode == 2) {
        // 45 kills add 0.5 a frame for 90 frames. With no kills the counter already equals the
        // total and the phase ends in its first step.
        if (g.creep_kill > 0) creep_temp += g.creep_kill / kill_frames;
        if (creep_temp >= g.creep_kill) {
            creep_temp = g.creep_kill;
            mode = 3;
        }
    }
    if (mode == 1) {
        // A fixed share of the total: 300 XP give 2 a frame. The same share goes to count_xp, so
        // level-ups happen while the number is still running.
        const double step = g.xp_score / xp_frames;
        if (g.xp_score > 0) xp_temp += step;
        count_xp(step);
        if (xp_temp >= g.xp_score) {
            // Snaps the shown number to the total, since the added shares can overshoot it by a
            // rounding error.
            xp_temp = g.xp_score;
            mode = 2;
        }
    }
    if (mode == 0) {
        if (g.gold_score > 0) gold_temp += g.gold_score / cash_frames;
        if (gold_temp >= g.gold_score) {
            gold_temp = g.gold_score;
            mode = 1;
        }
    }
}

void obj_pgs::on_draw(platform::Canvas& canvas) {
    draw_self(canvas);
    // These positions are absolute, so moving the panel in room9_def would leave the text behind.
    canvas.draw_text(90, 420, "Cash Earned: " + rounded(gold_temp), tally_text());
    if (mode >= 1) canvas.draw_text(90, 480, "XP Earned: " + rounded(xp_temp), tally_text());
    if (mode >= 2) canvas.draw_text(90, 540, "Creeps Killed: " + rounded(creep_temp), tally_text());
    if (lvl == 1) canvas.draw_text(520, 480, "Lvl+", tally_text());
}

void obj_pgs::dump_fields(platform::FieldSink& out) const {
    out.field("gold_chp", gold_chp);
    out.field("xp_chp", xp_chp);
    out.field("gold_temp", gold_temp);
    out.field("xp_temp", xp_temp);
    out.field("creep_temp", creep_temp);
    out.field("mode", mode);
    out.field("lvl", lvl);
    out.field("xp_next", xp_next);
}

// --- "continue" ---

void pgs_but::on_create() {
    sprite_index = spr::spr_pgs_but;
    image_speed = 0;
    en = cl_chc = glow = used = 0;
    visible = false;
}

void pgs_but::act() {
    platform::World& w = world();
    shared::Globals& g = shared::globals();
    shared::play_sound(w, snd::snd_click);
    g.creep_count += g.creep_kill;
    // Derived from the running total, so this mission's kills have to be added first.
    g.ach_t = shared::achievment(g.creep_count);
    en = glow = 0;
    // Set in the same call as the payout, so the tally's next step leaves the button disabled
    // while the write is pending.
    used = 1;
    g.pl_dol += shared::floor_exact(g.gold_score);
    g.xp = shared::floor_exact(g.xp);
    // Measured against the level this tally reached.
    if (won() && shared::mission_level(g.chp) + outgrown_levels >= g.pl_level)
        g.srr = std::min<double>(g.srr + free_restocks, most_restocks);
    {
        // The block ends the SaveFile's life before settle_bank runs; what outlives it is the
        // ticket in banking_.
        auto save = shared::SaveFile::open(w);
        namespace key = shared::key;
        save.set(key::creep_count, g.creep_count);
        save.set(key::xp, g.xp);
        save.set(key::srr, g.srr);
        save.set(key::pl_level, g.pl_level);
        save.set(key::pl_dol, g.pl_dol);
        save.set(key::pl_sp, g.pl_sp);
        // The next mission opens; a replayed older one never lowers what is open.
        if (won() && save.get(key::chp) < g.chp + 1) save.set(key::chp, g.chp + 1);
        // Results that could not be stored stay in memory and go out with the next write.
        // The tally stays until the disk has answered, asking each step rather than waiting
        // within one, and stays on while the notice says the write failed.
        banking_ = save.commit_later();
    }
    // Asked once right away, so an answer that is already there needs no further step.
    settle_bank();
}

void pgs_but::on_step() {
    if (banking_) settle_bank();
}

void pgs_but::settle_bank() {
    // Needs a ticket in banking_. An empty result means no answer yet, and the ticket is kept for
    // the next step.
    const std::optional<bool> ok = shared::SaveFile::settle(world(), *banking_);
    if (!ok) return;
    // Dropped on either answer, which stops on_step from asking again while the notice's timer
    // runs.
    banking_.reset();
    if (!*ok) {
        set_timer(0, shared::write_notice_frames);
        return;
    }
    rooms::go_to(world(), rooms::weapon_shop);
}

void pgs_but::on_timer(int n) {
    if (n == 0) rooms::go_to(world(), rooms::weapon_shop);
}

void pgs_but::on_draw(platform::Canvas& canvas) {
    draw_self(canvas);
    if (glow == 1) {
        canvas.set_blend(platform::BlendMode::additive);
        canvas.draw_sprite(spr::spr_pgs_but_glow, 0, x - glow_left, y - glow_top, 1, 1, 0, platform::c_white, 1);
        canvas.set_blend(platform::BlendMode::normal);
    }
    if (en == 1) {
        platform::TextStyle label = tally_text();
        label.halign = platform::HAlign::center;
        canvas.draw_text(x, y - 65, "continue", label);
    }
}

void pgs_but::dump_fields(platform::FieldSink& out) const {
    control::dump_fields(out);
    out.field("used", used);
}

// --- the result ---

void pgs_vic::on_create() {
    // Any vic_cur other than 2 shows the victory picture, while won() accepts 1 alone.
    sprite_index = shared::globals().vic_cur == 2 ? spr::spr_pgs_defeat : spr::spr_pgs_vic;
    image_speed = 0;
    image_xscale = image_yscale = 18;
    image_alpha = 0.01;
    a = 0;
}

void pgs_vic::on_step() {
    // Forty steps take the scale from 18 to 18 - 40 × 0.4 = 2, the alpha from 0.01 to its cap of 1
    // and the angle through 40 × 9 = 360 degrees, a full turn. The step count and the three rates
    // have to be changed together.
    if (a >= 40) return;
    a += 1;
    image_xscale -= 0.4;
    image_yscale -= 0.4;
    image_alpha = std::min(1.0, image_alpha + 0.025);
    image_angle += 9;
}

void pgs_vic::dump_fields(platform::FieldSink& out) const {
    out.field("a", a);
    out.field("image_xscale", image_xscale);
    out.field("image_alpha", image_alpha);
    out.field("image_angle", image_angle);
}

platform::RoomDef room9_def() {
    platform::RoomDef r;
    r.name = rooms::tally;
    r.background = "bg1";
    r.instances.push_back(platform::place<pgs_vic>(360, 220));
    r.instances.push_back(platform::place<obj_pgs>(60, 380));
    r.instances.push_back(platform::place<pgs_but>(360, 780));
    return r;
}

}  // namespace mission
