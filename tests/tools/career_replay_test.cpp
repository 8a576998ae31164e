// A career through the runner: title, weapon shop (restock, purchase, upgrade), the loadout
// button into a mission, and the tally's "continue" back to the shop.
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
    test_support::TempFolder dir;
};

// Play is released at frame 92; the shop is entered at the end of frame 154.
constexpr const char* to_the_shop = "90 press 360 720\n92 release 360 720\n";

TEST_F(CareerReplayTest, TheShopsCommandsEndInSaveAndTheLoadoutButtonLeadsThroughAMissionBack) {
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

    // The loadout button starts mission 1; the bot wins it and "continue" returns to the shop.
    const std::string mission = std::string(to_the_shop) +
                                "160 press 620 1150\n161 release 620 1150\n"
                                "9061 press 360 780\n9063 release 360 780\n";
    const std::string back = run({"--room", "room0", "--bot", "--frames", "9070", "--dump", "200=main"}, mission);
    EXPECT_EQ(field(back, 200, "main", "chapter"), 1);
    EXPECT_NE(back.find("{\"frame\":9070,\"room\":\"room1\"}"), std::string::npos) << back.substr(back.size() - 200);
    EXPECT_GT(saved("init", "creep_count"), 0);
    EXPECT_EQ(saved("init", "chp"), 2);
}

}  // namespace
