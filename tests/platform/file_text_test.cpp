// A file's text as shared pieces: what it holds whatever its pieces, a large section of a
// kept save shared by every write rather than copied, and a gathered write of more pieces
// than one system call takes.
#include "platform/file_text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/ini.h"
#include "support/mission_fixture.h"

namespace {

using platform::FileText;

std::string on_disk(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FileText, HoldsItsPiecesInOrderWhetherCopiedOrShared) {
    const auto big = std::make_shared<const std::string>(std::string(5000, 'x') + "tail");
    FileText text;
    text.append("[a]\n");
    text.append("k=1\n");
    text.append(std::string_view(*big).substr(2, 5000), big);
    text.append("\n\n");
    ASSERT_EQ(text.pieces().size(), 3u);  // the two short ones joined
    EXPECT_EQ(text.pieces()[1].data(), big->data() + 2);
    EXPECT_EQ(text.size(), 8u + 5000 + 2);
    EXPECT_EQ(text, "[a]\nk=1\n" + big->substr(2, 5000) + "\n\n");
    EXPECT_EQ(text.back(6), "xxta\n\n");
    text.pop_back();
    text.pop_back();
    text.pop_back();  // into the shared piece, which is left unchanged
    EXPECT_EQ(text.back(3), "xxt");
    EXPECT_EQ(*big, std::string(5000, 'x') + "tail");
    text.prepend("\xEF\xBB\xBF");
    EXPECT_EQ(text.front(5), "\xEF\xBB\xBF[a");
    EXPECT_EQ(text.joined(), "\xEF\xBB\xBF[a]\nk=1\n" + big->substr(2, 4999));

    // A copy shares the buffers: growing it leaves the original as it was.
    FileText copy = text;
    copy.append("more");
    EXPECT_EQ(text.joined(), "\xEF\xBB\xBF[a]\nk=1\n" + big->substr(2, 4999));
    EXPECT_EQ(copy.back(7), "xxtmore");
    EXPECT_EQ(copy, FileText(copy.joined()));
    EXPECT_FALSE(copy == text);
}

TEST(FileText, AGatheredWriteOfManyPiecesPutsEveryByteInPlace) {
    test_support::TempFolder folder;
    std::string pattern;
    for (int i = 0; i < 9000; ++i) pattern.push_back(static_cast<char>('a' + i % 23));
    const auto buffer = std::make_shared<const std::string>(pattern);
    FileText text;
    for (int i = 0; i < 1500; ++i) {  // past the most one writev takes
        text.append(std::string_view(*buffer).substr(static_cast<std::size_t>(i % 17), 4096 + i % 5), buffer);
        if (i % 3 == 0) text.append("|");
    }
    ASSERT_GT(text.pieces().size(), 1500u);
    const auto path = folder.path() / "big.ini";
    ASSERT_EQ(platform::replace_file_atomically(path, text), "");
    EXPECT_EQ(on_disk(path), text.joined());
}

// An autosave of a kept save with a large section it never touches hands over that section's
// text as it was read, not a copy of it, however often it writes.
TEST(FileText, AKeptSavesUntouchedLargeSectionIsSharedByEveryWrite) {
    test_support::TempFolder folder;
    const auto path = folder.path() / "save.ini";
    std::string file = "[init]\npl_dol=5\n\n[junk]\n";
    for (int i = 0; i < 2000; ++i) file += "junk_key_" + std::to_string(i) + "=value " + std::to_string(i) + "\n";
    std::ofstream(path, std::ios::binary) << file;
    std::shared_ptr<platform::IniFile::Document> kept;
    const char* shared = nullptr;
    for (int round = 1; round <= 3; ++round) {
        auto save = platform::IniFile::open_kept(path, kept, [] { return std::nullopt; });
        save.write_real("init", "pl_dol", round);
        const auto text = save.take_written();
        ASSERT_TRUE(text);
        platform::IniFile::set_whole_parse_for_testing(true);
        auto whole = platform::IniFile::open_text(path, file);
        platform::IniFile::set_whole_parse_for_testing(false);
        whole.write_real("init", "pl_dol", round);
        EXPECT_TRUE(whole.take_written() == text) << "differs from a parse of the whole file";
        const char* large = nullptr;
        for (const std::string_view piece : text->pieces())
            if (piece.size() > 4096) large = piece.data();
        ASSERT_NE(large, nullptr);
        if (shared) {
            EXPECT_EQ(large, shared);
        }
        shared = large;
    }
}

}  // namespace
