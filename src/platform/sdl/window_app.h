#pragma once
// The desktop game's window and loop over SDL. SDL stays out of this header.
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "platform/asset_tables.h"
#include "platform/frame_times.h"
#include "platform/sdl/sdl_system.h"
#include "platform/world.h"

namespace platform::sdl {

class PicturePainter;

// The desktop game: a resizable window showing the field letterboxed, a fixed-step loop at the
// world's frame rate, and mouse, touch and back keys turned into the world's input.
class WindowApp {
public:
    WindowApp(const AssetTables& assets, World& world);
    ~WindowApp();
    WindowApp(const WindowApp&) = delete;
    WindowApp& operator=(const WindowApp&) = delete;

    // Runs until the window is closed or the game ends; 0 on a normal end, 1 if SDL failed.
    int run();
    // Keeps every step's time (simulation and drawing) and prints a summary when run() ends,
    // with the times of the presents apart (there a GPU-less renderer does the drawing's work)
    // and the times between them (what the display is given).
    void report_frame_times(FrameTimes::Clock::time_point launch) {
        times_.emplace(launch);
        presents_.emplace(launch);
        present_intervals_.emplace(launch);
    }

    // The window's canvas takes the pictures `painter` paints ahead (it outlives run()).
    void set_painter(PicturePainter* painter) { painter_ = painter; }
    // Runs `f` once, on the game's thread, right after the first frame reaches the screen.
    void set_after_first_frame(std::function<void()> f) { after_first_frame_ = std::move(f); }

private:
    // The window, its renderer and canvas, the input and the clock the steps are paced by.
    struct Screen;
    // Opens the window and readies the loop; null, with SDL's reason logged, if it cannot.
    std::unique_ptr<Screen> set_up();
    // One pass of the loop: the input, the steps that are due, and the present. False once the
    // window is closed.
    bool tick(Screen& screen);

    AssetTables assets_;
    World& world_;
    PicturePainter* painter_ = nullptr;
    std::function<void()> after_first_frame_;
    SdlSystem system_;
    std::optional<FrameTimes> times_, presents_, present_intervals_;
};

}  // namespace platform::sdl
