/*
 * Reads and writes `save` as typed keys and item records. Numeric reads pass through real() or
 * code(), which apply the ranges; writes pass through put(), which marks the file as written.
 * commit(), close() and the destructor all end in store(): with a world writer it hands the text
 * over, without one it closes the file itself and keeps failed writes in globals() for later
 * openings. commit_later() leaves the outcome to settle(). The starter functions at the end use
 * the same path to put each family's first item in slot 1.
 */
#include "shared/save_schema.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "platform/file_writer.h"
#include "platform/world.h"
#include "shared/globals.h"
#include "shared/item_family.h"
#include "shared/write_notice.h"
#include "shared/values.h"

namespace shared {

namespace {

// Shared by every SaveFile and not owned: whoever sets it must keep the vector alive until it is
// set back to null.
std::vector<std::string>* journal = nullptr;

// Record keys: the only place their names are spelt.
namespace rk {
constexpr std::string_view fill = "fill", cls = "class", dmg = "dmg", rpm = "rpm", acc = "acc", rec = "rec",
                           reload = "reload", mag = "mag", sell = "sell", rare = "rare", lvl = "lvl", hp = "hp",
                           energy = "energy", energy_reg = "energy_reg", shield = "shield", shield_reg = "shield_reg",
                           shen = "shen", class_mod = "class_mod", class_txt = "class_txt", radius = "radius";
}  // namespace rk

constexpr int weapon_specials = 8, armor_specials = 7, module_specials = 10;

// The ranges record numbers are held to when read: wide enough for anything the generators
// make at level 50, narrow enough that no product, count or timer made from them overflows
// or grows without bound. A parameter that divides (a share of 1 + p / 100) never goes below 0.
namespace range {
constexpr ValueRange any{-key::money_limit, key::money_limit};
constexpr ValueRange money{0, key::money_limit};
constexpr ValueRange damage{0, 1e7};
constexpr ValueRange rpm{0, 1e5};           // shots a minute
constexpr ValueRange spread{0, 360};        // degrees
constexpr ValueRange recoil{0, 1000};
constexpr ValueRange reload{0, 3600};       // seconds
constexpr ValueRange magazine{0, 10000};
constexpr ValueRange stat{0, 1e6};          // an armour's health, energy or shield
constexpr ValueRange rate{0, 1e4};          // regained per second; energy per shield point
constexpr ValueRange radius{0, 5000};       // pixels
constexpr ValueRange percent{0, 1000};
constexpr ValueRange cooldown_percent{0, 90};  // off the RAGE cooldown, which must stay above 0
}  // namespace range

// The parameter of each weapon_special: " of Burst" fires 1 or 2 extra projectiles,
// " of Force" and " of Cripple" take 0 to 0.10; the others have none, and nothing reads it.
constexpr ValueRange weapon_special_mod[] = {range::any, {1, 2}, {0, 0.1}, range::any, range::any,
                                        range::any, range::any, {0, 0.1}, range::any};
// Only special 1 has a bounded parameter here; the others take range::any.
constexpr ValueRange armor_special_mod[] = {range::any, range::cooldown_percent, range::any, range::any,
                                       range::any, range::any, range::any, range::any};
// By module_special: extra health, energy, energy a second, shield, shield a second, the three
// shares in percent, health a second, and percent off the RAGE cooldown.
constexpr ValueRange module_special_mod[] = {range::any,     range::stat,    range::stat,    range::rate,
                                        range::stat,    range::rate,    range::percent, range::percent,
                                        range::percent, range::rate,    range::cooldown_percent};
// The tables are indexed by the special's code, with entry 0 for no special, so each holds one
// entry more than its highest code. Raising a count without adding its range fails the build here.
static_assert(std::size(weapon_special_mod) == weapon_specials + 1);
static_assert(std::size(armor_special_mod) == armor_specials + 1);
static_assert(std::size(module_special_mod) == module_specials + 1);

}  // namespace

namespace {
// A SaveKey holds string_views, so the names it points to must outlive it. These literals do; the
// std::string returned by level_key() or chr_section() would be gone before the key was used.
constexpr std::string_view level_names[] = {"lv0", "lv1", "lv2", "lv3", "lv4", "lv5", "lv6", "lv7", "lv8"};
constexpr std::string_view skill_sections[] = {"chr0", "chr1", "chr2", "chr3", "chr4", "chr5", "chr6", "chr7", "chr8"};
std::string_view level_name(int type) { return level_names[static_cast<std::size_t>(std::clamp(type, 0, 8))]; }
}  // namespace

// The grenade level, type 8, stops at 6 where the other types go to 10.
SaveKey ammo_level_key(int type) { return {sec::ammo, level_name(type), 0, 0, type == 8 ? 6.0 : 10.0}; }

SaveKey ammo_carried_key(int type, double fallback) { return {sec::ammon, level_name(type), fallback, 0, key::money_limit}; }

SaveKey skill_level_key(int skill) {
    return {skill_sections[static_cast<std::size_t>(std::clamp(skill, 0, 8))], rk::lvl, 0, 0, 10};
}

// With a writer, open_save() already sees versions not yet on disk. Without one, the writes that
// store() kept after a failure are laid over the file here. Restoring does not set wrote_, so an
// opening that only reads stores nothing; the kept writes go out with the next real write.
SaveFile SaveFile::open(const platform::World& world) {
    SaveFile save(open_save(world), world);
    const auto& kept = globals().save_retry;
    if (!kept.empty()) save.file_.restore(kept);
    return save;
}

// The path must be the one open_save() uses, because the writer tracks its pending versions by
// path.
SaveFile::SaveFile(platform::IniFile file, const platform::World& world)
    : file_(std::move(file)), writer_(world.file_writer()), path_(world.data_file(save_file)) {}

// A file already committed, or moved from, has wrote_ false and stores nothing a second time. No
// caller is left to take a result, so the failure mode is retry.
SaveFile::~SaveFile() {
    if (!wrote_) return;
    const bool ok = store(Failure::retry);
    report_write(ok, error_);
}

bool SaveFile::store(Failure on_failure) {
    if (!wrote_) return true;
    // Cleared before the attempt, so that a failed commit is not repeated by the destructor. Only
    // a later put() sets it again.
    wrote_ = false;
    error_.clear();
    if (writer_) {
        // What an opening read from the writer: writes kept from an earlier failure, which
        // must outlive this one's failure.
        std::optional<platform::FileText> earlier = writer_->pending(path_);
        auto text = file_.take_written();
        // No text and no error counts as stored; no text with an error is a failure, and nothing
        // reaches the writer.
        if (!text) {
            error_ = file_.error();
            return error_.empty();
        }
        // This branch does not wait for the disk. A true result says only that the writer was not
        // failing before this version was queued, so failing() has to be asked before write().
        if (on_failure == Failure::retry) {
            // The writer tries again with this version; what it reports is the last one's fate.
            const bool ok = !writer_->failing(path_);
            if (!ok) error_ = writer_->error(path_);
            writer_->write(path_, std::move(*text));
            return ok;
        }
        // Behind every earlier version, so the order of writes holds.
        writer_->write(path_, std::move(*text));
        if (writer_->flush(path_)) return true;
        error_ = writer_->error(path_);
        // Undo has to revert two places: the writer gets back the version that was pending before
        // this one, and the parsed document drops this file's changes. Leaving out either would
        // let a later opening or write bring the refused change back. With retry_now both stay,
        // and the writer keeps the version.
        if (on_failure == Failure::undo) {
            writer_->discard(path_, std::move(earlier));
            file_.take_back();
        }
        return false;
    }
    auto& kept = globals().save_retry;
    if (file_.close()) {
        kept.clear();  // the kept writes went out with these
        return true;
    }
    error_ = file_.error();
    // On undo the list is left as it was, so writes kept from an earlier failure still reach later
    // openings.
    if (on_failure != Failure::undo) kept = file_.written();
    return false;
}

SaveFile::Ticket SaveFile::commit_later() {
    Ticket ticket;
    // With nothing written the ticket keeps its defaults, no writer and ok true, which settle()
    // takes as a success already known.
    if (!wrote_) return ticket;
    if (!writer_) {
        ticket.ok = store(Failure::retry_now);
        ticket.error = error_;
        return ticket;
    }
    wrote_ = false;
    error_.clear();
    auto text = file_.take_written();
    if (!text) {
        ticket.error = file_.error();
        ticket.ok = ticket.error.empty();
        return ticket;
    }
    // A non-null writer marks the ticket as still waiting; path and version name the exact write
    // that settle() asks about.
    ticket.writer = writer_;
    ticket.path = path_;
    ticket.version = writer_->write(path_, std::move(*text));
    return ticket;
}

std::optional<bool> SaveFile::settle(platform::World& world, Ticket& ticket) {
    if (ticket.writer) {
        const auto outcome = ticket.writer->outcome(ticket.path, ticket.version);
        if (outcome == platform::FileWriter::Outcome::waiting) return std::nullopt;
        // A failed version stays with the writer, read by later openings and tried again.
        ticket.ok = outcome == platform::FileWriter::Outcome::written;
        if (!ticket.ok) ticket.error = ticket.writer->error(ticket.path);
        // Cleared so that the ticket counts as answered. A further call would skip the question
        // but report the same outcome again.
        ticket.writer = nullptr;
    }
    // Tickets that never had a writer come straight here, so their outcome is reported at the
    // first settle() and not in commit_later().
    return report_write(world, ticket.ok, ticket.error, /*asked*/ true);
}

bool SaveFile::commit(platform::World& world, Failure on_failure) {
    // With nothing written, commit() succeeds without any report.
    if (!wrote_) return true;
    const bool ok = store(on_failure);
    return report_write(world, ok, error_, on_failure != Failure::retry);
}

double SaveFile::real(std::string_view section, std::string_view name, double fallback, ValueRange r) const {
    return bounded(file_.read_real(section, name, fallback), r.lo, r.hi, fallback);
}

int SaveFile::code(std::string_view section, std::string_view name, int fallback, int lo, int hi) const {
    // A missing key returns the fallback without applying the range, so the fallback may lie
    // outside it. A weapon without `class` reads 0, meaning no weapon, although stored classes are
    // held to 1..13; a stored 20 reads 13.
    if (!file_.has_key(section, name)) return fallback;
    return bounded_int(file_.read_real(section, name, fallback), lo, hi, fallback);
}

// Every write of this class passes through one of the two put() overloads. A write made directly
// on file_ would leave wrote_ false and could be lost, and the journal would miss it.
void SaveFile::put(std::string_view section, std::string_view name, double value) {
    wrote_ = true;
    if (journal) journal->push_back(std::string(section) + "/" + std::string(name));
    file_.write_real(section, name, value);
}

void SaveFile::put(std::string_view section, std::string_view name, std::string_view text) {
    wrote_ = true;
    if (journal) journal->push_back(std::string(section) + "/" + std::string(name));
    file_.write_string(section, name, text);
}

double SaveFile::get(const SaveKey& k) const { return real(k.section, k.name, k.fallback, {k.lo, k.hi}); }
int SaveFile::get_int(const SaveKey& k) const { return to_int(get(k)); }
// The key's range is not applied here: a value outside it is stored as given and held to the range
// only when get() reads it.
void SaveFile::set(const SaveKey& k, double value) { put(k.section, k.name, value); }

// Only exactly 1 counts as filled: 2 or 0.5 reads as 0 and is not clamped to 1.
int SaveFile::fill(std::string_view section) const { return real(section, rk::fill, 0, range::any) == 1 ? 1 : 0; }
void SaveFile::set_fill(std::string_view section, int fill) { put(section, rk::fill, fill); }
void SaveFile::set_level(std::string_view section, int lvl) { put(section, rk::lvl, lvl); }

bool SaveFile::close() { return store(Failure::undo); }

void SaveFile::set_journal_for_testing(std::vector<std::string>* j) { journal = j; }

// --- weapons ---

WeaponRecord SaveFile::weapon(std::string_view s) const {
    WeaponRecord r;
    r.fill = fill(s);
    r.cls = code(s, rk::cls, 0, 1, 13);
    r.dmg = real(s, rk::dmg, 0, range::damage);
    r.rpm = real(s, rk::rpm, 0, range::rpm);
    r.acc = real(s, rk::acc, 0, range::spread);
    r.rec = real(s, rk::rec, 0, range::recoil);
    r.reload = real(s, rk::reload, 0, range::reload);
    r.mag = real(s, rk::mag, 0, range::magazine);
    // A special outside the table is no special.
    auto special = [&](int n) {
        // The range reaches one step past the table on both sides so that a bad code stays
        // recognisable after clamping. A stored 12 becomes 9 and then 0, no special; clamping to 8
        // at once would have turned it into a real special.
        const int c = code(s, spc_key(n), 0, -1, weapon_specials + 1);
        return c >= 1 && c <= weapon_specials ? c : 0;
    };
    r.spc1 = special(1);
    // A second special never stands without a first: the shop shows none, so none acts.
    r.spc2 = r.spc1 > 0 ? special(2) : 0;
    // The parameter's range depends on the special, so the codes must be settled first. By now
    // they lie in 0..8 and can index the table.
    r.spc1_mod = real(s, spc_mod_key(1), 0, weapon_special_mod[r.spc1]);
    r.spc2_mod = real(s, spc_mod_key(2), 0, weapon_special_mod[r.spc2]);
    if (r.spc1 > 0) r.desc1 = file_.read_string(s, desc_key(1), "");
    if (r.spc2 > 0) r.desc2 = file_.read_string(s, desc_key(2), "");
    r.sell = real(s, rk::sell, 0, range::money);
    r.rare = code(s, rk::rare, 1, 1, 5);
    r.lvl = code(s, rk::lvl, 0, 0, 3);
    return r;
}

void SaveFile::write(std::string_view s, const WeaponRecord& r, bool with_level) {
    put(s, rk::fill, r.fill);
    put(s, spc_key(1), r.spc1);
    put(s, spc_key(2), r.spc2);
    put(s, spc_mod_key(1), r.spc1_mod);
    put(s, spc_mod_key(2), r.spc2_mod);
    put(s, rk::cls, r.cls);
    put(s, rk::dmg, r.dmg);
    put(s, rk::rpm, r.rpm);
    put(s, rk::acc, r.acc);
    put(s, rk::rec, r.rec);
    put(s, rk::reload, r.reload);
    put(s, rk::mag, r.mag);
    put(s, rk::sell, r.sell);
    put(s, rk::rare, r.rare);
    // Without a special its text key is not touched, so an older text may remain in the section.
    // weapon() does not read it while the code is 0.
    if (r.spc1 > 0) put(s, desc_key(1), std::string_view(r.desc1));
    if (r.spc2 > 0) put(s, desc_key(2), std::string_view(r.desc2));
    if (with_level) put(s, rk::lvl, r.lvl);
}

// --- armour ---

ArmorRecord SaveFile::armor(std::string_view s) const {
    ArmorRecord r;
    r.fill = fill(s);
    r.cls = code(s, rk::cls, 0, 1, 4);
    r.hp = real(s, rk::hp, 0, range::stat);
    r.energy = real(s, rk::energy, 0, range::stat);
    r.energy_reg = real(s, rk::energy_reg, 0, range::rate);
    r.shield = real(s, rk::shield, 0, range::stat);
    r.shield_reg = real(s, rk::shield_reg, 0, range::rate);
    r.shen = real(s, rk::shen, 0, range::rate);
    // Widened by one on each side as in weapon(): a stored 20 becomes 8 and then 0, not special 7.
    const int c = code(s, spc_key(1), 0, -1, armor_specials + 1);
    r.spc1 = c >= 1 && c <= armor_specials ? c : 0;
    r.spc1_mod = real(s, spc_mod_key(1), 0, armor_special_mod[r.spc1]);
    if (r.spc1 > 0) r.desc1 = file_.read_string(s, desc_key(1), "");
    r.sell = real(s, rk::sell, 0, range::money);
    r.rare = code(s, rk::rare, 1, 1, 5);
    r.lvl = code(s, rk::lvl, 0, 0, 3);
    return r;
}

// The order of the starter armour and of a roll, the text last.
void SaveFile::write(std::string_view s, const ArmorRecord& r, bool with_text) {
    put(s, rk::fill, r.fill);
    put(s, spc_key(1), r.spc1);
    put(s, rk::hp, r.hp);
    put(s, spc_mod_key(1), r.spc1_mod);
    put(s, rk::energy, r.energy);
    put(s, rk::cls, r.cls);
    put(s, rk::energy_reg, r.energy_reg);
    put(s, rk::shield, r.shield);
    put(s, rk::shield_reg, r.shield_reg);
    put(s, rk::shen, r.shen);
    put(s, rk::sell, r.sell);
    put(s, rk::rare, r.rare);
    put(s, rk::lvl, r.lvl);
    if (with_text) write_text(s, r);
}

void SaveFile::write_text(std::string_view s, const ArmorRecord& r) {
    // Writes nothing for an armour without a special, so callers need not test for one.
    if (r.spc1 > 0) put(s, desc_key(1), std::string_view(r.desc1));
}

// --- modules ---

ChipRecord SaveFile::chip(std::string_view s) const {
    ChipRecord r;
    r.fill = fill(s);
    // Unlike a weapon's class, 0 is inside the range here: a stored 0 stays 0, a module that
    // raises no class.
    r.cls = code(s, rk::cls, 0, 0, 13);
    r.class_mod = real(s, rk::class_mod, 0, range::percent);
    r.class_txt = file_.read_string(s, rk::class_txt, "");
    // The four specials are read independently: a module with an empty first place keeps its
    // second, where a weapon would lose it.
    for (int n = 1; n <= 4; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        const int c = code(s, spc_key(n), 0, -1, module_specials + 1);
        r.spc[i] = c >= 1 && c <= module_specials ? c : 0;
        r.spc_mod[i] = real(s, spc_mod_key(n), 0, module_special_mod[r.spc[i]]);
        if (r.spc[i] > 0) r.desc[i] = file_.read_string(s, desc_key(n), "");
    }
    r.sell = real(s, rk::sell, 200, range::money);
    r.rare = code(s, rk::rare, 1, 1, 5);
    return r;
}

// The order of a roll and of a purchase.
void SaveFile::write(std::string_view s, const ChipRecord& r, bool with_text) {
    put(s, rk::fill, r.fill);
    for (int n = 1; n <= 4; ++n) put(s, spc_key(n), r.spc[n - 1]);
    put(s, rk::cls, r.cls);
    put(s, rk::class_mod, r.class_mod);
    for (int n = 1; n <= 4; ++n) put(s, spc_mod_key(n), r.spc_mod[n - 1]);
    put(s, rk::sell, r.sell);
    put(s, rk::rare, r.rare);
    for (int n = 1; n <= 4; ++n)
        if (r.spc[n - 1] > 0) put(s, desc_key(n), std::string_view(r.desc[n - 1]));
    if (with_text) write_text(s, r);
}

// Written even when empty, since chip() reads this text whatever the specials are.
void SaveFile::write_text(std::string_view s, const ChipRecord& r) { put(s, rk::class_txt, std::string_view(r.class_txt)); }

// --- grenade types ---

GrenadeRecord SaveFile::grenade(std::string_view s) const {
    GrenadeRecord r;
    r.fill = fill(s);
    // These fallbacks repeat the defaults of GrenadeRecord, on which starter_grenade() relies.
    // Changing one side alone would make a missing key differ from the starter grenade.
    r.cls = code(s, rk::cls, 1, 1, 6);
    r.dmg = real(s, rk::dmg, 135, range::damage);
    r.radius = real(s, rk::radius, 200, range::radius);
    r.class_mod = real(s, rk::class_mod, 0, range::percent);
    r.desc1 = file_.read_string(s, desc_key(1), "");
    r.sell = real(s, rk::sell, 0, range::money);
    r.lvl = code(s, rk::lvl, 0, 0, 3);
    return r;
}

// The starter grenade writes its text after `class`, a purchase last of all.
void SaveFile::write(std::string_view s, const GrenadeRecord& r, bool with_text) {
    put(s, rk::fill, r.fill);
    put(s, rk::dmg, r.dmg);
    put(s, rk::radius, r.radius);
    put(s, rk::class_mod, r.class_mod);
    put(s, rk::cls, r.cls);
    if (with_text) write_text(s, r);
    put(s, rk::sell, r.sell);
    put(s, rk::lvl, r.lvl);
}

// No condition here: a grenade type has no special that decides whether the text exists.
void SaveFile::write_text(std::string_view s, const GrenadeRecord& r) { put(s, desc_key(1), std::string_view(r.desc1)); }

// --- the starter kit ---

WeaponRecord starter_weapon() {
    // Specials, rarity and level keep the record's defaults: none, 1 and 0.
    WeaponRecord r;
    r.fill = 1;
    r.cls = 1;
    r.dmg = 31;
    r.rpm = 100;
    r.acc = 12;
    r.rec = 3;
    r.reload = 3;
    r.mag = 6;
    r.sell = 200;
    return r;
}

ArmorRecord starter_armor() {
    ArmorRecord r;
    r.fill = 1;
    r.cls = 1;
    r.hp = 100;
    r.energy = 100;
    r.energy_reg = 1;
    r.shield = 25;
    r.shield_reg = 1;
    r.shen = 2.5;
    r.sell = 200;
    return r;
}

ChipRecord starter_chip() {
    // `sell` is left at the record's default of 200, the same number chip() falls back to, so a
    // starter module read back has the same price although the key is not stored.
    ChipRecord r;
    r.fill = 1;
    r.cls = 1;
    r.class_mod = 5;
    r.class_txt = "5% Bonus Pistol damage";
    r.spc[0] = 1;
    r.spc_mod[0] = 7;
    r.desc[0] = "7 Bonus Hit Points";
    return r;
}

GrenadeRecord starter_grenade() {
    // Class 1, damage 135 and radius 200 come from the record's defaults.
    GrenadeRecord r;
    r.fill = 1;
    r.desc1 = "Standart explosion";
    r.sell = 200;
    return r;
}

// The starter module has no `sell` and writes its missing texts as the number 0.
void SaveFile::write_starter_chip(std::string_view s, const ChipRecord& r) {
    put(s, rk::fill, r.fill);
    for (int n = 1; n <= 4; ++n) put(s, spc_key(n), r.spc[n - 1]);
    for (int n = 1; n <= 4; ++n) put(s, spc_mod_key(n), r.spc_mod[n - 1]);
    put(s, rk::cls, r.cls);
    put(s, rk::class_mod, r.class_mod);
    put(s, rk::rare, r.rare);
    put(s, desc_key(1), std::string_view(r.desc[0]));
    // chip() does not read these three back as texts, because the codes beside them are 0.
    for (int n = 2; n <= 4; ++n) put(s, desc_key(n), 0.0);
    put(s, rk::class_txt, std::string_view(r.class_txt));
}

void write_starter_block(const platform::World& world, ItemFamily family) {
    using Starter = void (*)(SaveFile&);
    // The entries must follow the order of family_index(). The array takes its size from
    // all_item_families, and a missing entry would become a null pointer that is called below, so
    // a new family needs its own line here.
    static constexpr std::array<Starter, all_item_families.size()> starters = {
        [](SaveFile& s) { s.write(weapon_section(1), starter_weapon()); },
        [](SaveFile& s) { s.write(armor_section(1), starter_armor()); },
        [](SaveFile& s) { s.write_starter_chip(chip_section(1), starter_chip()); },
        [](SaveFile& s) { s.write(gre_section(1), starter_grenade()); },
    };
    const ItemFamilyRow& row = family_row(family);
    SaveFile save = SaveFile::open(world);
    // Only exactly 1 means pending, so calling this again after the flag is cleared changes
    // nothing.
    if (save.get(row.starter_flag) != 1) return;
    starters[family_index(family)](save);
    // The item, the flag, the count and the ammunition are stored together when `save` goes out of
    // scope. A failed write therefore cannot leave the flag cleared in the file without the item.
    save.set(row.starter_flag, 0);
    save.set(row.count, 1);
    if (family == ItemFamily::weapons) {
        save.set(ammo_carried_key(0), 150);
        save.set(ammo_carried_key(8), 3);
    }
}

void write_starter_kit(const platform::World& world) {
    // Each call closes its SaveFile before the next opens one, so every block starts from what the
    // previous one wrote.
    for (ItemFamily family : all_item_families) write_starter_block(world, family);
}

}  // namespace shared
