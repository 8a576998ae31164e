#include "platform/sdl/window_app.h"

#include "platform/sdl/input_router.h"
#include "platform/sdl/renderer_canvas.h"
#include "platform/sdl/sdl_handles.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

namespace platform::sdl {
namespace {

constexpr int max_catch_up = 5;
constexpr int window_width = 450, window_height = 800;

}  // namespace

struct WindowApp::Screen {
    WindowPtr window;
    RendererPtr renderer;
    // Made once the renderer is, and gone before it: its textures belong to the renderer.
    std::optional<RendererCanvas> canvas;
    NullCanvas hidden;
    std::optional<InputRouter> input;
    double frequency = 0;
    Uint64 last = 0;
    double pending = 0;  // seconds of game time owed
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
    // No vsync: steps are paced by the clock, and a present that waits for the display
    // would make a 60 Hz game on a 60 Hz screen hop between zero and two steps a frame.
    SDL_Window* window = screen->window.get();
    if (window) screen->renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED));
    if (window && !screen->renderer) screen->renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    if (!screen->renderer) {
        SDL_Log("Linehold: cannot open a window: %s", SDL_GetError());
        return nullptr;
    }
    SDL_RenderSetLogicalSize(screen->renderer.get(), field_width, field_height);
    SDL_DisableScreenSaver();
    world_.set_system(&system_);
    screen->canvas.emplace(assets_, screen->renderer.get());
    screen->canvas->set_painter(painter_);
    screen->input.emplace(world_);
    screen->frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    screen->last = SDL_GetPerformanceCounter();
    return screen;
}

bool WindowApp::tick(Screen& screen) {
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) open = screen.input->handle(e) && open;
    if (!open) return false;

    const Uint64 now = SDL_GetPerformanceCounter();
    screen.pending += static_cast<double>(now - screen.last) / screen.frequency;
    screen.last = now;

    // The frame rate is read before every step: a step may change it. Only the step expected
    // to be the display frame's last draws for real; should the rate change so that more
    // follow, they draw too, and the last one shows.
    SDL_Renderer* renderer = screen.renderer.get();
    RendererCanvas& canvas = *screen.canvas;
    int steps = 0;
    bool drawn = false;
    double period = 1.0 / std::max(1, world_.frame_rate());
    while (steps < max_catch_up && screen.pending >= period && !world_.game_ended()) {
        screen.pending -= period;
        ++steps;
        const bool shown = steps == max_catch_up || screen.pending < period;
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
        if (times_)
            times_->add(world_.frame(), std::chrono::duration<double>(FrameTimes::Clock::now() - started).count(),
                        room);
        if (world_.take_free_textures_request()) canvas.free_textures();
        period = 1.0 / std::max(1, world_.frame_rate());
    }
    // Too far behind (a stall, a dragged window): drop the debt, not the pace.
    if (steps == max_catch_up && screen.pending >= period) screen.pending = 0;

    if (drawn) {
        const auto started = FrameTimes::Clock::now();
        SDL_RenderPresent(renderer);
        if (times_) {
            times_->shown();
            presents_->add(world_.frame(), std::chrono::duration<double>(FrameTimes::Clock::now() - started).count());
        }
        if (after_first_frame_) std::exchange(after_first_frame_, nullptr)();
    } else {
        SDL_Delay(1);
    }
    return true;
}

int WindowApp::run() {
    // Touch comes from finger events alone: the mouse events SDL makes from touches are marked
    // and skipped, and the mouse must not make finger events in turn.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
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
            std::fprintf(stderr, "linehold: %s renderer; %s\n", name, times_->report().c_str());
            std::fprintf(stderr, "linehold: presents, %s\n", presents_->report().c_str());
        }
    } else {
        status = 1;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return status;
}

}  // namespace platform::sdl
