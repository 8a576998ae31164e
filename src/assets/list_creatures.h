/*
 * Keeps the bosses' sprite names in a macro apart from the other creatures', so that each list can
 * be expanded and matched with rows on its own. Position ties a name to its row, so a new picture
 * goes in at the same place in both. The catapult is spread over two headers: its body pictures
 * and throw sound are here, while spr_catapult_stone, spr_catapult_splash and snd_catapult_exp are
 * in list_enemies.h.
 */
#pragma once
// The pictures and sounds of creature kinds 8 to 14, the ant, the bosses and their missiles:
// names in table order (creature_assets.cpp and boss_assets.cpp hold the rows).

#define LH_SPRITES_CREATURES(X)                                                                      \
    X(spr_catapult_walk) X(spr_catapult_at) X(spr_catapult_stand) X(spr_catapult_death)              \
    X(spr_bugger_walk) X(spr_bugger_at) X(spr_bugger_stand) X(spr_bugger_death)                      \
    X(spr_defiler_walk) X(spr_defiler_at) X(spr_defiler_stand) X(spr_defiler_death)                  \
    X(spr_bonerod_walk) X(spr_bonerod_at) X(spr_bonerod_stand) X(spr_bonerod_death)                  \
    X(spr_beholder_walk) X(spr_beholder_at) X(spr_beholder_stand) X(spr_beholder_death)              \
    X(spr_slither_walk) X(spr_slither_at) X(spr_slither_stand) X(spr_slither_death)                  \
    X(spr_spider_walk) X(spr_spider_at) X(spr_spider_stand) X(spr_spider_death)                      \
    X(spr_ant_walk) X(spr_ant_at) X(spr_ant_stand) X(spr_ant_death)                                  \
    X(spr_spider_shot) X(spr_spider_splash) X(spr_web) X(spr_wyvern_shot)

// The sets are not all of four pictures. The swarm has no stand picture, so it takes indices 4 to
// 6 of this list and spr_bully_walk follows at 7, not 8; stepping by four from the first name goes
// wrong from there on. The wyvern's body is here, but spr_wyvern_shot is in LH_SPRITES_CREATURES.
#define LH_SPRITES_BOSSES(X)                                                                         \
    X(spr_birdie_walk) X(spr_birdie_at) X(spr_birdie_stand) X(spr_birdie_death)                      \
    X(spr_swarm_walk) X(spr_swarm_at) X(spr_swarm_death)                                             \
    X(spr_bully_walk) X(spr_bully_at) X(spr_bully_stand) X(spr_bully_death)                          \
    X(spr_drakon_walk) X(spr_drakon_at) X(spr_drakon_stand) X(spr_drakon_death)                      \
    X(spr_queen_walk) X(spr_queen_at) X(spr_queen_stand) X(spr_queen_death)                          \
    X(spr_mutant_walk) X(spr_mutant_at) X(spr_mutant_stand) X(spr_mutant_death)                      \
    X(spr_leech_walk) X(spr_leech_at) X(spr_leech_stand) X(spr_leech_death)                          \
    X(spr_wyvern_walk) X(spr_wyvern_at) X(spr_wyvern_stand) X(spr_wyvern_death)                      \
    X(spr_necromancer_walk) X(spr_necromancer_at) X(spr_necromancer_stand) X(spr_necromancer_death)  \
    X(spr_devourer_walk) X(spr_devourer_at) X(spr_devourer_stand) X(spr_devourer_death)

#define LH_SOUNDS_CREATURES(X) X(snd_catapult_throw) X(snd_beholder)
