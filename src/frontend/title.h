#pragma once
#include <vector>
// The title screen: Play and exit glide in along the title path, a monitor swings open after
// Play and the weapon shop follows; a star field drifts behind, and its controller ends the
// game on the back key.
#include "platform/instance.h"
#include "platform/world.h"
#include "shared/control.h"

namespace frontend {

// Play. Its creation loads the globals the title mirrors from `save`; its game start does the
// work of the run's start-up.
class object4 : public shared::control {
    LH_OBJECT(object4, shared::control)
public:
    void on_create() override;
    void on_game_start() override;
    void dump_fields(platform::FieldSink& out) const override;

    int canclick = 0;  // 1 once released: the title is closing

    static constexpr double enter_speed = 10, leave_speed = 12;

private:
    void on_armed() override;
    void act() override;
};

// Exit: ends the game, live the whole time the title is shown.
class object6 : public shared::control {
    LH_OBJECT(object6, shared::control)
public:
    void on_create() override;
    void on_timer(int n) override;
    void dump_fields(platform::FieldSink& out) const override;

    static constexpr int enter_at = 50;  // frames after the title opens
    static constexpr int leave_after = 36;  // frames after Play's release

private:
    void on_armed() override;
    void act() override;
};

// A decoration gliding in along the title path.
class object7 : public platform::Instance {
    LH_OBJECT(object7, platform::Instance)
public:
    void on_create() override;
};

// The monitor that swings open from its left edge once Play is released, then leads on.
class bg_monitor : public platform::Instance {
    LH_OBJECT(bg_monitor, platform::Instance)
public:
    void on_create() override;
    void on_timer(int n) override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;
    // The release on Play starts it.
    void open();

    int going = 0;
    double x1 = 0, y1 = 100, y2 = 178;

    static constexpr int open_frames = 60, loading_frames = 2;
};

// The loading picture of the last frames before the next screen.
class load_obj : public platform::Instance {
    LH_OBJECT(load_obj, platform::Instance)
public:
    void on_create() override;
};

// The star field's controller; the back key on the title ends the game here.
class bg_main : public platform::Instance {
    LH_OBJECT(bg_main, platform::Instance)
public:
    void on_create() override;
    void on_timer(int n) override;
    void on_back() override;

    static constexpr int first_stars = 30, star_every = 50;
};

class bg_star : public platform::Instance {
    LH_OBJECT(bg_star, platform::Instance)
public:
    void on_create() override;
    void on_timer(int n) override;

    static constexpr int lifetime = 12000;
};

// A picture drifting slowly across, clearest in the middle.
class object3 : public platform::Instance {
    LH_OBJECT(object3, platform::Instance)
public:
    void on_create() override;
    void on_step() override;
};

platform::RoomDef room0_def();

// Every picture the title shows, its first frame's first: the game paints them ahead while the
// window opens.
std::vector<platform::SpriteId> title_pictures();

}  // namespace frontend
