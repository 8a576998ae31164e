/*
 * Asks fontconfig for the installed face nearest to a family and weight, and lists the characters
 * of a line that a font has no glyph for. The lookup loads the configuration, fills in a pattern,
 * lets fontconfig pick a match, then checks the match's family and weight before copying out its
 * path. The glyph check decodes UTF-8 by hand. The two share no state.
 */
#include "platform/sdl/font_lookup.h"

#include "platform/sdl/sdl_handles.h"

#include <cctype>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define LINEHOLD_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LINEHOLD_LEAK_CHECKED 1
#endif
#endif
#if LINEHOLD_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

namespace platform::sdl {
namespace {

// Fontconfig's configuration parser loses a few bytes for good when it first loads; that is
// not ours to fix, so the leak checker is told to look away while it runs.
bool init_fontconfig() {
#if LINEHOLD_LEAK_CHECKED
    __lsan_disable();
    // Held in a variable so that leak checking is switched on again before returning.
    const bool ok = FcInit();
    __lsan_enable();
    return ok;
#else
    return FcInit();
#endif
}

// Fontconfig compares family names without case or spaces.
std::string family_key(std::string_view family) {
    std::string out;
    for (char c : family)
        if (c != ' ') out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return out;
}

}  // namespace

std::optional<FontFile> find_font_file(std::string_view family, bool bold, bool exact) {
    if (!init_fontconfig()) return std::nullopt;
    PatternPtr pattern(FcPatternCreate());
    if (!pattern) return std::nullopt;
    const std::string name(family);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    // Both substitutions must come before FcFontMatch, which expects a pattern already completed
    // by the configuration's rules and the defaults.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(nullptr, pattern.get(), &result));
    if (!match) return std::nullopt;

    if (exact) {
        const std::string wanted = family_key(family);
        bool same = false;
        FcChar8* found = nullptr;
        // A face can list several family names, so each is tried: "DejaVu Sans" and "dejavusans"
        // share the key "dejavusans".
        for (int i = 0; !same && FcPatternGetString(match.get(), FC_FAMILY, i, &found) == FcResultMatch; ++i)
            same = family_key(reinterpret_cast<const char*>(found)) == wanted;
        if (!same) return std::nullopt;
    }
    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight);
    // The path is copied here because `file` belongs to `match`, which is freed on return. A
    // demibold face already counts as bold.
    return FontFile{reinterpret_cast<const char*>(file), bold && weight < FC_WEIGHT_DEMIBOLD};
}

std::string missing_glyphs(TTF_Font* font, std::string_view line) {
    std::string missing;
    for (std::size_t i = 0; i < line.size();) {
        const auto lead = static_cast<unsigned char>(line[i]);
        const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // Keeps the lead byte's payload bits: for C3 A9, n is 2, C3 & 1F gives 3, and the next
        // byte makes it E9.
        Uint32 cp = n == 1 ? lead : lead & (0x3F >> (n - 1));
        for (std::size_t k = 1; k < n && i + k < line.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(line[i + k]) & 0x3F);
        const std::string_view ch = line.substr(i, n);
        if (!TTF_GlyphIsProvided32(font, cp) && missing.find(ch) == std::string::npos) missing.append(ch);
        i += n;
    }
    return missing;
}

}  // namespace platform::sdl
