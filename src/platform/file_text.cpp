/*
 * Holds a text as an ordered list of views into shared buffers, so that copying it copies no
 * characters. Long appends with an owner add a view of that buffer; others are copied into
 * growing_, extended in place only while it backs the last piece and no other text holds it. Each
 * edit keeps size_ equal to the sum of the piece lengths.
 */
#include "platform/file_text.h"

#include <algorithm>

namespace platform {

namespace {
// Below this a piece costs more as a separate write than as a copy.
constexpr std::size_t shared_at_least = 4096;
}  // namespace

FileText::FileText(std::string text) {
    if (text.empty()) return;
    size_ = text.size();
    growing_ = std::make_shared<std::string>(std::move(text));
    pieces_.push_back({growing_, 0, size_});
}

void FileText::append(std::string_view text, const Buffer& owner) {
    if (text.size() < shared_at_least || !owner) {
        append(text);
        return;
    }
    // The subtraction is valid only if `text` points into the owner's own characters, not at an
    // equal string elsewhere.
    const auto offset = static_cast<std::size_t>(text.data() - owner->data());
    pieces_.push_back({owner, offset, text.size()});
    size_ += text.size();
}

void FileText::append(std::string_view text) {
    if (text.empty()) return;
    // Two holders, growing_ and the last piece, mean no other text shares the buffer.
    const bool grows = growing_ && !pieces_.empty() && pieces_.back().owner.get() == growing_.get() &&
                       growing_.use_count() == 2;
    if (grows) {
        Piece& last = pieces_.back();
        // Drops characters that pop_back left in the buffer: "abc" popped once has length 2, so
        // appending "d" must give "abd", not "abcd".
        growing_->resize(last.offset + last.length);
        growing_->append(text);
        last.length += text.size();
    } else {
        growing_ = std::make_shared<std::string>(text);
        pieces_.push_back({growing_, 0, text.size()});
    }
    size_ += text.size();
}

void FileText::prepend(std::string_view text) {
    if (text.empty()) return;
    pieces_.insert(pieces_.begin(), {std::make_shared<const std::string>(text), 0, text.size()});
    size_ += text.size();
}

void FileText::pop_back() {
    if (pieces_.empty()) return;
    // Only the view shrinks, since other texts may share the buffer; a piece that reaches length 0
    // is removed so that none is ever empty.
    if (--pieces_.back().length == 0) pieces_.pop_back();
    --size_;
}

void FileText::clear() {
    pieces_.clear();
    growing_.reset();
    size_ = 0;
}

std::string FileText::front(std::size_t n) const {
    std::string out;
    for (const Piece& p : pieces_) {
        if (out.size() >= n) break;
        out += p.view().substr(0, n - out.size());
    }
    return out;
}

std::string FileText::back(std::size_t n) const {
    std::string out;
    for (auto p = pieces_.rbegin(); p != pieces_.rend() && out.size() < n; ++p) {
        const std::string_view v = p->view();
        const std::size_t take = std::min(v.size(), n - out.size());
        // Pieces are walked last to first, so each goes in front: back(4) of "ab", "cde" takes
        // "cde", then "b", giving "bcde".
        out.insert(0, v.substr(v.size() - take));
    }
    return out;
}

std::vector<std::string_view> FileText::pieces() const {
    std::vector<std::string_view> out;
    out.reserve(pieces_.size());
    for (const Piece& p : pieces_) out.push_back(p.view());
    return out;
}

std::string FileText::joined() const {
    std::string out;
    out.reserve(size_);
    for (const Piece& p : pieces_) out += p.view();
    return out;
}

bool operator==(const FileText& a, std::string_view b) {
    if (a.size_ != b.size()) return false;
    for (const FileText::Piece& p : a.pieces_) {
        const std::string_view v = p.view();
        if (b.substr(0, v.size()) != v) return false;
        b.remove_prefix(v.size());
    }
    return true;
}

// Comparing sizes first avoids joining `b` into a temporary copy when the lengths already differ.
bool operator==(const FileText& a, const FileText& b) { return a.size_ == b.size_ && a == b.joined(); }

}  // namespace platform
