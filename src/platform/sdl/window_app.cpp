#include "platform/sdl/window_app.h"

#include "platform/sdl/freed_memory.h"
#include "platform/sdl/input_router.h"
#include "platform/sdl/renderer_canvas.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/step_clock.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace platform::sdl {
namespace {

constexpr int window_width = 450, window_height = 800;

}  // namespace

struct WindowApp::Screen {
    WindowPtr window;
    RendererPtr renderer;
    // Made once the renderer is, and gone before it: its textures belong to the renderer.
    std::optional<RendererCanvas> canvas;
    NullCanvas hidden;
    std::optional<InputRouter> input;
    bool vsync = false;  // the presents wait for the display
    int refresh_rate = 60;  // the display's, in Hz
    std::optional<StepClock> clock;
    double frequency = 0;
    Uint64 last = 0;
    std::optional<FrameTimes::Clock::time_point> last_present;
    std::string room;  // the room of the last pass
    std::string pictures_room;  // the room whose pictures the canvas holds, with its followers'
};

WindowApp::WindowApp(const AssetTables& assets, World& world) : assets_(assets), world_(world) {}

WindowApp::~WindowApp() = default;

std::unique_ptr<WindowApp::Screen> WindowApp::set_up() {
    auto screen = std::make_unique<Screen>();
    int w = window_width, h = window_height;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && usable.h - 64 < h) {
        // Leave room for the title bar; keep the field's shape.
        h = std::max(200, usable.h - 64);
        w = h * window_width / window_height;
    }
    screen->window.reset(SDL_CreateWindow("Linehold", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // Presents wait for the display where the renderer can make them; the steps keep their
    // own pace from the clock either way.
    SDL_Window* window = screen->window.get();
    if (window)
        screen->renderer.reset(
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (window && !screen->renderer)
        screen->renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC));
    if (!screen->renderer) {
        SDL_Log("Linehold: cannot open a window: %s", SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info{};
    screen->vsync = SDL_GetRendererInfo(screen->renderer.get(), &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0) screen->refresh_rate = mode.refresh_rate;
    SDL_RenderSetLogicalSize(screen->renderer.get(), field_width, field_height);
    SDL_DisableScreenSaver();
    world_.set_system(&system_);
    screen->canvas.emplace(assets_, screen->renderer.get());
    screen->canvas->set_painter(painter_);
    screen->input.emplace(world_);
    screen->clock.emplace(1.0 / std::max(1, world_.frame_rate()), screen->vsync);
    screen->frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    screen->last = SDL_GetPerformanceCounter();
    return screen;
}

bool WindowApp::tick(Screen& screen) {
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) open = screen.input->handle(e) && open;
    if (!open) return false;
    // Pictures get as many pixels as the window shows them at, and more when it grows.
    int out_w = 0, out_h = 0;
    if (SDL_GetRendererOutputSize(screen.renderer.get(), &out_w, &out_h) == 0)
        screen.canvas->set_texture_scale(texture_scale_for(out_w, out_h));

    const Uint64 now = SDL_GetPerformanceCounter();
    StepClock& clock = *screen.clock;
    clock.advance(static_cast<double>(now - screen.last) / screen.frequency);
    screen.last = now;

    // The frame rate is read before every step: a step may change it. Only the step expected
    // to be the display frame's last draws for real; should the rate change so that more
    // follow, they draw too, and the last one shows.
    SDL_Renderer* renderer = screen.renderer.get();
    RendererCanvas& canvas = *screen.canvas;
    bool drawn = false;
    double period = 1.0 / std::max(1, world_.frame_rate());
    while (!world_.game_ended() && clock.take(period)) {
        const bool shown = clock.last_of_pass(period);
        const std::string room = times_ ? world_.room() : std::string();
        const auto started = FrameTimes::Clock::now();
        if (shown) {
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);  // the letterbox bars
            world_.step(canvas);
            drawn = true;
        } else {
            world_.step(screen.hidden);
        }
        if (times_) {
            times_->add(world_.frame(), std::chrono::duration<double>(FrameTimes::Clock::now() - started).count(),
                        room, screen.input->take_tapped());
            // The resident set is read from the system, so only now and then.
            times_->add_memory({canvas.texture_bytes(), canvas.picture_bytes(),
                                world_.frame() % 30 == 0 ? FrameTimes::resident_bytes() : 0});
        }
        if (world_.take_free_textures_request()) canvas.free_textures(world_.wanted_pictures());
        // Nothing is kept of a screen that is gone but what the new one, or one that can
        // follow it, shows as well: the loading screen's own pictures go as the mission opens.
        if (world_.room() != screen.pictures_room) {
            screen.pictures_room = world_.room();
            canvas.free_pictures(world_.wanted_pictures());
        }
        period = 1.0 / std::max(1, world_.frame_rate());
    }
    clock.end_pass(period);
    // By a room's first pass the pictures painted for the room before are uploaded or dropped.
    if (world_.room() != screen.room) {
        screen.room = world_.room();
        return_freed_memory();
    }

    if (drawn) {
        const auto started = FrameTimes::Clock::now();
        SDL_RenderPresent(renderer);
        if (times_) {
            const auto ended = FrameTimes::Clock::now();
            times_->shown();
            presents_->add(world_.frame(), std::chrono::duration<double>(ended - started).count());
            if (screen.last_present)
                present_intervals_->add(world_.frame(),
                                        std::chrono::duration<double>(ended - *screen.last_present).count());
            screen.last_present = ended;
        }
        if (after_first_frame_) std::exchange(after_first_frame_, nullptr)();
    } else {
        // Nothing was due. The input waits in SDL's queue meanwhile, and no step reads it sooner.
        std::this_thread::sleep_for(std::chrono::duration<double>(clock.until_due(period)));
    }
    return true;
}

int WindowApp::run() {
    // Touch comes from finger events alone: the mouse events SDL makes from touches are marked
    // and skipped, and the mouse must not make finger events in turn.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    map_large_blocks_apart();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        SDL_Log("Linehold: cannot start video: %s", SDL_GetError());
        return 1;
    }
    int status = 0;
    if (std::unique_ptr<Screen> screen = set_up()) {
        while (!world_.game_ended() && tick(*screen)) {
        }
        screen->input.reset();
        screen->canvas.reset();
        world_.set_system(nullptr);
        SDL_EnableScreenSaver();
        if (times_) {
            SDL_RendererInfo info{};
            const char* name =
                SDL_GetRendererInfo(screen->renderer.get(), &info) == 0 && info.name ? info.name : "?";
            const double display_frame = 1.0 / screen->refresh_rate;
            std::fprintf(stderr, "linehold: %s renderer, %s, display %d Hz; %s\n", name,
                         screen->vsync ? "vsync" : "no vsync", screen->refresh_rate, times_->report().c_str());
            std::fprintf(stderr, "linehold: presents, %s; %.2f %% longer than a display frame\n",
                         presents_->report().c_str(), 100 * presents_->share_over(display_frame));
            std::fprintf(stderr, "linehold: between presents, %s; %.2f %% longer than 1.5 display frames\n",
                         present_intervals_->report().c_str(), 100 * present_intervals_->share_over(1.5 * display_frame));
            std::fprintf(stderr, "linehold: memory, peak resident %.1f MiB\n",
                         static_cast<double>(FrameTimes::peak_resident_bytes()) / (1024.0 * 1024.0));
        }
    } else {
        status = 1;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return status;
}

}  // namespace platform::sdl
