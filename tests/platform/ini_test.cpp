/*
 * Exercises platform::IniFile and format_real against real files in a temporary folder. Most tests
 * put bytes on disk or write keys through an IniFile, close it, then open the path again and
 * compare reads, raw bytes or file status with what went in. Writes stay in memory until close()
 * or the end of the object, so the file is examined only after one of those. The fixture gives a
 * test its own folder and resets the static test switches afterwards. The last two tests compare
 * the text that take_written() gives for two ways of opening the same bytes.
 */
#include "platform/ini.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cfloat>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::IniFile;

// "v0", "v1", ...: appended, since GCC 12's Release build warns, wrongly, of overlapping
// copies in "v" + a temporary.
std::string key_name(char prefix, std::size_t i) {
    // The count comes first: swapped, the letter would be taken as the length. key_name('v', 3)
    // gives "v3".
    std::string name(1, prefix);
    return name.append(std::to_string(i));
}

// googletest builds a new fixture object for each test, so folder_ is never shared. The helpers
// use plain streams rather than IniFile, so that what a test expects does not depend on the code
// it checks.
class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name keeps tests of one process apart, and the process id keeps apart runs of
        // the program going on at the same time.
        folder_ = fs::temp_directory_path() /
                  ("linehold-ini-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        // An earlier run that died may have left a folder under the same process id, and several
        // tests count on the file being absent at the start.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override {
        // Both switches are static and outlive the test. A failed ASSERT returns from the test
        // body before it can reset them, but TearDown still runs.
        IniFile::set_fail_before_rename_for_testing(false);
        IniFile::set_whole_parse_for_testing(false);
        // The overload taking an error code does not throw, so a folder that cannot be removed
        // does not fail the test.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    fs::path file() const { return folder_ / "progress.ini"; }

    static void write_bytes(const fs::path& path, const std::string& bytes) {
        // Binary, so that "\r" and NUL land as given, and truncated, so that a shorter text leaves
        // no tail of a longer one. The truncation test writes ever different lengths to one path
        // and needs this.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    static std::string read_bytes(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        // Stream buffer iterators skip no white space. A file that cannot be opened comes back as
        // empty text, not as an error.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static std::vector<std::string> lines(const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        // getline drops the "\n" but keeps a "\r", and a line break at the very end adds no empty
        // line: "a\n\nb\n" gives "a", "" and "b".
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }
    // Compares whole lines, so "x=1" is not found in a text that only holds "x=12".
    static bool has_line(const std::string& text, const std::string& wanted) {
        for (const auto& line : lines(text)) {
            if (line == wanted) return true;
        }
        return false;
    }

    fs::path folder_;
};

TEST(FormatReal, ShortestTextThatReadsBack) {
    struct Case {
        double value;
        const char* text;
    };
    // 0.1 + 0.2 is not the double nearest to 0.3, so it takes all seventeen digits to read back,
    // while 32.55 needs only four. Negative zero keeps its sign.
    constexpr Case cases[] = {
        {100.0, "100"}, {2.5, "2.5"},   {32.55, "32.55"},   {1e-7, "1e-07"},
        {-0.5, "-0.5"}, {0.0, "0"},     {0.1 + 0.2, "0.30000000000000004"},
        {1e21, "1e+21"}, {-0.0, "-0"},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::format_real(c.value), c.text) << c.text;
}

TEST_F(IniFileTest, RealsRoundTripBitForBit) {
    // The ends of the range are here as well: the largest double, the smallest normal one, and
    // 5e-324, the smallest above zero. 1.0 / 3.0 would lose its last bits if too few digits were
    // written.
    constexpr double values[] = {2.5,     32.55,   1e-7,    100.0,   -0.5,    0.1 + 0.2, 1.0 / 3.0,
                                 -0.0,    DBL_MAX, DBL_MIN, 5e-324,  -1e300,  123456789.125};
    {
        IniFile ini = IniFile::open(file());
        for (std::size_t i = 0; i < std::size(values); ++i)
            ini.write_real("numbers", key_name('v', i), values[i]);
        ASSERT_TRUE(ini.close());
    }
    const std::string text = read_bytes(file());
    EXPECT_TRUE(has_line(text, "v1=32.55")) << text;
    EXPECT_TRUE(has_line(text, "v2=1e-07")) << text;

    IniFile ini = IniFile::open(file());
    for (std::size_t i = 0; i < std::size(values); ++i) {
        // 999 is none of the values, so a key that was lost or did not parse shows up as a
        // mismatch.
        const double back = ini.read_real("numbers", key_name('v', i), 999.0);
        // Compared as bits, since -0.0 == 0.0 holds and would hide a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(values[i]))
            << "value " << values[i] << " read back as " << back;
    }
}

TEST_F(IniFileTest, StringsRoundTripIncludingLongAndAwkwardOnes) {
    std::string long_text;
    constexpr std::string_view pattern = "pilot=Ada; [wing] #7 caf\xc3\xa9 ";
    while (long_text.size() < 12000) long_text += pattern;
    // The pattern ends in a blank, and blanks at the end of a value are dropped on write. Closing
    // with a word lets the long text come back whole.
    long_text += "end";
    // Each short value looks like some other piece of the file. "a=b=c" comes back only if the
    // line is split at its first "=", and the empty string must come back as empty, not as
    // "missing".
    const std::vector<std::string> values = {
        long_text, "a=b=c", "[not a section]", "; not a comment", "\"quoted\"", "<<<END", "", "x",
    };
    {
        IniFile ini = IniFile::open(file());
        for (std::size_t i = 0; i < values.size(); ++i)
            ini.write_string("text", key_name('s', i), values[i]);
        // Written last, so that a value spilling over its own line would disturb this one.
        ini.write_real("text", "after", 4.0);
        ASSERT_TRUE(ini.close());
    }
    IniFile ini = IniFile::open(file());
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(ini.read_string("text", key_name('s', i), "missing"), values[i]) << "s" << i;
    // Nothing in those values may have broken the lines that follow.
    EXPECT_EQ(ini.read_real("text", "after", 0.0), 4.0);
    // s2 holds "[not a section]". Had that been taken for a header, s3 on the next line would now
    // stand under it.
    EXPECT_FALSE(ini.has_key("not a section", "s3"));
}

// Values are kept the way the file can hold them: one line, no surrounding blanks. The same
// text must come back from memory and after a reload.
TEST_F(IniFileTest, SurroundingBlanksAndLineBreaksAreNormalisedOnWrite) {
    struct Case {
        std::string written;
        std::string read;
    };
    // A line feed, a carriage return and a NUL become one blank each, and the ends are trimmed
    // after that: "a\r\nb" gets two blanks, and " \t " ends up empty. The NUL case passes its
    // length, 3 + 1 + 4 = 8, because the string would otherwise stop at the NUL.
    const std::vector<Case> cases = {
        {"  padded\t ", "padded"},
        {"x\n[evil]\nk=1", "x [evil] k=1"},
        {"a\r\nb", "a  b"},
        {std::string("cut\0here", 8), "cut here"},
        {" \t ", ""},
    };
    {
        IniFile ini = IniFile::open(file());
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const std::string key = key_name('k', i);
            ini.write_string("names", key, cases[i].written);
            // Read before close(), so this is the value held in memory; the loop after the reload
            // expects the same text from the file.
            EXPECT_EQ(ini.read_string("names", key, "missing"), cases[i].read) << key;
        }
        ASSERT_TRUE(ini.close());
    }
    IniFile ini = IniFile::open(file());
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(ini.read_string("names", key_name('k', i), "missing"), cases[i].read) << i;
    EXPECT_FALSE(ini.has_key("evil", "k"));
}

TEST_F(IniFileTest, MissingFileReadsDefaultsAndIsNotCreatedByReading) {
    IniFile ini = IniFile::open(file());
    EXPECT_EQ(ini.read_real("stats", "score", 7.5), 7.5);
    EXPECT_EQ(ini.read_string("stats", "name", "nobody"), "nobody");
    EXPECT_FALSE(ini.has_key("stats", "score"));
    // With nothing written there is nothing to save, and that counts as success.
    EXPECT_TRUE(ini.close());
    EXPECT_FALSE(fs::exists(file()));
}

TEST_F(IniFileTest, MissingEntriesAndMalformedNumbersReadAsDefault) {
    write_bytes(file(),
                "[stats]\n"
                "score=1500\n"
                "speed=32.55\n"
                "padded =   12   \n"
                "plus=+3\n"
                "exponent=-4.5e2\n"
                "leading_zero=0100\n"
                "word=abc\n"
                "tail=12abc\n"
                "empty=\n"
                "nan=nan\n"
                "inf=inf\n"
                "minus_inf=-infinity\n"
                "huge=1e999\n"
                "double_sign=+-3\n"
                "comma=2,5\n"
                "two=1 2\n"
                "hex=0x10\n"
                "dot=.\n");
    IniFile ini = IniFile::open(file());

    struct Good {
        const char* key;
        double value;
    };
    // Blanks around key and value are dropped, a leading plus is accepted, and a leading zero does
    // not mean octal: "0100" is 100, not 64.
    constexpr Good good[] = {{"score", 1500.0}, {"speed", 32.55},      {"padded", 12.0},
                             {"plus", 3.0},     {"exponent", -450.0},  {"leading_zero", 100.0}};
    for (const Good& g : good) EXPECT_EQ(ini.read_real("stats", g.key, -1.0), g.value) << g.key;

    // The whole text has to be one finite decimal number. "12abc" does not read as 12 nor "1 2" as
    // 1, and 1e999 is beyond the range of a double.
    constexpr const char* malformed[] = {"word", "tail", "empty", "nan",   "inf", "minus_inf",
                                         "huge", "double_sign", "comma", "two", "hex", "dot"};
    for (const char* key : malformed) {
        // The key is there even though its number is no good: has_key looks at presence, read_real
        // at the value.
        EXPECT_TRUE(ini.has_key("stats", key)) << key;
        EXPECT_EQ(ini.read_real("stats", key, -1.0), -1.0) << key;
    }

    EXPECT_EQ(ini.read_real("stats", "absent", -2.0), -2.0);
    EXPECT_EQ(ini.read_real("absent", "score", -3.0), -3.0);
    EXPECT_EQ(ini.read_string("absent", "score", "none"), "none");
    EXPECT_FALSE(ini.has_key("absent", "score"));

    // A number key read as a string gives its text as written; an empty value is not missing.
    EXPECT_EQ(ini.read_string("stats", "speed", "none"), "32.55");
    // Reading 0100 as a number above did not rewrite its text as 100.
    EXPECT_EQ(ini.read_string("stats", "leading_zero", "none"), "0100");
    EXPECT_EQ(ini.read_string("stats", "empty", "none"), "");
}

TEST_F(IniFileTest, EveryTruncationOfAFileOpensAndKeepsItsWholeLines) {
    {
        IniFile ini = IniFile::open(file());
        ini.write_real("stats", "score", 1500);
        ini.write_string("stats", "name", "Ada");
        ini.write_real("options", "volume", 0.75);
        ini.write_string("options", "language", "en");
        ASSERT_TRUE(ini.close());
    }
    const std::string whole = read_bytes(file());
    struct Entry {
        const char* section;
        const char* key;
        const char* text;
    };
    constexpr Entry entries[] = {
        {"stats", "score", "1500"}, {"stats", "name", "Ada"},
        {"options", "volume", "0.75"}, {"options", "language", "en"},
    };
    // The end is included, so the cuts run from an empty file to the whole one.
    for (std::size_t cut = 0; cut <= whole.size(); ++cut) {
        const std::string kept = whole.substr(0, cut);
        write_bytes(file(), kept);
        IniFile ini = IniFile::open(file());
        for (const Entry& e : entries) {
            // The line break is part of what is searched for, so a line counts as complete only if
            // its end survived the cut. After a cut at "score=15" the read may give "15" or
            // "missing"; "score=1500" without its line break also falls under the looser check.
            const std::string line = std::string(e.key) + "=" + e.text + "\n";
            const bool complete = kept.find(line) != std::string::npos;
            const std::string got = ini.read_string(e.section, e.key, "missing");
            if (complete) {
                EXPECT_EQ(got, e.text) << "cut at " << cut;
            } else {
                // Part of the value may survive, but never anything that was not written.
                EXPECT_TRUE(got == "missing" || std::string_view(e.text).starts_with(got)) << "cut at " << cut;
            }
        }
    }
}

TEST_F(IniFileTest, GarbageFileOpensReadsDefaultsAndCanBeReplaced) {
    std::string garbage = "\xEF\xBB\xBF";  // a byte-order mark in front makes no difference
    // A fixed start gives the same garbage on every run, so a failure can be repeated.
    std::uint32_t x = 12345;
    for (int i = 0; i < 4096; ++i) {
        x = x * 1664525u + 1013904223u;
        // The top byte is used because the low bits of such a generator repeat quickly; the lowest
        // one merely alternates.
        garbage.push_back(static_cast<char>(x >> 24));
    }
    // Makes sure of at least one NUL, whatever the generator gave.
    garbage[100] = '\0';
    // The file ends in a header with neither "]" nor line break, whose name is only the beginning
    // of "stats".
    garbage += "\n[stat";
    write_bytes(file(), garbage);
    {
        IniFile ini = IniFile::open(file());
        EXPECT_EQ(ini.read_real("stats", "score", 4.0), 4.0);
        EXPECT_EQ(ini.read_string("stats", "name", "nobody"), "nobody");
        ini.write_real("stats", "score", 9.0);
        EXPECT_TRUE(ini.close());
    }
    IniFile ini = IniFile::open(file());
    EXPECT_EQ(ini.read_real("stats", "score", 4.0), 9.0);
}

TEST_F(IniFileTest, AFolderInPlaceOfTheFileReadsAsEmpty) {
    fs::create_directories(file());
    IniFile ini = IniFile::open(file());
    EXPECT_EQ(ini.read_real("stats", "score", 4.0), 4.0);
    ini.write_real("stats", "score", 9.0);
    // Opening and reading went by without complaint; the failure comes out here, when the write
    // has to reach the disk.
    EXPECT_FALSE(ini.close());
    EXPECT_TRUE(fs::is_directory(file()));
}

TEST_F(IniFileTest, WriteInterruptedBeforeRenameLeavesOldFileWhole) {
    {
        IniFile ini = IniFile::open(file());
        ini.write_real("stats", "score", 1500);
        ini.write_string("stats", "name", "Ada");
        ASSERT_TRUE(ini.close());
    }
    const std::string before = read_bytes(file());
    {
        IniFile ini = IniFile::open(file());
        ini.write_real("stats", "score", 2000);
        // Far longer than the old file, so any part of it written in place would show.
        ini.write_string("stats", "name", std::string(5000, 'z'));
        ini.write_string("extra", "key", "value");
        // Set only now, because the close() in the block above had to succeed to make the old
        // file.
        IniFile::set_fail_before_rename_for_testing(true);
        EXPECT_FALSE(ini.close());
        EXPECT_EQ(read_bytes(file()), before);
        // Cleared before ini goes out of scope. The destructor could now rename without hindrance,
        // so the old bytes survive only if the failed close() left nothing to be written later.
        IniFile::set_fail_before_rename_for_testing(false);
        // Leaving scope closes again; that must not sneak the failed write in afterwards.
    }
    EXPECT_EQ(read_bytes(file()), before);
    // += joins without a separator: the name is "progress.ini.tmp" beside the file, not an entry
    // below it.
    EXPECT_FALSE(fs::exists(fs::path(file()) += ".tmp"));

    const std::vector<fs::path> expected = {file()};
    std::vector<fs::path> present;
    // Listing the folder also finds leftovers under any other name.
    for (const auto& entry : fs::directory_iterator(folder_)) present.push_back(entry.path());
    EXPECT_EQ(present, expected);
}

TEST_F(IniFileTest, CloseWithoutWritesLeavesTheFileUntouched) {
    const std::string text = "; hand edited\n[stats]\n  score = 10  \nname=Ada\n";
    write_bytes(file(), text);
    // Two days back, so that a rewrite would change the time however coarse the file system's
    // clock is.
    const auto old_time = fs::file_time_type::clock::now() - std::chrono::hours(48);
    fs::last_write_time(file(), old_time);
    struct stat before {};
    // The inode is kept for comparison, since a new file renamed into place has another one even
    // if its bytes and time are the same.
    ASSERT_EQ(::stat(file().c_str(), &before), 0);
    {
        IniFile ini = IniFile::open(file());
        EXPECT_EQ(ini.read_real("stats", "score", 0.0), 10.0);
        EXPECT_TRUE(ini.close());
        // Closing again is allowed and still reports success.
        EXPECT_TRUE(ini.close());
    }
    struct stat after {};
    ASSERT_EQ(::stat(file().c_str(), &after), 0);
    EXPECT_EQ(read_bytes(file()), text);
    EXPECT_EQ(fs::last_write_time(file()), old_time);
    EXPECT_EQ(after.st_ino, before.st_ino);
}

TEST_F(IniFileTest, WritingKeepsEverythingElseInTheFile) {
    write_bytes(file(), "[a]\nx=1\ny=hello\n[b]\nz=zed\n");
    {
        IniFile ini = IniFile::open(file());
        ini.write_real("a", "new", 2);
        ini.write_string("a", "y", "first");
        // The second write to a key replaces the first, so the file must end up with one y line,
        // not three.
        ini.write_string("a", "y", "bye");
        ini.write_string("c", "w", "fresh");
        // Reads are served from memory before the file is written.
        EXPECT_EQ(ini.read_string("a", "y", ""), "bye");
        ASSERT_TRUE(ini.close());
    }
    const std::string text = read_bytes(file());
    int y_lines = 0;
    // starts_with gives a bool, which adds 0 or 1.
    for (const auto& line : lines(text)) y_lines += line.starts_with("y=");
    EXPECT_EQ(y_lines, 1) << text;

    IniFile ini = IniFile::open(file());
    EXPECT_EQ(ini.read_real("a", "x", 0), 1.0);
    EXPECT_EQ(ini.read_real("a", "new", 0), 2.0);
    EXPECT_EQ(ini.read_string("a", "y", ""), "bye");
    EXPECT_EQ(ini.read_string("b", "z", ""), "zed");
    EXPECT_EQ(ini.read_string("c", "w", ""), "fresh");
}

TEST_F(IniFileTest, FileTextIsPlainIni) {
    {
        IniFile ini = IniFile::open(file());
        ini.write_real("progress", "stage", 3);
        ini.write_string("progress", "name", "Ada");
        ini.write_real("options", "volume", 0.8);
        ASSERT_TRUE(ini.close());
    }
    const std::string text = read_bytes(file());
    std::vector<std::string> content;
    for (const auto& line : lines(text)) {
        // Blank lines between sections are left out of the comparison; the order of sections and
        // keys is not, and has to be the order of the writes.
        if (!line.empty()) content.push_back(line);
    }
    const std::vector<std::string> expected = {"[progress]", "stage=3", "name=Ada", "[options]", "volume=0.8"};
    EXPECT_EQ(content, expected) << text;
    EXPECT_EQ(text.find('\r'), std::string::npos);
}

TEST_F(IniFileTest, MovedFromFilesAreInertAndMovesKeepPendingWrites) {
    IniFile first = IniFile::open(file());
    first.write_real("stats", "score", 5);
    // The pending score goes along to second. The calls on first below are deliberate: a
    // moved-from IniFile reads as empty, ignores writes and closes with success.
    IniFile second = std::move(first);
    EXPECT_FALSE(first.has_key("stats", "score"));
    EXPECT_EQ(first.read_real("stats", "score", 1.0), 1.0);
    EXPECT_EQ(first.read_string("stats", "score", "gone"), "gone");
    first.write_real("stats", "score", 6);  // ignored
    EXPECT_TRUE(first.close());
    // Neither the move nor closing first has written anything; the 5 is still only in second's
    // memory.
    EXPECT_FALSE(fs::exists(file()));

    // Assigning over a file with pending writes closes it first.
    second = IniFile::open(folder_ / "other.ini");
    // 5 and not 6: the write made before the move was saved, the one made on the emptied object
    // was not.
    EXPECT_EQ(IniFile::open(file()).read_real("stats", "score", 0), 5.0);
    EXPECT_TRUE(second.close());
}

TEST_F(IniFileTest, MissingFolderMakesCloseFailWithoutHarm) {
    IniFile ini = IniFile::open(folder_ / "absent" / "progress.ini");
    EXPECT_EQ(ini.read_real("stats", "score", 3.0), 3.0);
    ini.write_real("stats", "score", 8);
    // The written value is served from memory even though its file can never be made here.
    EXPECT_EQ(ini.read_real("stats", "score", 3.0), 8.0);
    EXPECT_FALSE(ini.close());
    // close() does not create missing folders.
    EXPECT_FALSE(fs::exists(folder_ / "absent"));
}

TEST_F(IniFileTest, RemoveDeletesAndToleratesMissingFiles) {
    write_bytes(file(), "[a]\nx=1\n");
    EXPECT_TRUE(IniFile::remove(file()));
    EXPECT_FALSE(fs::exists(file()));
    // True means that no file is there afterwards, not that one was deleted. A missing parent
    // folder counts the same.
    EXPECT_TRUE(IniFile::remove(file()));
    EXPECT_TRUE(IniFile::remove(folder_ / "never" / "there.ini"));
}

// Damaged files as found in the field. Each is opened, one key is written and the file is
// rewritten twice: the reads must be as listed, every line named must survive the rewrite,
// and the second rewrite must change nothing (no line grows from one write to the next).
TEST_F(IniFileTest, DamagedFilesKeepWhatTheyHoldAcrossRewrites) {
    using namespace std::string_literals;
    struct Read {
        std::string section, key, value;  // value "<missing>": the key reads as absent
    };
    // "what" labels failures, "reads" must hold before and after the rewrite, and "kept_lines" are
    // looked for as whole lines in the rewritten file. An empty list checks no lines.
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<Read> reads;
        std::vector<std::string> kept_lines;
    };
    // The s suffix keeps a literal's full length, so the text goes on past a NUL. "\x1b" and "2"
    // are separate pieces because the escape would otherwise take the 2 as another hex digit.
    // Under "[armor1" the keys belong to no section: hp is read neither from weapon1 nor from
    // armor1, yet its line stays. With x=1 and X=2 the read gives 2, since case does not matter in
    // keys and the last one counts, and both lines are kept.
    const std::vector<Case> cases = {
        {"NUL in a value",
         "[chip1]\nclass_mod=5\0\n[gre1]\nclass=2\nradius=250\n"s,
         {{"chip1", "class_mod", "5"}, {"gre1", "class", "2"}, {"gre1", "radius", "250"}},
         {"class_mod=5", "[gre1]", "radius=250"}},
        {"NUL in the middle of a value",
         "[a]\nname=Ad\0a\nx=1\n"s,
         {{"a", "name", "Ada"}, {"a", "x", "1"}},
         {"name=Ada"}},
        {"other control bytes",
         "[a]\nx=1\x07\x1b" "2\x7f\n[b]\ny=3\n"s,
         {{"a", "x", "12"}, {"b", "y", "3"}},
         {"x=12", "y=3"}},
        {"header without ]",
         "[weapon1]\nclass=1\n[armor1\nhp=100\nshield=25\n[gre1]\nclass=3\n"s,
         {{"weapon1", "class", "1"}, {"weapon1", "hp", "<missing>"}, {"armor1", "hp", "<missing>"},
          {"gre1", "class", "3"}},
         {"[armor1", "hp=100", "shield=25", "[gre1]"}},
        {"header without ] as the last line",
         "[a]\nx=1\n[armor1"s,
         {{"a", "x", "1"}},
         {"[armor1"}},
        {"byte-order mark at the start",
         "\xEF\xBB\xBF[init]\nx=1\n"s,
         {{"init", "x", "1"}},
         {}},
        {"byte-order mark starting a key that a rewrite puts first",
         "\xEF\xBB\xBF\xEF\xBB\xBFk=1\n[a]\nx=1\n"s,
         {{"", "\xEF\xBB\xBFk", "1"}, {"", "k", "<missing>"}, {"a", "x", "1"}},
         {}},
        {"byte-order mark inside the file",
         "[a]\n\xEF\xBB\xBFk=1\n"s,
         {{"a", "\xEF\xBB\xBFk", "1"}, {"a", "k", "<missing>"}},
         {"\xEF\xBB\xBFk=1"}},
        {"lines without a key",
         "[a]\njust words\n=orphan\nx=1\n"s,
         {{"a", "x", "1"}},
         {"just words", "=orphan"}},
        {"text after a header",
         "[a] trailing words\nx=1\n"s,
         {{"a", "x", "1"}},
         {"[a] trailing words"}},
        {"a key given twice: the last is read",
         "[a]\nx=1\nX=2\n[b]\ny=3\n"s,
         {{"a", "x", "2"}, {"b", "y", "3"}},
         {"x=1", "X=2"}},
        {"a repeated header keeps its place and what stands under it",
         "[a]\nx=1\n[b]\ny=1\n; before the repeat\n[a]\nz=2\nx=5\n[b]\nw=3\n; at the end\n"s,
         {{"a", "x", "5"}, {"a", "z", "2"}, {"b", "y", "1"}, {"b", "w", "3"}, {"b", "x", "<missing>"}},
         {"x=1", "; before the repeat", "x=5", "; at the end"}},
        {"carriage returns",
         "[a]\r\nx=1\r\n[b]\ry=2\r"s,
         {{"a", "x", "1"}, {"b", "y", "2"}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write_bytes(file(), c.bytes);
        auto check_reads = [&](const IniFile& ini) {
            for (const Read& r : c.reads) {
                // The default is the same text that marks an absent key in the table, so one
                // comparison serves both present and absent keys.
                EXPECT_EQ(ini.read_string(r.section, r.key, "<missing>"), r.value) << r.section << "/" << r.key;
            }
        };
        {
            IniFile ini = IniFile::open(file());
            check_reads(ini);
            // No case has a section "extra", so this adds one and gives close() a reason to
            // rewrite the file.
            ini.write_real("extra", "written", 7);
            ASSERT_TRUE(ini.close()) << ini.error();
        }
        const std::string once = read_bytes(file());
        for (const std::string& line : c.kept_lines) EXPECT_TRUE(has_line(once, line)) << line << " in\n" << once;
        {
            IniFile ini = IniFile::open(file());
            check_reads(ini);
            EXPECT_EQ(ini.read_real("extra", "written", 0), 7.0);
            // The same value again, so that nothing in the new text has cause to differ from the
            // first rewrite.
            ini.write_real("extra", "written", 7);
            ASSERT_TRUE(ini.close()) << ini.error();
        }
        // Catches anything that piles up with each write, such as one more blank line or
        // byte-order mark.
        EXPECT_EQ(read_bytes(file()), once);
    }
}

TEST_F(IniFileTest, ARewriteKeepsTheFilesMode) {
    // 0444 is a file its owner may not write, yet close() must succeed: a rename needs write
    // permission on the folder, not on the file. A newly made file would take its mode from the
    // umask, so the old mode has to be carried over.
    for (const mode_t mode : {mode_t{0444}, mode_t{0600}, mode_t{0640}}) {
        write_bytes(file(), "[a]\nx=1\n");
        ASSERT_EQ(::chmod(file().c_str(), mode), 0);
        IniFile ini = IniFile::open(file());
        ini.write_real("a", "x", 2);
        ASSERT_TRUE(ini.close()) << ini.error();
        struct stat info {};
        ASSERT_EQ(::stat(file().c_str(), &info), 0);
        // st_mode also holds the file type; the mask leaves the permission bits.
        EXPECT_EQ(info.st_mode & 07777, mode);
        EXPECT_EQ(IniFile::open(file()).read_real("a", "x", 0), 2.0);
    }
}

TEST_F(IniFileTest, ALinkIsWrittenThroughToItsTarget) {
    fs::create_directories(folder_ / "elsewhere");
    const fs::path target = folder_ / "elsewhere" / "real.ini";
    write_bytes(target, "[a]\nx=1\n");
    // The link's target is relative, so it counts from the link's own folder and not from the
    // working directory.
    fs::create_symlink("elsewhere/real.ini", file());
    {
        IniFile ini = IniFile::open(file());
        EXPECT_EQ(ini.read_real("a", "x", 0), 1.0);
        ini.write_real("a", "x", 2);
        ASSERT_TRUE(ini.close()) << ini.error();
    }
    // A rename onto the link's own path would have left a regular file here.
    EXPECT_TRUE(fs::is_symlink(file()));
    EXPECT_EQ(IniFile::open(target).read_real("a", "x", 0), 2.0);
    EXPECT_FALSE(fs::exists(folder_ / "elsewhere" / "real.ini.tmp"));

    // A link to a file not made yet makes it.
    fs::remove(target);
    {
        IniFile ini = IniFile::open(file());
        ini.write_real("a", "x", 3);
        ASSERT_TRUE(ini.close()) << ini.error();
    }
    EXPECT_TRUE(fs::is_symlink(file()));
    EXPECT_EQ(IniFile::open(target).read_real("a", "x", 0), 3.0);

    // A loop of links is refused, and left as it is.
    fs::remove(file());
    // Only the file name, so the link points at itself and can never be resolved.
    fs::create_symlink(file().filename(), file());
    IniFile ini = IniFile::open(file());
    ini.write_real("a", "x", 4);
    EXPECT_FALSE(ini.close());
    EXPECT_FALSE(ini.error().empty());
    EXPECT_TRUE(fs::is_symlink(file()));
}

TEST_F(IniFileTest, NonRegularAndOversizedFilesAreNeitherReadNorReplaced) {
    // A FIFO with no writer would block a plain open for reading forever.
    ASSERT_EQ(::mkfifo(file().c_str(), 0644), 0);
    {
        IniFile ini = IniFile::open(file());
        // x=5 is just the default; that open() returns at all is half of the check.
        EXPECT_EQ(ini.read_real("a", "x", 5), 5.0);
        ini.write_real("a", "x", 1);
        EXPECT_FALSE(ini.close());
        EXPECT_NE(ini.error().find("progress.ini"), std::string::npos) << ini.error();
    }
    struct stat info {};
    // lstat looks at the entry itself. It is still a FIFO, so nothing was renamed over it.
    ASSERT_EQ(::lstat(file().c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    fs::remove(file());

    std::string big = "[a]\nx=1\n";
    // One byte over the limit. The file begins with a good x=1, so reading the default 5 below
    // shows that not even its beginning was used.
    big.resize(IniFile::max_file_bytes + 1, ';');
    write_bytes(file(), big);
    {
        IniFile ini = IniFile::open(file());
        EXPECT_EQ(ini.read_real("a", "x", 5), 5.0);
        ini.write_real("a", "x", 1);
        EXPECT_FALSE(ini.close());
    }
    EXPECT_EQ(fs::file_size(file()), big.size());
}

TEST_F(IniFileTest, WrittenListsEveryWriteAsStoredAndErrorClearsOnSuccess) {
    // A folder at the file's path makes close() fail, which is what sets error().
    fs::create_directories(file());
    IniFile ini = IniFile::open(file());
    ini.write_real("a", "x", 2.5);
    ini.write_string("a", "name", "  Ada\n");
    // Stops here on a wrong count, as the next lines index into the list.
    ASSERT_EQ(ini.written().size(), 2u);
    EXPECT_EQ(ini.written()[0].value, "2.5");
    EXPECT_EQ(ini.written()[1].value, "Ada");
    EXPECT_FALSE(ini.close());
    EXPECT_FALSE(ini.error().empty());
    // Takes the empty folder away, so the path is free for a regular file.
    fs::remove(file());

    IniFile again = IniFile::open(file());
    again.write_real("a", "x", 1);
    EXPECT_TRUE(again.close());
    EXPECT_TRUE(again.error().empty());
}

}  // namespace

// A kept file keeps each section's finished text between writes; every write must still give
// what a fresh opening of the same text gives for the same writes, whichever sections changed.
TEST_F(IniFileTest, AKeptFileWritesWhatAFreshOpeningWrites) {
    // Between them these have a repeated section, a key before the first header, a header without
    // "]", last lines without a line break, and no sections at all.
    const std::vector<std::string> files = {
        "[a]\nx=1\n[b]\ny=2\n",
        "\xEF\xBB\xBF;head\r\n[a] tail\r\nx=1\r\n[b]\r\ny=2\r\n[a]\r\nz=3\r\n; the end\r\n",
        "top=1\n[a]\nbroken\nx=1\nx=2\n[b\ny=2\n;c\n\n[c]\nw=4",
        "; only a comment",
        "",
    };
    struct Write {
        const char *section, *key, *value;
    };
    // The rounds build on each other. "new" is made in the second and changed in the third, while
    // a round leaves other sections alone, whose kept text must then still be right.
    const std::vector<std::vector<Write>> rounds = {
        {{"a", "x", "5"}},
        {{"new", "k", "1"}},
        {{"b", "y", "6"}, {"new", "k", "2"}},
        {{"a", "z", "7"}, {"later", "q", "8"}},
        {{"c", "w", "9"}},
    };
    for (const std::string& bytes : files) {
        SCOPED_TRACE(bytes);
        write_bytes(file(), bytes);
        // Starts empty for each file and outlives the IniFile of a single round; that is how
        // finished text gets from one round to the next.
        std::shared_ptr<IniFile::Document> kept;
        std::string text = bytes;
        for (const auto& round : rounds) {
            IniFile fresh = IniFile::open_text(file(), text);
            // The callback hands over the text as it stands in this round; text changes only at
            // the round's end.
            IniFile shared = IniFile::open_kept(file(), kept, [&] { return std::optional<platform::FileText>(platform::FileText(text)); });
            for (const Write& w : round) {
                fresh.write_string(w.section, w.key, w.value);
                shared.write_string(w.section, w.key, w.value);
            }
            const auto expected = fresh.take_written();
            const auto got = shared.take_written();
            ASSERT_TRUE(expected && got);
            EXPECT_EQ(*got, *expected);
            // The next round goes on from the fresh opening's result, which is the one taken as
            // right.
            text = expected->joined();
        }
    }
}

// A plain section is parsed only when first read or written, and must read and write exactly as
// a parse of the whole file does, whatever stands around it.
TEST_F(IniFileTest, SectionsParsedOnFirstUseReadAndWriteAsAWholeParse) {
    // In the second file "[a]" stands twice, so a read of x must give 9 from the later place even
    // if only that section is parsed. Others have "[a]" beside "[A]", a value that looks like a
    // header, an indented header and one with text after it.
    const std::vector<std::string> files = {
        "[a]\nx=1\ny=2\n[b]\nz=3\n",
        "[a]\nx=1\n[b]\nz=3\n[a]\nx=9\nw=4\n",
        "[a]\nx=1\n[A]\nx=2\n",
        "top=0\n[a]\nx=1\n; note\n[b]\nz=3\n",
        "\xEF\xBB\xBF[a]\r\nx=1\r\n[b]\r\nz=3\r\n",
        "[a]\nx=[b]\n[b]\nz=a=b\n",
        "[a]\nx=1\n[b]\nz=3",
        "[a]\nx=1\nx=2\n[b\nz=3\n[c]\nv=value with spaces\n",
        "[a]\nx=1\n  [a]\ny=2\n[b]tail\nz=3\n",
    };
    // The empty section name asks for keys before the first header. Some probes find nothing,
    // which must come out alike on both sides.
    const std::vector<std::pair<std::string, std::string>> probes = {
        {"", "top"}, {"a", "x"}, {"a", "y"}, {"a", "w"}, {"A", "x"}, {"b", "z"}, {"c", "v"}, {"b", "q"}};
    for (const std::string& bytes : files) {
        // "new" is in none of the files, so writing it adds a section.
        for (const char* written : {"a", "b", "new"}) {
            SCOPED_TRACE(bytes + " / " + written);
            // On only around the one open, so that whole is parsed in full and lazy is not.
            IniFile::set_whole_parse_for_testing(true);
            IniFile whole = IniFile::open_text(file(), bytes);
            IniFile::set_whole_parse_for_testing(false);
            IniFile lazy = IniFile::open_text(file(), bytes);
            for (const auto& [section, key] : probes)
                EXPECT_EQ(lazy.read_string(section, key, "-"), whole.read_string(section, key, "-")) << section << key;
            // By now the probes have read from both, so this write meets sections already in use.
            whole.write_real(written, "x", 5);
            lazy.write_real(written, "x", 5);
            EXPECT_EQ(lazy.take_written(), whole.take_written());
            // Written without a read first, then the others' text as it stood.
            IniFile untouched = IniFile::open_text(file(), bytes);
            IniFile::set_whole_parse_for_testing(true);
            // A second full parse, since whole has already taken a write and no longer stands for
            // the original bytes.
            IniFile reference = IniFile::open_text(file(), bytes);
            IniFile::set_whole_parse_for_testing(false);
            untouched.write_real(written, "k", 1);
            reference.write_real(written, "k", 1);
            EXPECT_EQ(untouched.take_written(), reference.take_written());
        }
    }
}
