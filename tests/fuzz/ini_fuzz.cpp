// libFuzzer target for the INI store: any bytes as a file are opened, read, written and read
// again. It checks what the store promises: nothing crashes, every value reads the same after a
// rewrite, no line the file held is lost, a second rewrite changes nothing, a written value
// reads back as it was stored, a file kept for the run writes what a fresh opening writes, and
// sections parsed on first use read and write as a whole-file parse does; each input also
// with a large section after it, whose text the store shares instead of copying.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <unistd.h>

#include "platform/ini.h"

namespace {

namespace fs = std::filesystem;
using platform::IniFile;

const fs::path& folder() {
    static const fs::path where = [] {
        const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        fs::path p = base / ("linehold-ini-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(p);
        return p;
    }();
    return where;
}

void write_bytes(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> split_lines(std::string_view text) {
    std::vector<std::string> out;
    std::string line;
    for (char c : text) {
        if (c == '\n' || c == '\r') {
            out.push_back(line);
            line.clear();
        } else {
            line.push_back(c);
        }
    }
    out.push_back(line);
    return out;
}

// A line as its content, whatever blanks and control bytes it had.
std::string squeezed(std::string_view line) {
    std::string out;
    for (char c : line) {
        const auto u = static_cast<unsigned char>(c);
        if (c != ' ' && c != '\t' && u >= 0x20 && u != 0x7f) out.push_back(c);
    }
    return out;
}

bool is_header(const std::string& s) { return !s.empty() && s.front() == '[' && s.find(']') != std::string::npos; }

// Every (section, key) the file might hold, by a reading independent of the store's.
std::vector<std::pair<std::string, std::string>> probes(const std::vector<std::string>& lines) {
    std::vector<std::pair<std::string, std::string>> out;
    std::string section;
    for (const std::string& raw : lines) {
        std::string line;
        for (char c : raw) {
            const auto u = static_cast<unsigned char>(c);
            if ((u >= 0x20 || c == '\t') && u != 0x7f) line.push_back(c);
        }
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos) continue;
        line.erase(0, first);
        if (line.front() == '[') {
            const auto close = line.find(']');
            if (close != std::string::npos) {
                section = line.substr(1, close - 1);
                const auto a = section.find_first_not_of(" \t"), b = section.find_last_not_of(" \t");
                section = a == std::string::npos ? "" : section.substr(a, b - a + 1);
            }
            continue;
        }
        const auto eq = line.find('=');
        if (eq == std::string::npos || eq == 0) continue;
        std::string key = line.substr(0, eq);
        key.erase(key.find_last_not_of(" \t") + 1);
        if (!key.empty()) out.emplace_back(section, key);
    }
    out.emplace_back("weapon1", "class");
    return out;
}

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "ini fuzz: %s\n", what);
    std::abort();
}

void check(std::string_view bytes) {
    const fs::path file = folder() / "save.ini";
    write_bytes(file, bytes);

    // The first bytes also make a value to write, so the writing side meets any text too.
    const std::string value(bytes.substr(0, std::min<std::size_t>(bytes.size(), 40)));
    const auto lines = split_lines(bytes.starts_with("\xEF\xBB\xBF") ? bytes.substr(3) : bytes);
    const auto keys = probes(lines);
    auto lower = [](std::string s) {
        for (char& c : s)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return s;
    };

    std::map<std::pair<std::string, std::string>, std::string> before;
    std::string stored;
    {
        IniFile ini = IniFile::open(file);
        for (const auto& k : keys) {
            before[k] = ini.read_string(k.first, k.second, "\x01missing");
            (void)ini.read_real(k.first, k.second, 0);
        }
        ini.write_string("fuzz", "value", value);
        ini.write_real("fuzz", "number", 2.5);
        // A key added to a section the file holds, wherever that section stands.
        ini.write_real(keys.front().first, "added", 4);
        stored = ini.read_string("fuzz", "value", "\x01missing");
        if (!ini.close()) fail("a small regular file could not be rewritten");
    }
    const std::string once = read_bytes(file);
    {
        IniFile ini = IniFile::open(file);
        for (const auto& [k, v] : before) {
            if (lower(k.first) == "fuzz" || lower(k.second) == "added") continue;
            if (ini.read_string(k.first, k.second, "\x01missing") != v) fail("a value changed with a rewrite");
        }
        if (ini.read_string("fuzz", "value", "\x01missing") != stored) fail("a written value read back otherwise");
        if (ini.read_real("fuzz", "number", 0) != 2.5) fail("a written number read back otherwise");
        if (!keys.front().first.empty() && ini.read_real(keys.front().first, "added", 0) != 4)
            fail("a key added to a section read back otherwise");
        ini.write_string("fuzz", "value", stored);
        if (!ini.close()) fail("the rewritten file could not be rewritten");
    }
    if (read_bytes(file) != once) fail("a second rewrite changed the file");

    // Every line but the headers survives, as its content.
    std::map<std::string, int> kept;
    const std::string_view written = once;
    for (const std::string& line : split_lines(written.starts_with("\xEF\xBB\xBF") ? written.substr(3) : written))
        ++kept[squeezed(line)];
    for (const std::string& line : lines) {
        const std::string s = squeezed(line);
        if (s.empty() || is_header(s)) continue;
        // The two keys written above replace what the file held under them.
        const std::string l = lower(s);
        if (l.rfind("value=", 0) == 0 || l.rfind("number=", 0) == 0 || l.rfind("added=", 0) == 0) continue;
        if (--kept[s] < 0) fail("a line of the file was lost");
    }

    // Sections parsed on first use read and write as a parse of the whole file does.
    for (const bool write_probed : {false, true}) {
        IniFile::set_whole_parse_for_testing(true);
        IniFile whole = IniFile::open_text(file, bytes);
        IniFile::set_whole_parse_for_testing(false);
        IniFile lazy = IniFile::open_text(file, bytes);
        for (IniFile* ini : {&whole, &lazy}) {
            if (write_probed) ini->write_real(keys.back().first, "lazy", 1);
            else ini->write_string("fuzz", "lazy", value);
        }
        for (const auto& k : keys)
            if (whole.read_string(k.first, k.second, "\x01missing") != lazy.read_string(k.first, k.second, "\x01missing"))
                fail("a section parsed on first use read otherwise");
        if (whole.take_written() != lazy.take_written()) fail("a section parsed on first use wrote otherwise");
    }

    // Rounds of writes to one kept opening, each to a section the file holds or a new one.
    std::shared_ptr<IniFile::Document> document;
    std::string text(bytes);
    for (int round = 0; round < 3; ++round) {
        IniFile fresh = IniFile::open_text(file, text);
        IniFile shared = IniFile::open_kept(file, document, [&] { return std::optional<platform::FileText>(platform::FileText(text)); });
        const auto& section = round == 1 ? std::string("fuzz") : keys[static_cast<std::size_t>(round) % keys.size()].first;
        for (IniFile* ini : {&fresh, &shared}) {
            ini->write_real(section, "round", round);
            ini->write_real(keys.back().first, keys.back().second, round);
        }
        const auto expected = fresh.take_written();
        const auto got = shared.take_written();
        if (!expected || !got) fail("a written file gave no text");
        if (*got != *expected) fail("a kept file wrote otherwise than a fresh opening");
        text = expected->joined();
    }
}

// A section large enough that the store shares its text rather than copying it.
const std::string& large_section() {
    static const std::string text = [] {
        std::string out = "\n[fuzz_large]\n";
        for (int i = 0; i < 300; ++i) out += "large_key_" + std::to_string(i) + "=value " + std::to_string(i) + "\n";
        return out;
    }();
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    check(bytes);
    check(std::string(bytes) + large_section());
    return 0;
}
