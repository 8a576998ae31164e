#pragma once
// INI files the game keeps its progress in. One file is read whole when opened; a section of
// plain "key=value" lines whose name comes once is parsed only when first read or written, and
// until then is written back as it stood; reads are served from memory; closing a file that
// was written replaces it atomically (a temporary file in the same folder, flushed, synced and
// renamed), so an interrupted write leaves the old file whole. A missing file, a missing key or
// a value that does not parse reads as the caller's default; nothing here throws.
//
// What a damaged file holds is kept: control bytes (a NUL included) are dropped from the
// line they stand in and the rest of the file is still read; a line the store does not
// understand (a header without "]", a line without "=", an earlier copy of a key that a later
// line sets again) is written back as it stood, and never grows. A header seen before keeps its
// place; its keys read as the section's. A byte-order mark counts only at the very start.
//
// The file itself: a symbolic link is written through to the file it names, so a link the
// player made on purpose (to a synced folder, say) keeps working and its target stays current.
// A rewrite keeps the file's permission bits. Anything but a regular file (a folder, a FIFO, a
// device) is never read (it is opened without blocking and only inspected) and never
// replaced; neither is a file larger than `max_file_bytes`. Those read as empty, and close()
// reports the failure.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_text.h"

namespace platform {

class IniFile {
public:
    // A save holds a few kilobytes; anything near this is not one of ours.
    static constexpr std::size_t max_file_bytes = 4u << 20;

    static IniFile open(const std::filesystem::path& path);
    // A file whose current contents are `text` rather than what is on disk (a version still
    // waiting in a FileWriter).
    static IniFile open_text(const std::filesystem::path& path, std::string_view text);
    // The parsed file, which openings of it can share.
    struct Document;
    // Opens the file from `kept`, what an earlier opening of the same path left, with no read
    // and no parse; otherwise reads it (from what `waiting` gives, when it gives a text: a
    // version still waiting in a FileWriter) and keeps what it parsed in `kept`. Writes go into
    // the kept file at once, so later openings see them; a close that fails, or take_back(),
    // takes them out again. A change made to the file on disk by another program is not seen.
    static IniFile open_kept(const std::filesystem::path& path, std::shared_ptr<Document>& kept,
                             const std::function<std::optional<FileText>()>& waiting);
    // Deletes the file; a missing file is not an error.
    static bool remove(const std::filesystem::path& path);

    IniFile(IniFile&&) noexcept;
    IniFile& operator=(IniFile&&) noexcept;
    ~IniFile();  // closes; callers that must know whether the write held call close() first

    double read_real(std::string_view section, std::string_view key, double fallback) const;
    std::string read_string(std::string_view section, std::string_view key, std::string_view fallback) const;
    bool has_key(std::string_view section, std::string_view key) const;

    // Numbers are written in the shortest form that reads back to the same double.
    void write_real(std::string_view section, std::string_view key, double value);
    void write_string(std::string_view section, std::string_view key, std::string_view value);

    // Writes the file if anything was written since it was opened. Returns false when the
    // replacement could not be made (the old file then stands unchanged); error() says why.
    bool close();
    // Why the last close() failed, as one line naming the file; empty after a success.
    const std::string& error() const;

    // Every key written since the file was opened, once each with its last value as stored
    // text, in the order first written: what a caller keeps to retry after a failed close().
    struct Entry {
        std::string section, key, value;
    };
    const std::vector<Entry>& written() const;
    // Takes back writes that a failed close() left unstored: they read as written and are
    // listed by written(), and go out with the next write. By themselves they write nothing.
    void restore(const std::vector<Entry>& entries);
    // The file's new text if anything was written since it was opened, for a writer that
    // puts it on disk elsewhere; the file then counts as closed. The text shares the store's
    // buffers (the file as read, each section as last written) rather than copying them.
    std::optional<FileText> take_written();
    // Takes this opening's writes out of a kept file again, once the writer that was handed
    // them could not store them; for a file of its own, nothing.
    void take_back();

    // For tests: the step between writing the temporary file and renaming it.
    static void set_fail_before_rename_for_testing(bool fail);
    // For tests: parse every section on opening, rather than each on its first use.
    static void set_whole_parse_for_testing(bool whole);

private:
    struct State;
    explicit IniFile(std::unique_ptr<State> state);
    // Opens `text` as the file's contents, keeping it as the document's own; none means out of memory.
    static IniFile open_source(const std::filesystem::path& path, std::shared_ptr<const std::string> text);
    std::unique_ptr<State> state_;
};

// Replaces `target` with `text`: a temporary file in the same folder, written, synced and
// renamed over it. Returns the empty text on success; otherwise the old file stands unchanged
// and the text says why, as one line naming the file and the cause ("save.ini: cannot be
// written (No space left on device)").
std::string replace_file_atomically(const std::filesystem::path& target, const FileText& text);

// The shortest decimal text that reads back as exactly `value` ("2.5", "32.55", "1e-07").
std::string format_real(double value);

}  // namespace platform
