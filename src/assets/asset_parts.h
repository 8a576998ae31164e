#pragma once
// How the asset files hand their pieces to each other; not for game code.
#include <cstddef>
#include <span>
#include <string_view>

#include "assets/paint.h"
#include "platform/asset_tables.h"

#define LH_ASSET_NAME(name) #name,

namespace assets::detail {

// Each family's rows, in the order of its list; assets.cpp joins them.
std::span<const platform::SpriteInfo> core_sprites();
std::span<const platform::SpriteInfo> enemy_sprites();
std::span<const platform::SpriteInfo> creature_sprites();
std::span<const platform::SpriteInfo> boss_sprites();
std::span<const platform::SpriteInfo> combat_sprites();
std::span<const platform::SpriteInfo> screen_sprites();
std::span<const platform::SpriteInfo> hud_sprites();
std::span<const platform::SpriteInfo> frontend_sprites();
std::span<const platform::SpriteInfo> armory_sprites();
std::span<const platform::SpriteInfo> shop_item_sprites();
std::span<const platform::SpriteInfo> loading_sprites();
std::span<const platform::SpriteInfo> tip_sprites();
std::span<const platform::SpriteInfo> select_sprites();
std::span<const platform::SpriteInfo> character_sprites();
std::span<const platform::SpriteInfo> supply_sprites();
std::span<const platform::SoundInfo> core_sounds();
std::span<const platform::SoundInfo> enemy_sounds();
std::span<const platform::SoundInfo> creature_sounds();
std::span<const platform::SoundInfo> combat_sounds();
std::span<const platform::SoundInfo> screen_sounds();
std::span<const platform::SoundInfo> hud_sounds();
std::span<const platform::SoundInfo> frontend_sounds();
std::span<const platform::SoundInfo> armory_sounds();
std::span<const platform::SoundInfo> select_sounds();
std::span<const platform::PathInfo> core_paths();
std::span<const platform::PathInfo> combat_paths();
std::span<const platform::PathInfo> frontend_paths();
std::span<const platform::PathInfo> supply_paths();
std::span<const platform::SoundInfo> supply_sounds();
std::span<const platform::FontInfo> font_table();

// True when a family's rows carry, in order, the names of its list.
template <class Row>
constexpr bool rows_follow(std::span<const Row> rows, std::span<const std::string_view> names) {
    if (rows.size() != names.size()) return false;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].name != names[i]) return false;
    return true;
}

// True when each table row carries the name its id was given in assets.h.
template <class Row, std::size_t N, std::size_t M>
constexpr bool names_in_order(const Row (&rows)[N], const std::string_view (&names)[M]) {
    if (N != M) return false;
    for (std::size_t i = 0; i < N; ++i)
        if (rows[i].name != names[i]) return false;
    return true;
}

// A box mask over the whole sprite, relative to its origin.
constexpr platform::Mask whole_box(int width, int height, int xorigin, int yorigin) {
    return platform::box_mask(-xorigin, -yorigin, width - xorigin, height - yorigin);
}

// Capital words in neon strokes (A..Y, as far as the banners need them), centred, `unit`
// pixels to a grid unit of a 4 x 6 letter (screen_assets.cpp).
void neon_words(platform::Image& image, std::string_view text, paint::Point centre, double unit, paint::Rgba colour);

// Weapon pictures, seen from above with the muzzle to the right (weapons.cpp).
void paint_wep_pistol(platform::Image& image, int frame);
void paint_wep_magnum(platform::Image& image, int frame);
void paint_wep_smg(platform::Image& image, int frame);
void paint_wep_shotgun(platform::Image& image, int frame);
void paint_wep_blaster(platform::Image& image, int frame);
void paint_wep_autogun(platform::Image& image, int frame);
void paint_wep_chaingun(platform::Image& image, int frame);
void paint_wep_laser(platform::Image& image, int frame);
void paint_wep_sniper(platform::Image& image, int frame);
void paint_wep_rocket(platform::Image& image, int frame);
void paint_wep_rail(platform::Image& image, int frame);
void paint_wep_electrogun(platform::Image& image, int frame);
void paint_wep_blade_launcher(platform::Image& image, int frame);
void paint_grenade_launcher(platform::Image& image, int frame);

// Frames of a weapon's firing animation: the gun kicks back and returns.
constexpr int recoil_frames = 24;
template <platform::SpritePainter Paint>
void paint_recoiling(platform::Image& image, int frame) {
    platform::Image still(image.width(), image.height(), image.density());
    Paint(still, 0);
    // Back by up to 4 pixels over the first third, then forward again.
    const int back = (frame < 8 ? frame / 2 : frame < 16 ? 4 - (frame - 8) / 2 : 0) * image.density();
    for (int y = 0; y < image.pixel_height(); ++y)
        for (int x = 0; x < image.pixel_width(); ++x)
            if (still.contains(x + back, y)) image.at(x, y) = still.at(x + back, y);
}

// Shot pictures (shots.cpp).
void paint_pistol_shadow(platform::Image& image, int frame);
void paint_muzzle_smoke(platform::Image& image, int frame);
void paint_muzzle_flash(platform::Image& image, int frame);
void paint_cartridge(platform::Image& image, int frame);
constexpr int muzzle_smoke_frames = 8;
// A gun's shadow: a barrel `Length` pixels long and `Width` wide with a grip under it.
template <int Length, int Width>
void paint_gun_shadow(platform::Image& image, int frame);
void paint_shotgun_smoke(platform::Image& image, int frame);
// The laser's assist lock: the mark on its target and the aiming line (621 pixels long).
void paint_lock_mark(platform::Image& image, int frame);
void paint_laser_point(platform::Image& image, int frame);
constexpr int shotgun_smoke_frames = 12;
void paint_sniper_scope(platform::Image& image, int frame);
void paint_grenade_shell(platform::Image& image, int frame);
void paint_grenade_shadow(platform::Image& image, int frame);
void paint_aim_circle(platform::Image& image, int frame);
constexpr int aim_circle_frames = 16;

}  // namespace assets::detail
