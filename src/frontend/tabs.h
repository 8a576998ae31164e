#pragma once
// The tab bar of the five tab screens and the loadout button. A tab leads to its screen; the
// screen's own tab shows active and ignores presses, and a tab whose screen the room table
// lacks shows unavailable and does nothing.
#include <string_view>

#include "platform/world.h"
#include "shared/control.h"

namespace frontend {

class screen_tab : public shared::control {
    LH_OBJECT(screen_tab, shared::control)
public:
    void on_create() override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;

    // The screen's own tab: active and not clickable.
    void mark_active();

    int active = 0;  // 1 on its own screen

protected:
    // Which tab this is, 1..5.
    virtual int number() const = 0;

private:
    void on_armed() override;
    void act() override;
    std::string_view target() const;
};

class object10 : public screen_tab {
    LH_OBJECT(object10, screen_tab)
    int number() const override { return 1; }
};
class object11 : public screen_tab {
    LH_OBJECT(object11, screen_tab)
    int number() const override { return 2; }
};
class object12 : public screen_tab {
    LH_OBJECT(object12, screen_tab)
    int number() const override { return 3; }
};
class object13 : public screen_tab {
    LH_OBJECT(object13, screen_tab)
    int number() const override { return 4; }
};
class object14 : public screen_tab {
    LH_OBJECT(object14, screen_tab)
    int number() const override { return 5; }
};

// The loadout button: the way toward a mission.
class object63 : public shared::control {
    LH_OBJECT(object63, shared::control)
public:
    void on_create() override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;

private:
    void on_armed() override;
    void act() override;
};

// Adds the tab bar to a tab screen whose own tab is `own` (1..5), and the loadout button.
void place_tabs(platform::RoomDef& room, int own);

}  // namespace frontend
