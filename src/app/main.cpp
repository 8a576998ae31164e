// The game: a window over the field, sound, and the first room.
#include <cstdio>
#include <random>

#include "assets/assets.h"
#include "frontend/game_start.h"
#include "platform/audio.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_paths.h"
#include "platform/world.h"

int main() {
    const auto& tables = assets::tables();
    platform::World world(tables, platform::sdl::data_folder());
    platform::Mixer mixer(tables.sounds);
    mixer.set_logging(false);
    world.set_audio(&mixer);
    platform::sdl::AudioDevice device(mixer);
    device.open();  // without a sound device the game runs silent

    platform::sdl::WindowApp app(tables, world);
    // A new career rolls its own offers.
    world.random().set_seed(std::random_device{}());
    frontend::prepare_game(world, frontend::first_room);
    if (!world.start(frontend::first_room)) {
        std::fprintf(stderr, "linehold: no room %s\n", frontend::first_room.data());
        return 1;
    }
    return app.run();
}
