// Kills writers of an INI file at random moments and checks that the file is whole after
// each kill: the old version or the new one, never a torn or empty one.
//   ini-kill-test [--kills N] [--folder DIR]
// Each round forks a child that rewrites the file in a loop (a generation number, a payload
// whose length changes with it, and a checksum of both), then SIGKILLs it after a random
// delay and reads the file. Exit status 0 when no file was torn.
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/ini.h"

namespace {

namespace fs = std::filesystem;

std::string payload(std::uint64_t generation) {
    // From a few bytes to some kilobytes, so writes of very different sizes are cut.
    const std::size_t length = 10 + (generation * 7919) % 6000;
    std::string text(length, 'a');
    for (std::size_t i = 0; i < length; ++i) text[i] = static_cast<char>('a' + (generation + i) % 26);
    return text;
}

double checksum(std::uint64_t generation, const std::string& text) {
    std::uint64_t h = 1469598103934665603ull ^ generation;
    for (char c : text) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return static_cast<double>(h % 1000000007ull);
}

// "k0".."k19", appended: GCC 12 warns, wrongly, of overlapping copies in "k" + a temporary.
std::string filler_key(int n) {
    std::string key(1, 'k');
    return key.append(std::to_string(n));
}

[[noreturn]] void writer(const fs::path& file, std::uint64_t generation) {
    for (;; ++generation) {
        platform::IniFile ini = platform::IniFile::open(file);
        const std::string text = payload(generation);
        ini.write_real("kill", "generation", static_cast<double>(generation));
        ini.write_string("kill", "payload", text);
        ini.write_real("kill", "checksum", checksum(generation, text));
        for (int n = 0; n < 20; ++n) ini.write_real("filler", filler_key(n), generation * 0.5 + n);
        ini.close();
    }
}

// The generation the file holds, or -1 when it is torn.
long long whole_generation(const fs::path& file) {
    const platform::IniFile ini = platform::IniFile::open(file);
    const double generation = ini.read_real("kill", "generation", -1);
    if (generation < 0) return -1;
    const auto g = static_cast<std::uint64_t>(generation);
    const std::string text = ini.read_string("kill", "payload", "");
    if (text != payload(g) || ini.read_real("kill", "checksum", -1) != checksum(g, text)) return -1;
    for (int n = 0; n < 20; ++n)
        if (ini.read_real("filler", filler_key(n), -1) != g * 0.5 + n) return -1;
    return static_cast<long long>(g);
}

}  // namespace

int main(int argc, char** argv) {
    int kills = 1000;
    fs::path folder = fs::temp_directory_path() / ("linehold-kill-" + std::to_string(::getpid()));
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--kills") kills = std::atoi(argv[i + 1]);
        else if (flag == "--folder") folder = argv[i + 1];
    }
    fs::create_directories(folder);
    const fs::path file = folder / "save.ini";
    fs::remove(file);

    std::mt19937_64 random(12345);
    std::uniform_int_distribution<int> delay_us(0, 20000);
    long long last = 0;
    int torn = 0, went_back = 0, killed_mid_write = 0;
    for (int round = 0; round < kills; ++round) {
        const pid_t child = ::fork();
        if (child < 0) {
            std::perror("fork");
            return 2;
        }
        if (child == 0) writer(file, static_cast<std::uint64_t>(last) + 1);
        ::usleep(static_cast<useconds_t>(delay_us(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (fs::exists(fs::path(file) += ".tmp")) ++killed_mid_write;
        if (!fs::exists(file)) {
            if (last > 0) ++torn;  // a file that was there must never vanish
            continue;
        }
        const long long now = whole_generation(file);
        if (now < 0) {
            ++torn;
            std::fprintf(stderr, "round %d: torn file\n", round);
        } else {
            if (now < last) ++went_back;
            last = now;
        }
    }
    std::printf("%d kills, %d torn files, %d went back a version, %d killed with a temporary file left, "
                "last generation %lld\n",
                kills, torn, went_back, killed_mid_write, last);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return torn == 0 && went_back == 0 ? 0 : 1;
}
