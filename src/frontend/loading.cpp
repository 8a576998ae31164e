/*
 * Runs the loading screen off one counter, the bar's perc, which the loader looks up in each draw
 * to choose its work: enemy pictures drawn outright at two fixed values, uploads from a queue in
 * most other frames. The queue is filled once, when the loader is made, and the enemies are looked
 * up later, both for the mission in shared::globals().chp, so chp has to be set before the room
 * opens and stay put until it closes. The bar alone ends the screen; nothing here waits for the
 * queue to run out.
 */
#include "frontend/loading.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <string>

#include "assets/assets.h"
#include "enemies/registry.h"
#include "frontend/tips.h"
#include "platform/canvas.h"
#include "shared/globals.h"
#include "shared/progress.h"
#include "shared/rooms.h"

namespace frontend {

using platform::SpriteId;
namespace lay = assets::loading_layout;

namespace {

// A picture already listed keeps the scale it was first given, so the order of calls matters: a
// sprite that is both a kind's walk and its further picture stays at stats.scale, not 1. Negative
// ids are skipped.
void add_once(std::vector<WarmPicture>& out, SpriteId sprite, double scale) {
    if (sprite < 0) return;
    if (std::none_of(out.begin(), out.end(), [&](const WarmPicture& p) { return p.sprite == sprite; }))
        out.push_back({sprite, scale});
}

// The pictures an enemy object sets when it is made (its row of the enemy registry, which it
// reads at creation), then the further ones its row names and those of the kind it summons.
void add_kind_pictures(const enemies::EnemyKind& k, std::vector<WarmPicture>& out) {
    const enemies::Pictures& p = k.pictures;
    for (const SpriteId s : {p.walk, p.at, p.stand, p.death}) add_once(out, s, k.stats.scale);
}

std::vector<WarmPicture> pictures_of(const enemies::EnemyKind* k) {
    std::vector<WarmPicture> out;
    if (!k) return out;
    add_kind_pictures(*k, out);
    for (const SpriteId s : {k->further.first, k->further.second}) add_once(out, s, 1);
    // Goes one level deep: the summoned kind adds its four role pictures, but not its further
    // ones, nor those of a kind it summons in turn.
    if (const enemies::EnemyKind* summoned = enemies::creature_kind(k->summons)) add_kind_pictures(*summoned, out);
    return out;
}

void draw_once(platform::Canvas& canvas, const platform::World& world, const std::vector<WarmPicture>& pictures) {
    for (const WarmPicture& p : pictures) {
        const platform::SpriteInfo* info = world.assets().sprite(p.sprite);
        if (!info) continue;
        // A sprite listed with 0 frames still gets one draw, of frame 0; one with 6 gets six.
        for (int f = 0; f < std::max(1, info->frames); ++f)
            canvas.draw_sprite(p.sprite, f, 0, 0, p.scale, p.scale, 0, platform::c_white, 1);
    }
}

}  // namespace

std::vector<WarmPicture> kind_pictures(const platform::World&, int creature_type) {
    return pictures_of(enemies::creature_kind(creature_type));
}

std::vector<WarmPicture> boss_pictures(const platform::World&, int boss_index) {
    return pictures_of(enemies::boss_kind(boss_index));
}

std::vector<int> warmed_bosses(int mission) {
    // The mission's second boss is warmed ahead of its first.
    const shared::MissionBosses b = shared::mission_bosses(mission);
    std::vector<int> out;
    // An index of 0 or less counts as no boss, so the list may be empty or hold just one.
    if (b.c_boss2 > 0) out.push_back(b.c_boss2);
    if (b.c_boss > 0) out.push_back(b.c_boss);
    return out;
}

namespace {
// Turns each entry of a sprite list into an id and a comma, so that two lists can stand side by
// side in one array.
#define LH_SPRITE_ID(name) spr::name,
// The HUD, the mission's frame and weapon row, and the shots: every family in full but the
// backdrops (a mission shows one) and the castle (Siege alone).
constexpr SpriteId frame_pictures[] = {LH_SPRITES_HUD(LH_SPRITE_ID) LH_SPRITES_CORE(LH_SPRITE_ID)};
constexpr SpriteId combat_pictures[] = {LH_SPRITES_COMBAT(LH_SPRITE_ID)};
#undef LH_SPRITE_ID
constexpr SpriteId backdrops[] = {spr::bg1, spr::bg2, spr::bg3, spr::bg4, spr::bg5};
constexpr SpriteId banners[] = {spr::spr_mis_start_text, spr::spr_vict_text,      spr::spr_defeat_text,
                                spr::spr_stimpack_panel, spr::spr_stimpack_use,   spr::spr_stimpack_decline,
                                spr::spr_stimpack_icon};
// What every creature may show: its arrival, shadow, burning, glow at death and melee blow.
constexpr SpriteId creature_effects[] = {spr::spr_revive, spr::spr_bug_shd, spr::sprite171, spr::sprite116,
                                         spr::spr_melee_at};
}  // namespace

std::vector<SpriteId> mission_pictures(const platform::World& world, int mission) {
    if (mission < 1 || mission > shared::mission_count) return {};
    std::vector<SpriteId> out;
    // Drops the castle and the five backdrops from the list it is given, so the ones this mission
    // does show go in by the direct insertions below, which bypass it. Repeats are kept, unlike in
    // add_once.
    auto add = [&](std::span<const SpriteId> list) {
        for (const SpriteId s : list)
            if (s != spr::spr_castle && std::find(std::begin(backdrops), std::end(backdrops), s) == std::end(backdrops))
                out.push_back(s);
    };
    // Backdrop 3, for example, is looked up as "bg3".
    out.push_back(world.assets().sprite_by_name("bg" + std::to_string(shared::mission_backdrop(mission))));
    switch (shared::mission_mode(mission)) {
        case 2: out.insert(out.end(), {spr::spr_castle, spr::spr_castle_shd}); break;
        case 3: out.insert(out.end(), {spr::spr_egg, spr::spr_egg_death}); break;
        default: break;
    }
    add(frame_pictures);
    add(banners);
    add(combat_pictures);
    add(creature_effects);
    return out;
}

void load_spr_cre(platform::Canvas& canvas, const platform::World& world, int creature_type) {
    draw_once(canvas, world, kind_pictures(world, creature_type));
}

// --- the bar ---

int load_baric::part_width(int perc) {
    struct Step {
        int below, width;
    };
    // The first limit above perc wins, so the rows must stay in rising order: 59 gives 100, 60
    // gives 220, 120 gives 400, and from 165 on the full width is drawn.
    static constexpr std::array<Step, 3> steps = {{{60, 100}, {120, 220}, {165, 400}}};
    for (const Step& s : steps)
        if (perc < s.below) return s.width;
    return lay::bar_width;
}

void load_baric::on_step() {
    ++perc;
    // The equality test fires once because perc moves by exactly one: 230 steps after its start at
    // −30.
    if (perc == 200) rooms::go_to(world(), rooms::mission);
}

// At its own size: twice it, the bar's last steps (800 and 1180 px) would run off the field.
void load_baric::on_draw(platform::Canvas& canvas) {
    canvas.draw_sprite_part(spr::spr_load_bar, 0, 0, 0, part_width(perc), lay::bar_height, x, y, 1, 1,
                            platform::c_white, 1);
    const platform::TextStyle label{fnt::font1, platform::c_cyan, 0.9, platform::HAlign::center,
                                    platform::VAlign::bottom};
    canvas.draw_text(platform::field_width / 2.0, y - 22, "LOADING", label);
}

void load_baric::dump_fields(platform::FieldSink& out) const { out.field("perc", perc); }

// --- the pulse ---

void load_fg::on_create() {
    sprite_index = spr::spr_load_fg;
    image_xscale = image_yscale = 2;
    image_alpha = 1;
}

void load_fg::on_step() {
    // The opacity moves before the direction is tested, so a turn takes effect in the next step:
    // steps 1 to 50 go from 1 to 0, steps 51 to 100 back to 1. The counter must reach 100 and 200
    // exactly, which adding 2 from 0 does.
    image_alpha += dir == 1 ? -0.02 : 0.02;
    counter += 2;
    if (counter == 100) dir = 0;
    if (counter == 200) {
        dir = 1;
        counter = 0;
    }
}

void load_fg::on_draw(platform::Canvas& canvas) {
    // Fifty additions of 0.02 need not land exactly on 0 or 1 in floating point, so the drawn
    // value is held to the range.
    canvas.draw_sprite(sprite_index, 0, x, y, image_xscale, image_yscale, 0, platform::c_white,
                       std::clamp(image_alpha, 0.0, 1.0));
}

void load_fg::dump_fields(platform::FieldSink& out) const {
    out.field("dir", dir);
    out.field("counter", counter);
    out.field("image_alpha", image_alpha);
}

// --- the warm-up ---

void loader::on_create() {
    depth = 100;  // under every other piece of the screen
    world().free_textures();
    const platform::AssetTables& assets = world().assets();
    // Only the list is made here, one entry per frame of a picture; the uploads are left to
    // paint_ahead. A chp outside the missions leaves it empty, and paint_ahead then has nothing to
    // do.
    for (const SpriteId s : mission_pictures(world(), shared::globals().chp)) assets.add_frames(s, ahead_);
}

// A frame drawn nowhere (a step the display skips) paints nothing, and the next one carries on.
void loader::paint_ahead(platform::Canvas& canvas) {
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + std::chrono::duration<double, std::milli>(ahead_budget_ms);
    // The time is checked after an upload, so a slow picture can overrun the budget but each call
    // still tries at least one. The index moves only when warm succeeds; a failed entry is tried
    // again in the next call.
    while (ahead_done_ < ahead_.size() && canvas.warm(ahead_[ahead_done_].first, ahead_[ahead_done_].second)) {
        ++ahead_done_;
        if (Clock::now() >= until) break;
    }
}

void loader::on_draw(platform::Canvas& canvas) {
    const load_baric* bar = world().find<load_baric>();
    const int chp = shared::globals().chp;
    if (bar && bar->perc == 130) {
        for (const int boss : warmed_bosses(chp)) draw_once(canvas, world(), boss_pictures(world(), boss));
    } else if (bar && bar->perc == 180 && chp >= 1 && chp <= shared::mission_count) {
        // The test of chp above guards this index. The list may hold fewer than three kinds, hence
        // both limits in the loop.
        const auto& kinds = shared::globals().lst_cre[static_cast<std::size_t>(chp)];
        for (std::size_t i = 0; i < kinds.size() && i < 3; ++i) load_spr_cre(canvas, world(), kinds[i]);
    } else if (bar && bar->perc > -30 + opening_frames && !(bar->perc > 130 - ahead_rest && bar->perc < 130) &&
               !(bar->perc > 180 - ahead_rest && bar->perc < 180)) {
        // With the constants as they are, this runs from perc −27 on and pauses at 126 to 129 and
        // at 176 to 179.
        paint_ahead(canvas);
    }
    // Has to stay the last draw here, since it hides what the warm-up has just painted at (0, 0).
    canvas.draw_sprite(spr::spr_load_back, 0, 0, 0, 1, 1, 0, platform::c_white, 1);
}

platform::RoomDef room8_def() {
    platform::RoomDef r;
    r.name = rooms::loading;
    r.instances.push_back(platform::place<load_baric>(lay::bar_x, lay::bar_y));
    r.instances.push_back(platform::place<load_fg>(lay::pulse_x, lay::pulse_y));
    r.instances.push_back(platform::place<loader>(0, 0));
    r.instances.push_back(platform::place<tooltip_obj>(0, 0));
    return r;
}

}  // namespace frontend
