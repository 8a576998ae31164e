/*
 * Gives a test its own data folder and runs the game on it without a display. A test puts text or
 * single keys into the two ini files, start() builds a world and a mixer over the folder and
 * enters a room, and step() advances it frame by frame. world(), mixer() and step() need a start()
 * first. A second start() replaces world and mixer but keeps the folder, so it finds the files the
 * first run left.
 */
#pragma once
// A headless world in a temporary data folder: write `save` and `tmp`, enter a room, step.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "assets/assets.h"
#include "frontend/game_start.h"
#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/ini.h"
#include "platform/world.h"

namespace test_support {

class TempFolder {
public:
    TempFolder() {
        std::random_device rd;
        // The random name keeps test processes running at the same time out of each other's files.
        path_ = std::filesystem::temp_directory_path() / ("linehold-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        // The error_code form does not report a failed removal by throwing, which would end the
        // process from inside a destructor.
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The starter kit as the first visit to the weapon shop writes it.
constexpr const char* starter_save = R"([init]
ft=0
[ammon]
lv0=150
lv8=3
[weapon1]
fill=1
class=1
dmg=31
rpm=100
acc=12
rec=3
reload=3
mag=6
spc1=0
spc2=0
spc1_mod=0
spc2_mod=0
sell=200
rare=1
lvl=0
[armor1]
fill=1
class=1
hp=100
energy=100
energy_reg=1
shield=25
shield_reg=1
shen=2.5
spc1=0
spc1_mod=0
sell=200
rare=1
lvl=0
[chip1]
fill=1
class=1
class_mod=5
spc1=1
spc1_mod=7
spc2=0
spc3=0
spc4=0
rare=1
[gre1]
fill=1
class=1
dmg=135
radius=200
class_mod=0
sell=200
lvl=0
)";

// The starter kit with its first weapon turned into `weapon_class` with a magazine of
// `magazine`, and 200 cartridges of every other kind carried.
inline std::string save_with_weapon(int weapon_class, int magazine) {
    // Changes the first match only. A missing match fails the test but returns the text unchanged.
    auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    };
    std::string save = starter_save;
    // class=1 stands in four sections; the dmg line after it ties the match to the weapon.
    save = replaced(save, "class=1\ndmg=31", "class=" + std::to_string(weapon_class) + "\ndmg=31");
    save = replaced(save, "mag=6", "mag=" + std::to_string(magazine));
    // The new lines follow lv0 directly and so stay inside [ammon]; lv0 and lv8 keep 150 and 3.
    return replaced(save, "lv0=150", "lv0=150\nlv1=200\nlv2=200\nlv3=200\nlv4=200\nlv5=200\nlv6=200\nlv7=200");
}

class MissionFixture : public ::testing::Test {
protected:
    void write_file(std::string_view name, std::string_view text) {
        std::ofstream(folder_.path() / std::string(name)) << text;
    }
    void write_save(std::string_view text) { write_file("save.ini", text); }
    void write_tmp(std::string_view text) { write_file("tmp.ini", text); }
    // Sets keys over what the files hold.
    void set_save(std::string_view section, std::string_view key, double value) {
        auto f = platform::IniFile::open(folder_.path() / "save.ini");
        f.write_real(section, key, value);
    }
    void set_tmp(std::string_view section, std::string_view key, double value) {
        auto f = platform::IniFile::open(folder_.path() / "tmp.ini");
        f.write_real(section, key, value);
    }
    // Reads the file on disk, so a change the game still holds after a failed write does not show.
    // The odd fallback tells a missing key from a stored 0.
    double saved(std::string_view section, std::string_view key, double fallback = -12345) {
        return platform::IniFile::open(folder_.path() / "save.ini").read_real(section, key, fallback);
    }

    platform::World& start(std::string_view room = "room101", std::uint64_t seed = 1) {
        world_ = std::make_unique<platform::World>(assets::tables(), folder_.path());
        mixer_ = std::make_unique<platform::Mixer>(assets::tables().sounds);
        world_->set_audio(mixer_.get());
        // Seeded before the game is prepared and the room entered, so random draws made there
        // repeat as well.
        world_->random().set_seed(seed);
        frontend::prepare_game(*world_, room);
        EXPECT_TRUE(world_->start(room));
        return *world_;
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world_->step(canvas_);
    }
    platform::World& world() { return *world_; }
    platform::Mixer& mixer() { return *mixer_; }
    // Counts from the latest start(), which brings a new mixer with its own log.
    int plays_of(platform::SoundId sound) const {
        int n = 0;
        for (const auto& r : mixer_->log())
            if (r.sound == sound) ++n;
        return n;
    }

    // Declared first so that it is destroyed last, after the world that uses its files.
    TempFolder folder_;
    std::unique_ptr<platform::World> world_;
    std::unique_ptr<platform::Mixer> mixer_;
    platform::NullCanvas canvas_;
};

}  // namespace test_support
