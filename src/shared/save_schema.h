#pragma once
// The one description of `save`: every single key with the default its readers pass and the
// range a read is held to, and the four item records as types with one read and one write.
// Screens and the mission reach `save` through these names only, so a mistyped key fails to
// compile instead of silently reading as its default.
//
// A read never hands out a value that could index a table out of range: numbers are clamped
// into their key's range, and a record's codes (class, rarity, specials, level) into theirs.
// Writes go through SaveFile, which can record their order for the tests.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ini.h"
#include "shared/save_keys.h"

namespace platform {
class FileWriter;
class World;
}

namespace shared {

enum class ItemFamily : int;  // item_family.h

// The values a number read from `save` is held to.
struct ValueRange {
    double lo, hi;
};

// One numeric key outside the item records.
struct SaveKey {
    std::string_view section, name;
    double fallback;
    double lo, hi;  // a read is clamped into [lo, hi]
};

namespace key {
constexpr double money_limit = 1e9;  // far beyond any career, and exact as a double
constexpr SaveKey pl_dol{sec::init, "pl_dol", 1500, -money_limit, money_limit};
constexpr SaveKey pl_cry{sec::init, "pl_cry", 10, -money_limit, money_limit};
constexpr SaveKey pl_sp{sec::init, "pl_sp", 1, -money_limit, money_limit};
constexpr SaveKey xp{sec::init, "xp", 0, 0, money_limit};
constexpr SaveKey pl_level{sec::init, "pl_level", 1, 1, 50};
// Not clamped below 0: the restock itself refuses what a negative count cannot pay.
constexpr SaveKey srr{sec::init, "srr", 3, -money_limit, 5};
constexpr SaveKey chp{sec::init, "chp", 1, 1, 49};
constexpr SaveKey creep_count{sec::init, "creep_count", 0, 0, money_limit};
constexpr SaveKey boss_ach{sec::init, "boss_ach", 0, 0, 10};
// Not clamped: a page is bought only while its key holds exactly 1, and 2 is no purchase.
constexpr SaveKey iap1{sec::init, "iap1", 0, -money_limit, money_limit},
    iap2{sec::init, "iap2", 0, -money_limit, money_limit}, iap3{sec::init, "iap3", 0, -money_limit, money_limit};
constexpr SaveKey sound{sec::init, "sound", 1, 0, 1};
constexpr SaveKey music{sec::init, "music", 1, 0, 1};
// First-visit flags: 1 pending, 0 done.
constexpr SaveKey ft{sec::init, "ft", 1, -money_limit, money_limit}, ft2{sec::init, "ft2", 1, -money_limit, money_limit},
    ft3{sec::init, "ft3", 1, -money_limit, money_limit}, ft4{sec::init, "ft4", 1, -money_limit, money_limit},
    ft5{sec::init, "ft5", 1, -money_limit, money_limit};
constexpr SaveKey fts1{sec::init, "fts1", 1, -money_limit, money_limit},
    fts2{sec::init, "fts2", 1, -money_limit, money_limit}, fts3{sec::init, "fts3", 1, -money_limit, money_limit};
// Owned items of each family.
constexpr SaveKey wc{sec::init, "wc", 1, 1, 5}, ac{sec::init, "ac", 1, 1, 5}, cc{sec::init, "cc", 1, 1, 5},
    gc{sec::init, "gc", 1, 1, 5};
// A count below 0 from an edited file holds none, for the prompt and the panel alike.
constexpr SaveKey stimpack{sec::stimpack, "no", 1, 0, money_limit};
}  // namespace key

// `ammo`/`lv0`..`lv7` capacity levels, `lv8` the grenade capacity level.
SaveKey ammo_level_key(int type);
// `ammon`/`lv0`..`lv8` carried; `fallback` is the reader's (the mission reads 0, the panels more).
SaveKey ammo_carried_key(int type, double fallback = 0);
// `chr<N>`/`lvl`, 0..10.
SaveKey skill_level_key(int skill);

// --- item records ---

struct WeaponRecord {
    int fill = 0;
    int cls = 0;  // weapon_class; 0 when the record holds none
    double dmg = 0, rpm = 0, acc = 0, rec = 0, reload = 0, mag = 0;
    int spc1 = 0, spc2 = 0;  // weapon_special, 0 none; the second reads 0 without a first
    double spc1_mod = 0, spc2_mod = 0;
    std::string desc1, desc2;  // read and written only while their special is present
    double sell = 0;
    int rare = 1;
    int lvl = 0;
    bool operator==(const WeaponRecord&) const = default;
};

struct ArmorRecord {
    int fill = 0;
    int cls = 0;  // armor_class 1..4
    double hp = 0, energy = 0, energy_reg = 0, shield = 0, shield_reg = 0, shen = 0;
    int spc1 = 0;  // armor_special
    double spc1_mod = 0;
    std::string desc1;
    double sell = 0;
    int rare = 1;
    int lvl = 0;
    bool operator==(const ArmorRecord&) const = default;
};

struct ChipRecord {
    int fill = 0;
    int cls = 0;  // the weapon_class the bonus raises; 0 none
    double class_mod = 0;
    std::string class_txt;
    std::array<int, 4> spc{};  // module_special
    std::array<double, 4> spc_mod{};
    std::array<std::string, 4> desc{};
    double sell = 200;  // the starter module holds no `sell`
    int rare = 1;
    bool operator==(const ChipRecord&) const = default;
};

struct GrenadeRecord {
    int fill = 0;
    int cls = 1;  // grenade_class
    double dmg = 135, radius = 200, class_mod = 0;
    std::string desc1;
    double sell = 0;
    int lvl = 0;
    bool operator==(const GrenadeRecord&) const = default;
};

// What a writer does when its writes cannot be stored (write_notice.h).
enum class Failure {
    undo,   // nothing is kept: the caller takes its change back
    retry,  // the writes are kept, read by later openings and stored with the next write
    // As retry, but the caller waits for the disk's answer on this very write, to report it
    // before it goes on: the tally's "continue" before the room changes.
    retry_now,
};

// `save`, open for the length of one handler. Reads are clamped as above (and see the writes
// kept from a failed retry); writes replace the file atomically when it is committed. A file
// left with writes that nobody committed commits them on destruction with Failure::retry,
// reporting a failure in the log only.
class SaveFile {
public:
    static SaveFile open(const platform::World& world);
    SaveFile(SaveFile&& other) noexcept
        : file_(std::move(other.file_)), wrote_(other.wrote_), writer_(other.writer_), path_(std::move(other.path_)) {
        other.wrote_ = false;
    }
    SaveFile& operator=(SaveFile&&) = delete;
    // Stores what was written (through the world's writer when it has one), keeping it for a
    // retry if that fails.
    ~SaveFile();

    double get(const SaveKey& k) const;
    int get_int(const SaveKey& k) const;
    void set(const SaveKey& k, double value);

    // `fill` of a record, read with the scans' default 0.
    int fill(std::string_view section) const;
    void set_fill(std::string_view section, int fill);

    WeaponRecord weapon(std::string_view section) const;
    ArmorRecord armor(std::string_view section) const;
    ChipRecord chip(std::string_view section) const;
    GrenadeRecord grenade(std::string_view section) const;
    // Every key in the order the game writes a whole record: fill, the specials and their
    // parameters, the stats, sell, rarity, the texts of the present specials, then `lvl`
    // unless `with_level` is false (a purchase writes it after emptying the offer).
    void write(std::string_view section, const WeaponRecord& r, bool with_level = true);
    // Armour writes `lvl` before its text, modules their specials' texts before `class_txt`,
    // grenade types `lvl` before `desc1`; a purchase writes the count between the two, so
    // `with_text` false leaves the last text to write_text().
    void write(std::string_view section, const ArmorRecord& r, bool with_text = true);
    void write(std::string_view section, const ChipRecord& r, bool with_text = true);
    void write(std::string_view section, const GrenadeRecord& r, bool with_text = true);
    void write_text(std::string_view section, const ArmorRecord& r);
    void write_text(std::string_view section, const ChipRecord& r);
    void write_text(std::string_view section, const GrenadeRecord& r);
    void set_level(std::string_view section, int lvl);

    // Stores the writes and reports a failure on screen and in the log. False when they could
    // not be stored: `save` then stands as it was, and `on_failure` says what became of them.
    bool commit(platform::World& world, Failure on_failure);
    // As commit() with Failure::retry_now, but without waiting for the disk: the caller asks
    // settle() each step until it answers (the tally's "continue", which changes room once
    // the write has landed, and shows the notice first when it failed). Without a writer the
    // write is made at once, and the ticket is settled.
    struct Ticket {
        platform::FileWriter* writer = nullptr;  // none once the outcome is known
        std::filesystem::path path;
        std::uint64_t version = 0;
        bool ok = true;
        std::string error;
    };
    Ticket commit_later();
    // Nothing while the disk has not answered for the ticket's write; then whether it held,
    // reported on screen and in the log as commit() reports it. Ask no more once it answered.
    static std::optional<bool> settle(platform::World& world, Ticket& ticket);
    // Stores the changes now and waits for them, without a report. False when they could not
    // be stored: `save` then stands as it was, and nothing is kept.
    bool close();
    // Why the last commit or close failed: one line naming the file and the cause.
    const std::string& error() const { return error_; }

    // Records "section/key" of every write, in order, while set (tests only).
    static void set_journal_for_testing(std::vector<std::string>* journal);

private:
    friend void write_starter_block(const platform::World& world, ItemFamily family);
    void write_starter_chip(std::string_view section, const ChipRecord& r);
    SaveFile(platform::IniFile file, const platform::World& world);
    bool store(Failure on_failure);
    double real(std::string_view section, std::string_view name, double fallback, ValueRange range) const;
    int code(std::string_view section, std::string_view name, int fallback, int lo, int hi) const;
    void put(std::string_view section, std::string_view name, double value);
    void put(std::string_view section, std::string_view name, std::string_view text);
    platform::IniFile file_;
    bool wrote_ = false;
    // With a writer, what was written goes to it when the file is stored.
    platform::FileWriter* writer_ = nullptr;
    std::filesystem::path path_;
    std::string error_;
};

// --- the starter kit ---

WeaponRecord starter_weapon();
ArmorRecord starter_armor();
ChipRecord starter_chip();
GrenadeRecord starter_grenade();

// The weapon shop's starter blocks, each in its own opening, for every flag still pending:
// `ft` (with the Pistol's 150 rounds and 3 grenades), `ft2`, `ft3`, `ft4`.
void write_starter_kit(const platform::World& world);
// One family's block alone, for the family's own shop.
void write_starter_block(const platform::World& world, ItemFamily family);

}  // namespace shared
