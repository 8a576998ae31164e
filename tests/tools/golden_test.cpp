// Golden replays: one bot run per mode, its dumps compared byte for byte with the expected
// output under tests/golden. A change that moves them regenerates them on purpose
// (scripts/update-golden, which sets LINEHOLD_UPDATE_GOLDEN=1) and says why in its commit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <regex>
#include <string>
#include <vector>

#include "assets/assets.h"
#include "support/mission_fixture.h"
#include "tools/replay.h"

namespace {

namespace fs = std::filesystem;

const fs::path golden = fs::path(LINEHOLD_SOURCE_DIR) / "tests" / "golden";

struct GoldenRun {
    std::string name;
    int mission = 0;
    std::vector<std::string> args;
};

std::vector<GoldenRun> runs() {
    std::vector<GoldenRun> out;
    std::ifstream in(golden / "runs.txt");
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.front() == '#') continue;
        std::istringstream words(line);
        GoldenRun r;
        words >> r.name >> r.mission;
        for (std::string w; words >> w;) r.args.push_back(w);
        out.push_back(r);
    }
    return out;
}

std::string read_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Pictures by name, not by their place in the asset table, so a picture added anywhere does not
// move a replay that never shows it.
std::string with_sprite_names(const std::string& text) {
    static const std::regex sprite_field(R"re("(spr_[a-z_]+|sprite_index)":(-?[0-9]+)([,}]))re");
    const auto& sprites = assets::tables().sprites;
    std::string out;
    auto at = text.cbegin();
    for (std::sregex_iterator m(text.begin(), text.end(), sprite_field), end; m != end; ++m) {
        out.append(at, (*m)[0].first);
        const long id = std::stol((*m)[2].str());
        out.append(1, '"').append((*m)[1].str()).append("\":");
        if (id >= 0 && static_cast<std::size_t>(id) < sprites.size())
            out.append(1, '"').append(sprites[static_cast<std::size_t>(id)].name).append(1, '"');
        else
            out.append((*m)[2].str());
        out += (*m)[3].str();
        at = (*m)[0].second;
    }
    out.append(at, text.cend());
    return out;
}

std::string replay(const GoldenRun& r) {
    const test_support::TempFolder data;
    fs::copy_file(golden / "save.ini", data.path() / "save.ini");
    std::ofstream(data.path() / "tmp.ini") << "[it]\nw1=1\nw2=0\nw3=0\n[gen]\nchp=" << r.mission << "\n";
    std::vector<std::string> args = {"--data", data.path().string(), "--room", "room101", "--bot"};
    args.insert(args.end(), r.args.begin(), r.args.end());
    std::ostringstream out, err;
    EXPECT_EQ(tools::run_replay(args, out, err), 0) << err.str();
    return with_sprite_names(out.str());
}

// The first line where two outputs part, for a message a reader can act on.
std::string first_difference(const std::string& want, const std::string& got) {
    std::istringstream a(want), b(got);
    std::string la, lb;
    for (int n = 1;; ++n) {
        const bool more_a = static_cast<bool>(std::getline(a, la)), more_b = static_cast<bool>(std::getline(b, lb));
        if (!more_a && !more_b) return "none";
        if (la != lb || more_a != more_b)
            return "line " + std::to_string(n) + "\n  expected: " + (more_a ? la : "(end)") +
                   "\n  got:      " + (more_b ? lb : "(end)");
    }
}

TEST(GoldenReplays, EachModeRunsAsRecorded) {
    const bool update = std::getenv("LINEHOLD_UPDATE_GOLDEN") != nullptr;
    const std::vector<GoldenRun> all = runs();
    ASSERT_FALSE(all.empty()) << golden / "runs.txt";
    for (const GoldenRun& r : all) {
        SCOPED_TRACE(r.name);
        const fs::path expected = golden / (r.name + ".jsonl");
        const std::string got = replay(r);
        if (update) {
            std::ofstream(expected, std::ios::binary) << got;
            continue;
        }
        const std::string want = read_text(expected);
        EXPECT_TRUE(got == want) << "differs from " << expected << " at " << first_difference(want, got)
                                 << "\n(regenerate with scripts/update-golden if the change is meant)";
        // The same run again, in the same process, gives the same output.
        EXPECT_TRUE(replay(r) == got) << "a second run differs";
    }
}

}  // namespace
