/*
 * Keeps a table with one row per room: a function that lists the room's sprites, and the rooms it
 * can lead to. describe_screens hands the rows to the world, passing the functions themselves and
 * not their results, while screen_pictures looks up a row by room name and calls its function
 * directly. Several lists are fixed, but those of the loading and mission rooms depend on the
 * save, the globals or the live tip object, so they can differ from one call to the next.
 */
#include "frontend/screen_pictures.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "assets/assets.h"
#include "frontend/loading.h"
#include "frontend/tips.h"
#include "frontend/title.h"
#include "shared/globals.h"
#include "shared/progress.h"
#include "shared/save_schema.h"

namespace frontend {

using platform::SpriteId;

namespace {

// Each LH_SPRITES_ list applies this to its names, and the trailing comma makes the results array
// elements. A sprite added to such a list joins its family here by itself, while weapon_pictures
// has to be extended by hand.
#define LH_SPRITE_ID(name) spr::name,
constexpr SpriteId shop_family[] = {LH_SPRITES_ARMORY(LH_SPRITE_ID) LH_SPRITES_SHOP_ITEMS(LH_SPRITE_ID)
                                        LH_SPRITES_CHARACTER(LH_SPRITE_ID)};
constexpr SpriteId loading_family[] = {LH_SPRITES_LOADING(LH_SPRITE_ID)};
constexpr SpriteId supply_family[] = {LH_SPRITES_SUPPLY(LH_SPRITE_ID)};
#undef LH_SPRITE_ID

// Every picture a weapon class shows in the shops and on the loadout.
constexpr SpriteId weapon_pictures[] = {
    spr::spr_wep_pistol,   spr::spr_wep_magnum, spr::spr_wep_smg,  spr::spr_wep_shotgun,    spr::spr_wep_blaster,
    spr::spr_wep_autogun,  spr::spr_wep_chaingun, spr::spr_wep_laser, spr::spr_wep_sniper, spr::spr_wep_rocket,
    spr::spr_wep_rail,     spr::spr_wep_electrogun, spr::spr_wep_blade_launcher};

// The five tab screens: the shops and the character screen, their tab bar and supply panels.
std::vector<SpriteId> tab_screen(const platform::World&) {
    // All five tab rooms get this same list, whichever tab is open.
    std::vector<SpriteId> out = {spr::bg1,     spr::spr_tab1, spr::spr_tab2,        spr::spr_tab3,
                                 spr::spr_tab4, spr::spr_tab5, spr::spr_loadout_but, spr::spr_loadout_glow,
                                 spr::spr_stimpack_icon};
    // The supply panels' pictures but the credits screen's.
    for (const SpriteId s : supply_family)
        if (s != spr::spr_credits_area && s != spr::spr_store_link && s != spr::spr_store_other) out.push_back(s);
    out.insert(out.end(), std::begin(shop_family), std::end(shop_family));
    out.insert(out.end(), std::begin(weapon_pictures), std::end(weapon_pictures));
    return out;
}

std::vector<SpriteId> title_screen(const platform::World&) { return title_pictures(); }

std::vector<SpriteId> loadout_screen(const platform::World&) {
    // weapon_pictures is shared with the tab screens, so a weapon picture added there reaches both
    // lists.
    std::vector<SpriteId> out = {spr::bg1,           spr::spr_sel_panel1,   spr::spr_sel_panel, spr::spr_sel_lock,
                                 spr::spr_sel_go,    spr::spr_sel_frame,    spr::spr_sel_marker, spr::spr_sel_level,
                                 spr::spr_sel_grenade, spr::spr_module,     spr::spr_arm_combat, spr::spr_arm_tesla,
                                 spr::spr_arm_metal, spr::spr_arm_power};
    out.insert(out.end(), std::begin(weapon_pictures), std::end(weapon_pictures));
    return out;
}

std::vector<SpriteId> mission_select_screen(const platform::World&) {
    // The dialog pictures are listed even when every page is bought, as this list does not look at
    // the save.
    return {spr::bg1, spr::spr_chp_page, spr::spr_chp_but, spr::spr_chp_dialog, spr::spr_chp_close,
            spr::spr_chp_confirm};
}

// The tip is chosen when the screen opens, for the mission tapped: until then, every tip of
// every mission open. The mission last played says nothing of the next one.
std::vector<SpriteId> loading_screen(const platform::World& world) {
    std::vector<SpriteId> out(std::begin(loading_family), std::end(loading_family));
    // A live tip object has already made its choice, so its one picture replaces all the
    // candidates.
    if (const tooltip_obj* tip = world.find<tooltip_obj>()) {
        out.push_back(tip->tip_spr);
        return out;
    }
    // With chp at 1 only the first mission is open and the intro tip alone is added; from 2 on,
    // the general tips come before it.
    if (shared::SaveFile::open(world).get_int(shared::key::chp) > 1)
        for (const Tip& t : general_tips()) out.push_back(world.assets().sprite_by_name(t.picture));
    out.push_back(world.assets().sprite_by_name(intro_tip().picture));
    return out;
}

std::vector<SpriteId> mission_screen(const platform::World& world) {
    // The mission is the one chp_but::act put into the globals. A value outside 1..mission_count
    // gives an empty list.
    return mission_screen_pictures(world, shared::globals().chp);
}

std::vector<SpriteId> tally_screen(const platform::World&) {
    return {spr::bg1, spr::spr_pgs_vic, spr::spr_pgs_defeat, spr::spr_pgs_panel, spr::spr_pgs_but,
            spr::spr_pgs_but_glow};
}

std::vector<SpriteId> credits_screen(const platform::World&) {
    return {spr::bg1, spr::spr_store_link, spr::spr_store_other};
}

// pictures is a function so that the list is built when asked for, from the state at that moment.
// Unused slots of leads_to stay empty, and describe_screens skips them.
struct Screen {
    std::string_view room;
    std::vector<SpriteId> (*pictures)(const platform::World&);
    std::array<std::string_view, 7> leads_to{};
};

// Each room string must equal the name under which that room is added, since the lookups go by it.
// A new row needs the array size raised, and a room with more than seven exits needs a larger
// leads_to.
constexpr std::array<Screen, 12> screens = {{
    {.room = "room0", .pictures = title_screen, .leads_to = {"room1", "room11"}},
    {.room = "room1", .pictures = tab_screen, .leads_to = {"room2", "room3", "room4", "room5", "room6", "room0"}},
    {.room = "room2", .pictures = tab_screen, .leads_to = {"room1", "room3", "room4", "room5", "room6", "room0"}},
    {.room = "room3", .pictures = tab_screen, .leads_to = {"room1", "room2", "room4", "room5", "room6", "room0"}},
    {.room = "room4", .pictures = tab_screen, .leads_to = {"room1", "room2", "room3", "room5", "room6", "room0"}},
    {.room = "room5", .pictures = tab_screen, .leads_to = {"room1", "room2", "room3", "room4", "room6", "room0"}},
    // The loading screen's large pictures take longer to paint than mission select is
    // usually shown: the loadout starts them.
    {.room = "room6", .pictures = loadout_screen, .leads_to = {"room7", "room8", "room1"}},
    {.room = "room7", .pictures = mission_select_screen, .leads_to = {"room8", "room1"}},
    {.room = "room8", .pictures = loading_screen, .leads_to = {"room101"}},
    {.room = "room101", .pictures = mission_screen, .leads_to = {"room9", "room0"}},
    {.room = "room9", .pictures = tally_screen, .leads_to = {"room1"}},
    {.room = "room11", .pictures = credits_screen, .leads_to = {"room0"}},
}};

}  // namespace

void describe_screens(platform::World& world) {
    for (const Screen& s : screens) {
        platform::RoomPictures room{s.pictures, {}};
        for (const std::string_view next : s.leads_to)
            if (!next.empty()) room.leads_to.emplace_back(next);
        world.set_room_pictures(s.room, std::move(room));
    }
}

std::vector<SpriteId> screen_pictures(const platform::World& world, std::string_view room) {
    const auto found = std::find_if(screens.begin(), screens.end(), [&](const Screen& s) { return s.room == room; });
    // A name without a row yields an empty list, not an error.
    return found == screens.end() ? std::vector<SpriteId>{} : found->pictures(world);
}

std::vector<SpriteId> mission_screen_pictures(const platform::World& world, int mission) {
    // This test must stay ahead of the lst_cre lookup below, which uses the mission number as its
    // index.
    if (mission < 1 || mission > shared::mission_count) return {};
    std::vector<SpriteId> out;
    const auto add = [&](const std::vector<WarmPicture>& pictures) {
        for (const WarmPicture& p : pictures) out.push_back(p.sprite);
    };
    for (const int boss : warmed_bosses(mission)) add(boss_pictures(world, boss));
    const auto& kinds = shared::globals().lst_cre[static_cast<std::size_t>(mission)];
    // Takes the first three kinds at most: a mission with five uses entries 0 to 2, one with two
    // uses both.
    for (std::size_t i = 0; i < kinds.size() && i < 3; ++i) add(kind_pictures(world, kinds[i]));
    const std::vector<SpriteId> rest = mission_pictures(world, mission);
    // The general mission pictures come after the bosses and kinds. Duplicates are not removed, so
    // a sprite found in two groups is listed twice.
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

}  // namespace frontend
