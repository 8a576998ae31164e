#pragma once
// The machine services of a session over SDL. SDL stays out of this header.
#include <string_view>

#include "platform/world.h"

namespace platform::sdl {

// The machine services of a desktop (or phone) session.
class SdlSystem : public System {
public:
    void keep_screen_on(bool on) override;
    void open_url(std::string_view url) override;
    void end_game() override;

private:
    bool url_failure_logged_ = false;
};

}  // namespace platform::sdl
