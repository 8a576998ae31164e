#pragma once
// Whole files written on one background thread, so that no frame waits for the disk. Files
// are written in the order they were handed over; of several versions of one file still
// waiting, only the latest is written. Each write is IniFile's atomic, durable replace
// (temporary file, fsync, rename). Until a version is on disk, pending() hands it to readers,
// so they always see what was last written.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/file_text.h"

namespace platform {

class FileWriter {
public:
    FileWriter();
    ~FileWriter();  // flushes, then stops the thread
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // Hands over the whole new contents of `path`. The text's buffers are shared, not copied,
    // by the thread and by readers. Returns the version's number, for outcome().
    std::uint64_t write(const std::filesystem::path& path, FileText contents);
    std::uint64_t write(const std::filesystem::path& path, std::string contents);
    // What became of version `version` of `path`: written once it or a later version (which
    // holds it) is on disk; failed once the latest version tried of the file failed and no
    // newer one waits, or once it was discarded. A caller that must know before it goes on
    // asks again each frame instead of waiting.
    enum class Outcome { waiting, written, failed };
    Outcome outcome(const std::filesystem::path& path, std::uint64_t version) const;
    // For runs that must repeat frame for frame (the headless runner): outcome() waits for the
    // answer instead of saying `waiting`.
    void set_outcome_waits(bool waits);
    // For tests: while paused, the thread starts no write.
    void set_paused_for_testing(bool paused);
    // The contents last handed over for `path` that are not on disk yet.
    std::optional<FileText> pending(const std::filesystem::path& path) const;
    // Waits until every version handed over so far has been tried, trying those that failed
    // before once more. Returns false when one could not be written: it stays pending
    // (readers keep seeing it) and is tried again with its file's next version or flush.
    bool flush();
    // Waits for `path` alone; false when its latest version could not be written.
    bool flush(const std::filesystem::path& path);
    // Drops a version of `path` that could not be written, so that readers see the disk again;
    // with `earlier`, the version it was made from, that one stands again instead, waiting to
    // be tried with the file's next version or flush.
    void discard(const std::filesystem::path& path, std::optional<FileText> earlier = std::nullopt);
    // Writes that failed since the writer was made.
    int failures() const;
    // True while the latest version of `path` could not be written and waits for a retry.
    bool failing(const std::filesystem::path& path) const;
    // Why the last try of `path` failed, as one line naming the file and the cause; empty
    // once a version of it was written.
    std::string error(const std::filesystem::path& path) const;

private:
    struct Entry {
        FileText contents;
        std::uint64_t version = 0;
        bool queued = false;  // in order_, waiting for the thread
        bool failed = false;  // the last try of this version failed
    };
    void run();
    bool flush_where(const std::filesystem::path* only);
    Outcome answer(const std::filesystem::path& path, std::uint64_t version) const;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    mutable std::condition_variable done_;
    std::map<std::filesystem::path, Entry> files_;  // versions not yet on disk
    std::deque<std::filesystem::path> order_;
    std::map<std::filesystem::path, std::string> errors_;  // why the last try of a file failed
    std::map<std::filesystem::path, std::uint64_t> written_;  // the latest version on disk
    std::uint64_t next_version_ = 1;
    bool outcome_waits_ = false;
    bool paused_ = false;
    bool busy_ = false;  // the thread is writing a version taken from files_
    int failures_ = 0;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace platform
