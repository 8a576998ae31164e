#pragma once
// Where the game keeps its files on this machine.
#include <filesystem>

namespace platform::sdl {

// The per-user data folder (created if missing); the current folder if none can be had.
std::filesystem::path data_folder();

}  // namespace platform::sdl
