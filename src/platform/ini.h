#pragma once
// INI files the game keeps its progress in. One file is read whole when opened; reads are
// served from memory; closing a file that was written replaces it atomically (a temporary
// file in the same folder, flushed, synced and renamed), so an interrupted write leaves the
// old file whole. A missing file, a missing key or a value that does not parse reads as the
// caller's default; nothing here throws.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class IniFile {
public:
    static IniFile open(const std::filesystem::path& path);
    // A file whose current contents are `text` rather than what is on disk (a version still
    // waiting in a FileWriter).
    static IniFile open_text(const std::filesystem::path& path, std::string_view text);
    // Deletes the file; a missing file is not an error.
    static bool remove(const std::filesystem::path& path);

    IniFile(IniFile&&) noexcept;
    IniFile& operator=(IniFile&&) noexcept;
    ~IniFile();  // closes

    double read_real(std::string_view section, std::string_view key, double fallback) const;
    std::string read_string(std::string_view section, std::string_view key, std::string_view fallback) const;
    bool has_key(std::string_view section, std::string_view key) const;

    // Numbers are written in the shortest form that reads back to the same double.
    void write_real(std::string_view section, std::string_view key, double value);
    void write_string(std::string_view section, std::string_view key, std::string_view value);

    // Writes the file if anything was written since it was opened. Returns false when the
    // replacement could not be made (the old file then stands unchanged).
    bool close();
    // The file's new text if anything was written since it was opened, for a writer that
    // puts it on disk elsewhere; the file then counts as closed.
    std::optional<std::string> take_written();

    // For tests: the step between writing the temporary file and renaming it.
    static void set_fail_before_rename_for_testing(bool fail);

private:
    struct State;
    explicit IniFile(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

// Replaces `target` with `text`: a temporary file in the same folder, written, synced and
// renamed over it. False when that could not be done (the old file then stands unchanged).
bool replace_file_atomically(const std::filesystem::path& target, const std::string& text);

// The shortest decimal text that reads back as exactly `value` ("2.5", "32.55", "1e-07").
std::string format_real(double value);

}  // namespace platform
