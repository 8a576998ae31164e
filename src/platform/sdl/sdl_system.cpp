#include "platform/sdl/sdl_system.h"

#include <SDL.h>

#include <string>

namespace platform::sdl {

void SdlSystem::keep_screen_on(bool on) {
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void SdlSystem::open_url(std::string_view url) {
    if (SDL_OpenURL(std::string(url).c_str()) == 0 || url_failure_logged_) return;
    // A desktop without a handler for the address fails on every press: say so once.
    url_failure_logged_ = true;
    SDL_Log("cannot open %s: %s", std::string(url).c_str(), SDL_GetError());
}

void SdlSystem::end_game() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

}  // namespace platform::sdl
