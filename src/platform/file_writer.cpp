/*
 * Hands whole-file writes to one background thread, with all shared state under mutex_. write()
 * stores the text in files_ and puts the path in order_; run() takes paths from the front, writes
 * with the lock released, then notes the result in written_ or errors_. An entry stays in files_
 * until its latest version is on disk or it is discarded, so the map also answers readers asking
 * for unsaved text. wake_ rouses the thread, and done_ rouses callers waiting for a result.
 */
#include "platform/file_writer.h"

#include <algorithm>

#include "platform/ini.h"

namespace platform {

// thread_ is declared last, so the mutex, conditions and maps that run() uses exist before it
// starts.
FileWriter::FileWriter() : thread_([this] { run(); }) {}

FileWriter::~FileWriter() {
    // A paused thread takes nothing from order_, so flush() below would wait forever on a queued
    // file.
    set_paused_for_testing(false);
    flush();
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

std::uint64_t FileWriter::write(const std::filesystem::path& path, std::string contents) {
    return write(path, FileText(std::move(contents)));
}

std::uint64_t FileWriter::write(const std::filesystem::path& path, FileText contents) {
    std::uint64_t version = 0;
    {
        std::lock_guard lock(mutex_);
        Entry& e = files_[path];
        e.contents = std::move(contents);
        version = e.version = next_version_++;
        e.failed = false;
        // A path already queued keeps its place. If versions 1 and 2 arrive before its turn, the
        // thread writes 2 once, and that also answers for 1.
        if (!e.queued) {
            e.queued = true;
            order_.push_back(path);
        }
    }
    wake_.notify_all();
    return version;
}

// Called with mutex_ held. Numbers grow with each write, so with version 5 on disk a question
// about version 3 is answered written.
FileWriter::Outcome FileWriter::answer(const std::filesystem::path& path, std::uint64_t version) const {
    if (const auto done = written_.find(path); done != written_.end() && done->second >= version)
        return Outcome::written;
    const auto it = files_.find(path);
    if (it == files_.end()) return Outcome::failed;  // discarded
    return it->second.failed && !it->second.queued ? Outcome::failed : Outcome::waiting;
}

FileWriter::Outcome FileWriter::outcome(const std::filesystem::path& path, std::uint64_t version) const {
    std::unique_lock lock(mutex_);
    if (outcome_waits_) done_.wait(lock, [&] { return answer(path, version) != Outcome::waiting; });
    return answer(path, version);
}

void FileWriter::set_outcome_waits(bool waits) {
    const std::lock_guard lock(mutex_);
    outcome_waits_ = waits;
}

void FileWriter::set_paused_for_testing(bool paused) {
    {
        const std::lock_guard lock(mutex_);
        paused_ = paused;
    }
    wake_.notify_all();
}

bool FileWriter::failing(const std::filesystem::path& path) const {
    const std::lock_guard lock(mutex_);
    const auto it = files_.find(path);
    return it != files_.end() && it->second.failed;
}

std::optional<FileText> FileWriter::pending(const std::filesystem::path& path) const {
    std::lock_guard lock(mutex_);
    const auto it = files_.find(path);
    if (it == files_.end()) return std::nullopt;
    return it->second.contents;
}

void FileWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // Pausing holds back even a stop. Once stop_ is set, the loop still empties order_ before
        // it returns.
        wake_.wait(lock, [&] { return (stop_ || !order_.empty()) && !paused_; });
        if (order_.empty()) return;  // stopping, with nothing left
        const std::filesystem::path path = order_.front();
        order_.pop_front();
        Entry& e = files_[path];
        e.queued = false;
        // Text and number are copied under the lock, since write() may replace both in the entry
        // while the disk is busy.
        const FileText contents = e.contents;
        const std::uint64_t version = e.version;
        // The path has left order_ but is not on disk yet; without this flag a flush of all files
        // would count it as settled.
        busy_ = true;
        lock.unlock();
        std::string why = replace_file_atomically(path, contents);
        const bool ok = why.empty();
        lock.lock();
        busy_ = false;
        if (ok) {
            errors_.erase(path);
            std::uint64_t& done = written_[path];
            done = std::max(done, version);
        } else {
            errors_[path] = std::move(why);
        }
        const auto it = files_.find(path);
        // A newer version handed over meanwhile stays for its own turn.
        if (it != files_.end() && it->second.version == version) {
            if (ok) {
                files_.erase(it);
            } else {
                it->second.failed = true;
            }
        }
        if (!ok) ++failures_;
        done_.notify_all();
    }
}

bool FileWriter::flush_where(const std::filesystem::path* only) {
    std::unique_lock lock(mutex_);
    // Versions that failed before are tried once more.
    for (auto& [path, e] : files_)
        if (e.failed && !e.queued && (!only || path == *only)) {
            // Cleared now because run() resets only queued: a stale failure would make the file
            // look settled while its retry is being written.
            e.failed = false;
            e.queued = true;
            order_.push_back(path);
        }
    wake_.notify_all();
    const auto settled = [&] {
        if (only) {
            const auto it = files_.find(*only);
            // Gone from the map means written or discarded; failed and not queued means no try is
            // coming by itself.
            return it == files_.end() || (it->second.failed && !it->second.queued);
        }
        return order_.empty() && !busy_;
    };
    done_.wait(lock, settled);
    if (only) {
        const auto it = files_.find(*only);
        return it == files_.end();
    }
    return files_.empty();  // what is left could not be written
}

bool FileWriter::flush() { return flush_where(nullptr); }
bool FileWriter::flush(const std::filesystem::path& path) { return flush_where(&path); }

void FileWriter::discard(const std::filesystem::path& path, std::optional<FileText> earlier) {
    std::lock_guard lock(mutex_);
    const auto it = files_.find(path);
    // Only a failed version with no retry queued can be dropped; one being written has failed
    // cleared, so it is left alone.
    if (it == files_.end() || !it->second.failed || it->second.queued) return;
    if (!earlier) {
        files_.erase(it);
        return;
    }
    // It already failed as part of the version dropped, so it waits rather than being tried
    // on its own at once.
    it->second.contents = std::move(*earlier);
}

// The message outlives discard() and a queued retry; only a successful write of the path removes
// it.
std::string FileWriter::error(const std::filesystem::path& path) const {
    std::lock_guard lock(mutex_);
    const auto it = errors_.find(path);
    return it == errors_.end() ? std::string() : it->second;
}

int FileWriter::failures() const {
    std::lock_guard lock(mutex_);
    return failures_;
}

}  // namespace platform
