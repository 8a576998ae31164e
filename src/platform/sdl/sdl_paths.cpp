/*
 * Copies SDL's preference path into a filesystem path, then frees the string, which SDL allocated
 * for the caller.
 */
#include "platform/sdl/sdl_paths.h"

#include <SDL.h>

namespace platform::sdl {

std::filesystem::path data_folder() {
    char* path = SDL_GetPrefPath("linehold", "linehold");
    if (!path) return std::filesystem::current_path();
    std::filesystem::path result(path);
    SDL_free(path);
    return result;
}

}  // namespace platform::sdl
