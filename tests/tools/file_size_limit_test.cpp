// The runner under a file-size limit (ulimit -f): a save that would pass it fails with EFBIG
// and is reported on screen and in the log, rather than the signal killing the run.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "armory/shop_fixture.h"

namespace {

struct Ran {
    int status = -1;  // as waitpid gives it
    std::string output;  // standard output and error together
};

// Runs the runner in a child process whose files may grow to `limit` bytes at most (none with
// 0), with the signal's default action, as a shell's ulimit leaves it.
Ran run_limited(const std::string& program, const std::vector<std::string>& args, rlim_t limit) {
    std::vector<std::string> words = {program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    int out[2];
    if (::pipe(out) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], 1);
        ::dup2(out[1], 2);
        ::close(out[0]);
        ::close(out[1]);
        std::signal(SIGXFSZ, SIG_DFL);
        if (limit > 0) {
            const rlimit r{limit, limit};
            ::setrlimit(RLIMIT_FSIZE, &r);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    Ran ran;
    char buffer[4096];
    for (ssize_t got; (got = ::read(out[0], buffer, sizeof buffer)) > 0;) ran.output.append(buffer, static_cast<std::size_t>(got));
    ::close(out[0]);
    ::waitpid(child, &ran.status, 0);
    return ran;
}

TEST(FileSizeLimit, ASavePastTheLimitFailsWithEfbigIsReportedAndTheOldSaveStands) {
    const char* program = std::getenv("LINEHOLD_REPLAY");
    if (!program) GTEST_SKIP() << "LINEHOLD_REPLAY names the runner";
    test_support::TempFolder dir;
    const std::string data = dir.path().string();
    // A first visit writes the starter kit, so that the next opening of the shop writes nothing.
    const Ran first = run_limited(program, {"--data", data, "--room", "room1", "--frames", "5"}, 0);
    ASSERT_TRUE(WIFEXITED(first.status) && WEXITSTATUS(first.status) == 0) << first.output;
    const auto save = dir.path() / "save.ini";
    const std::string before = test_support::file_text(save);
    ASSERT_GT(before.size(), 1024u);

    // The free restock writes the whole file anew, well past the limit.
    std::ofstream(dir.path() / "input.txt") << "5 press 470 1150\n6 release 470 1150\n";
    const Ran limited = run_limited(program,
                                    {"--data", data, "--room", "room1", "--frames", "30", "--input",
                                     (dir.path() / "input.txt").string(), "--dump", "20=obj_write_notice"},
                                    1024);
    ASSERT_TRUE(WIFEXITED(limited.status)) << "ended by signal " << WTERMSIG(limited.status) << "\n" << limited.output;
    EXPECT_EQ(WEXITSTATUS(limited.status), 0) << limited.output;
    const std::string cause = "save.ini: cannot be written (File too large)";
    EXPECT_NE(limited.output.find("linehold: progress not saved: " + cause), std::string::npos) << limited.output;
    EXPECT_NE(limited.output.find("\"object\":\"obj_write_notice\""), std::string::npos) << limited.output;
    EXPECT_NE(limited.output.find("\"why\":\"" + cause + "\""), std::string::npos) << limited.output;
    EXPECT_EQ(test_support::file_text(save), before);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "save.ini.tmp"));
}

}  // namespace
