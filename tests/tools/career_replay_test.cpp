// A career through the runner: title, weapon shop (restock, purchase, upgrade) and the loadout
// button; then a whole career of two missions through the game's own screens, from a new data
// folder with scripted presses alone.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/ini.h"
#include "support/mission_fixture.h"
#include "tools/replay.h"

namespace {

class CareerReplayTest : public ::testing::Test {
protected:
    std::string run(std::vector<std::string> args, const std::string& script) {
        std::ofstream(dir.path() / "script.txt") << script;
        args.insert(args.end(), {"--data", dir.path().string(), "--input", (dir.path() / "script.txt").string()});
        std::ostringstream out, err;
        EXPECT_EQ(tools::run_replay(args, out, err), 0) << err.str();
        return out.str();
    }
    double saved(const char* section, const char* key) const {
        return platform::IniFile::open(dir.path() / "save.ini").read_real(section, key, -1);
    }
    // A number field of the first dump line of `object` at `frame`.
    static double field(const std::string& out, int frame, const std::string& object, const std::string& name) {
        std::istringstream in(out);
        const std::string head = "{\"frame\":" + std::to_string(frame) + ",\"object\":\"" + object + "\"";
        for (std::string line; std::getline(in, line);) {
            if (line.rfind(head, 0) != 0) continue;
            const auto at = line.find("\"" + name + "\":");
            if (at == std::string::npos) continue;
            return std::stod(line.substr(at + name.size() + 3));
        }
        ADD_FAILURE() << "no " << object << "." << name << " at frame " << frame;
        return NAN;
    }
    double handed(const char* section, const char* key) const {
        return platform::IniFile::open(dir.path() / "tmp.ini").read_real(section, key, -1);
    }
    // The dump lines of `object`, in order.
    static std::vector<std::string> lines_of(const std::string& out, const std::string& object) {
        std::vector<std::string> found;
        std::istringstream in(out);
        for (std::string l; std::getline(in, l);)
            if (l.find("\"object\":\"" + object + "\"") != std::string::npos) found.push_back(l);
        return found;
    }
    static double field(const std::string& line, const std::string& name) {
        const auto at = line.find("\"" + name + "\":");
        if (at == std::string::npos) return NAN;
        return std::stod(line.substr(at + name.size() + 3));
    }
    test_support::TempFolder dir;
};

// Play is released at frame 92; the shop is entered at the end of frame 154.
constexpr const char* to_the_shop = "90 press 360 720\n92 release 360 720\n";

TEST_F(CareerReplayTest, TheShopsCommandsEndInSaveAndTheLoadoutButtonLeadsOn) {
    // A career with money to spend and nothing else yet.
    std::ofstream(dir.path() / "save.ini") << "[init]\npl_dol=20000\n";
    const std::string shop = std::string(to_the_shop) +
                             "160 press 470 1150\n161 release 470 1150\n"   // restock
                             "165 press 58 1150\n166 release 58 1150\n"     // the first offer
                             "170 press 230 960\n171 release 230 960\n"     // buy
                             "175 press 47 383\n176 release 47 383\n"       // the starter Pistol
                             "180 press 230 960\n181 release 230 960\n";    // upgrade
    const std::string out = run({"--room", "room0", "--frames", "190", "--dump", "162=sh_w1", "--dump", "185=global"},
                                shop);
    const double price = field(out, 162, "sh_w1", "it_price");
    const double shown_class = field(out, 162, "sh_w1", "it_class");
    EXPECT_EQ(saved("init", "srr"), 2);
    EXPECT_EQ(saved("weapon2", "fill"), 1);
    EXPECT_EQ(saved("weapon2", "class"), shown_class);
    EXPECT_EQ(saved("weapon2", "sell"), std::floor(price / 8));
    EXPECT_EQ(saved("weapons1", "fill"), 0);
    EXPECT_EQ(saved("weapon1", "lvl"), 1);
    EXPECT_EQ(saved("init", "wc"), 2);
    EXPECT_EQ(saved("init", "pl_dol"), 20000 - price - 160);
    EXPECT_EQ(field(out, 185, "global", "pl_dol"), 20000 - price - 160);

    // The loadout button leads on to the loadout screen.
    const std::string loadout = std::string(to_the_shop) + "160 press 620 1150\n161 release 620 1150\n";
    const std::string next = run({"--room", "room0", "--frames", "170"}, loadout);
    EXPECT_NE(next.find("{\"frame\":170,\"room\":\"room6\"}"), std::string::npos) << next;
}

// Seed 12 stocks a Pistol that mission 1's pay can buy.
constexpr const char* seed = "12";

// Play; the loadout button; the starter Pistol, armour, module and grenade, each row locked;
// mission 1; then, once the tally's "continue" is live, "continue".
constexpr const char* first_mission =
    "80 press 360 720\n"
    "81 release 360 720\n"
    "160 press 620 1150\n"
    "162 release 620 1150\n"
    "200 press 61 175\n"
    "202 release 61 175\n"
    "210 press 640 71\n"
    "211 release 640 71\n"
    "240 press 61 420\n"
    "242 release 61 420\n"
    "250 press 640 316\n"
    "251 release 640 316\n"
    "270 press 61 730\n"
    "272 release 61 730\n"
    "280 press 640 626\n"
    "281 release 640 626\n"
    "300 press 61 1040\n"
    "302 release 61 1040\n"
    "310 press 361 1212\n"
    "311 release 361 1212\n"
    "340 press 50 124\n"
    "342 release 50 124\n"
    "9000 press 360 780\n"
    "9002 release 360 780\n";

// The cheapest offer bought; the loadout button; the starter Pistol and the new one in positions
// 1 and 2; the other rows as before; mission 2.
constexpr const char* second_mission =
    "9030 press 58 1150\n"
    "9032 release 58 1150\n"
    "9040 press 230 960\n"
    "9042 release 230 960\n"
    "9060 press 620 1150\n"
    "9062 release 620 1150\n"
    "9100 press 61 175\n"
    "9102 release 61 175\n"
    "9106 press 211 175\n"
    "9108 release 211 175\n"
    "9112 press 640 71\n"
    "9113 release 640 71\n"
    "9140 press 61 420\n"
    "9142 release 61 420\n"
    "9150 press 640 316\n"
    "9151 release 640 316\n"
    "9180 press 61 730\n"
    "9182 release 61 730\n"
    "9190 press 640 626\n"
    "9191 release 640 626\n"
    "9220 press 61 1040\n"
    "9222 release 61 1040\n"
    "9230 press 361 1212\n"
    "9231 release 361 1212\n"
    "9260 press 50 224\n"
    "9262 release 50 224\n";

TEST_F(CareerReplayTest, TwoMissionsThroughTheGamesOwnScreens) {
    // Up to the loading screen of mission 1: the loadout handed over, the mission added to it.
    std::string out = run({"--room", "room0", "--seed", seed, "--bot", "--frames", "345", "--dump", "312=chp_main"},
                          first_mission);
    EXPECT_NE(out.find("{\"frame\":345,\"room\":\"room8\"}"), std::string::npos) << out;
    const auto select = lines_of(out, "chp_main");
    ASSERT_EQ(select.size(), 1u);
    EXPECT_EQ(field(select[0], "view_top"), 1);
    EXPECT_EQ(handed("it", "w1"), 1);
    EXPECT_EQ(handed("it", "w2"), 0);
    EXPECT_EQ(handed("it", "w3"), 0);
    EXPECT_EQ(handed("it", "arm"), 1);
    EXPECT_EQ(handed("it", "mod"), 1);
    EXPECT_EQ(handed("it", "gre"), 1);
    EXPECT_EQ(handed("gen", "chp"), 1);
    // The shop wrote the starter kit; nothing is won yet.
    EXPECT_EQ(saved("weapon1", "fill"), 1);
    EXPECT_EQ(saved("weapon2", "fill"), -1);
    EXPECT_EQ(saved("init", "chp"), -1);

    // The whole way, from a new folder again: the same seed and presses repeat the first part.
    std::filesystem::remove_all(dir.path());
    std::filesystem::create_directories(dir.path());
    out = run({"--room", "room0", "--seed", seed, "--bot", "--frames", "9520", "--dump", "9020=global", "--dump",
               "9031=sh_w1", "--dump", "9101=wep_sel", "--dump", "9520=main", "--dump", "9520=weapon"},
              std::string(first_mission) + second_mission);
    EXPECT_NE(out.find("{\"frame\":9520,\"room\":\"room101\"}"), std::string::npos);
    // "continue" banked the win and opened mission 2.
    const auto banked = lines_of(out, "global");
    ASSERT_EQ(banked.size(), 1u);
    EXPECT_EQ(saved("init", "chp"), 2);
    // The shop's shown dollars less the bought offer's shown price.
    const double dollars = field(banked[0], "pl_dol");
    const auto offers = lines_of(out, "sh_w1");
    ASSERT_EQ(offers.size(), 3u);
    const double price = field(offers[0], "it_price");
    EXPECT_LE(price, dollars);
    EXPECT_EQ(saved("init", "pl_dol"), dollars - price);
    EXPECT_EQ(saved("weapon2", "fill"), 1);
    EXPECT_EQ(saved("weapon2", "rpm"), field(offers[0], "it_rpm"));
    // The loadout showed both weapons, and handed them over in positions 1 and 2.
    const auto tiles = lines_of(out, "wep_sel");
    ASSERT_EQ(tiles.size(), 5u);
    EXPECT_EQ(field(tiles[0], "fill"), 1);
    EXPECT_EQ(field(tiles[1], "fill"), 1);
    EXPECT_EQ(field(tiles[2], "fill"), 0);
    EXPECT_EQ(handed("it", "w1"), 1);
    EXPECT_EQ(handed("it", "w2"), 2);
    EXPECT_EQ(handed("it", "w3"), 0);
    EXPECT_EQ(handed("gen", "chp"), 2);
    // Mission 2 carries the two chosen weapons at positions 1 and 2.
    const auto m = lines_of(out, "main");
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(field(m[0], "chapter"), 2);
    EXPECT_NE(m[0].find("\"wep\":[" ), std::string::npos);
    EXPECT_EQ(m[0].find("\"wep\":[0"), std::string::npos);
    EXPECT_NE(m[0].find(",0],\"wep_lamp\""), std::string::npos) << m[0];
    const auto guns = lines_of(out, "wep_pistol");
    ASSERT_EQ(guns.size(), 2u);
    EXPECT_EQ(field(guns[0], "x"), 180);
    EXPECT_EQ(field(guns[0], "accr"), saved("weapon1", "acc"));
    EXPECT_EQ(field(guns[1], "x"), 360);
    EXPECT_EQ(field(guns[1], "accr"), saved("weapon2", "acc"));
}

// By taps alone: the grenade tab, an offer bought, the skills tab, Health Boost raised, and the
// loadout button into a mission with the bought grenade, whose player shows the skill's bonus.
// By taps alone: the grenade tab, an offer bought, the skills tab, Health Boost raised; then the
// loadout with the bought grenade type (owned slot 2) into mission 1, whose player shows the
// skill's bonus and throws that grenade.
TEST_F(CareerReplayTest, AGrenadeBoughtAndASkillRaisedReachTheMission) {
    std::ofstream(dir.path() / "save.ini") << "[init]\npl_dol=4000\n";
    const std::string script = std::string(to_the_shop) +
                               "160 press 504 104\n161 release 504 104\n"    // the grenade tab
                               "170 press 58 1150\n171 release 58 1150\n"    // the first offer
                               "175 press 230 960\n176 release 230 960\n"    // buy
                               "180 press 648 104\n181 release 648 104\n"    // the skills tab
                               "190 press 530 960\n191 release 530 960\n"    // Health Boost up
                               "210 press 620 1150\n212 release 620 1150\n"  // loadout
                               "250 press 61 175\n252 release 61 175\n"      // the Pistol
                               "260 press 640 71\n261 release 640 71\n"
                               "290 press 61 420\n292 release 61 420\n"      // the armour
                               "300 press 640 316\n301 release 640 316\n"
                               "320 press 61 730\n322 release 61 730\n"      // the module
                               "330 press 640 626\n331 release 640 626\n"
                               "350 press 211 1040\n352 release 211 1040\n"  // the bought grenade
                               "360 press 361 1212\n361 release 361 1212\n"
                               "390 press 50 124\n392 release 50 124\n";     // mission 1
    const std::string out = run({"--room", "room0", "--frames", "700", "--dump", "172=sh_gre", "--dump", "700=player",
                                 "--dump", "700=wep_grenade_launcher"},
                                script);
    EXPECT_NE(out.find("{\"frame\":700,\"room\":\"room101\"}"), std::string::npos) << out.substr(out.size() - 200);
    EXPECT_EQ(field(out, 172, "sh_gre", "it_price"), 2362);
    EXPECT_EQ(saved("init", "pl_dol"), 4000 - 2362);
    EXPECT_EQ(saved("gre2", "fill"), 1);
    EXPECT_EQ(saved("gre2", "class"), field(out, 172, "sh_gre", "it_class"));
    EXPECT_EQ(saved("gre2", "sell"), 295);
    EXPECT_EQ(saved("init", "gc"), 2);
    EXPECT_EQ(saved("chr1", "lvl"), 1);
    EXPECT_EQ(saved("init", "pl_sp"), 0);
    EXPECT_EQ(saved("init", "ft5"), 0);
    EXPECT_EQ(handed("it", "gre"), 2);
    EXPECT_DOUBLE_EQ(field(out, 700, "player", "bonus_hp"), 0.05);
    EXPECT_EQ(field(out, 700, "player", "grenade_class"), saved("gre2", "class"));
    EXPECT_EQ(field(out, 700, "wep_grenade_launcher", "grenade_dmg"), saved("gre2", "dmg"));
}

}  // namespace
