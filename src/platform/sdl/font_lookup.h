#pragma once
// Finding the font files the asset table names, through fontconfig, and asking a font which
// characters it lacks. Includes SDL_ttf: for the backend's own sources only.
#include <SDL_ttf.h>

#include <optional>
#include <string>
#include <string_view>

namespace platform::sdl {

// The family asked for when a font's own is not installed.
inline constexpr std::string_view fallback_family = "DejaVu Sans";

struct FontFile {
    std::string path;
    bool synthetic_bold = false;  // the family has no bold face: let SDL_ttf embolden
};

// The file of the best face of `family`. With `exact`, a match from another family (fontconfig
// always finds something) counts as none.
std::optional<FontFile> find_font_file(std::string_view family, bool bold, bool exact);

// The characters of a UTF-8 line that `font` has no glyph for, each once.
std::string missing_glyphs(TTF_Font* font, std::string_view line);

}  // namespace platform::sdl
