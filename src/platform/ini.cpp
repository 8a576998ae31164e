#include "platform/ini.h"

// Only the narrow-character store is used; the wide variants would need a UTF converter.
// The installed header keeps its template bodies behind SI_IMPLEMENTATION.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// The one switch the header exposes as a static; tests flip it around a single close().
std::atomic<bool>& fail_before_rename() {
    static std::atomic<bool> fail{false};
    return fail;
}

constexpr std::string_view blanks = " \t\r\n\v\f";

std::string_view trim(std::string_view text, std::string_view chars) {
    const auto first = text.find_first_not_of(chars);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(chars);
    return text.substr(first, last - first + 1);
}

// from_chars rather than strtod: it ignores the C locale, so a decimal comma set by some
// library can never change what a saved "2.5" means.
std::optional<double> parse_real(std::string_view text) {
    text = trim(text, blanks);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) return std::nullopt;
    }
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The file format keeps a value on one line and trims its ends on reading, so a value is
// stored the way it will read back after a reload: line breaks (and NULs, which would cut
// the C string short) become spaces, and leading and trailing spaces and tabs are dropped.
// Reads before and after a reopen then agree, and no value can inject lines of its own.
std::string stored_value(std::string_view value) {
    std::string text(value);
    for (char& c : text) {
        if (c == '\n' || c == '\r' || c == '\0') c = ' ';
    }
    return std::string(trim(text, " \t"));
}

std::string read_whole(const std::filesystem::path& path) {
    std::string data;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return data;
    try {
        char buffer[1 << 14];
        std::size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) data.append(buffer, got);
    } catch (...) {
        data.clear();
    }
    std::fclose(file);
    return data;
}

bool write_all(int fd, const std::string& text) {
    const char* at = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t wrote = ::write(fd, at, left);
        if (wrote < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        at += wrote;
        left -= static_cast<std::size_t>(wrote);
    }
    return true;
}

// Makes the rename itself durable; some file systems do not support it, hence best effort.
void sync_folder(const std::filesystem::path& folder) {
    const std::filesystem::path where = folder.empty() ? std::filesystem::path(".") : folder;
    const int fd = ::open(where.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}


}  // namespace

bool replace_file_atomically(const std::filesystem::path& target, const std::string& text) {
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool written = write_all(fd, text) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || fail_before_rename().load()) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    sync_folder(target.parent_path());
    return true;
}


struct IniFile::State {
    std::filesystem::path path;
    CSimpleIniA ini{/*utf8*/ true, /*multi_key*/ false, /*multi_line*/ false};
    bool dirty = false;

    const char* find(std::string_view section, std::string_view key) const {
        try {
            const std::string s(section);
            const std::string k(key);
            return ini.GetValue(s.c_str(), k.c_str(), nullptr);
        } catch (...) {
            return nullptr;
        }
    }

    void set(std::string_view section, std::string_view key, const std::string& value) {
        // Marked first: if the store gave up half-way, rewriting the same text is harmless.
        dirty = true;
        try {
            const std::string s(section);
            const std::string k(key);
            ini.SetValue(s.c_str(), k.c_str(), value.c_str());
        } catch (...) {
        }
    }
};

IniFile::IniFile(std::unique_ptr<State> state) : state_(std::move(state)) {}
IniFile::IniFile(IniFile&&) noexcept = default;

IniFile& IniFile::operator=(IniFile&& other) noexcept {
    if (this != &other) {
        close();
        state_ = std::move(other.state_);
    }
    return *this;
}

IniFile::~IniFile() { close(); }

IniFile IniFile::open(const std::filesystem::path& path) {
    std::unique_ptr<State> state;
    try {
        state = std::make_unique<State>();
        state->path = path;
        state->ini.SetSpaces(false);
        const std::string data = read_whole(path);
        // A failed parse keeps whatever came before the fault; the rest reads as defaults.
        state->ini.LoadData(data.data(), data.size());
    } catch (...) {
        if (state) state->ini.Reset();
    }
    return IniFile(std::move(state));
}

IniFile IniFile::open_text(const std::filesystem::path& path, std::string_view text) {
    std::unique_ptr<State> state;
    try {
        state = std::make_unique<State>();
        state->path = path;
        state->ini.SetSpaces(false);
        state->ini.LoadData(text.data(), text.size());
    } catch (...) {
        if (state) state->ini.Reset();
    }
    return IniFile(std::move(state));
}

std::optional<std::string> IniFile::take_written() {
    if (!state_ || !state_->dirty) return std::nullopt;
    state_->dirty = false;
    try {
        std::string text;
        if (state_->ini.Save(text) < 0) return std::nullopt;
        return text;
    } catch (...) {
        return std::nullopt;
    }
}

bool IniFile::remove(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
    return !error;
}

double IniFile::read_real(std::string_view section, std::string_view key, double fallback) const {
    if (!state_) return fallback;
    const char* text = state_->find(section, key);
    if (text == nullptr) return fallback;
    return parse_real(text).value_or(fallback);
}

std::string IniFile::read_string(std::string_view section, std::string_view key,
                                 std::string_view fallback) const {
    const char* text = state_ ? state_->find(section, key) : nullptr;
    return std::string(text != nullptr ? std::string_view(text) : fallback);
}

bool IniFile::has_key(std::string_view section, std::string_view key) const {
    return state_ && state_->find(section, key) != nullptr;
}

void IniFile::write_real(std::string_view section, std::string_view key, double value) {
    if (!state_) return;
    try {
        state_->set(section, key, format_real(value));
    } catch (...) {
    }
}

void IniFile::write_string(std::string_view section, std::string_view key, std::string_view value) {
    if (!state_) return;
    try {
        state_->set(section, key, stored_value(value));
    } catch (...) {
    }
}

bool IniFile::close() {
    if (!state_ || !state_->dirty) return true;
    // One attempt per batch of writes: a failed replace is not retried by the destructor,
    // which would otherwise overwrite the file the failure was meant to leave alone.
    state_->dirty = false;
    try {
        std::string text;
        if (state_->ini.Save(text) < 0) return false;
        return replace_file_atomically(state_->path, text);
    } catch (...) {
        return false;
    }
}

void IniFile::set_fail_before_rename_for_testing(bool fail) { fail_before_rename().store(fail); }

std::string format_real(double value) {
    // Without a precision, to_chars gives the shortest text that reads back to the same bits.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace platform
