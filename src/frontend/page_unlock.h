#pragma once
// The overlays of the closed mission pages and their dialogs: a tap on a page at rest opens a
// notice when the dollars fall short, or a confirmation naming the price; confirming pays,
// records the page in `save` and rebuilds mission select.
#include <array>

#include "platform/instance.h"
#include "shared/control.h"

namespace frontend {

struct PageLock {
    int no;  // 1..3: page no + 1, key iap<no>
    double cost;
    double rest;  // the view top at which the page rests
};
constexpr std::array<PageLock, 4> page_locks = {{{0, 0, 0}, {1, 50000, 1281}, {2, 250000, 2561}, {3, 750000, 3841}}};

class chp_sel_iap : public shared::control {
    LH_OBJECT(chp_sel_iap, shared::control)
public:
    void on_create() override;
    void on_timer(int n) override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;
    // Sets the lock of page no + 1.
    void set_page(int lock_no);

    int no = 1;
    double cost = 0, a = 0;

private:
    void act() override;
};

// The notice and the confirmation.
class obj_chp_buy_onay : public platform::Instance {
    LH_OBJECT(obj_chp_buy_onay, platform::Instance)
public:
    void on_create() override;
    void on_draw(platform::Canvas& canvas) override;
};
class obj_chp_buy_onay2 : public obj_chp_buy_onay {
    LH_OBJECT(obj_chp_buy_onay2, obj_chp_buy_onay)
public:
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;
    double cost = 0;
    int no = 1;
};

// Close: acts on the press.
class chp_sel_iap_but2 : public shared::control {
    LH_OBJECT(chp_sel_iap_but2, shared::control)
public:
    void on_create() override;

private:
    void act() override;
};

// Confirm: acts on the press.
class chp_sel_iap_but3 : public shared::control {
    LH_OBJECT(chp_sel_iap_but3, shared::control)
public:
    void on_create() override;
    void dump_fields(platform::FieldSink& out) const override;
    double cost = 0;
    int no = 1;

private:
    void act() override;
};

}  // namespace frontend
