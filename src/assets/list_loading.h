#pragma once
// The loading screen: its backdrop, the bar, the pulse and the frame around the tip picture.
// Names in table order (loading_assets.cpp holds the rows).

#define LH_SPRITES_LOADING(X) X(spr_load_back) X(spr_load_bar) X(spr_load_fg) X(spr_tip_frame)

#define LH_SOUNDS_LOADING(X)

namespace assets::loading_layout {
// Where the backdrop leaves room for the screen's pieces, in field pixels.
constexpr int bar_x = 65, bar_y = 1096;  // the bar's top left
constexpr int bar_width = 590, bar_height = 65;
constexpr int tip_x = 110, tip_y = 560;  // the tip picture's top left
constexpr int tip_width = 500, tip_height = 250;
constexpr int frame_margin = 20;  // the tip frame reaches this far beyond the picture
constexpr int pulse_x = 360, pulse_y = 300;
}  // namespace assets::loading_layout
