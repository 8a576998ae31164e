#pragma once
// A System that opens nothing and keeps what the game asked of the machine, for tests and the
// headless runner.
#include <string>
#include <string_view>
#include <vector>

#include "platform/world.h"

namespace platform {

class RecordingSystem : public System {
public:
    void keep_screen_on(bool on) override { screen_kept_on = on; }
    void open_url(std::string_view url) override { opened_urls.emplace_back(url); }
    void end_game() override { ended = true; }

    bool screen_kept_on = false;
    std::vector<std::string> opened_urls;
    bool ended = false;
};

}  // namespace platform
