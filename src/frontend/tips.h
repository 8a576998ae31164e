#pragma once
// The gameplay tips of the loading screen: a short text with a picture, the introductory tip
// on the first mission and one of the general tips at random on every other.
#include <span>
#include <string_view>

#include "platform/instance.h"

namespace platform {
class Random;
}

namespace frontend {

struct Tip {
    std::string_view picture;  // the picture's name
    std::string_view text;     // one to three lines, '#' between them
};

std::span<const Tip> general_tips();
const Tip& intro_tip();
// The tip the loading screen of `mission` shows; other missions than 1 draw one number.
const Tip& choose_tip(int mission, platform::Random& random);

class tooltip_obj : public platform::Instance {
    LH_OBJECT(tooltip_obj, platform::Instance)
public:
    void on_create() override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;

    const Tip* tip = nullptr;
    platform::SpriteId tip_spr = platform::no_asset;
};

}  // namespace frontend
