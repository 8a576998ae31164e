#pragma once
// The title's "CREDITS" text button, the credits page `room11` and the two buttons that open
// store pages in the phone's app market.
#include <array>
#include <string>
#include <string_view>

#include "platform/instance.h"
#include "platform/world.h"
#include "shared/control.h"

namespace frontend {

// The addresses the store buttons open.
constexpr std::string_view store_address_own = "market://details?id=org.linehold.game";
constexpr std::string_view store_address_other = "market://details?id=org.linehold.othergame";

// "CREDITS": green text, outlined in white while pressed; a release over it leads to room11.
class object288 : public shared::control {
    LH_OBJECT(object288, shared::control)
public:
    void on_create() override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;

private:
    void act() override;
};

// The credits page; its back key returns to the title.
class credits_main : public platform::Instance {
    LH_OBJECT(credits_main, platform::Instance)
public:
    void on_create() override;
    void on_draw(platform::Canvas& canvas) override;
    void on_back() override;

    std::array<std::string, 12> txt;

    static constexpr double line_gap = 40;
};

// Opens this game's store page on the press.
class store_link : public shared::control {
    LH_OBJECT(store_link, shared::control)
public:
    void on_create() override;

private:
    void act() override;
};

// Opens the other game's store page on the press, under its invitation.
class object271 : public shared::control {
    LH_OBJECT(object271, shared::control)
public:
    void on_create() override;
    void on_draw(platform::Canvas& canvas) override;

private:
    void act() override;
};

platform::RoomDef room11_def();

}  // namespace frontend
