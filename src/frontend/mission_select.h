#pragma once
// Mission select (`room7`): 48 mission buttons on four pages of twelve, laid one below the
// other on a strip the player drags; a release glides the view to the nearest page, or after
// a flick to the next one. A release on an open mission hands it over in `tmp` and goes on to
// the loading screen. Closed pages carry the unlock overlays (page_unlock.h).
#include <array>
#include <string>

#include "platform/instance.h"
#include "platform/world.h"
#include "shared/control.h"

namespace frontend {

namespace strip {
constexpr double page_height = 1280;
constexpr int pages = 4, rows = 12;
// The view top at which each page (1..4) rests: one pixel below the boundary for pages 2..4.
constexpr std::array<double, 5> rest = {0, 0, 1281, 2561, 3841};
constexpr double lowest_top = 0, highest_top = 3841;
constexpr double glide_speed = 25;
constexpr double flick = 20;
// Presses right of the controller's x + this start a drag.
constexpr double drag_line = 172;
// Where the button of a mission stands on the strip.
constexpr double button_x = 12;
constexpr double button_y(int mission) { return page_height * ((mission - 1) / rows) + 100.0 * ((mission - 1) % rows + 1) - 15; }
}  // namespace strip

// The texts of a mission's row on its page.
struct MissionRow {
    std::string title, mode, reward, xp, level;
    int row = 1;  // 1..12 on every page
};
MissionRow mission_row(int mission);

// Where a release leaves the strip: the resting view top it glides to from view top `y`, with
// D the finger's flick (strip position at the release minus the older sample), or none yet.
double glide_target(double y, double d, bool flick_known);

class chp_main : public platform::Instance {
    LH_OBJECT(chp_main, platform::Instance)
public:
    void on_create() override;
    void on_timer(int n) override;
    void on_global_press() override;
    void on_global_release() override;
    void on_step() override;
    void on_path_end() override;
    void on_back() override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;

    // The touch's position on the strip: the view top as the last frame left it plus its
    // screen y.
    double touch_strip_y() const;
    void take_sample();

    int press = 0, cango = 1, en = 1;
    double xtemp = 0, mx = 0, mx2 = 0, dx = 0;
    int samples = 0;  // samples taken since the screen opened
    int sample_due = 0;
    // The page the screen opens on and which pages are bought (index 1..3 for pages 2..4).
    int chp = 1;
    std::array<int, 4> iap{};

    static constexpr int first_sample = 6, sample_every = 2;
};

// One mission's button: a command button that starts the mission on its release.
class chp_but : public shared::control {
    LH_OBJECT(chp_but, shared::control)
public:
    void on_create() override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;
    int no = 0;

private:
    void on_armed() override;
    void act() override;
};

// A page (1..4): its picture and the texts of its twelve rows.
class chp_page : public platform::Instance {
    LH_OBJECT(chp_page, platform::Instance)
public:
    void on_create() override;
    void on_draw(platform::Canvas& canvas) override;
    virtual int page() const = 0;
};
class object79 : public chp_page {
    LH_OBJECT(object79, chp_page)
public:
    int page() const override { return 1; }
};
class object80 : public chp_page {
    LH_OBJECT(object80, chp_page)
public:
    int page() const override { return 2; }
};
class object81 : public chp_page {
    LH_OBJECT(object81, chp_page)
public:
    int page() const override { return 3; }
};
class object82 : public chp_page {
    LH_OBJECT(object82, chp_page)
public:
    int page() const override { return 4; }
};

platform::RoomDef room7_def();

}  // namespace frontend
