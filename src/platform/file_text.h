#pragma once
// A file's whole text as a list of pieces, each lying in a buffer that it shares. A large
// file's unchanged parts then go from the store to the writer thread and to the disk (one
// gathered write) without a copy: handing a text over copies a few pointers. A buffer is
// never changed once another text shares it.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class FileText {
public:
    using Buffer = std::shared_ptr<const std::string>;

    FileText() = default;
    explicit FileText(std::string text);

    // Appends `text`, which lies in `owner` and is shared with it; a short piece is copied
    // instead, so that a file of many small sections stays one piece.
    void append(std::string_view text, const Buffer& owner);
    // Appends a copy of `text`.
    void append(std::string_view text);
    void prepend(std::string_view text);
    void pop_back();
    void clear();

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // The first or last `n` characters, or all of a shorter text.
    std::string front(std::size_t n) const;
    std::string back(std::size_t n) const;

    // The pieces in order, for a gathered write; none is empty.
    std::vector<std::string_view> pieces() const;
    std::string joined() const;

    friend bool operator==(const FileText& a, const FileText& b);
    friend bool operator==(const FileText& a, std::string_view b);

private:
    struct Piece {
        Buffer owner;
        std::size_t offset = 0, length = 0;
        std::string_view view() const { return std::string_view(*owner).substr(offset, length); }
    };
    std::vector<Piece> pieces_;
    // The buffer of the last piece while it is this text's alone and copies may still grow it.
    std::shared_ptr<std::string> growing_;
    std::size_t size_ = 0;
};

}  // namespace platform
