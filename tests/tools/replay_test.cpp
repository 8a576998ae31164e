// The headless runner end to end: arguments, dumps, screenshots and repeatability.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "enemies/registry.h"
#include "platform/ini.h"
#include "shared/rounding.h"
#include "shared/progress.h"
#include "support/mission_fixture.h"
#include "tools/replay.h"

namespace {

using test_support::TempFolder;

// The outcome of one run of the runner inside the test process: the status it returned and the
// text it wrote to each of its two streams.
struct ReplayResult {
    int status;
    std::string out, err;
};

// Hands the status back without checking it, since many tests here expect a refusal. A test that
// needs a good run asserts status 0 itself and passes `err` on as the message.
ReplayResult replay(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int status = tools::run_replay(args, out, err);
    return {status, out.str(), err.str()};
}

// Splits on newlines. A newline at the end of the text adds no empty entry, so the size is the
// number of lines written. Empty text gives an empty vector, on which `front()` and `back()` must
// not be called.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

// A data folder with a save but no tmp.ini, so a mission started from it has no loadout handed
// over. GoogleTest builds a new fixture for each test, so no files pass from one test to the next.
class ReplayTest : public ::testing::Test {
protected:
    // The numbers here are what the tests below check against: lv0=100 under [ammon] is the
    // carried ammunition, and mag=6 is the magazine that a count of 5 cannot fill.
    void SetUp() override {
        std::ofstream(dir.path() / "save.ini") << "[ammo]\nlv0=10\n[ammon]\nlv0=100\n"
                                                  "[weapon1]\nfill=1\nclass=1\ndmg=31\nrpm=100\nacc=12\nrec=3\n"
                                                  "reload=3\nmag=6\nspc1=0\nspc2=0\nsell=200\nrare=1\nlvl=0\n"
                                                  "[armor1]\nhp=100\nenergy=100\nshield=25\nenergy_reg=1\n"
                                                  "shield_reg=1\nshen=2.5\nlvl=1\n[chr1]\nlvl=4\n"
                                                  "[chip1]\nspc1=1\nspc1_mod=7\n";
    }
    std::string data() const { return dir.path().string(); }
    // Opens the file anew at each call, so it sees what the latest run wrote. A missing key reads
    // as -1, which keeps "never written" apart from a stored 0.
    double saved(const char* section, const char* key) const {
        return platform::IniFile::open(dir.path() / "save.ini").read_real(section, key, -1);
    }
    TempFolder dir;
};

// Mistakes that can be told from the arguments and the files they name. Each must end with status
// 2, one line on the error stream and nothing on the output.
TEST_F(ReplayTest, BadArgumentsGiveOneLineAndStatusTwo) {
    // Each row is one mistake. Frames count from 1, so `0=player` is refused, and with `--frames
    // 5` a shot, dump or spawn at frame 6 would never come. A folder given as script or picture is
    // refused like a missing one. `nan` and `inf` have a row because the standard number parsers
    // accept them as numbers.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--room", "room101"},
        {"--data", data()},
        {"--data", data(), "--room", "nowhere"},
        {"--data", data() + "/missing", "--room", "room101"},
        {"--data", data(), "--room", "room101", "--frames", "ten"},
        {"--data", data(), "--room", "room101", "--frames", "-3"},
        {"--data", data(), "--room", "room101", "--seed"},
        {"--data", data(), "--room", "room101", "--shot", "x.png"},
        {"--data", data(), "--room", "room101", "--dump", "0=player"},
        {"--data", data(), "--room", "room101", "--input", data() + "/no-script"},
        {"--data", data(), "--room", "room101", "--input", data()},
        {"--data", data(), "--room", "room101", "--frames", "5", "--shot", "3=" + data() + "/none/x.png"},
        {"--data", data(), "--room", "room101", "--frames", "5", "--shot", "3=" + data()},
        {"--data", data(), "--room", "room101", "--frames", "5", "--shot", "6=" + data() + "/x.png"},
        {"--data", data(), "--room", "room101", "--frames", "5", "--dump", "6=player"},
        {"--data", data(), "--room", "room101", "--frames", "5", "--spawn", "6=cre_bug@1,2"},
        {"--data", data(), "--room", "room101", "--frames", "5", "--spawn", "2=cre_bug@nan,inf"},
        {"--data", data(), "--room", "room101", "--frames", "5", "--spawn", "2=cre_bug@1,-inf"},
        {"--data", data(), "--room", "room101", "--until", "nowhere"},
        {"--data", data(), "--room", "room101", "--until"},
    };
    for (const auto& args : cases) {
        const ReplayResult r = replay(args);
        EXPECT_EQ(r.status, 2) << ::testing::PrintToString(args);
        // One line exactly: these mistakes do not bring the usage text, unlike an unknown flag.
        EXPECT_EQ(lines(r.err).size(), 1u) << r.err;
        // Not even the closing line with frame and room may appear.
        EXPECT_TRUE(r.out.empty());
    }
}

// What can only be found out by running: an object the game never names, an enemy it cannot make.
TEST_F(ReplayTest, UnknownObjectsAreRefusedWithOneLine) {
    // The arguments are well formed, so the fault shows at frame 2 of a run of 3. The status and
    // the single error line are still those of a bad argument.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--data", data(), "--room", "room101", "--frames", "3", "--dump", "2=no_such_object"},
          std::vector<std::string>{"--data", data(), "--room", "room101", "--frames", "3", "--spawn", "2=cre_nothing@100,100"}}) {
        const ReplayResult r = replay(args);
        EXPECT_EQ(r.status, 2) << ::testing::PrintToString(args);
        EXPECT_EQ(lines(r.err).size(), 1u) << r.err;
    }
    // An object that has no instance at that frame is no mistake.
    const ReplayResult r = replay({"--data", data(), "--room", "room101", "--frames", "3", "--dump", "2=cre_egg"});
    // `cre_egg` is a name the game knows, so a dump that finds none succeeds. `no_such_object`
    // above fails because the name itself is unknown.
    EXPECT_EQ(r.status, 0) << r.err;
}

// Usage that was asked for goes to the output with status 0. Usage after a mistake goes to the
// error stream with status 2, below the line that names the mistake.
TEST_F(ReplayTest, HelpAndUnknownFlagsGiveUsage) {
    const ReplayResult help = replay({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("usage: linehold-replay"), std::string::npos);
    EXPECT_TRUE(help.err.empty());
    // The unknown flag stands once at the end, with nothing after it, and once at the front with a
    // word behind it. In both places the message must name `--colour`, not `red` and not the room
    // that the second list lacks.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--data", data(), "--room", "room101", "--colour"},
                                                std::vector<std::string>{"--colour", "red", "--data", data()}}) {
        const ReplayResult r = replay(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(lines(r.err).front(), "linehold-replay: unknown argument: --colour");
        EXPECT_NE(r.err.find("usage: linehold-replay"), std::string::npos);
        EXPECT_TRUE(r.out.empty());
    }
}

TEST_F(ReplayTest, ABadInputScriptLineIsRefused) {
    // In order: a press without its y, a frame that is no number, an unknown action, a word too
    // many after `back`, and frame 0, which comes before the first frame.
    for (const char* script : {"5 press 10\n", "x press 1 2\n", "3 jump 1 2\n", "4 back now\n", "0 back\n"}) {
        std::ofstream(dir.path() / "script.txt") << script;
        const ReplayResult r = replay({"--data", data(), "--room", "room101", "--input", data() + "/script.txt"});
        EXPECT_EQ(r.status, 2) << script;
    }
}

TEST_F(ReplayTest, MissionSetUpDumpsAndAutosaves) {
    // The dumps are asked for at two frames, so that the lines can be checked for their order as
    // well as their content.
    const ReplayResult r = replay({"--data", data(), "--room", "room101", "--frames", "400", "--dump", "1=player", "--dump",
                          "1=main", "--dump", "2=global"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto out = lines(r.out);
    // Three dumps and the closing line. Lines come by frame, and within frame 1 in the order asked
    // for: player, then main.
    ASSERT_EQ(out.size(), 4u);
    EXPECT_NE(out[0].find("{\"frame\":1,\"object\":\"player\",\"id\":"), std::string::npos);
    // The save holds hp=100 for the armour, so 147 shows that the player's bonuses were applied on
    // top. The next check wants the same number in `hp`: the mission starts at full health.
    EXPECT_NE(out[0].find("\"hp_max\":147,"), std::string::npos);
    EXPECT_NE(out[0].find("\"hp\":147,"), std::string::npos);
    EXPECT_NE(out[1].find("\"ammo_max\":[450,"), std::string::npos);
    EXPECT_NE(out[2].find("{\"frame\":2,\"object\":\"global\",\"fields\":{"), std::string::npos);
    EXPECT_EQ(out[3], "{\"frame\":400,\"room\":\"room101\"}");
    // Loading the magazines must not lower the saved count: it still reads the 100 that `SetUp`
    // wrote.
    EXPECT_EQ(saved("ammon", "lv0"), 100);

    // Fewer rounds than one magazine of 6 holds. This run goes on for 600 frames, longer than the
    // first, and its save adds the magazines up again as 5 + 0 + 0.
    platform::IniFile::open(dir.path() / "save.ini").write_real("ammon", "lv0", 5);
    ASSERT_EQ(replay({"--data", data(), "--room", "room101", "--frames", "600"}).status, 0);
    // With no tmp every position holds the Pistol: the first loads all 5, the others nothing.
    // The save counts every magazine of the kind, so nothing is lost.
    EXPECT_EQ(saved("ammon", "lv0"), 5);
}

// Asks for the dump by the family name `weapon`, which no line carries itself: each line names the
// object's own kind, here `wep_pistol`.
TEST_F(ReplayTest, DumpsIncludeDescendantsAndAreRepeatable) {
    // A line that starts with `#` is a remark the script reader skips. The three events put input
    // into the run, so that repeatability is tested with a finger at work.
    std::ofstream(dir.path() / "script.txt") << "# a press on the RAGE button and a drag\n"
                                                "3 press 56 1092\n4 move 300 500\n5 release 300 500\n";
    // The dump is due at frame 30 of 30: the last frame still counts, while one frame later would
    // be refused.
    const std::vector<std::string> args = {"--data",  data(),    "--room",  "room101", "--seed",
                                           "7",       "--frames", "30",     "--input", data() + "/script.txt",
                                           "--dump",  "30=weapon"};
    const ReplayResult a = replay(args);
    // The folder is not reset in between, so the second run starts from the files the first one
    // left. The outputs can only match if those 30 frames leave nothing there that changes a run.
    const ReplayResult b = replay(args);
    ASSERT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(a.out, b.out);
    const auto out = lines(a.out);
    ASSERT_EQ(out.size(), 4u);  // three pistols, all of the weapon family
    EXPECT_NE(out[0].find("\"object\":\"wep_pistol\""), std::string::npos);
}

TEST_F(ReplayTest, ShotsWritePictures) {
    const std::string path = data() + "/frame.png";
    const ReplayResult r = replay({"--data", data(), "--room", "room101", "--frames", "3", "--shot", "2=" + path});
    ASSERT_EQ(r.status, 0) << r.err;
    std::ifstream png(path, std::ios::binary);
    // Zeroed, so that a picture that is missing or too short leaves bytes that fail the
    // comparison.
    char magic[4] = {};
    png.read(magic, 4);
    // A PNG file starts with one byte that is not text, followed by the letters PNG, hence the
    // step over the first byte.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

}  // namespace

namespace {

// The starter kit and a one-Pistol loadout for mission 1.
class ReplayMissionTest : public ::testing::Test {
protected:
    // Tests also call this by hand between two runs, because a run changes the ammunition in the
    // save. It replaces save.ini and tmp.ini whole and leaves a script.txt as it is.
    void SetUp() override {
        std::ofstream(dir.path() / "save.ini") << test_support::starter_save;
        std::ofstream(dir.path() / "tmp.ini") << "[it]\nw1=1\nw2=0\nw3=0\n[gen]\nchp=1\n";
    }
    std::string data() const { return dir.path().string(); }
    // Writes the script and returns its path, ready to follow `--input`. The file name is fixed,
    // so a second call in the same test replaces the first script.
    std::string script(const char* text) {
        std::ofstream(dir.path() / "script.txt") << text;
        return data() + "/script.txt";
    }
    double saved(const char* section, const char* key) const {
        return platform::IniFile::open(dir.path() / "save.ini").read_real(section, key, -1);
    }
    TempFolder dir;
};

TEST_F(ReplayMissionTest, AHeldFingerKillsABugAndItPays) {
    // The press has no release, so the finger stays down for the whole run. It shares x=180 with
    // the bug, which starts 200 above it.
    const ReplayResult r = replay({"--data", data(), "--room", "room101", "--input", script("1 press 180 400\n"),
                                   "--spawn", "1=cre_bug@180,200", "--frames", "700", "--dump", "700=global"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto out = lines(r.out);
    ASSERT_EQ(out.size(), 2u);
    // The comma belongs to the pattern: without it a count of 10 or 15 would match as well. The
    // same holds for the score checks below.
    EXPECT_NE(out[0].find("\"creep_kill\":1,"), std::string::npos) << out[0];
    EXPECT_NE(out[0].find("\"gold_score\":20,"), std::string::npos);
    EXPECT_NE(out[0].find("\"xp_score\":15,"), std::string::npos);
    // The magazine ran dry under the held finger and the reload wrote what is carried.
    EXPECT_LT(saved("ammon", "lv0"), 150);
    // The starter save carries 150, so fewer than 50 rounds may be gone. This bound also catches a
    // missing key, which reads as -1 and would pass the check above.
    EXPECT_GT(saved("ammon", "lv0"), 100);
}

// With a script beside it the bot still lifts the finger once its enemy is gone, so that the
// weapon stops firing; the mission's next creatures are still above the field then.
TEST_F(ReplayMissionTest, TheBotLiftsTheFingerBesideAScriptWhenItsEnemyIsGone) {
    // The script only moves the finger and never presses, so a press seen in the dumps comes from
    // the bot.
    const ReplayResult r = replay({"--data", data(), "--room", "room101", "--bot", "--input", script("1 move 360 500\n"),
                                   "--spawn", "1=cre_bug@360,700", "--frames", "300", "--dump", "250=wep_pistol",
                                   "--dump", "300=wep_pistol"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto out = lines(r.out);
    ASSERT_EQ(out.size(), 3u) << r.out;
    // The finger must be down at frame 250 first. Without this, a bot that never pressed would
    // pass the check at frame 300.
    EXPECT_NE(out[0].find("\"pressed\":1,"), std::string::npos) << out[0];
    EXPECT_NE(out[1].find("\"pressed\":0,"), std::string::npos) << out[1];
}

// --until ends on the first frame after which the run stands in the room: the run that --frames
// would need to end there, and not one frame less.
TEST_F(ReplayMissionTest, UntilEndsAMissionAtItsTally) {
    // No `--frames` here: the room alone ends the run, and the frame it ended on is read from the
    // closing line.
    const ReplayResult r = replay({"--data", data(), "--room", "room101", "--bot", "--until", "room9"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string last = lines(r.out).back();
    ASSERT_EQ(last.rfind("{\"frame\":", 0), 0u) << last;
    // The prefix checked above is 9 characters long, so the number starts at index 9, and `stol`
    // stops at the comma behind it.
    const long frame = std::stol(last.substr(9));
    // A wide range that only rules out a mission that ends at once or drags on. The exact frame is
    // tested by the second run.
    EXPECT_GT(frame, 1000);
    EXPECT_LT(frame, 8000);
    EXPECT_EQ(last, "{\"frame\":" + std::to_string(frame) + ",\"room\":\"room9\"}");

    // The second run must start from the same files as the first, or its frames could not be
    // compared with it.
    SetUp();
    // With both flags the run ends at whichever comes first. If the first run ended at frame 5000,
    // this one must reach 4999 and still stand in room101. Had room9 come any earlier, `--until`
    // would have stopped it there with a smaller number.
    const ReplayResult before = replay({"--data", data(), "--room", "room101", "--bot", "--frames",
                                        std::to_string(frame - 1), "--until", "room9"});
    EXPECT_EQ(lines(before.out).back(), "{\"frame\":" + std::to_string(frame - 1) + ",\"room\":\"room101\"}");
}

// The bot plays toward each mode's goal: from the bench data (a Pistol in every position and a
// player who lasts), it breaks the Hunter's eggs and brings down the Siege castle in time.
TEST_F(ReplayMissionTest, TheBotWinsAHunterAndASiegeFromTheBenchData) {
    for (const char* mission : {"2", "3"}) {
        SCOPED_TRACE(mission);
        // `SetUp` has already written a save.ini, and `copy_file` fails on an existing target
        // unless told to overwrite. Copying in each pass also keeps mission 2's changes to the
        // save out of mission 3.
        std::filesystem::copy_file(std::filesystem::path(LINEHOLD_SOURCE_DIR) / "bench" / "data" / "save.ini",
                                   dir.path() / "save.ini", std::filesystem::copy_options::overwrite_existing);
        // `w2` and `w3` are left out, not set to 0 as in `SetUp`: a 0 empties a position, while a
        // missing key leaves the Pistol in it.
        std::ofstream(dir.path() / "tmp.ini") << "[it]\nw1=1\narm=1\nmod=1\ngre=1\n[gen]\nchp=" << mission << "\n";
        const ReplayResult r =
            replay({"--data", data(), "--room", "room101", "--bot", "--frames", "20000", "--dump", "20000=global"});
        ASSERT_EQ(r.status, 0) << r.err;
        const auto out = lines(r.out);
        ASSERT_EQ(out.size(), 2u);
        // `vic_cur` tells the win, which the name of the last room does not. It is read at the
        // very last frame, so it must outlast the mission.
        EXPECT_NE(out[0].find("\"vic_cur\":1,"), std::string::npos) << out[0];
        EXPECT_EQ(out[1], "{\"frame\":20000,\"room\":\"room9\"}");
    }
}

TEST_F(ReplayMissionTest, ABadSpawnIsRefused) {
    // An unknown enemy, no position, a position without y, and a frame that is no number. The
    // first is well formed and can only fail when the enemy is to be made at frame 1.
    for (const char* spawn : {"1=cre_nothing@1,2", "1=cre_bug", "1=cre_bug@1", "x=cre_bug@1,2"}) {
        const ReplayResult r = replay({"--data", data(), "--room", "room101", "--spawn", spawn});
        EXPECT_EQ(r.status, 2) << spawn;
    }
}

TEST_F(ReplayMissionTest, TheBotWinsMissionOneAndContinueBanksTheCareer) {
    // Shows that the tally is up by frame 8000 and stays there without input, which the press at
    // 8900 in the second run relies on.
    const ReplayResult r = replay({"--data", data(), "--room", "room101", "--bot", "--frames", "8000"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(lines(r.out).back(), "{\"frame\":8000,\"room\":\"room9\"}");

    SetUp();  // the first run used ammunition: start the same mission again
    // The bot plays the mission and the script adds one tap on "continue" long after the tally
    // came up. The release at 8902 leaves 8 frames for the win to be banked before the run ends.
    const ReplayResult banked = replay({"--data", data(), "--room", "room101", "--bot", "--input",
                                        script("8900 press 360 780\n8902 release 360 780\n"), "--frames", "8910"});
    ASSERT_EQ(banked.status, 0) << banked.err;
    EXPECT_GT(saved("init", "creep_count"), 20);
    EXPECT_GT(saved("init", "pl_dol"), 1500 + 230);
    // Mission 1 was won, so the career now stands at mission 2.
    EXPECT_EQ(saved("init", "chp"), 2);
    EXPECT_EQ(saved("init", "srr"), 5);
}

// Level-3 energy weapons of every kind in one loadout, each played first in turn by the bot
// against three bugs, short of the first ammunition autosave: each kills and spends energy,
// and none writes the chain-gun ammunition they carry (more than its capacity, so that any
// write would show).
TEST_F(ReplayMissionTest, TheBotKillsWithEachEnergyWeaponAndNoneWritesAmmunition) {
    std::string save = test_support::starter_save;
    // Puts lv5=900 on a line of its own right after the 7 characters of `lv0=150`, and so into the
    // same section. If the starter save no longer held that text, `replace` would throw on the
    // failed search.
    save.replace(save.find("lv0=150"), 7, "lv0=150\nlv5=900");
    // Each pair is a weapon slot and its class. Slot 1 stays the starter Pistol, which none of the
    // loadouts below uses.
    for (const auto& [slot, weapon_class] : {std::pair{2, 8}, std::pair{3, 11}, std::pair{4, 12}})
        save += "[weapon" + std::to_string(slot) + "]\nfill=1\nclass=" + std::to_string(weapon_class) +
                "\ndmg=100\nrpm=90\nacc=4\nrec=1\nreload=2\nmag=0\nrare=3\nlvl=3\n";
    // The same three weapons turned round by one place each time, so that slots 2, 3 and 4 each
    // stand first once.
    for (const char* order : {"w1=2\nw2=3\nw3=4", "w1=3\nw2=4\nw3=2", "w1=4\nw2=2\nw3=3"}) {
        SCOPED_TRACE(order);
        // Written again in each pass, so that what one order changed in the save does not reach
        // the next.
        std::ofstream(dir.path() / "save.ini") << save;
        std::ofstream(dir.path() / "tmp.ini") << "[it]\n" << order << "\n[gen]\nchp=1\n";
        const ReplayResult r = replay({"--data", data(), "--room", "room101", "--bot", "--frames", "399", "--spawn",
                                       "1=cre_bug@250,450", "--spawn", "1=cre_bug@360,400", "--spawn",
                                       "1=cre_bug@470,450", "--dump", "399=main", "--dump", "399=player"});
        ASSERT_EQ(r.status, 0) << r.err;
        const auto out = lines(r.out);
        ASSERT_EQ(out.size(), 3u);
        EXPECT_EQ(out[0].find("\"lst_cre_dead\":[]"), std::string::npos) << out[0];
        const auto at = out[1].find("\"energy\":");
        ASSERT_NE(at, std::string::npos);
        // `"energy":` is 9 characters long. Its quotes and colon keep longer names such as
        // `energy_reg` from matching.
        EXPECT_LT(std::stod(out[1].substr(at + 9)), 90) << out[1];
        EXPECT_EQ(saved("ammon", "lv5"), 900);
    }
}

// --- the enemies by name and the missions' own kinds and bosses ---

class ReplayEnemiesTest : public ReplayMissionTest {
protected:
    // A player whose armour no wave gets through, in mission `chapter`.
    void sturdy_mission(int chapter) {
        // Replaces what `SetUp` wrote. The search text runs on into the next line, `energy`, to
        // hit the armour's hp and no other; it is 13 characters with the newline. If the starter
        // save puts another key after hp, this must change with it.
        std::string save = test_support::starter_save;
        save.replace(save.find("hp=100\nenergy"), 13, "hp=100000000\nenergy");
        std::ofstream(dir.path() / "save.ini") << save;
        std::ofstream(dir.path() / "tmp.ini") << "[it]\nw1=1\nw2=0\nw3=0\n[gen]\nchp=" << chapter << "\n";
    }
    // Returns the value as raw text up to the next comma or brace. In `"hp":1400,"x":3` the name
    // starts at 0, the value at 0 + 2 + 3 = 5, and the result is `1400`. An array would be cut at
    // its first comma. A missing field gives an empty string, on which `stod` and `stoi` throw.
    static std::string field(const std::string& line, const std::string& name) {
        const auto at = line.find("\"" + name + "\":");
        if (at == std::string::npos) return "";
        const auto from = at + name.size() + 3;
        return line.substr(from, line.find_first_of(",}", from) - from);
    }
};

TEST_F(ReplayEnemiesTest, EveryKindAndBossCanBeSpawnedByName) {
    // `cr_par` is the family the creatures, bosses and mode enemies share, so one dump lists them
    // together.
    std::vector<std::string> args{"--data", data(), "--room", "room101", "--frames", "2", "--dump", "2=cr_par"};
    std::vector<std::string> names;
    // The names come from the game's own tables, so a kind added there is tested here with no
    // change to this code.
    for (auto rows : {enemies::creature_kinds(), enemies::boss_kinds(), enemies::mode_enemies()})
        for (const enemies::EnemyKind& k : rows) {
            names.emplace_back(k.name);
            args.push_back("--spawn");
            // Made above the top of the field at frame 1 and dumped one frame later.
            args.push_back("1=" + std::string(k.name) + "@360,-300");
        }
    const ReplayResult r = replay(args);
    ASSERT_EQ(r.status, 0) << r.err;
    // The name is searched with its quotes, so that a longer name that begins with it does not
    // count.
    for (const std::string& name : names) EXPECT_NE(r.out.find("\"object\":\"" + name + "\""), std::string::npos) << name;
}

// Mission 30 lists only a later kind: its waves hold no bug.
TEST_F(ReplayEnemiesTest, AMissionOfLaterKindsSendsNoBug) {
    sturdy_mission(30);
    const ReplayResult r = replay({"--data", data(), "--room", "room101", "--bot", "--frames", "1000", "--dump",
                                   "1000=cr_par"});
    ASSERT_EQ(r.status, 0) << r.err;
    int creatures = 0;
    for (const std::string& line : lines(r.out)) {
        // The family dump can hold more than creatures, and its last line is the closing one.
        // Lines without a `cre_` object are passed over.
        if (line.find("\"object\":\"cre_") == std::string::npos) continue;
        EXPECT_EQ(line.find("\"object\":\"cre_bug\""), std::string::npos);
        const int type = std::stoi(field(line, "type"));
        if (type == 20) continue;  // the Siege castle
        EXPECT_EQ(type, shared::mission_creatures(30)[0]);
        ++creatures;
    }
    // Without a minimum the test would pass on an empty field, as the checks inside the loop would
    // never run.
    EXPECT_GT(creatures, 5);
}

// The bot holds out until the boss comes; the boss has its own health.
TEST_F(ReplayEnemiesTest, TheFirstBossMissionsReachTheirBossWithItsOwnHealth) {
    // `count` is how many of the boss stand on the field together, and `hp` is the health each of
    // them must have.
    struct Case {
        int mission;
        const char* boss;
        int count;
        double hp;
    };
    for (const Case c : {Case{4, "boss_birdie", 1, 1400}, Case{8, "boss_swarm", 5, 600}}) {
        SCOPED_TRACE(c.mission);
        sturdy_mission(c.mission);
        // The arrival frame grows with the mission: 7000 + 400 + 1 = 7401 for mission 4 and 7801
        // for mission 8. The player has to live that long, hence the sturdy armour.
        const std::string arrival = std::to_string(7000 + 100 * c.mission + 1);
        const ReplayResult r = replay({"--data", data(), "--room", "room101", "--bot", "--frames", arrival, "--dump",
                                       arrival + "=" + c.boss, "--dump", arrival + "=game_mode4"});
        ASSERT_EQ(r.status, 0) << r.err;
        const auto out = lines(r.out);
        // One line for each boss, one for `game_mode4` and the closing line: 3 for mission 4 and 7
        // for mission 8. Dumps come in the order asked for, so index `count` is the mode's line.
        ASSERT_EQ(out.size(), static_cast<std::size_t>(c.count + 2));
        // The comparison is exact, so the dump has to fall on a frame where no boss has yet been
        // hit.
        for (int i = 0; i < c.count; ++i) EXPECT_EQ(std::stod(field(out[static_cast<std::size_t>(i)], "hp")), c.hp);
        EXPECT_EQ(field(out[static_cast<std::size_t>(c.count)], "go"), "1");
        EXPECT_EQ(out.back(), "{\"frame\":" + arrival + ",\"room\":\"room101\"}");
    }
}

// In each Boss mission its bosses, made by name, carry their own rows.
TEST_F(ReplayEnemiesTest, EachBossMissionsBossesCarryTheirRows) {
    // Missions 4, 8, 12 and so on up to 48: each fourth mission is a Boss mission.
    for (int mission = 4; mission <= 48; mission += 4) {
        SCOPED_TRACE(mission);
        sturdy_mission(mission);
        const shared::MissionBosses b = shared::mission_bosses(mission);
        std::vector<std::string> args{"--data", data(), "--room", "room101", "--frames", "2"};
        for (int index : {b.c_boss, b.c_boss2}) {
            // Zero or less means that the mission has no such boss. Most of all this skips a
            // missing second one, for which there is no row to look up.
            if (index <= 0) continue;
            const std::string name(enemies::boss_kind(index)->name);
            // Two frames are far too few for the mission's own boss to come, so each dump finds
            // the one spawned here.
            args.insert(args.end(), {"--spawn", "1=" + name + "@360,-250", "--dump", "2=" + name});
        }
        const ReplayResult r = replay(args);
        ASSERT_EQ(r.status, 0) << r.err;
        const auto out = lines(r.out);
        ASSERT_EQ(out.size(), b.c_boss2 > 0 ? 3u : 2u);
        // Health and gold must equal the base values of the row, with nothing added for the
        // mission's number.
        EXPECT_EQ(std::stod(field(out[0], "hp")), enemies::boss_kind(b.c_boss)->stats.hp_base);
        EXPECT_EQ(std::stod(field(out[0], "gold")), enemies::boss_kind(b.c_boss)->stats.gold_base);
        if (b.c_boss2 > 0) {
            EXPECT_EQ(std::stod(field(out[1], "hp")), enemies::boss_kind(b.c_boss2)->stats.hp_base);
        }
    }
}

}  // namespace

namespace {

// A career by scripted taps: from the weapon shop to the armour shop, buy its first offer and
// restock; then the module shop, the same.
TEST(ReplayShopsTest, TheArmourAndModuleShopsBuyAndRestockByTaps) {
    // The save holds nothing but dollars, so the first item bought of each kind lands in slot 2,
    // behind the starter one.
    TempFolder dir;
    std::ofstream(dir.path() / "save.ini") << "[init]\npl_dol=60000\n";
    // Each tap is a press and a release one frame later. In both shops the purchase comes before
    // the restock, so that the restock has an empty offer to fill again.
    std::ofstream(dir.path() / "script.txt") << "5 press 216 104\n6 release 216 104\n"    // the armour tab
                                                "15 press 58 1150\n16 release 58 1150\n"  // offer 1
                                                "20 press 230 960\n21 release 230 960\n"  // buy
                                                "25 press 470 1150\n26 release 470 1150\n"  // restock
                                                "30 press 360 104\n31 release 360 104\n"  // the module tab
                                                "40 press 58 1150\n41 release 58 1150\n"
                                                "45 press 230 960\n46 release 230 960\n"
                                                "50 press 470 1150\n51 release 470 1150\n";
    // Frames 14 and 39 lie after the change of shop and one frame before the first offer is
    // tapped, so the prices are read before a purchase or restock can change them.
    const ReplayResult r = replay({"--data", dir.path().string(), "--room", "room1", "--frames", "60", "--input",
                                   (dir.path() / "script.txt").string(), "--dump", "14=sh_arm", "--dump", "39=sh_chip"});
    ASSERT_EQ(r.status, 0) << r.err;
    // The price of offer 1 as the screen showed it before the purchase.
    auto price_of_first = [&](const std::string& object) {
        // Takes the first line of the object whose `no` is 1; the comma keeps 10 and above from
        // matching. `"it_price":` is 11 characters long, so the number starts 11 past its quote.
        // With no such line the result is -1, which the assertions below turn into a failure.
        for (const std::string& line : lines(r.out)) {
            if (line.find("\"object\":\"" + object + "\"") == std::string::npos ||
                line.find("\"no\":1,") == std::string::npos)
                continue;
            const auto at = line.find("\"it_price\":") + 11;
            return std::stod(line.substr(at));
        }
        return -1.0;
    };
    const double armour = price_of_first("sh_arm"), module = price_of_first("sh_chip");
    ASSERT_GT(armour, 0);
    ASSERT_GT(module, 0);
    EXPECT_EQ(lines(r.out).back(), "{\"frame\":60,\"room\":\"room3\"}");
    auto saved = [&](const char* section, const char* key) {
        return platform::IniFile::open(dir.path() / "save.ini").read_real(section, key, -1);
    };
    // The two prices account for the whole difference, so neither restock cost anything.
    EXPECT_EQ(saved("init", "pl_dol"), 60000 - armour - module);
    EXPECT_EQ(saved("armor2", "fill"), 1);
    // An eighth of the price, with ties going to the even number: 100 / 8 = 12.5 gives 12, and 108
    // / 8 = 13.5 gives 14.
    EXPECT_EQ(saved("armor2", "sell"), shared::round_half_even(armour / 8));
    EXPECT_EQ(saved("init", "ac"), 2);
    EXPECT_EQ(saved("chip2", "fill"), 1);
    EXPECT_EQ(saved("chip2", "sell"), shared::round_half_even(module / 8));
    EXPECT_EQ(saved("init", "cc"), 2);
    // Two restocks: the bought offers are back.
    EXPECT_EQ(saved("init", "srr"), 1);
    // A purchase empties its offer, so 1 here shows that the restock after it filled the place
    // again.
    EXPECT_EQ(saved("armors1", "fill"), 1);
    EXPECT_EQ(saved("chips1", "fill"), 1);
}

}  // namespace
