/*
 * Defines four macros that apply X to names of sprites, sounds, fonts and paths; they produce no
 * code until something expands them. Names here are also used outside this family: the loading
 * screen paints its backdrop with the painter found through spr::bg1, so dropping or renaming bg1
 * breaks that screen's build.
 */
#pragma once
// The assets of the mission's frame, the HUD and the weapon row: names in table order.

#define LH_SPRITES_CORE(X)                                                                                         \
    X(bg1) X(bg2) X(bg3) X(bg4) X(bg5)                                                                       \
    X(spr_rage) X(spr_rage_glow) X(spr_player_blood) X(spr_hud_ust_orta)                                     \
    X(sprite292) X(sprite293) X(sprite316)                                                                   \
    X(spr_cark) X(sprite119)                                                                                 \
    X(spr_wep_pistol) X(spr_wep_magnum) X(spr_wep_smg) X(spr_wep_shotgun) X(spr_wep_blaster)                 \
    X(spr_wep_autogun) X(spr_wep_chaingun) X(spr_wep_laser) X(spr_wep_sniper) X(spr_wep_rocket)              \
    X(spr_wep_rail) X(spr_wep_electrogun) X(spr_wep_blade_launcher) X(spr_grenade_launcher)                  \
    X(spr_pistol_shd) X(muz1) X(muz_flash) X(kovan1) X(spr_grenade_shell) X(spr_gre_shd) X(objgec)                  \
    X(spr_castle) X(spr_revolver_shd) X(spr_smg_shd) X(spr_shotgun_shd) X(spr_autogun_shd) X(spr_chaingun_shd)    \
    X(spr_sniper_shd) X(blood1) X(sniper_scope) X(spr_blaster_shd) X(spr_launcher_shd)       \
    X(spr_laser_shd) X(spr_railgun_shd) X(spr_electrogun_shd) X(spr_bladelauncher_shd) X(sprite317) X(spr_laser_point)

// The backslashes join these lines before comments are removed, so a // comment placed inside the
// list would swallow all the names after it.
#define LH_SOUNDS_CORE(X) \
    X(snd_s_start) X(snd_rage_cd) X(snd_rage_but) X(snd_empty) X(snd_equip) X(snd_reinf) X(snd_shop_sel) X(snd_music) X(snd_pistol) X(snd_reload1) X(snd_s_warning) X(snd_shotgun) X(snd_grenade_throw) \
    X(snd_magnum) X(snd_smg) X(snd_autogun) X(snd_chaingun_loop) X(snd_sniper) X(snd_sniper_reload) X(snd_blaster) X(snd_rocket) \
    X(snd_laser) X(snd_railgun) X(snd_electrogun) X(snd_blade_launcher)

// Place decides the index, not the digit in the name: font_rage comes fifth, so font4 sits at
// index 5 and not 4.
#define LH_FONTS(X) X(font0) X(font1) X(font2) X(font3) X(font_rage) X(font4)

#define LH_PATHS_CORE(X) X(path_kovan) X(pat_shake1)

