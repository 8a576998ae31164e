// What a player sees: runner screenshots of busy mission frames, a grenade blast, fireworks,
// the pause screen and the tally, checked for the faults that show at a glance rather than
// pixel by pixel; and every screen between the missions, checked for pictures cut by the
// screen's edge, panels the sheet shows through, and instruments the enemies draw over. The backgrounds are dark but never pure black, and only thin things are
// drawn black on purpose (the health bars' backing), so a patch of pure black on the field is
// a picture drawn as an artefact of its blend; a character its font lacks shows as a box, and
// the runner names every such text.
//
// Set LINEHOLD_LOOK_DIR to keep the screenshots in that folder.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "assets/assets.h"
#include "platform/sdl/sdl_canvas.h"
#include "support/mission_fixture.h"
#include "tools/replay.h"

namespace {

using platform::Rgba;
using test_support::TempFolder;

// Blends gone wrong paint whole boxes.
constexpr int black_allowed = 40;
// A pixel counts when the points of a square this far around it are pure black too (a square
// wider than a health bar's backing, which is at most 11 high, so that the black of a
// half-spent bar stays out), or when it is part of a black column this tall (a muzzle flash's
// dark sides are long and thin).
constexpr int black_reach = 6, black_column = 13;
constexpr int black_steps[] = {-black_reach, -4, 0, 4, black_reach};

class Picture {
public:
    explicit Picture(const std::string& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (!loaded) return;
        surface_.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
        SDL_FreeSurface(loaded);
    }
    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }
    Rgba at(int x, int y) const {
        Rgba p;
        SDL_memcpy(&p, static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4, sizeof p);
        return p;
    }
    // Pure black pixels in [x0, x1) x [y0, y1) that lie inside a black patch, or in a column
    // of black taller than any health bar's backing.
    int black_patch(int x0, int y0, int x1, int y1) const {
        auto black = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= width() || y >= height()) return false;
            const Rgba p = at(x, y);
            return p.r == 0 && p.g == 0 && p.b == 0;
        };
        int n = 0;
        for (int x = x0; x < x1; ++x)
            for (int y = y0; y < y1;) {
                int run = 0;
                while (y + run < y1 && black(x, y + run)) ++run;
                if (run >= black_column) {
                    n += run;
                } else {
                    for (int k = 0; k < run; ++k) {
                        bool patch = true;
                        for (int dy : black_steps)
                            for (int dx : black_steps) patch = patch && black(x + dx, y + k + dy);
                        n += patch;
                    }
                }
                y += std::max(run, 1);
            }
        return n;
    }
    template <class Test>
    int count(int x0, int y0, int x1, int y1, Test test) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += test(at(x, y));
        return n;
    }

private:
    struct Free {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    std::unique_ptr<SDL_Surface, Free> surface_;
};

bool red_digit(Rgba p) { return p.r > 150 && p.g < 90 && p.b < 90; }
bool label_green(Rgba p) { return p.g > 180 && p.r < 120 && p.b < 120; }

struct Shot {
    long frame;
    std::string name;
};

struct Scene {
    const char* name;
    int mission;
    int weapon_class;  // of the single loadout weapon
    int magazine;
    const char* room;
    long frames;
    const char* script;  // input lines
    std::vector<Shot> shots;
};

class LookTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }

    std::string shot_path(const std::string& name) const {
        const char* keep = std::getenv("LINEHOLD_LOOK_DIR");
        return ((keep && *keep ? std::filesystem::path(keep) : dir.path()) / (name + ".png")).string();
    }

    // Runs the scene with the bot playing; returns the runner's complaints.
    std::string run(const Scene& s) {
        // An armour that outlasts any mission, so the late missions stay on the field, with the
        // energy for the energy weapons.
        std::string save = test_support::save_with_weapon(s.weapon_class, s.magazine);
        save.replace(save.find("\nhp=100\n"), 8, "\nhp=90000\n");
        save.replace(save.find("\nenergy=100\n"), 12, "\nenergy=90000\n");
        std::ofstream(dir.path() / "save.ini") << save;
        std::ofstream(dir.path() / "tmp.ini") << "[gen]\nchp=" << s.mission << "\n[it]\nw1=1\nw2=0\nw3=0\narm=1\nmod=1\ngre=1\n";
        std::ofstream(dir.path() / "script.txt") << s.script;
        std::vector<std::string> args = {"--data", dir.path().string(), "--room", s.room, "--frames",
                                         std::to_string(s.frames), "--bot", "--input", (dir.path() / "script.txt").string()};
        for (const Shot& shot : s.shots) {
            args.push_back("--shot");
            args.push_back(std::to_string(shot.frame) + "=" + shot_path(shot.name));
        }
        std::ostringstream out, err;
        EXPECT_EQ(tools::run_replay(args, out, err), 0) << err.str();
        // Still where the scene is meant to be seen: no defeat has cut it short.
        EXPECT_NE(out.str().find("\"room\":\"" + std::string(s.room) + "\"}"), std::string::npos) << out.str();
        return err.str();
    }

    // No glyph boxes, no black boxes on the field; the pictures for further checks.
    std::vector<Picture> look_at(const Scene& s) {
        const std::string complaints = run(s);
        EXPECT_EQ(complaints, "") << s.name;
        std::vector<Picture> pictures;
        for (const Shot& shot : s.shots) {
            SCOPED_TRACE(shot.name);
            Picture p(shot_path(shot.name));
            EXPECT_TRUE(p.ok());
            if (!p.ok()) continue;
            const int black = p.black_patch(0, 0, p.width(), p.height());
            RecordProperty(shot.name + "_black", black);
            EXPECT_LE(black, black_allowed) << "a patch of pure black";
            pictures.push_back(std::move(p));
        }
        return pictures;
    }

    TempFolder dir;
};

// Survival with the SMG: a grenade at once, a busy frame with muzzle flashes, RAGE ready ("XX"),
// and the fireworks after the victory.
TEST_F(LookTest, SurvivalGrenadeSmgRageAndFireworks) {
    const Scene s{"mission 1", 1, 3, 30, "room101", 7490,
                  "30 press 200 600\n40 release 200 600\n100 press 640 1170\n110 move 360 500\n120 release 360 500\n",
                  {{32, "m1_smg_shot"}, {193, "m1_grenade"}, {1203, "m1_busy"}, {3620, "m1_rage_ready"},
                   {7452, "m1_fireworks"}, {7482, "m1_fireworks2"}}};
    look_at(s);
}

// Siege: the castle's health must be readable over the castle, and its bar below the panels.
TEST_F(LookTest, SiegeCounterShowsAboveTheCastle) {
    const Scene s{"mission 2", 2, 1, 6, "room101", 1210, "", {{1200, "m2_busy"}}};
    const auto pictures = look_at(s);
    ASSERT_EQ(pictures.size(), 1u);
    const int digits = pictures[0].count(325, 10, 440, 42, red_digit);
    RecordProperty("counter_red_pixels", digits);
    EXPECT_GT(digits, 150) << "the counter's digits are hidden";
    // The castle's health bar shows below the top panels and the centre frame.
    const int bar = pictures[0].count(296, 32, 424, 72, [](Rgba p) { return p.g > 200 && p.r < 80 && p.b < 80; });
    RecordProperty("castle_bar_pixels", bar);
    EXPECT_GT(bar, 400) << "the castle's health bar is hidden";
}

// Hunter: the egg counter "n/18" has its slash.
TEST_F(LookTest, HunterCounter) {
    look_at({"mission 3", 3, 1, 6, "room101", 1410, "", {{1400, "m3_busy"}}});
}

// The rail gun's wake uses the brightening blend too; the Siege field is the busiest behind it.
TEST_F(LookTest, RailGunWake) {
    look_at({"rail gun", 2, 11, 0, "room101", 920, "", {{905, "m2_rail"}, {912, "m2_rail2"}}});
}

// The first boss arrives with its warning.
TEST_F(LookTest, BossArrival) {
    look_at({"mission 4", 4, 1, 6, "room101", 7460, "", {{7420, "m4_warning"}, {7455, "m4_boss"}}});
}

TEST_F(LookTest, LateMissionAndPause) {
    look_at({"mission 40", 40, 3, 30, "room101", 1520, "1505 back\n", {{1500, "m40_busy"}, {1510, "m40_pause"}}});
}

// The tally: "continue" sits centred over its button.
TEST_F(LookTest, TallyLabelIsCentredOnItsButton) {
    const auto pictures = look_at({"tally", 1, 1, 6, "room9", 480, "", {{470, "tally"}}});
    ASSERT_EQ(pictures.size(), 1u);
    const Picture& p = pictures[0];
    // The button stands at (360, 780) in the post-game room; its label is the green above it.
    long sum = 0, n = 0;
    for (int y = 700; y < 745; ++y)
        for (int x = 200; x < 520; ++x)
            if (label_green(p.at(x, y))) sum += x, ++n;
    ASSERT_GT(n, 100);
    RecordProperty("label_centre_x", std::to_string(static_cast<double>(sum) / n));
    EXPECT_NEAR(static_cast<double>(sum) / n, 360, 4);
}

// --- the screens between missions, and the instruments over the field ---

// A strongly coloured bright pixel: a neon rim, a lit face or a halo's core. The space
// backgrounds, their nebulae and their white stars are none of these.
bool neon(Rgba p) {
    const int hi = std::max({p.r, p.g, p.b}), lo = std::min({p.r, p.g, p.b});
    return hi >= 120 && hi - lo >= 80;
}
bool sheet_green(Rgba p) { return p.g > 150 && p.r < 100 && p.b < 100; }
bool info_mark(Rgba p) { return p.r > 150 && p.g > 200 && p.b > 230; }

struct Box {
    int x0, y0, x1, y1;
};

// The header's rule runs the whole width on purpose; below it, a picture that reaches an
// outermost column is one the edge cuts.
constexpr int header_bottom = 66;
int neon_at_the_edges(const Picture& p) {
    int n = 0;
    for (int x : {0, 1, 2, p.width() - 3, p.width() - 2, p.width() - 1})
        n += p.count(x, header_bottom, x + 1, p.height(), neon);
    return n;
}

// Pixels in the box that differ by more than a rounding between the two pictures.
int differing(const Picture& a, const Picture& b, Box box) {
    int n = 0;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) {
            const Rgba p = a.at(x, y), q = b.at(x, y);
            n += std::abs(p.r - q.r) > 2 || std::abs(p.g - q.g) > 2 || std::abs(p.b - q.b) > 2;
        }
    return n;
}

// Two Common Pistols that differ only in the numbers of their sheets.
std::string two_pistols_save() {
    const std::string starter = test_support::starter_save;
    const std::size_t count_at = starter.find("ft=0\n") + 5;
    return starter.substr(0, count_at) + "wc=2\n" + starter.substr(count_at) + "[weapon2]\nfill=1\nclass=1\ndmg=47\nrpm=164\nacc=12\nrec=3\nreload=3\nmag=6\nspc1=0\nspc2=0\n"
                  "spc1_mod=0\nspc2_mod=0\nsell=200\nrare=1\nlvl=0\n";
}

class ScreenLook : public LookTest {
protected:
    // Runs a screen without the bot from a folder holding `save` (none: a new game).
    std::vector<Picture> screens(const char* room, long frames, const std::string& script, const std::vector<Shot>& shots,
                                 const std::string& save = "", const std::vector<std::string>& extra = {}) {
        if (!save.empty()) std::ofstream(dir.path() / "save.ini") << save;
        std::ofstream(dir.path() / "script.txt") << script;
        std::vector<std::string> args = {"--data", dir.path().string(), "--room", room, "--frames", std::to_string(frames),
                                         "--input", (dir.path() / "script.txt").string()};
        args.insert(args.end(), extra.begin(), extra.end());
        for (const Shot& shot : shots) {
            args.push_back("--shot");
            args.push_back(std::to_string(shot.frame) + "=" + shot_path(shot.name));
        }
        std::ostringstream out, err;
        EXPECT_EQ(tools::run_replay(args, out, err), 0) << err.str();
        EXPECT_EQ(err.str(), "") << room;
        std::vector<Picture> pictures;
        for (const Shot& shot : shots) {
            pictures.emplace_back(shot_path(shot.name));
            EXPECT_TRUE(pictures.back().ok()) << shot.name;
        }
        return pictures;
    }
};

constexpr const char* panel_out = "50 press 690 735\n52 release 690 735\n";
constexpr const char* page_two = "20 press 360 1000\n22 move 360 800\n24 move 360 600\n26 move 360 400\n28 release 360 400\n";

struct ScreenScene {
    const char* name;
    const char* room;
    long frames, shot;
    const char* script;
    bool starter;  // from a career already begun, rather than a new game
};

constexpr ScreenScene edge_scenes[] = {
    {"title", "room0", 400, 390, "", false},
    {"weapon_shop", "room1", 60, 59, "", false},
    {"armour_shop", "room2", 60, 59, "", false},
    {"module_shop", "room3", 60, 59, "", false},
    {"grenade_shop", "room4", 60, 59, "", false},
    {"character", "room5", 60, 59, "", false},
    {"ammo_panel", "room1", 120, 110, panel_out, false},
    {"grenade_panel", "room4", 120, 110, panel_out, false},
    {"stimpack_panel", "room5", 120, 110, panel_out, false},
    {"weapon_info", "room1", 60, 59, "30 press 684 476\n", false},
    {"grenade_info", "room4", 60, 59, "30 press 684 476\n", false},
    {"skill_info", "room5", 60, 59, "30 press 684 476\n", false},
    {"loadout_picked", "room6", 60, 59, "30 press 61 175\n32 release 61 175\n40 press 640 71\n42 release 640 71\n", true},
    {"locked_page", "room7", 120, 110, page_two, true},
    {"loading", "room8", 30, 20, "", true},
    {"credits", "room11", 60, 59, "", false},
};

// No slot, tile, tray, panel or button is cut by the screen's edge.
TEST_F(ScreenLook, NothingCrossesTheScreensEdge) {
    for (const ScreenScene& s : edge_scenes) {
        SCOPED_TRACE(s.name);
        const auto pictures =
            screens(s.room, s.frames, s.script, {{s.shot, s.name}}, s.starter ? test_support::starter_save : "");
        ASSERT_EQ(pictures.size(), 1u);
        const int n = neon_at_the_edges(pictures[0]);
        RecordProperty(std::string(s.name) + "_edge", n);
        EXPECT_LE(n, 3) << "neon in the outermost columns";
    }
}

// With a supply panel out, nothing of the sheet shows beside it, and the weapon shop's info
// button stays under it.
TEST_F(ScreenLook, SupplyPanelsHideTheSheetBesideThem) {
    struct Panel {
        const char* name;
        const char* room;
        int top, bottom;  // the panel's rows on the screen
    };
    for (const Panel& panel : {Panel{"ammo_out", "room1", 445, 1035}, Panel{"grenade_out", "room4", 665, 805},
                               Panel{"stimpack_out", "room5", 665, 805}}) {
        SCOPED_TRACE(panel.name);
        const auto pictures = screens(panel.room, 120, panel_out, {{110, panel.name}});
        ASSERT_EQ(pictures.size(), 1u);
        const int beside = pictures[0].count(0, panel.top, 160, panel.bottom, sheet_green);
        RecordProperty(std::string(panel.name) + "_sheet_beside", beside);
        EXPECT_EQ(beside, 0) << "the sheet's green text beside the panel";
        if (std::string(panel.room) == "room1") {
            const int mark = pictures[0].count(686, 452, 720, 500, info_mark);
            RecordProperty("info_mark_beside", mark);
            EXPECT_EQ(mark, 0) << "the info button beside the panel";
        }
    }
}

// The info panel hides the sheet it lies over: two pistols with different numbers show the
// same panel.
TEST_F(ScreenLook, InfoPanelIsTheSameOverAnySheet) {
    const auto pictures = screens("room1", 70,
                                  "20 press 684 476\n30 release 684 476\n40 press 190 346\n42 release 190 346\n"
                                  "50 press 684 476\n",
                                  {{25, "info_over_first"}, {35, "sheet_first"}, {45, "sheet_second"}, {60, "info_over_second"}},
                                  two_pistols_save());
    ASSERT_EQ(pictures.size(), 4u);
    // The sheet, its rim and halo, and the panel's own rim round them.
    const Box panel{8, 406, 712, 910};
    // The two sheets differ, so the comparison of the panels over them means something.
    EXPECT_GT(differing(pictures[1], pictures[2], panel), 100);
    const int n = differing(pictures[0], pictures[3], panel);
    RecordProperty("info_panel_differing", n);
    EXPECT_EQ(n, 0) << "the sheet beneath shows through or around the panel";
}

// Enemies at the top of the field and at the player's line pass under the top panels, the
// centre frame and the console: the instruments look the same with or without them.
TEST_F(ScreenLook, InstrumentsStayOverTheEnemies) {
    struct Mission {
        int mission, weapon_class, magazine;
        int frame_top;  // the centre frame's top; below 0, none (Boss)
    };
    const std::vector<std::string> spawns = {
        "--spawn", "60=cre_bug@150,12",     "--spawn", "60=cre_beast@560,14", "--spawn", "60=cre_bug@360,30",
        "--spawn", "60=cre_lobster@200,1060", "--spawn", "60=cre_bug@520,1090", "--spawn", "60=cre_beast@360,1150"};
    for (const Mission& m : {Mission{1, 1, 6, 0}, Mission{2, 1, 6, 11}, Mission{40, 3, 30, -1}}) {
        SCOPED_TRACE(m.mission);
        std::string save = test_support::save_with_weapon(m.weapon_class, m.magazine);
        save.replace(save.find("\nhp=100\n"), 8, "\nhp=90000\n");
        std::ofstream(dir.path() / "tmp.ini") << "[gen]\nchp=" << m.mission << "\n[it]\nw1=1\nw2=0\nw3=0\narm=1\nmod=1\ngre=1\n";
        const std::string name = std::string("m").append(std::to_string(m.mission));
        const auto plain = screens("room101", 80, "", {{66, name + "_plain"}, {76, name + "_plain2"}}, save);
        const auto crowded = screens("room101", 80, "", {{66, name + "_crowded"}, {76, name + "_crowded2"}}, save, spawns);
        ASSERT_EQ(plain.size(), 2u);
        ASSERT_EQ(crowded.size(), 2u);
        for (std::size_t k = 0; k < 2; ++k) {
            const Box boxes[] = {{0, 0, 286, 30}, {434, 0, 720, 30}, {0, 1016, 720, 1280}};
            int n = 0;
            for (const Box& b : boxes) n += differing(plain[k], crowded[k], b);
            if (m.frame_top >= 0) n += differing(plain[k], crowded[k], {330, m.frame_top + 2, 390, m.frame_top + 34});
            RecordProperty(name + "_hud_differing_" + std::to_string(k), n);
            EXPECT_EQ(n, 0) << "an enemy shows over the instruments";
        }
    }
}

// The digital fonts draw words too ("XX" for RAGE, the pause line, the egg counter), so they
// must hold every character the game draws in them; a missing one comes out as a box.
TEST(LookFonts, DigitalFontsHoldEveryCharacterTheGameDrawsInThem) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const auto& tables = assets::tables();
    const char* texts[] = {"Press back to continue. Double tap to exit.", "XX", "88888", "0123456789", "05:07", "3/18"};
    for (int font : {fnt::font3, fnt::font_rage}) {
        SCOPED_TRACE(std::string(tables.fonts[static_cast<std::size_t>(font)].name));
        platform::sdl::SoftwareCanvas canvas(tables, 720, 100);
        canvas.begin_frame(0, 0);
        for (const char* text : texts) canvas.draw_text(0, 0, text, platform::TextStyle{.font = font});
        for (const auto& fault : canvas.take_text_faults()) ADD_FAILURE() << "no glyph for \"" << fault.missing << "\" in " << fault.text;
    }
}

}  // namespace
