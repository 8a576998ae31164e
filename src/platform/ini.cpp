#include "platform/ini.h"

// Only the narrow-character store is used; the wide variants would need a UTF converter.
// The installed header keeps its template bodies behind SI_IMPLEMENTATION.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <atomic>
#include <bit>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <new>
#include <optional>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace platform {

namespace {

// The one switch the header exposes as a static; tests flip it around a single close().
std::atomic<bool>& fail_before_rename() {
    static std::atomic<bool> fail{false};
    return fail;
}

constexpr std::string_view blanks = " \t\r\n\v\f";
constexpr std::string_view bom = "\xEF\xBB\xBF";

// Control bytes never reach the parser (a NUL would end its text early), so these marks
// cannot occur in what it reads and tell our own lines apart unambiguously.
// A comment holding a line the parser would not understand, written back without the mark:
constexpr std::string_view kept_mark = ";\x01";
// A section of our own that keeps the comments after the last entry, which the parser would
// drop; its header line is left out when writing:
constexpr std::string_view holder_mark = "[\x01";
// A header seen before is given to the parser as its own section, "name" + repeat_mark + n,
// rather than merged into the first: every line then stays where it stood, among the lines
// around it. Reads look in the first section of a name, then in its repeats in order.
constexpr char repeat_mark = '\x02';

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

bool is_control(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u < 0x20 && c != '\t') || u == 0x7f;
}

// The file format keeps a value on one line and trims its ends on reading, so a value is
// stored the way it will read back after a reload: line breaks become spaces, other control
// bytes go, and leading and trailing spaces and tabs are dropped. Reads before and after a
// reopen then agree, and no value can inject lines of its own.
std::string stored_value(std::string_view value) {
    std::string text;
    text.reserve(value.size());
    for (char c : value) {
        if (c == '\n' || c == '\r' || c == '\0') {
            text.push_back(' ');
        } else if (!is_control(c)) {
            text.push_back(c);
        }
    }
    return std::string(trim(text, " \t"));
}

// Names compare as the parser compares them: ASCII letters without case, ends trimmed.
std::string name_key(std::string_view name) {
    std::string out(trim(name, " \t"));
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

using Tails = std::map<std::string, std::string>;

struct Prepared {
    std::string text;
    std::map<std::string, int> repeats;  // by name_key: how often a header came again
    // Text after a header's "]", which the parser ignores, by the name_key of the section the
    // parser was given; it is put back on the header line when writing.
    Tails tails;
};

// Rewrites the file's text so that the parser keeps every line: see the marks above.
Prepared prepare(std::string_view data) {
    Prepared prepared;
    std::string& out = prepared.text;
    out.reserve(data.size() + data.size() / 8 + 16);
    auto& repeats = prepared.repeats;
    repeats[""] = 0;  // the keys before any header
    auto keep = [&](std::string_view line) {
        out += kept_mark;
        out += line;
        out += '\n';
    };

    std::vector<std::string> lines;
    for (std::size_t at = 0; at < data.size();) {
        std::size_t end = data.find_first_of("\r\n", at);
        if (end == std::string_view::npos) end = data.size();
        std::string& line = lines.emplace_back();
        for (char c : data.substr(at, end - at)) {
            if (!is_control(c)) line.push_back(c);
        }
        at = end;
        if (at < data.size()) at += (data[at] == '\r' && at + 1 < data.size() && data[at + 1] == '\n') ? 2 : 1;
    }

    // The key each line sets, as section + '\n' + key, or empty for a line that sets none.
    std::vector<std::string> sets(lines.size());
    {
        std::string section;
        bool in_broken = false;  // after a header without "]"
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string_view body = trim(lines[i], " \t");
            if (body.empty() || body.front() == ';' || body.front() == '#') continue;
            if (body.front() == '[') {
                const std::size_t close = body.find(']');
                // The parser would read the next line into a header without "]". The keys
                // below it belong to no section we can name, so they are kept as they stand.
                in_broken = close == std::string_view::npos;
                if (!in_broken) section = name_key(trim(body.substr(1, close - 1), " \t"));
                continue;
            }
            const std::size_t equals = body.find('=');
            if (in_broken || equals == std::string_view::npos) continue;
            const std::string_view key = trim(body.substr(0, equals), " \t");
            if (!key.empty()) sets[i] = section + '\n' + name_key(key);
        }
    }
    // Of the copies of a key, the last is read, as the parser would by itself.
    std::map<std::string, std::size_t> last;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!sets[i].empty()) last[sets[i]] = i;

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::string_view body = trim(line, " \t");
        if (body.empty() || body.front() == ';' || body.front() == '#') {
            out += line;
            out += '\n';
            continue;
        }
        if (body.front() == '[') {
            const std::size_t close = body.find(']');
            if (close == std::string_view::npos) {
                keep(line);
                continue;
            }
            const std::string_view name = trim(body.substr(1, close - 1), " \t");
            const auto [seen, first] = repeats.try_emplace(name_key(name), 0);
            std::string given(name);
            if (!first) {
                given += repeat_mark;
                given += std::to_string(++seen->second);
            }
            out += '[';
            out += given;
            out += "]\n";
            const std::string_view rest = body.substr(close + 1);
            if (!rest.empty()) prepared.tails[name_key(given)] = std::string(rest);
            continue;
        }
        // A line without a key, or a copy of a key that a later line sets again.
        if (sets[i].empty() || last[sets[i]] != i) {
            keep(line);
            continue;
        }
        out += line;
        out += '\n';
    }
    out += holder_mark;  // the comments after the last entry
    out += "]\n";
    return prepared;
}

// For tests: every section parsed on opening, as the lazy store must read.
std::atomic<bool>& whole_parse() {
    static std::atomic<bool> whole{false};
    return whole;
}

// Which bytes a plain name and a plain value may hold: a value that the parser reads and
// writes back exactly as it stands.
struct PlainBytes {
    bool name[256] = {};
    bool value[256] = {};
};
constexpr PlainBytes plain_bytes = [] {
    PlainBytes p;
    for (int c = 0; c < 256; ++c) {
        p.name[c] = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        p.value[c] = c >= 0x20 && c <= 0x7e && c != ';' && c != '#' && c != '"' && c != '<' && c != '\\';
    }
    return p;
}();

bool is_plain_name(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!plain_bytes.name[static_cast<unsigned char>(c)]) return false;
    return true;
}

// Sixteen bytes at a time, as GCC and clang both vectorise them (SSE2, NEON), with a byte
// loop for the last few.
using Bytes16 = unsigned char __attribute__((vector_size(16)));

// Which of the sixteen bytes is the first to be set in `mask` (a lane of all ones), or 16.
int first_set(Bytes16 mask) {
    std::uint64_t halves[2];
    std::memcpy(halves, &mask, sizeof halves);
    for (int i = 0; i < 2; ++i)
        if (halves[i] != 0) {
            const int bit = std::endian::native == std::endian::little ? std::countr_zero(halves[i])
                                                                       : std::countl_zero(halves[i]);
            return i * 8 + bit / 8;
        }
    return 16;
}

// Compared as signed bytes, which the processors compare directly: every byte from 0x80 up
// then reads as below 0x20, and none is a name byte.
using Signed16 = signed char __attribute__((vector_size(16)));

Bytes16 not_name(Bytes16 bytes) {
    const auto v = reinterpret_cast<const Signed16&>(bytes);
    const auto ok = ((v >= 'a') & (v <= 'z')) | ((v >= '0') & (v <= '9')) | (v == '_');
    return ~reinterpret_cast<const Bytes16&>(ok);
}

Bytes16 not_value(Bytes16 bytes) {
    const auto v = reinterpret_cast<const Signed16&>(bytes);
    const auto bad = (v < 0x20) | (v == 0x7f) | (v == ';') | (v == '#') | (v == '"') | (v == '<') | (v == '\\');
    return reinterpret_cast<const Bytes16&>(bad);
}

// The end of the run of `allowed` bytes from `at`, `end` at the most; `outside` marks the
// bytes of sixteen that are not allowed.
template <Bytes16 (*outside)(Bytes16)>
const char* skip(const char* at, const char* end, const bool (&allowed)[256]) {
    for (; end - at >= 16; at += 16) {
        Bytes16 v;
        std::memcpy(&v, at, sizeof v);
        const int stop = first_set(outside(v));
        if (stop < 16) return at + stop;
    }
    while (at < end && allowed[static_cast<unsigned char>(*at)]) ++at;
    return at;
}

// Open addressing over one array of indices: a large section's keys cost no allocation each.
struct KeyAt {
    std::uint32_t at, size;  // in the file's text
};
bool has_repeats(std::string_view data, const std::vector<KeyAt>& keys) {
    std::size_t size = 16;
    while (size < keys.size() * 2) size *= 2;
    std::vector<std::uint32_t> table(size);  // index + 1
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string_view key = data.substr(keys[i].at, keys[i].size);
        // FNV-1a a word at a time: keys are short, and only a repeat has to be told apart. A
        // key is followed by at least "=v\n", so a word read past its end stays in the text
        // but near the text's end, where the last bytes are copied instead.
        std::uint64_t h = 0xcbf29ce484222325ull ^ key.size();
        const std::size_t room = data.size() - keys[i].at;
        for (std::size_t at = 0; at < key.size(); at += 8) {
            const std::size_t left = key.size() - at;
            std::uint64_t word = 0;
            if (left >= 8) {
                std::memcpy(&word, key.data() + at, 8);
            } else if (at + 8 <= room) {
                std::memcpy(&word, key.data() + at, 8);
                const std::uint64_t bytes = (std::uint64_t{1} << (8 * left)) - 1;
                word &= std::endian::native == std::endian::little ? bytes : ~(~std::uint64_t{0} >> (8 * left));
            } else {
                unsigned char last[8] = {};
                std::memcpy(last, key.data() + at, left);
                std::memcpy(&word, last, 8);
            }
            h = (h ^ word) * 0x100000001b3ull;
            h ^= h >> 29;
        }
        h *= 0x9e3779b97f4a7c15ull;
        for (std::size_t at = (h >> 32) & (size - 1);; at = (at + 1) & (size - 1)) {
            const std::uint32_t held = table[at];
            if (held == 0) {
                table[at] = static_cast<std::uint32_t>(i + 1);
                break;
            }
            const KeyAt& other = keys[held - 1];
            if (other.size == key.size() && data.substr(other.at, other.size) == key) return true;
        }
    }
    return false;
}

// A section kept as it stood in the file until it is first read or written: its text is
// already what writing it gives, and nothing else in the file can change how it reads. Both
// views lie in the file's text as read, which the document keeps.
struct Deferred {
    std::string name;        // as its header wrote it
    std::string_view whole;  // its header line and its lines
    std::string_view keys;   // its "key=value\n" lines
};

// The start and end of the line that holds `at`: lines end at "\r" or "\n".
std::pair<std::size_t, std::size_t> line_around(std::string_view data, std::size_t at) {
    std::size_t start = at;
    while (start > 0 && data[start - 1] != '\n' && data[start - 1] != '\r') --start;
    std::size_t end = data.find_first_of("\r\n", at);
    return {start, end == std::string_view::npos ? data.size() : end};
}

// Takes out of `data` each section whose lines are all plain "key=value" (keys unique, the
// header "[name]" the only one of that name in the file), leaving its header in place: what
// prepare() and the parser then meet is only the rest of the file. A header always holds a
// "[", so the scans go from one "[" to the next and pass over a large section's lines whole.
std::string defer_plain_sections(std::string_view data, std::map<std::string, Deferred>& deferred) {
    // Every header's name as prepare() would read it, to find the names that come once.
    std::map<std::string, int> headers;
    for (std::size_t from = 0; from < data.size();) {
        const std::size_t bracket = data.find('[', from);
        if (bracket == std::string_view::npos) break;
        const auto [at, end] = line_around(data, bracket);
        from = end + 1;
        const char first = data[at];
        if (plain_bytes.name[static_cast<unsigned char>(first)]) continue;
        std::string line;
        for (char c : data.substr(at, end - at))
            if (!is_control(c)) line.push_back(c);
        const std::string_view body = trim(line, " \t");
        const std::size_t close = body.find(']');
        if (body.starts_with('[') && close != std::string_view::npos)
            ++headers[name_key(trim(body.substr(1, close - 1), " \t"))];
    }
    std::string out;
    std::size_t copied = 0;
    std::vector<KeyAt> keys;
    for (std::size_t at = data.find('['); at != std::string_view::npos; at = data.find('[', at)) {
        const std::size_t end = data.find('\n', at);
        if (end == std::string_view::npos) break;
        const std::string_view line = data.substr(at, end - at);
        std::size_t next = end + 1;
        if ((at > 0 && data[at - 1] != '\n') || line.size() < 3 || line.back() != ']' ||
            !is_plain_name(line.substr(1, line.size() - 2)) ||
            headers[std::string(line.substr(1, line.size() - 2))] != 1) {
            at = next;
            continue;
        }
        keys.clear();
        bool plain = true;
        std::size_t stop = next;
        // Each line: a run of name bytes, "=", a run of value bytes ending at "\n", with no
        // space at either end of the value.
        const char* const text = data.data();
        const char* const text_end = text + data.size();
        while (stop < data.size() && data[stop] != '[') {
            const char* const key = text + stop;
            const char* const equals = skip<not_name>(key, text_end, plain_bytes.name);
            if (equals == key || equals == text_end || *equals != '=') {
                plain = false;
                break;
            }
            const char* const value = equals + 1;
            const char* const value_end = skip<not_value>(value, text_end, plain_bytes.value);
            if (value_end == value || value_end == text_end || *value_end != '\n' || *value == ' ' ||
                value_end[-1] == ' ') {
                plain = false;
                break;
            }
            keys.push_back({static_cast<std::uint32_t>(stop), static_cast<std::uint32_t>(equals - key)});
            stop = static_cast<std::size_t>(value_end - text) + 1;
        }
        if (plain && !keys.empty() && !has_repeats(data, keys)) {
            out.append(data.substr(copied, next - copied));
            const std::string name(line.substr(1, line.size() - 2));
            deferred[name] = {name, data.substr(at, stop - at), data.substr(next, stop - next)};
            copied = stop;
            next = stop;
        }
        at = next;
    }
    out.append(data.substr(copied));
    return out;
}

// Undoes prepare()'s marks in the parser's output, a whole number of lines at a time;
// `after_holder` carries over from one piece of the output to the next.
void finish_lines(std::string& out, std::string_view text, const Tails& tails, bool& after_holder) {
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        if (line.starts_with(holder_mark)) {
            after_holder = true;
            continue;
        }
        if (after_holder && line.empty()) continue;  // the blank lines written after it
        after_holder = false;
        if (line.starts_with(kept_mark)) line.remove_prefix(kept_mark.size());
        if (line.starts_with('[') && line.ends_with(']')) {
            const std::string_view given = line.substr(1, line.size() - 2);
            out += '[';
            out += given.substr(0, given.find(repeat_mark));
            out += ']';
            if (const auto tail = tails.find(name_key(given)); tail != tails.end()) out += tail->second;
            out += '\n';
            continue;
        }
        out += line;
        out += '\n';
    }
}

void finish_file(FileText& out, bool had_bom) {
    // The separator written before a final holder would otherwise add a blank line each time.
    while (out.back(2) == "\n\n") out.pop_back();
    if (out == "\n") out.clear();
    // A mark at the start is taken off when read, so text that begins with one gets another.
    if (had_bom || out.front(bom.size()) == bom) out.prepend(bom);
}

std::string describe(const std::filesystem::path& path, std::string_view why) {
    return path.filename().string() + ": " + std::string(why);
}

std::string describe_errno(const std::filesystem::path& path, std::string_view what, int error) {
    return describe(path, std::string(what) + " (" + std::strerror(error) + ")");
}

// The file a path finally names: symbolic links are followed, also to a target that does
// not exist yet.
std::optional<std::filesystem::path> resolve(const std::filesystem::path& path) {
    std::filesystem::path at = path;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code error;
        const auto status = std::filesystem::symlink_status(at, error);
        if (error || status.type() != std::filesystem::file_type::symlink) return at;
        const std::filesystem::path next = std::filesystem::read_symlink(at, error);
        if (error) return std::nullopt;
        at = next.is_absolute() ? next : at.parent_path() / next;
    }
    return std::nullopt;
}

struct Loaded {
    std::string data;
    std::string refusal;  // non-empty: the file must not be replaced, and why
};

Loaded load(const std::filesystem::path& path) {
    Loaded out;
    // Non-blocking, so a FIFO or a device in the file's place cannot stall the game; it is
    // only inspected, never read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno != ENOENT) out.refusal = describe_errno(path, "cannot be read", errno);
        return out;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        out.refusal = describe_errno(path, "cannot be read", errno);
    } else if (!S_ISREG(info.st_mode)) {
        out.refusal = describe(path, "not a regular file");
    } else if (static_cast<std::uintmax_t>(info.st_size) > IniFile::max_file_bytes) {
        out.refusal = describe(path, "too large to be a save");
    } else {
        try {
            // Read straight into one buffer of the file's size, the only copy of its text
            // that the store keeps; a file still growing meanwhile is read on to its end.
            const auto expected = static_cast<std::size_t>(info.st_size);
            out.data.resize(expected + 1);
            std::size_t have = 0;
            for (;;) {
                if (have == out.data.size()) out.data.resize(std::min(have * 2, IniFile::max_file_bytes + 1));
                const ssize_t got = ::read(fd, out.data.data() + have, out.data.size() - have);
                if (got < 0) {
                    if (errno == EINTR) continue;
                    out.refusal = describe_errno(path, "cannot be read", errno);
                    break;
                }
                if (got == 0) break;
                have += static_cast<std::size_t>(got);
                if (have > IniFile::max_file_bytes) {
                    out.refusal = describe(path, "too large to be a save");
                    break;
                }
            }
            out.data.resize(have);
        } catch (...) {
            out.refusal = describe(path, "cannot be read (out of memory)");
        }
    }
    ::close(fd);
    if (!out.refusal.empty()) out.data.clear();
    return out;
}

// One gathered write for the pieces, however many calls the kernel takes for them.
bool write_all(int fd, const FileText& text) {
    std::vector<iovec> pieces;
    for (const std::string_view piece : text.pieces())
        pieces.push_back({const_cast<char*>(piece.data()), piece.size()});
    constexpr std::size_t most = IOV_MAX;
    for (std::size_t at = 0; at < pieces.size();) {
        const int count = static_cast<int>(std::min(most, pieces.size() - at));
        const ssize_t wrote = ::writev(fd, pieces.data() + at, count);
        if (wrote < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (wrote == 0) {
            errno = EIO;
            return false;
        }
        // Past the pieces written whole, then into the one written in part.
        auto left = static_cast<std::size_t>(wrote);
        while (at < pieces.size() && left >= pieces[at].iov_len) left -= pieces[at++].iov_len;
        if (left > 0) {
            pieces[at].iov_base = static_cast<char*>(pieces[at].iov_base) + left;
            pieces[at].iov_len -= left;
        }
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

// Returns an empty text on success, else why it failed.
std::string replace_file(const std::filesystem::path& target, const FileText& text) {
    struct stat info {};
    bool keep_mode = false;
    if (::stat(target.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode)) return describe(target, "not a regular file");
        keep_mode = true;
    }
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    ::unlink(temporary.c_str());  // a leftover from a killed write, or anything else of that name
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return describe_errno(target, "cannot be written", errno);
    int error = 0;
    if (keep_mode && ::fchmod(fd, info.st_mode & 07777) != 0) error = errno;
    if (error == 0 && !write_all(fd, text)) error = errno;
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && fail_before_rename().load()) error = EIO;
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return describe_errno(target, "cannot be written", error);
    }
    sync_folder(target.parent_path());
    return {};
}

}  // namespace

std::string replace_file_atomically(const std::filesystem::path& path, const FileText& text) {
    try {
        const auto target = resolve(path);
        if (!target) return describe(path, "a link that leads nowhere");
        return replace_file(*target, text);
    } catch (...) {
        return describe(path, "cannot be written (out of memory)");
    }
}

// The parsed file. An opening holds its own, or shares one kept for the run (open_kept()).
struct IniFile::Document {
    std::filesystem::path path;    // as opened
    std::filesystem::path target;  // the file written: the path with its links followed
    CSimpleIniA ini{/*utf8*/ true, /*multi_key*/ false, /*multi_line*/ false};
    std::string refusal;
    std::map<std::string, int> repeats;
    Tails tails;
    bool had_bom = false;

    // The parser's section that holds the key: the first of the name, else the first repeat
    // that has it; the first when none has it.
    std::string holding(const std::string& section, const std::string& key) const {
        if (ini.GetValue(section.c_str(), key.c_str(), nullptr)) return section;
        const auto again = repeats.find(name_key(section));
        const int times = again == repeats.end() ? 0 : again->second;
        for (int n = 1; n <= times; ++n) {
            std::string repeat = section + repeat_mark + std::to_string(n);
            if (ini.GetValue(repeat.c_str(), key.c_str(), nullptr)) return repeat;
        }
        return section;
    }

    // Reads `file`, the file's text, into the parser, keeping what the parser would lose. The
    // text is kept: deferred sections are views into it until they are parsed or written.
    void take(FileText::Buffer file) {
        source = std::move(file);
        std::string_view data = *source;
        had_bom = data.starts_with(bom);
        if (had_bom) data.remove_prefix(bom.size());
        std::string rest;
        if (!whole_parse().load()) {
            rest = defer_plain_sections(data, deferred);
            data = rest;
            for (const auto& [name, section] : deferred) rendered[name] = {source, section.whole};
        }
        ini.SetSpaces(false);
        Prepared prepared = prepare(data);
        std::string& text = prepared.text;
        repeats = std::move(prepared.repeats);
        tails = std::move(prepared.tails);
        // A leading line break keeps the parser from taking a mark off the start itself (one
        // left there was part of a key), and from treating the first comment as the file's
        // own, which it would write back in another place.
        text = std::string("\n").append(text);
        // A failed parse keeps whatever came before the fault; the rest reads as defaults.
        ini.LoadData(text.data(), text.size());
    }

    // Hands a deferred section to the parser, before its first read or write.
    void parse_deferred(std::string_view section) {
        if (deferred.empty()) return;
        const auto found = deferred.find(name_key(section));
        if (found == deferred.end()) return;
        const Deferred taken = std::move(found->second);
        deferred.erase(found);
        std::string key, value;
        for (std::string_view rest = taken.keys; !rest.empty();) {
            const std::size_t end = rest.find('\n');
            const std::string_view entry = rest.substr(0, end);
            const std::size_t equals = entry.find('=');
            key.assign(entry.substr(0, equals));
            value.assign(entry.substr(equals + 1));
            ini.SetValue(taken.name.c_str(), key.c_str(), value.c_str());
            rest.remove_prefix(end + 1);
        }
    }

    const char* find(std::string_view section, std::string_view key) {
        try {
            parse_deferred(section);
            const std::string k(key);
            return ini.GetValue(holding(std::string(section), k).c_str(), k.c_str(), nullptr);
        } catch (...) {
            return nullptr;
        }
    }

    // Each section's text as the parser's own Save() writes it, already finished, made again
    // only for a section written since: a kept file of thousands of keys then costs little
    // more to write than its few changed sections and one copy of the rest. The parser's
    // Save() looks every key up again, once per write.
    struct Rendered {
        FileText::Buffer owner;  // the file as read, or the section's own text
        std::string_view text;
    };
    std::map<std::string, Rendered> rendered;  // by the name_key of the parser's section
    std::map<std::string, Deferred> deferred;  // by name_key: not yet given to the parser
    FileText::Buffer source;                   // the file's text as read

    void changed(const std::string& section) { rendered.erase(name_key(section)); }

    static void put_lines(std::string& out, const char* text) {
        if (!*text) return;
        for (std::string_view rest(text);;) {
            const std::size_t end = rest.find('\n');
            out += rest.substr(0, end);
            out += '\n';
            if (end == std::string_view::npos) break;
            rest.remove_prefix(end + 1);
        }
    }

    const Rendered& section_text(const CSimpleIniA::Entry& section) {
        const std::string name = name_key(section.pItem);
        const auto done = rendered.find(name);
        if (done != rendered.end()) return done->second;
        std::string text;
        if (*section.pItem) {
            text += '[';
            text += section.pItem;
            text += "]\n";
        }
        std::vector<std::pair<CSimpleIniA::Entry, const char*>> keys;
        if (const CSimpleIniA::TKeyVal* found = ini.GetSection(section.pItem)) {
            keys.reserve(found->size());
            for (const auto& [k, v] : *found) keys.emplace_back(k, v);
        }
        std::stable_sort(keys.begin(), keys.end(),
                         [](const auto& a, const auto& b) { return CSimpleIniA::Entry::LoadOrder()(a.first, b.first); });
        for (const auto& [k, v] : keys) {
            if (k.pComment) {
                text += '\n';
                put_lines(text, k.pComment);
            }
            text += k.pItem;
            text += '=';
            text += v;
            text += '\n';
        }
        auto finished = std::make_shared<std::string>();
        finished->reserve(text.size());
        bool after_holder = false;
        finish_lines(*finished, text, tails, after_holder);
        const std::string_view view = *finished;
        return rendered.emplace(name, Rendered{std::move(finished), view}).first->second;
    }

    // The file's text: what the parser's Save() gives, for a parser without a file comment
    // (take() sees to that), multi-line values, quotes or keys without a value, with
    // prepare()'s marks undone. Large sections' texts are shared, not copied.
    FileText render() {
        CSimpleIniA::TNamesDepend sections;
        ini.GetAllSections(sections);
        sections.sort(CSimpleIniA::Entry::LoadOrder());
        for (auto at = sections.begin(); at != sections.end(); ++at)
            if (!*at->pItem) {
                if (at != sections.begin()) sections.splice(sections.begin(), sections, at, std::next(at));
                break;
            }
        const std::string_view holder = holder_mark.substr(1);
        FileText out;
        std::string lines;  // what finish_lines() gives, before it joins the text
        bool apart = false;  // a blank line goes between sections
        bool after_holder = false;
        auto finish = [&](std::string_view text) {
            lines.clear();
            finish_lines(lines, text, tails, after_holder);
            out.append(lines);
        };
        for (const CSimpleIniA::Entry& section : sections) {
            if (section.pComment) {
                if (apart) finish("\n\n");
                std::string comment;
                put_lines(comment, section.pComment);
                finish(comment);
                apart = false;
            }
            if (apart) finish("\n\n");
            if (holder == section.pItem) {
                after_holder = true;
            } else {
                const Rendered& done = section_text(section);
                std::string_view text = done.text;
                if (after_holder) {
                    const std::size_t lines_at = text.find_first_not_of('\n');
                    text.remove_prefix(lines_at == std::string_view::npos ? text.size() : lines_at);
                    after_holder = text.empty();
                }
                out.append(text, done.owner);
            }
            apart = true;
        }
        finish_file(out, had_bom);
        return out;
    }
};

struct IniFile::State {
    std::shared_ptr<Document> doc;
    bool kept = false;  // doc is shared with later openings
    std::string error;
    std::vector<Entry> written;
    bool dirty = false;
    // In a kept document, what each key written held before, to take the writes back.
    struct Before {
        std::string section, key;  // the parser's section
        std::optional<std::string> value;
        bool had_section = false;
    };
    std::vector<Before> before;

    void set(std::string_view section, std::string_view key, const std::string& value) {
        // Marked first: if the store gave up half-way, rewriting the same text is harmless.
        dirty = true;
        put(section, key, value);
    }

    void put(std::string_view section, std::string_view key, const std::string& value) {
        try {
            const std::string s = stored_value(section);
            const std::string k = stored_value(key);
            if (s.empty() || k.empty()) return;
            // Written where it stands, so it neither moves nor hides a later copy.
            doc->parse_deferred(s);
            const std::string held = doc->holding(s, k);
            if (kept) remember(held, k);
            doc->changed(held);
            doc->ini.SetValue(held.c_str(), k.c_str(), value.c_str());
            // One entry per key, so writes kept for a retry cannot pile up.
            for (Entry& e : written) {
                if (e.section == s && e.key == k) {
                    e.value = value;
                    return;
                }
            }
            written.push_back({s, k, value});
        } catch (...) {
        }
    }

    void remember(const std::string& held, const std::string& k) {
        for (const Before& b : before)
            if (b.section == held && name_key(b.key) == name_key(k)) return;
        Before b{held, k, std::nullopt, doc->ini.GetSection(held.c_str()) != nullptr};
        if (const char* v = doc->ini.GetValue(held.c_str(), k.c_str(), nullptr)) b.value = std::string(v);
        before.push_back(std::move(b));
    }

    // Puts a kept document back as it stood before this opening's writes.
    void take_back() {
        try {
            for (auto b = before.rbegin(); b != before.rend(); ++b) {
                doc->changed(b->section);
                if (b->value) doc->ini.SetValue(b->section.c_str(), b->key.c_str(), b->value->c_str());
                else doc->ini.Delete(b->section.c_str(), b->key.c_str(), /*remove_empty*/ !b->had_section);
            }
        } catch (...) {
            // Memory ran out putting it back: the next opening reads the file again instead.
            doc->path.clear();
        }
        before.clear();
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

// An opening that ran out of memory: what could not be read in full must not be replaced by
// the part that was, so the document holds nothing and refuses to be written.
template <class State>
void refuse_partly_read(std::unique_ptr<State>& state) {
    if (state && state->doc) {
        state->doc->ini.Reset();
        state->doc->deferred.clear();
        state->doc->rendered.clear();
        state->doc->refusal = describe(state->doc->target, "cannot be read (out of memory)");
    } else {
        state.reset();
    }
}

IniFile IniFile::open(const std::filesystem::path& path) {
    std::unique_ptr<State> state;
    try {
        state = std::make_unique<State>();
        state->doc = std::make_shared<Document>();
        Document& doc = *state->doc;
        doc.path = path;
        const auto target = resolve(path);
        if (!target) {
            doc.target = path;
            doc.refusal = describe(path, "a link that leads nowhere");
            return IniFile(std::move(state));
        }
        doc.target = *target;
        Loaded loaded = load(*target);
        doc.refusal = std::move(loaded.refusal);
        doc.take(std::make_shared<const std::string>(std::move(loaded.data)));
    } catch (...) {
        refuse_partly_read(state);
    }
    return IniFile(std::move(state));
}

IniFile IniFile::open_text(const std::filesystem::path& path, std::string_view text) {
    std::shared_ptr<const std::string> copy;
    try {
        copy = std::make_shared<const std::string>(text);
    } catch (...) {
    }
    return open_source(path, std::move(copy));
}

IniFile IniFile::open_source(const std::filesystem::path& path, std::shared_ptr<const std::string> text) {
    std::unique_ptr<State> state;
    try {
        state = std::make_unique<State>();
        state->doc = std::make_shared<Document>();
        state->doc->path = path;
        state->doc->target = resolve(path).value_or(path);
        if (!text) throw std::bad_alloc();
        state->doc->take(std::move(text));
    } catch (...) {
        refuse_partly_read(state);
    }
    return IniFile(std::move(state));
}

IniFile IniFile::open_kept(const std::filesystem::path& path, std::shared_ptr<Document>& kept,
                           const std::function<std::optional<FileText>()>& waiting) {
    if (!kept || kept->path.empty() || kept->path != path) {
        std::optional<FileText> text = waiting ? waiting() : std::nullopt;
        const bool waited = text.has_value();
        std::shared_ptr<const std::string> joined;
        if (waited) {
            try {
                joined = std::make_shared<const std::string>(text->joined());
            } catch (...) {
            }
            text.reset();
        }
        IniFile fresh = waited ? open_source(path, std::move(joined)) : open(path);
        kept.reset();
        // A file only partly read is not kept: the next opening tries it again.
        if (fresh.state_ && fresh.state_->doc->refusal.find("out of memory") == std::string::npos) {
            fresh.state_->kept = true;
            kept = fresh.state_->doc;
        }
        return fresh;
    }
    std::unique_ptr<State> state;
    try {
        state = std::make_unique<State>();
        state->doc = kept;
        state->kept = true;
    } catch (...) {
        state.reset();
    }
    return IniFile(std::move(state));
}

void IniFile::take_back() {
    if (state_ && state_->kept) state_->take_back();
}

std::optional<FileText> IniFile::take_written() {
    if (!state_ || !state_->dirty) return std::nullopt;
    state_->dirty = false;
    Document& doc = *state_->doc;
    try {
        state_->error.clear();
        if (!doc.refusal.empty()) {
            state_->error = doc.refusal;
            take_back();
            return std::nullopt;
        }
        return doc.render();
    } catch (...) {
        state_->error = describe(doc.target, "cannot be written (out of memory)");
        take_back();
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
    const char* text = state_->doc->find(section, key);
    if (text == nullptr) return fallback;
    return parse_real(text).value_or(fallback);
}

std::string IniFile::read_string(std::string_view section, std::string_view key,
                                 std::string_view fallback) const {
    const char* text = state_ ? state_->doc->find(section, key) : nullptr;
    return std::string(text != nullptr ? std::string_view(text) : fallback);
}

bool IniFile::has_key(std::string_view section, std::string_view key) const {
    return state_ && state_->doc->find(section, key) != nullptr;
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
    if (!state_) return true;
    if (!state_->dirty) return state_->error.empty();
    // One attempt per batch of writes: a failed replace is not retried by the destructor,
    // which would otherwise overwrite the file the failure was meant to leave alone.
    state_->dirty = false;
    Document& doc = *state_->doc;
    try {
        state_->error.clear();
        if (!doc.refusal.empty()) {
            state_->error = doc.refusal;
        } else {
            state_->error = replace_file(doc.target, doc.render());
        }
    } catch (...) {
        state_->error = describe(doc.target, "cannot be written (out of memory)");
    }
    // A kept document goes back to what the disk holds; an opening of its own keeps reading
    // what was written.
    if (state_->error.empty()) state_->before.clear();
    else take_back();
    return state_->error.empty();
}

const std::string& IniFile::error() const {
    static const std::string none;
    return state_ ? state_->error : none;
}

const std::vector<IniFile::Entry>& IniFile::written() const {
    static const std::vector<Entry> none;
    return state_ ? state_->written : none;
}

void IniFile::restore(const std::vector<Entry>& entries) {
    if (!state_) return;
    for (const Entry& e : entries) state_->put(e.section, e.key, stored_value(e.value));
}

void IniFile::set_fail_before_rename_for_testing(bool fail) { fail_before_rename().store(fail); }

void IniFile::set_whole_parse_for_testing(bool whole) { whole_parse().store(whole); }

std::string format_real(double value) {
    // Without a precision, to_chars gives the shortest text that reads back to the same bits.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace platform
