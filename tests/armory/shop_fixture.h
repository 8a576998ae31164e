#pragma once
// A shop screen on a career past its first visits: taps on the slots, offers and buttons, and
// what one frame draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "armory/shop.h"
#include "shared/save_schema.h"
#include "platform/headless/recording_canvas.h"
#include "support/mission_fixture.h"

namespace test_support {

// The file's sections and keys, as written.
inline std::map<std::string, std::map<std::string, std::string>> read_ini(const std::filesystem::path& path) {
    std::map<std::string, std::map<std::string, std::string>> out;
    std::ifstream in(path);
    std::string line, section;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        if (line.front() == '[') {
            section = line.substr(1, line.find(']') - 1);
            out[section];
        } else if (const auto eq = line.find('='); eq != std::string::npos) {
            out[section][line.substr(0, eq)] = line.substr(eq + 1);
        }
    }
    return out;
}

inline std::string file_text(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ShopFixture : public MissionFixture {
protected:
    // A career that has finished its first visits: the starter kit and its flags.
    void career(const std::string& extra, double dollars, double crystals = 10) {
        std::ostringstream s;
        s << starter_save << extra;
        write_save(s.str());
        for (const char* flag : {"fts1", "fts2", "fts3", "ft2", "ft3", "ft4"}) set_save("init", flag, 0);
        set_save("init", "pl_dol", dollars);
        set_save("init", "pl_cry", crystals);
    }
    // Enters a shop; the armour and module shops find the career values loaded by the weapon
    // shop, as after the title.
    void open(std::string_view room) {
        start("room1");
        step();
        if (room != "room1") {
            world().goto_room(room);
            step();
        }
    }
    void tap(double x, double y) {
        world().push_pointer({platform::PointerKind::press, x, y});
        world().push_pointer({platform::PointerKind::release, x, y});
        step();
    }
    void select_offer(int n) { tap(armory::layout::offer_x[n - 1], armory::layout::offer_y[n - 1]); }
    void select_owned(int n) { tap(armory::layout::slot_x[n - 1], armory::layout::slot_y[n - 1]); }
    void press_buy() { tap(armory::layout::buy_x, armory::layout::buy_y); }
    void press_sell() { tap(armory::layout::sell_x, armory::layout::sell_y); }
    void restock() { tap(armory::layout::restock_x, armory::layout::restock_y); }
    // Holds the info button for a frame; the panel shows while held.
    void hold_info() {
        world().push_pointer({platform::PointerKind::press, armory::layout::qm_x, armory::layout::qm_y});
        step();
    }
    void lift() {
        world().push_pointer({platform::PointerKind::release, armory::layout::qm_x, armory::layout::qm_y});
        step();
    }
    armory::buy_button& buy() { return *world().find<armory::buy_button>(); }
    armory::sell_button& sell() { return *world().find<armory::sell_button>(); }
    armory::info_button& info() { return *world().find<armory::info_button>(); }
    armory::shop_main& shop() { return *world().find<armory::shop_main>(); }

    // The texts drawn in one frame.
    std::vector<platform::DrawOp> text_ops() {
        platform::RecordingCanvas rec;
        world().step(rec);
        std::vector<platform::DrawOp> out;
        for (const auto& op : rec.ops())
            if (op.kind == platform::DrawKind::text) out.push_back(op);
        return out;
    }
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        for (const auto& op : text_ops()) out.push_back(op.text);
        return out;
    }
    bool shows(const std::string& text) {
        const auto all = texts();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    // The colour a text is drawn in this frame (its last copy: outlines come first).
    std::optional<platform::Colour> colour_of(const std::string& text) {
        std::optional<platform::Colour> c;
        for (const auto& op : text_ops())
            if (op.text == text) c = op.style.colour;
        return c;
    }
    std::filesystem::path save_path() const { return folder_.path() / "save.ini"; }
    // Writes a key as text, as an editor could leave it.
    void edit_save(const char* section, const char* key, const char* text) {
        auto f = platform::IniFile::open(save_path());
        f.write_string(section, key, text);
        f.close();
    }
    // The keys that `command` writes, in order.
    std::vector<std::string> writes_of(const std::function<void()>& command) {
        std::vector<std::string> journal;
        shared::SaveFile::set_journal_for_testing(&journal);
        command();
        shared::SaveFile::set_journal_for_testing(nullptr);
        return journal;
    }
};

}  // namespace test_support
