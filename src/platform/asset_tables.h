#pragma once
// The shape of the game's asset tables. The engine knows assets only through these
// descriptions; the game fills them (src/assets) and hands them to the world and backends.
#include <cstddef>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/image.h"
#include "platform/types.h"

namespace platform {

// Collision shape in unscaled sprite pixels, relative to the sprite's origin.
enum class MaskKind { none, box, circle };

struct Mask {
    MaskKind kind = MaskKind::none;
    double left = 0, top = 0, right = 0, bottom = 0;  // box
    double cx = 0, cy = 0, radius = 0;                // circle
};

constexpr Mask box_mask(double left, double top, double right, double bottom) {
    return Mask{MaskKind::box, left, top, right, bottom, 0, 0, 0};
}
constexpr Mask circle_mask(double radius, double cx = 0, double cy = 0) {
    return Mask{MaskKind::circle, 0, 0, 0, 0, cx, cy, radius};
}

// Paints frame `frame` of a sprite into an image already sized to the sprite, in the sprite's
// own (logical) pixels whatever the image's density.
using SpritePainter = void (*)(Image& image, int frame);

struct SpriteInfo {
    std::string_view name;
    int width = 1, height = 1;
    int xorigin = 0, yorigin = 0;
    int frames = 1;
    Mask mask{};
    SpritePainter paint = nullptr;
    // Texture pixels per sprite pixel: a sprite drawn at scale 2 is painted at density 2, so it
    // is shown at its painted size and keeps sharp edges. Size, origin and mask stay in sprite
    // pixels; backends draw the texture at scale / density.
    int density = 1;
    // Frames [unshown_first, unshown_first + unshown_count) are never drawn by the game (an
    // animation always cut short before them): nothing paints them ahead. Drawn anyway, such a
    // frame is painted on its first use like any other.
    int unshown_first = 0, unshown_count = 0;
    // Its textures hold only the part of each picture that is not transparent black: for a
    // sprite the game draws unturned and at whole scales alone, where that part lands exactly
    // (a backend keeps whole textures for a sprite once it is drawn otherwise).
    bool trimmed = false;
    bool shown(int frame) const { return frame < unshown_first || frame >= unshown_first + unshown_count; }
};

// Mono samples in [-1, 1] at `sound_rate` Hz.
constexpr int sound_rate = 44100;
using SoundSynth = std::vector<float> (*)();

struct SoundInfo {
    std::string_view name;
    SoundSynth synth = nullptr;
    // The number of samples `synth` makes. The mixer plays by length alone, so a sound's
    // timing never waits for its samples, and a silent mixer never makes them.
    std::size_t length = 0;
};

struct FontInfo {
    std::string_view name;
    std::string_view family;  // a fontconfig family name
    int size = 16;            // pixels
    bool bold = false;
};

struct PathPoint {
    double x = 0, y = 0;
    double speed = 100;  // percent of the path speed at this point
};

struct PathInfo {
    std::string_view name;
    std::span<const PathPoint> points;
    bool closed = false;
};

struct AssetTables {
    std::span<const SpriteInfo> sprites;
    std::span<const SoundInfo> sounds;
    std::span<const FontInfo> fonts;
    std::span<const PathInfo> paths;

    const SpriteInfo* sprite(SpriteId id) const {
        return id >= 0 && static_cast<std::size_t>(id) < sprites.size() ? &sprites[static_cast<std::size_t>(id)] : nullptr;
    }
    SpriteId sprite_by_name(std::string_view name) const { return index_of(sprites, name); }
    // Appends every frame of `sprite` the game shows as (sprite, frame); nothing for an
    // unknown sprite.
    void add_frames(SpriteId sprite, std::vector<std::pair<SpriteId, int>>& out) const {
        if (const SpriteInfo* info = this->sprite(sprite))
            for (int f = 0; f < (info->frames > 1 ? info->frames : 1); ++f)
                if (info->shown(f)) out.emplace_back(sprite, f);
    }
    SoundId sound_by_name(std::string_view name) const { return index_of(sounds, name); }
    FontId font_by_name(std::string_view name) const { return index_of(fonts, name); }
    PathId path_by_name(std::string_view name) const { return index_of(paths, name); }

private:
    template <class T>
    static int index_of(std::span<const T> table, std::string_view name) {
        for (std::size_t i = 0; i < table.size(); ++i)
            if (table[i].name == name) return static_cast<int>(i);
        return no_asset;
    }
};

}  // namespace platform
