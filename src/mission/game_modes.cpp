/*
 * Decides how a mission is won or lost in each of four modes. In every step the shared base tests
 * the player's health first and then, while victory is still running, the mode's own goal;
 * survival wins from its timer instead. Wins pass through victory_steps and deaths through
 * defeat_test, and the victory state keeps either from being handled twice. The modes scale their
 * numbers by the mission number held in main, and timers bring in the eggs, extra clusters and
 * bosses.
 */
#include "mission/game_modes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/assets.h"
#include "enemies/bosses.h"
#include "enemies/castle_egg.h"
#include "enemies/registry.h"
#include "enemies/cr_par.h"
#include "mission/banners.h"
#include "mission/main.h"
#include "mission/player.h"
#include "mission/spawner.h"
#include "mission/weapons/blasts.h"
#include "platform/canvas.h"
#include "platform/world.h"
#include "shared/globals.h"
#include "shared/progress.h"
#include "shared/sound.h"
#include "shared/text.h"
#include "shared/values.h"

namespace mission {

using shared::victory::lost;
using shared::victory::prompt;
using shared::victory::running;
using shared::victory::won;

int game_mode::chapter() const {
    const main* m = world().find<main>();
    return m ? m->chapter : 1;
}

void game_mode::on_step() {
    // Defeat goes first: if the player dies in the very step that meets the goal, victory is no
    // longer running and the win is not tested.
    defeat_test();
    if (victory == running) victory_test();
}

void game_mode::defeat_test() {
    if (victory != running) return;
    const player* p = world().find<player>();
    if (!p || p->hp > 0) return;
    shared::Globals& g = shared::globals();
    // A count below one is no stimpack at all.
    if (g.stimpack < 1) {
        world().create<obj_defeat_text>(360, 360);
        victory = lost;
    } else {
        world().create<obj_stimpack>(110, 200);
        victory = prompt;
    }
    // Set for the prompt as well; if the player revives and goes on to win, the victory banner
    // overwrites it with 1.
    g.vic_cur = 2;
}

void game_mode::victory_steps() {
    platform::World& w = world();
    // The timeline is halted before the enemies are finished off, so that it does not send more in
    // behind them.
    if (spawner* s = w.find<spawner>()) s->timeline_running = false;
    w.create<obj_vict_text>(360, 360);
    // The calls to this method are made only while victory is running, so leaving that state here
    // means one banner for a mission.
    victory = won;
    if (is<game_mode1>()) w.create<sur_end>(0, 0);
    // Enemies are not destroyed here; a health far below zero leaves their end to their own code.
    w.each<enemies::cr_par>([](enemies::cr_par& e) { e.hp = -1000; });
}

namespace {
constexpr double counter_xscale = 0.8;
}

void game_mode::draw_counter(platform::Canvas& canvas, double x, double y, std::string_view text,
                             bool faint_row) const {
    // Five glyphs at this width fit inside the centre frame; the unlit row stays faint enough
    // that a lit "1" reads beside it.
    platform::TextStyle style{fnt::font3, platform::c_red, 0.08};
    style.xscale = counter_xscale;
    if (faint_row) canvas.draw_text(x, y, "88888", style);
    style.alpha = 1;
    canvas.draw_text(x, y, text, style);
}

void game_mode::dump_fields(platform::FieldSink& out) const { out.field("victory", victory); }

// --- Survival ---

std::string survival_clock(int seconds) {
    // 124 gives "02:04" and a negative count "00:00". The leading zero is fixed, so the two-digit
    // form holds below ten minutes; mission 48 starts at 312, shown as "05:12".
    seconds = std::max(seconds, 0);
    // Built by appending: GCC 12 warns, wrongly, of overlapping copies in "0" + a temporary.
    std::string clock = "0";
    clock.append(std::to_string(seconds / 60)).append(":").append(shared::pad_left(std::to_string(seconds % 60), 2, '0'));
    return clock;
}

void game_mode1::on_create() {
    // Seconds to survive, 124 in mission 1 and 140 in mission 5. Timer 0 ticks every 60 frames,
    // which is one second at the normal rate.
    ch_cnt_max = 4 * chapter() + 120;
    ch_cnt = ch_cnt_max;
    cnt_min = ch_cnt / 60;
    cnt_sec = ch_cnt % 60;
    set_timer(0, 60);
    victory = running;
    // The extra clusters start with mission 7, where the first wait is 1165 frames.
    timer = 1200 - 5 * chapter();
    if (chapter() > 6) set_timer(1, timer);
}

void game_mode1::on_timer(int n) {
    if (n == 0) {
        // The clock stands still while the revive prompt is open, yet the timer is set again
        // below, so the count resumes after a revive.
        if (victory == running) ch_cnt -= 1;
        cnt_min = ch_cnt / 60;
        cnt_sec = ch_cnt % 60;
        if (ch_cnt > 0) set_timer(0, 60);
        else if (victory == running) victory_steps();
    } else if (n == 1) {
        // The extra clusters go on whatever the outcome, until the room is left.
        if (spawner* s = world().find<spawner>()) spawn_clus(*s, s->sp_count + 1, 700, 300, s->cr_1, s->cr_2, s->cr_3);
        // Each wait is 50 frames shorter than the one before, down to 300: in mission 7 they run
        // 1165, 1115, 1065 and so on.
        timer = std::max(timer - 50, 300);
        set_timer(1, timer);
    }
}

void game_mode1::on_draw(platform::Canvas& canvas) { draw_counter(canvas, 329, 5, survival_clock(ch_cnt), true); }

void game_mode1::dump_fields(platform::FieldSink& out) const {
    game_mode::dump_fields(out);
    out.field("ch_cnt_max", ch_cnt_max);
    out.field("ch_cnt", ch_cnt);
    out.field("cnt_min", cnt_min);
    out.field("cnt_sec", cnt_sec);
    out.field("timer", timer);
}

// --- Siege ---

void game_mode2::victory_test() {
    // A castle that cannot be found counts as beaten, so `castle` must hold a live instance's id
    // before the first step, or the mission is won at once.
    const auto* c = world().get<enemies::cr_par>(castle);
    if (!c || c->hp <= 0) victory_steps();
}

void game_mode2::on_draw(platform::Canvas& canvas) {
    const auto* c = world().get<enemies::cr_par>(castle);
    std::string text = "00000";
    // Fractions are cut off and the number is padded, so 1234.7 shows as 01234. In any state but
    // running the row shows zeros.
    if (victory == running && c) text = shared::pad_left(shared::whole(std::max(0.0, std::floor(c->hp))), 5, '0');
    draw_counter(canvas, 329, 13, text, true);
}

void game_mode2::dump_fields(platform::FieldSink& out) const {
    game_mode::dump_fields(out);
    out.field("castle", castle);
}

// --- Hunter ---

void game_mode3::on_create() {
    egg_cnt = 0;
    // Mission 5 asks for 20 eggs.
    egg_max = 15 + chapter();
    set_timer(0, 320);
    victory = running;
}

void game_mode3::on_timer(int n) {
    if (n != 0) return;
    platform::World& w = world();
    const double ex = 20 + w.random().real(680);
    const double ey = 90 + w.random().real(400);
    auto& egg = w.create<enemies::cre_egg>(ex, ey);
    if (main* m = w.find<main>()) platform::list_add(m->lst_cre_alive, egg.id());
    // The first egg comes after 320 frames and later ones at this interval, 390 frames in mission
    // 10.
    set_timer(0, 400 - chapter());
}

void game_mode3::victory_test() {
    if (egg_cnt >= egg_max) victory_steps();
}

void game_mode3::on_draw(platform::Canvas& canvas) {
    draw_counter(canvas, 329, 5, std::to_string(egg_cnt) + "/" + std::to_string(egg_max), false);
}

void game_mode3::dump_fields(platform::FieldSink& out) const {
    game_mode::dump_fields(out);
    out.field("egg_cnt", egg_cnt);
    out.field("egg_max", egg_max);
}

// --- Boss ---

namespace {
// Where the further bosses of a mission arrive.
constexpr double swarm_places[4][2] = {{230, -325}, {490, -325}, {100, -400}, {620, -400}};
}  // namespace

void game_mode4::on_create() {
    victory = running;
    // Mission 10 waits 8000 frames, a little over two minutes at 60 a second.
    set_timer(0, 7000 + 100 * chapter());
    const shared::MissionBosses b = shared::mission_bosses(chapter());
    c_boss = b.c_boss;
    c_boss2 = b.c_boss2;
    // Stays 0 until the bosses have been created; otherwise victory_test would take a boss that
    // has not arrived for a dead one.
    go = 0;
}

void game_mode4::on_timer(int n) {
    if (n != 0) return;
    platform::World& w = world();
    main* m = w.find<main>();
    auto arrive = [&](int boss, double bx, double by) {
        enemies::cr_par* made = enemies::create_boss(w, boss, bx, by);
        if (!made) return 0;
        if (m) platform::list_add(m->lst_cre_alive, made->id());
        return made->id();
    };
    // A mission without a boss of its own (only when one is forced) brings none.
    my_boss = arrive(c_boss, 360, -250);
    const shared::MissionBosses b = shared::mission_bosses(chapter());
    // The first boss is already made, so this adds instances - 1 more, capped at four, the number
    // of swarm_places. With 5 instances k runs from 1 to 4 and fills slots 0 to 3.
    for (int k = 1; k < b.instances && k <= 4; ++k)
        my_boss_more[static_cast<std::size_t>(k - 1)] = arrive(c_boss, swarm_places[k - 1][0], swarm_places[k - 1][1]);
    // The second boss goes into slot 0, where victory_test looks for it.
    if (c_boss2 > 0) my_boss_more[0] = arrive(c_boss2, 230, -325);
    shared::play_sound(w, snd::snd_s_warning);
    w.create<obj_warning>(300, 800);
    go = 1;
}

void game_mode4::on_step() {
    game_mode::on_step();
    if (victory == won) {
        // Runs again with the same value in each step after the win; a mark of 0 leaves the stored
        // one alone.
        const int mark = shared::mission_bosses(chapter()).boss_ach_t;
        if (mark > 0) shared::globals().boss_ach_t = mark;
    }
}

void game_mode4::victory_test() {
    if (go != 1) return;
    platform::World& w = world();
    const shared::MissionBosses b = shared::mission_bosses(chapter());
    if (b.instances > 1) {
        // The swarm is beaten when its last bat is gone, after its death fade.
        if (w.count<enemies::boss_swarm>() == 0) victory_steps();
    } else if (b.c_boss2 > 0) {
        // Both of a pair must have left the world; health at zero is not enough here, unlike for
        // the single boss below.
        if (!w.exists(my_boss) && !w.exists(my_boss_more[0])) victory_steps();
    } else {
        const auto* boss = w.get<enemies::cr_par>(my_boss);
        if (!boss || boss->hp <= 0) victory_steps();
    }
}

void game_mode4::dump_fields(platform::FieldSink& out) const {
    game_mode::dump_fields(out);
    out.field("c_boss", c_boss);
    out.field("c_boss2", c_boss2);
    out.field("go", go);
    out.field("my_boss", my_boss);
    out.field("my_boss_more", my_boss_more);
}

// --- pictures ---

void obj_warning::on_create() {
    depth = -10;  // over the enemies, like the banners
    set_timer(0, 180);
}
void obj_warning::on_step() { y -= 1; }
void obj_warning::on_timer(int n) {
    if (n == 0) destroy();
}
void obj_warning::on_draw(platform::Canvas& canvas) {
    // Red on the dark field reads only with a dark edge under it and a hot core on top.
    const platform::TextStyle red{fnt::font2, platform::c_red, alpha};
    platform::TextStyle edge = red, core = red;
    edge.colour = platform::c_black;
    core.colour = platform::make_colour(255, 150, 130);
    core.alpha = alpha * 0.45;
    canvas.draw_text(x - 88 + 3, y + 3, "Incoming Boss!", edge);
    canvas.draw_text(x - 88, y, "Incoming Boss!", red);
    canvas.set_blend(platform::BlendMode::additive);
    canvas.draw_text(x - 88, y, "Incoming Boss!", core);
    canvas.set_blend(platform::BlendMode::normal);
    // The fade counts drawn frames: over the 180 frames the warning lives, alpha falls by up to
    // 0.72.
    alpha = std::max(0.0, alpha - 0.004);
}

void sur_end::on_create() {
    set_timer(0, 280);
    // Blasts come at frame 1 and every 30 frames after it. The victory banner made in the same
    // victory_steps asks for the next room at frame 180, so about six go off before that.
    set_timer(1, 1);
}

void sur_end::on_timer(int n) {
    if (n == 0) {
        destroy();
        return;
    }
    platform::World& w = world();
    const double fx = 110 + w.random().real(500);
    const double fy = 100 + w.random().real(700);
    shared::play_sound(w, snd::snd_shotgun);
    w.create<gre_glow>(fx, fy);
    w.create<obj_shake>(0, 0);
    auto& burst = w.create<prj_nuke>(fx, fy);
    burst.image_xscale = burst.image_yscale = 3;  // drawn normally: its `a` stays 0
    set_timer(1, 30);
}

}  // namespace mission
