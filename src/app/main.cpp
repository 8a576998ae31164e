// The game: a window over the field, sound, and the first room.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <random>
#include <utility>
#include <vector>

#include "assets/assets.h"
#include "frontend/game_start.h"
#include "frontend/title.h"
#include "platform/audio.h"
#include "platform/file_writer.h"
#include "platform/sdl/picture_painter.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_paths.h"
#include "platform/world.h"

int main() {
    const auto launch = platform::FrameTimes::Clock::now();
    // Under a file-size limit (ulimit -f) a save past it then fails with EFBIG and is reported
    // like any other failed write, instead of the signal ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    const auto& tables = assets::tables();
    // The title's pictures are painted on spare processors while the window and the sound
    // device open, so that its first frame only uploads them.
    std::vector<std::pair<platform::SpriteId, int>> title_frames;
    for (const platform::SpriteId s : frontend::title_pictures()) tables.add_frames(s, title_frames);
    platform::sdl::PicturePainter painter(tables, std::move(title_frames), platform::sdl::PicturePainter::spare_threads());
    // Saves are written on a thread of their own, so no frame waits for the disk; made
    // before the world so that it outlives it.
    platform::FileWriter writer;
    platform::World world(tables, platform::sdl::data_folder());
    world.set_file_writer(&writer);
    // Sounds are made on a worker while the game runs; one played before it is made sounds
    // as silence for its length, so no frame waits for the synthesis.
    platform::SoundBank bank(tables.sounds);
    bank.make_all_in_background();
    platform::Mixer mixer(tables.sounds, 32, &bank);
    mixer.set_logging(false);
    world.set_audio(&mixer);
    platform::sdl::AudioDevice device(mixer);

    platform::sdl::WindowApp app(tables, world);
    app.set_painter(&painter);
    // Finding a sound device can take a tenth of a second: the window shows the title first.
    // Without a device the game runs silent.
    app.set_after_first_frame([&device] { device.open(); });
    // LINEHOLD_FRAME_TIMES=1 prints the frame times at exit.
    if (const char* want = std::getenv("LINEHOLD_FRAME_TIMES"); want && *want && std::string_view(want) != "0")
        app.report_frame_times(launch);
    // A new career rolls its own offers.
    world.random().set_seed(std::random_device{}());
    frontend::prepare_game(world, frontend::first_room);
    if (!world.start(frontend::first_room)) {
        std::fprintf(stderr, "linehold: no room %s\n", frontend::first_room.data());
        return 1;
    }
    const int status = app.run();
    if (!writer.flush() || writer.failures() > 0)
        std::fprintf(stderr, "linehold: %d writes of the saved game failed\n", writer.failures());
    return status;
}
