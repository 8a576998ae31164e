#pragma once
// The gameplay tips' pictures, found by name ("tt" and the tip's number; there is no tt14).
// Names in table order (tip_assets.cpp holds the rows).

#define LH_SPRITES_TIPS(X)                                                                          \
    X(tt1) X(tt2) X(tt3) X(tt4) X(tt5) X(tt6) X(tt7) X(tt8) X(tt9) X(tt10) X(tt11) X(tt12) X(tt13)  \
    X(tt15) X(tt16) X(tt17) X(tt18) X(tt19) X(tt20) X(tt21) X(tt22) X(tt23) X(tt24) X(tt25) X(tt26) \
    X(tt27) X(tt28) X(tt29)

#define LH_SOUNDS_TIPS(X)
