#include "platform/sdl/renderer_canvas.h"

#include "platform/sdl/font_lookup.h"
#include "platform/sdl/freed_memory.h"
#include "platform/sdl/picture_painter.h"
#include "platform/sdl/sdl_handles.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <list>
#include <numbers>
#include <optional>
#include <cstdint>
#include <cstring>
#include <future>
#include <unordered_map>
#include <unordered_set>

namespace platform::sdl {
namespace {

// Rgba's bytes are r, g, b, a in memory; RGBA32 names that byte order on either endianness
// (it is ABGR8888 on little-endian machines).
constexpr Uint32 image_format = SDL_PIXELFORMAT_RGBA32;

constexpr std::size_t text_cache_limit = 512;
// Pictures taken from the painting workers and uploaded are given back to the system each time
// this many bytes of them have been freed, so that a long list painted ahead does not stay in
// memory beside its textures.
constexpr std::size_t trim_after_bytes = std::size_t{8} << 20;
// A picture painted ahead that holds more than this goes up in strips of rows of about this
// size, as many a frame as its upload budget allows (one at least), so that no frame spends
// long on one large upload.
constexpr std::size_t strip_bytes = std::size_t{256} << 10;

Uint8 alpha_byte(double alpha) { return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255.0)); }

SDL_Color sdl_colour(Colour c, double alpha) {
    return SDL_Color{colour_red(c), colour_green(c), colour_blue(c), alpha_byte(alpha)};
}

// ---- blending ----

// Indexed by BlendFactor.
constexpr std::array<SDL_BlendFactor, 10> sdl_factors = {
    SDL_BLENDFACTOR_ZERO,          SDL_BLENDFACTOR_ONE,           SDL_BLENDFACTOR_SRC_COLOR,
    SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
    SDL_BLENDFACTOR_DST_ALPHA,     SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA, SDL_BLENDFACTOR_DST_COLOR,
    SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR,
};
constexpr std::size_t factor_count = sdl_factors.size();

struct FactorPair {
    BlendFactor src, dest;
};

// The plain modes as factor pairs, indexed by BlendMode.
constexpr std::array<FactorPair, 4> mode_factors = {{
    {BlendFactor::src_alpha, BlendFactor::inv_src_alpha},   // normal
    {BlendFactor::src_alpha, BlendFactor::one},             // additive
    {BlendFactor::zero, BlendFactor::inv_src_colour},       // subtract
    {BlendFactor::src_alpha, BlendFactor::inv_src_colour},  // max
}};

// Pairs SDL has built in: these never need a custom mode.
struct BuiltinPair {
    FactorPair pair;
    SDL_BlendMode mode;
};
constexpr std::array<BuiltinPair, 2> builtin_pairs = {{
    {{BlendFactor::src_alpha, BlendFactor::inv_src_alpha}, SDL_BLENDMODE_BLEND},
    {{BlendFactor::src_alpha, BlendFactor::one}, SDL_BLENDMODE_ADD},
}};

// When the renderer cannot compose a pair (the software renderer never can), the first rule
// that fits picks the nearest built-in mode:
//   src          dest              nearest   why
//   dest_colour  src_alpha         ADD       destination x (1 + source): only brightens, and
//                                            opaque black leaves it unchanged in both
//   src_alpha    inv_src_colour    ADD       "max" only brightens
//   any          one               ADD       adds onto what is there
//   dest_colour  any               MOD       multiplies by the destination
//   zero         any               MOD       can only darken (subtract)
//   any          src_colour        MOD       scales the destination by the source
//   otherwise                      BLEND
struct FallbackRule {
    std::optional<BlendFactor> src, dest;
    SDL_BlendMode mode;
};
constexpr std::array<FallbackRule, 6> fallback_rules = {{
    {BlendFactor::dest_colour, BlendFactor::src_alpha, SDL_BLENDMODE_ADD},
    {BlendFactor::src_alpha, BlendFactor::inv_src_colour, SDL_BLENDMODE_ADD},
    {std::nullopt, BlendFactor::one, SDL_BLENDMODE_ADD},
    {BlendFactor::dest_colour, std::nullopt, SDL_BLENDMODE_MOD},
    {BlendFactor::zero, std::nullopt, SDL_BLENDMODE_MOD},
    {std::nullopt, BlendFactor::src_colour, SDL_BLENDMODE_MOD},
}};

// The brightening pair: source x destination colour + destination x source alpha. Its
// pictures are opaque black where they add nothing, so the drawing alpha must not reach the
// source alpha (a fading picture would darken the field); it scales the colour added instead.
bool brightening(FactorPair p) { return p.src == BlendFactor::dest_colour && p.dest == BlendFactor::src_alpha; }

SDL_BlendMode nearest_builtin(FactorPair p) {
    for (const FallbackRule& rule : fallback_rules)
        if ((!rule.src || *rule.src == p.src) && (!rule.dest || *rule.dest == p.dest)) return rule.mode;
    return SDL_BLENDMODE_BLEND;
}

// ---- sprites ----

int density(const SpriteInfo& info) { return std::max(1, info.density); }

// A 64-bit hash of a picture's size and pixels. Two frames of a sprite with the same hash
// share a texture: by chance alone that happens about once in 10^19 pairs.
std::uint64_t picture_hash(const Image& image) {
    std::uint64_t h = 0x9e3779b97f4a7c15ull ^ (static_cast<std::uint64_t>(image.pixel_width()) << 32) ^
                      static_cast<std::uint64_t>(image.pixel_height());
    const auto* bytes = reinterpret_cast<const unsigned char*>(image.data());
    const std::size_t n = image_bytes(image);
    auto mix = [&h](std::uint64_t word) {
        h = (h ^ word) * 0xff51afd7ed558ccdull;
        h ^= h >> 32;
    };
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + i, 8);
        mix(word);
    }
    if (i < n) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + i, n - i);
        mix(word);
    }
    return h;
}

bool blank(const Rgba& p) { return (p.r | p.g | p.b | p.a) == 0; }

// The part of a picture its texture holds: everything but a border of transparent black, less
// a ring of one pixel of it, in whole sprite pixels. Filtering at the texture's edge then reads
// the same transparent black it read in the whole picture, and at scale 1 the part lands on
// whole pixels of the field, so the picture shows exactly as it did. An empty picture keeps one
// sprite pixel.
SDL_Rect kept_box(const Image& image) {
    const int w = image.pixel_width(), h = image.pixel_height(), d = image.density();
    int x0 = w, y0 = h, x1 = 0, y1 = 0;  // [x0, x1) x [y0, y1) of what is not blank
    for (int y = 0; y < h; ++y) {
        const Rgba* row = &image.at(0, y);
        int first = 0;
        while (first < w && blank(row[first])) ++first;
        if (first == w) continue;
        int last = w;
        while (blank(row[last - 1])) --last;
        x0 = std::min(x0, first);
        x1 = std::max(x1, last);
        y0 = std::min(y0, y);
        y1 = y + 1;
    }
    if (x1 <= x0) return SDL_Rect{0, 0, std::min(d, w), std::min(d, h)};
    const auto down = [d](int v) { return std::max(0, (v - 1) / d * d); };
    const auto up = [d](int v, int limit) { return std::min(limit, (v + 1 + d - 1) / d * d); };
    const int left = down(x0), top = down(y0);
    return SDL_Rect{left, top, up(x1, w) - left, up(y1, h) - top};
}

}  // namespace

struct RendererCanvas::Impl {
    struct TextLine {
        std::string key;
        TexturePtr texture;
        int w = 0, h = 0;
        std::string missing;  // characters drawn as boxes
    };
    struct FontSlot {
        bool tried = false;
        FontPtr font;
        int line_skip = 0;
    };

    AssetTables assets;
    SDL_Renderer* renderer;
    bool ttf_ready = false;
    double view_x = 0, view_y = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    bool alpha_into_colour = false;  // the brightening pair is in use
    int segments = 24;
    double texture_scale = 1;  // see set_texture_scale

    // A sprite frame's texture and the part of its picture it holds (see kept_box), in the
    // pixels of a picture full_w x full_h: kx x ky of them to each pixel the sprite is painted at
    // (less than 1 for a shrunk one).
    struct FrameTexture {
        std::shared_ptr<SDL_Texture> texture;
        SDL_Rect box{};
        int full_w = 0, full_h = 0;
        double kx = 1, ky = 1;
        explicit operator bool() const { return texture != nullptr; }
    };
    // A large picture painted ahead whose rows go up a strip at a time; it is drawn only once
    // all of them are up.
    struct StripUpload {
        SpriteId sprite = no_asset;
        int frame = 0;
        Image image;
        FrameTexture made;
        int rows_done = 0;
    };

    // [sprite][frame]. Frames of a sprite with the same pixels share one texture; the hash of a
    // frame's pixels is kept beside it to find them.
    std::vector<std::vector<FrameTexture>> sprite_textures;
    std::optional<StripUpload> strips;
    std::vector<char> whole;  // by sprite: its textures are not trimmed (see draw_sprite_corners)
    std::vector<std::vector<std::uint64_t>> frame_hashes;
    PicturePainter* painter = nullptr;  // pictures painted ahead, if any
    // Those of paint_ahead, the latest last; a former one stays while it holds pictures wanted.
    std::vector<std::unique_ptr<PicturePainter>> own_painters;
    // The latest list handed to paint_ahead, uploaded up to `ahead_next`.
    std::vector<std::pair<SpriteId, int>> ahead_list;
    std::size_t ahead_next = 0;
    std::vector<FontSlot> fonts;
    // Each font's file and its fallback's. Fontconfig's first lookup loads its whole configuration,
    // several milliseconds, so the files are looked up on a thread of their own from the start
    // rather than on the first frame that draws text.
    using FontFiles = std::vector<std::array<std::optional<FontFile>, 2>>;
    std::future<FontFiles> font_files_ahead;
    FontFiles font_files;
    std::list<TextLine> text_lines;  // most recently used first
    std::unordered_map<std::string, std::list<TextLine>::iterator> text_index;
    // Whether the renderer takes a composed factor pair: 0 untried, 1 yes, -1 no.
    std::array<signed char, factor_count * factor_count> custom_support{};

    // What the textures hold, four bytes a pixel as the images they are made from.
    std::size_t sprite_bytes = 0, text_bytes = 0;
    std::size_t freed_since_trim = 0;  // bytes of pictures painted ahead, uploaded and freed

    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<TextFault> text_faults;

    Impl(const AssetTables& a, SDL_Renderer* r) : assets(a), renderer(r) {
        ttf_ready = TTF_Init() == 0;
        fonts.resize(assets.fonts.size());
        if (ttf_ready) font_files_ahead = std::async(std::launch::async, look_up_font_files, assets);
    }
    ~Impl() {
        text_index.clear();
        text_lines.clear();
        fonts.clear();
        strips.reset();
        sprite_textures.clear();
        if (ttf_ready) TTF_Quit();
    }

    static FontFiles look_up_font_files(const AssetTables& tables) {
        FontFiles files;
        files.reserve(tables.fonts.size());
        for (const FontInfo& info : tables.fonts)
            files.push_back({find_font_file(info.family, info.bold, true),
                             find_font_file(fallback_family, info.bold, false)});
        return files;
    }

    static std::size_t line_bytes(const TextLine& line) {
        return static_cast<std::size_t>(line.w) * static_cast<std::size_t>(line.h) * sizeof(Rgba);
    }
    // The sprite textures' bytes counted afresh, after some were dropped.
    void recount_sprites() {
        sprite_bytes = 0;
        std::unordered_set<const SDL_Texture*> counted;
        const auto count = [&](const FrameTexture& t) {
            if (t && counted.insert(t.texture.get()).second) sprite_bytes += box_bytes(t.box);
        };
        for (const auto& frames : sprite_textures)
            for (const FrameTexture& t : frames) count(t);
        if (strips) count(strips->made);
    }
    static std::size_t box_bytes(const SDL_Rect& box) {
        return static_cast<std::size_t>(box.w) * static_cast<std::size_t>(box.h) * sizeof(Rgba);
    }

    SDL_FPoint screen(double x, double y) const {
        return SDL_FPoint{static_cast<float>(x - view_x), static_cast<float>(y - view_y)};
    }

    SDL_BlendMode resolve(FactorPair p) {
        for (const BuiltinPair& b : builtin_pairs)
            if (b.pair.src == p.src && b.pair.dest == p.dest) return b.mode;
        const SDL_BlendFactor s = sdl_factors[static_cast<std::size_t>(p.src)];
        const SDL_BlendFactor d = sdl_factors[static_cast<std::size_t>(p.dest)];
        const SDL_BlendMode custom = SDL_ComposeCustomBlendMode(s, d, SDL_BLENDOPERATION_ADD, s, d, SDL_BLENDOPERATION_ADD);
        signed char& known = custom_support[static_cast<std::size_t>(p.src) * factor_count + static_cast<std::size_t>(p.dest)];
        if (known == 0) {
            SDL_BlendMode before = SDL_BLENDMODE_BLEND;
            SDL_GetRenderDrawBlendMode(renderer, &before);
            known = SDL_SetRenderDrawBlendMode(renderer, custom) == 0 ? 1 : -1;
            SDL_SetRenderDrawBlendMode(renderer, before);
        }
        return known > 0 ? custom : nearest_builtin(p);
    }

    // The slots of a sprite's frames, made on first use; null for a sprite that cannot be drawn.
    std::vector<FrameTexture>* frame_slots(SpriteId id, const SpriteInfo** info_out = nullptr) {
        const SpriteInfo* info = assets.sprite(id);
        if (!info || !info->paint || info->width <= 0 || info->height <= 0) return nullptr;
        const auto frames = static_cast<std::size_t>(std::max(1, info->frames));
        if (sprite_textures.size() < assets.sprites.size()) {
            sprite_textures.resize(assets.sprites.size());
            frame_hashes.resize(assets.sprites.size());
            whole.resize(assets.sprites.size());
        }
        auto& slots = sprite_textures[static_cast<std::size_t>(id)];
        if (slots.size() < frames) {
            slots.resize(frames);
            frame_hashes[static_cast<std::size_t>(id)].resize(frames);
        }
        if (info_out) *info_out = info;
        return &slots;
    }

    // A frame of a sprite as a texture, painted on first use (or the rest of its strips put up,
    // if it is on its way up in strips); null when it cannot be drawn.
    const FrameTexture* sprite_texture(SpriteId id, int frame, const SpriteInfo** info_out = nullptr) {
        const SpriteInfo* info = nullptr;
        std::vector<FrameTexture>* slots = frame_slots(id, &info);
        if (!slots) return nullptr;
        const int frames = static_cast<int>(slots->size());
        const int f = ((frame % frames) + frames) % frames;
        FrameTexture& slot = (*slots)[static_cast<std::size_t>(f)];
        if (!slot) {
            if (strips && strips->sprite == id && strips->frame == f) {
                while (strips) upload_strip();
            } else {
                std::optional<Image> ahead = take_ahead(id, f);
                if (ahead) freed_since_trim += image_bytes(*ahead);
                put_up(id, f, ahead ? std::move(*ahead) : paint_picture(*info, f, texture_scale), false);
            }
            if (!slot) return nullptr;
        }
        if (info_out) *info_out = info;
        return &slot;
    }

    // Makes the texture of a frame from its picture: shared with a frame of the same pixels,
    // else uploaded now or, if `in_strips` and it is large, begun as the strips upload.
    void put_up(SpriteId id, int f, Image image, bool in_strips) {
        std::vector<FrameTexture>& slots = sprite_textures[static_cast<std::size_t>(id)];
        auto& hashes = frame_hashes[static_cast<std::size_t>(id)];
        const std::uint64_t hash = picture_hash(image);
        hashes[static_cast<std::size_t>(f)] = hash;
        FrameTexture& slot = slots[static_cast<std::size_t>(f)];
        // A coarser texture made before the texture scale rose is replaced; until then it shows.
        const bool replacing = static_cast<bool>(slot);
        for (std::size_t other = 0; other < slots.size(); ++other)
            if (other != static_cast<std::size_t>(f) && slots[other] && hashes[other] == hash &&
                slots[other].full_w == image.pixel_width() && slots[other].full_h == image.pixel_height()) {
                slot = slots[other];
                if (replacing) recount_sprites();
                return;
            }
        FrameTexture made;
        const SpriteInfo& info = assets.sprites[static_cast<std::size_t>(id)];
        made.full_w = image.pixel_width();
        made.full_h = image.pixel_height();
        made.kx = static_cast<double>(made.full_w) / (info.width * density(info));
        made.ky = static_cast<double>(made.full_h) / (info.height * density(info));
        made.box = info.trimmed && !whole[static_cast<std::size_t>(id)] ? kept_box(image)
                                                                        : SDL_Rect{0, 0, made.full_w, made.full_h};
        made.texture.reset(SDL_CreateTexture(renderer, image_format, SDL_TEXTUREACCESS_STATIC, made.box.w, made.box.h),
                           TextureDeleter{});
        if (!made.texture) return;
        SDL_SetTextureScaleMode(made.texture.get(), SDL_ScaleModeLinear);
        sprite_bytes += box_bytes(made.box);
        if (in_strips && box_bytes(made.box) > strip_bytes) {
            strips = StripUpload{id, f, std::move(image), std::move(made), 0};
            return;
        }
        upload_rows(image, made, 0, made.box.h);
        slot = std::move(made);
        if (replacing) recount_sprites();
    }

    void upload_rows(const Image& image, const FrameTexture& t, int from, int to) const {
        const SDL_Rect rows{0, from, t.box.w, to - from};
        SDL_UpdateTexture(t.texture.get(), &rows, &image.at(t.box.x, t.box.y + from),
                          image.pixel_width() * static_cast<int>(sizeof(Rgba)));
    }

    // The next strip of the picture going up in strips; with its last, the frame has its texture.
    void upload_strip() {
        StripUpload& u = *strips;
        const std::size_t row = box_bytes(SDL_Rect{0, 0, u.made.box.w, 1});
        const int rows = static_cast<int>(std::max<std::size_t>(1, strip_bytes / row));
        const int to = std::min(u.made.box.h, u.rows_done + rows);
        upload_rows(u.image, u.made, u.rows_done, to);
        u.rows_done = to;
        if (u.rows_done < u.made.box.h) return;
        FrameTexture& slot = sprite_textures[static_cast<std::size_t>(u.sprite)][static_cast<std::size_t>(u.frame)];
        const bool replacing = static_cast<bool>(slot);
        slot = std::move(u.made);
        strips.reset();
        if (replacing) recount_sprites();
    }

    // A frame's texture for a draw that maps each sprite pixel onto sx x sy pixels of the field,
    // turned by `angle` degrees. A trimmed texture lands exactly where the whole one would only
    // on whole pixels, unturned: drawn otherwise, the sprite keeps whole textures from then on.
    const FrameTexture* drawable(SpriteId id, int frame, const SpriteInfo** info, double sx, double sy,
                                 double angle = 0) {
        const FrameTexture* t = sprite_texture(id, frame, info);
        const bool exact = std::floor(sx) == sx && std::floor(sy) == sy && std::fmod(angle, 360) == 0;
        if (!t || exact || whole_box(*t)) return t;
        keep_whole(id);
        return sprite_texture(id, frame, info);
    }
    static bool whole_box(const FrameTexture& t) {
        return t.box.x == 0 && t.box.y == 0 && t.box.w == t.full_w && t.box.h == t.full_h;
    }

    // From now on the sprite's frames are made into whole textures; those it has go.
    void keep_whole(SpriteId id) {
        const auto i = static_cast<std::size_t>(id);
        whole[i] = 1;
        for (FrameTexture& t : sprite_textures[i]) t = FrameTexture{};
        if (strips && strips->sprite == id) strips.reset();
        recount_sprites();
    }

    // Whether a frame has a texture at least as fine as the texture scale asks, or one on its
    // way up in strips.
    bool has_texture(SpriteId id, int frame) const {
        if (strips && strips->sprite == id && strips->frame == frame) return true;
        const auto i = static_cast<std::size_t>(id), f = static_cast<std::size_t>(frame);
        if (i >= sprite_textures.size() || f >= sprite_textures[i].size() || !sprite_textures[i][f]) return false;
        const FrameTexture& t = sprite_textures[i][f];
        const SpriteInfo& info = assets.sprites[i];
        return t.full_w >= shrunk_size(info.width * density(info), texture_scale) &&
               t.full_h >= shrunk_size(info.height * density(info), texture_scale);
    }
    template <class F>
    void each_painter(F&& f) {
        for (auto it = own_painters.rbegin(); it != own_painters.rend(); ++it) f(**it);
        if (painter) f(*painter);
    }
    std::optional<Image> take_ahead(SpriteId id, int frame) {
        std::optional<Image> out;
        each_painter([&](PicturePainter& p) {
            if (!out) out = p.take(id, frame);
        });
        return out;
    }

    void prepare(SDL_Texture* texture, Colour colour, double alpha) const {
        SDL_SetTextureBlendMode(texture, blend);
        if (alpha_into_colour) {
            const double a = std::clamp(alpha, 0.0, 1.0);
            auto scaled = [a](Uint8 c) { return static_cast<Uint8>(std::lround(c * a)); };
            SDL_SetTextureColorMod(texture, scaled(colour_red(colour)), scaled(colour_green(colour)),
                                   scaled(colour_blue(colour)));
            SDL_SetTextureAlphaMod(texture, 255);
            return;
        }
        SDL_SetTextureColorMod(texture, colour_red(colour), colour_green(colour), colour_blue(colour));
        SDL_SetTextureAlphaMod(texture, alpha_byte(alpha));
    }

    // Draws a region w x h (texture pixels) whose point (px, py) lands on screen point (x, y);
    // that point is the pivot of the scales (negative ones mirror) and of the rotation.
    void copy(SDL_Texture* texture, const SDL_Rect* src, double w, double h, double px, double py, double x,
              double y, double xscale, double yscale, double angle) const {
        if (xscale == 0 || yscale == 0 || w <= 0 || h <= 0) return;
        const double ax = std::abs(xscale), ay = std::abs(yscale);
        const double left = x - (xscale > 0 ? px : w - px) * ax;
        const double top = y - (yscale > 0 ? py : h - py) * ay;
        const SDL_FRect dst{static_cast<float>(left), static_cast<float>(top), static_cast<float>(w * ax),
                            static_cast<float>(h * ay)};
        const SDL_FPoint centre{static_cast<float>(x - left), static_cast<float>(y - top)};
        const int flip = (xscale < 0 ? SDL_FLIP_HORIZONTAL : 0) | (yscale < 0 ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyExF(renderer, texture, src, &dst, -angle, &centre, static_cast<SDL_RendererFlip>(flip));
    }

    void begin_shapes() {
        vertices.clear();
        indices.clear();
    }
    int vertex(double x, double y, SDL_Color c, float u = 0, float v = 0) {
        const SDL_FPoint p = screen(x, y);
        vertices.push_back(SDL_Vertex{p, c, SDL_FPoint{u, v}});
        return static_cast<int>(vertices.size()) - 1;
    }
    void triangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
    void quad(int a, int b, int c, int d) {
        triangle(a, b, c);
        triangle(a, c, d);
    }
    void flush_shapes(SDL_Texture* texture = nullptr) {
        if (indices.empty()) return;
        if (!texture) SDL_SetRenderDrawBlendMode(renderer, blend);
        SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
    }

    // An axis-aligned box in room coordinates.
    void box(double x1, double y1, double x2, double y2, SDL_Color c) {
        quad(vertex(x1, y1, c), vertex(x2, y1, c), vertex(x2, y2, c), vertex(x1, y2, c));
    }

    void note_fault(FontId id, std::string_view line, const std::string& missing) {
        TextFault fault{std::string(assets.fonts[static_cast<std::size_t>(id)].name), std::string(line), missing};
        for (const TextFault& f : text_faults)
            if (f.font == fault.font && f.text == fault.text) return;
        text_faults.push_back(std::move(fault));
    }

    FontSlot* font(FontId id) {
        if (!ttf_ready || id < 0 || static_cast<std::size_t>(id) >= fonts.size()) return nullptr;
        FontSlot& slot = fonts[static_cast<std::size_t>(id)];
        if (!slot.tried) {
            slot.tried = true;
            if (font_files_ahead.valid()) font_files = font_files_ahead.get();
            const FontInfo& info = assets.fonts[static_cast<std::size_t>(id)];
            const int size = std::max(1, info.size);
            for (const auto& file : font_files[static_cast<std::size_t>(id)]) {
                if (!file) continue;
                slot.font.reset(TTF_OpenFont(file->path.c_str(), size));
                if (!slot.font) continue;
                if (file->synthetic_bold) TTF_SetFontStyle(slot.font.get(), TTF_STYLE_BOLD);
                slot.line_skip = TTF_FontLineSkip(slot.font.get());
                break;
            }
        }
        return slot.font ? &slot : nullptr;
    }

    // A line of text rendered white, from the cache when it is there.
    const TextLine* text_line(FontId id, TTF_Font* f, std::string_view line) {
        std::string key(reinterpret_cast<const char*>(&id), sizeof id);
        key.append(line);
        if (auto it = text_index.find(key); it != text_index.end()) {
            text_lines.splice(text_lines.begin(), text_lines, it->second);
            return &*it->second;
        }
        const std::string text(line);
        SurfacePtr surface(TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255}));
        if (!surface) return nullptr;
        TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface.get()));
        if (!texture) return nullptr;
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        if (text_lines.size() >= text_cache_limit) {
            text_bytes -= line_bytes(text_lines.back());
            text_index.erase(text_lines.back().key);
            text_lines.pop_back();
        }
        text_lines.push_front(TextLine{key, std::move(texture), surface->w, surface->h, missing_glyphs(f, line)});
        text_bytes += line_bytes(text_lines.front());
        text_index.emplace(std::move(key), text_lines.begin());
        return &text_lines.front();
    }
};

RendererCanvas::RendererCanvas(const AssetTables& assets, SDL_Renderer* renderer)
    : impl_(std::make_unique<Impl>(assets, renderer)) {}

RendererCanvas::~RendererCanvas() = default;

void RendererCanvas::begin_frame(double view_x, double view_y) {
    impl_->view_x = view_x;
    impl_->view_y = view_y;
    impl_->blend = SDL_BLENDMODE_BLEND;
    impl_->alpha_into_colour = false;
}

// The latest list's pictures are uploaded at the end of a frame, in the list's order, as the
// workers finish them and until the frame's budget is spent (one at least, or one strip of a
// large one), so that the screen they are for opens with them uploaded. One still being
// painted holds back those after it.
void RendererCanvas::end_frame() {
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + std::chrono::duration<double, std::milli>(upload_budget_ms);
    auto& next = impl_->ahead_next;
    const auto& list = impl_->ahead_list;
    while (impl_->strips || next < list.size()) {
        if (impl_->strips) {
            impl_->upload_strip();
        } else {
            const SpriteId sprite = list[next].first;
            const int frame = list[next].second;
            if (impl_->has_texture(sprite, frame)) {
                ++next;
                continue;
            }
            bool held = false, pending = false;
            impl_->each_painter([&](const PicturePainter& p) {
                held = held || p.holds(sprite, frame);
                pending = pending || p.pending(sprite, frame);
            });
            if (pending) break;
            ++next;
            if (!held || !impl_->frame_slots(sprite)) continue;  // nobody paints it: its first draw does
            std::optional<Image> image = impl_->take_ahead(sprite, frame);
            if (!image) continue;
            impl_->freed_since_trim += image_bytes(*image);
            impl_->put_up(sprite, frame, std::move(*image), true);
        }
        if (Clock::now() >= until) break;
    }
    if (impl_->freed_since_trim < trim_after_bytes) return;
    impl_->freed_since_trim = 0;
    return_freed_memory();
}

// Under a logical size only the field is filled: SDL_RenderClear would paint the letterbox.
void RendererCanvas::clear(Colour colour) {
    SDL_Renderer* r = impl_->renderer;
    SDL_SetRenderDrawColor(r, colour_red(colour), colour_green(colour), colour_blue(colour), 255);
    int w = 0, h = 0;
    SDL_RenderGetLogicalSize(r, &w, &h);
    if (w <= 0 || h <= 0) {
        SDL_RenderClear(r);
        return;
    }
    const SDL_Rect field{0, 0, w, h};
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(r, &field);
}

void RendererCanvas::draw_background(SpriteId sprite, double room_width, double room_height) {
    draw_sprite_stretched(sprite, 0, 0, 0, room_width, room_height, c_white, 1);
}

void RendererCanvas::draw_sprite(SpriteId sprite, int frame, double x, double y, double xscale, double yscale,
                                 double angle, Colour blend, double alpha) {
    if (alpha <= 0) return;
    const SpriteInfo* info = nullptr;
    const Impl::FrameTexture* t = impl_->drawable(sprite, frame, &info, std::abs(xscale), std::abs(yscale), angle);
    if (!t) return;
    impl_->prepare(t->texture.get(), blend, alpha);
    const SDL_FPoint p = impl_->screen(x, y);
    const double dx = density(*info) * t->kx, dy = density(*info) * t->ky;
    impl_->copy(t->texture.get(), nullptr, t->box.w, t->box.h, info->xorigin * dx - t->box.x,
                info->yorigin * dy - t->box.y, p.x, p.y, xscale / dx, yscale / dy, angle);
}

// The sprite's top left goes to (x, y); its origin plays no part.
void RendererCanvas::draw_sprite_stretched(SpriteId sprite, int frame, double x, double y, double w, double h,
                                           Colour blend, double alpha) {
    if (alpha <= 0) return;
    const SpriteInfo* info = impl_->assets.sprite(sprite);
    if (!info || info->width <= 0 || info->height <= 0) return;
    const Impl::FrameTexture* t =
        impl_->drawable(sprite, frame, &info, std::abs(w) / info->width, std::abs(h) / info->height);
    if (!t) return;
    impl_->prepare(t->texture.get(), blend, alpha);
    const SDL_FPoint p = impl_->screen(x, y);
    impl_->copy(t->texture.get(), nullptr, t->box.w, t->box.h, -t->box.x, -t->box.y, p.x, p.y,
                w / t->full_w, h / t->full_h, 0);
}

void RendererCanvas::draw_sprite_part(SpriteId sprite, int frame, double left, double top, double w, double h,
                                      double x, double y, double xscale, double yscale, Colour blend, double alpha) {
    if (alpha <= 0) return;
    const SpriteInfo* info = nullptr;
    const Impl::FrameTexture* texture = impl_->drawable(sprite, frame, &info, std::abs(xscale), std::abs(yscale));
    if (!texture) return;
    // Clip the part to the sprite, then to what its texture holds; the part's own top left
    // stays the anchor at (x, y).
    const long l = std::lround(left), t = std::lround(top);
    const long r = std::min<long>(l + std::lround(w), info->width), b = std::min<long>(t + std::lround(h), info->height);
    const long cl = std::max<long>(l, 0), ct = std::max<long>(t, 0);
    if (r <= cl || b <= ct) return;
    // In the texture's pixels, which are whole sprite pixels unless it is shrunk: then the part's
    // edges go to the nearest of them.
    const double dx = density(*info) * texture->kx, dy = density(*info) * texture->ky;
    const auto at = [](long v, double k) { return static_cast<int>(std::lround(static_cast<double>(v) * k)); };
    const SDL_Rect part{at(cl, dx), at(ct, dy), at(r, dx) - at(cl, dx), at(b, dy) - at(ct, dy)};
    SDL_Rect src{};
    if (!SDL_IntersectRect(&part, &texture->box, &src)) return;
    impl_->prepare(texture->texture.get(), blend, alpha);
    const SDL_FPoint p = impl_->screen(x, y);
    const double px = static_cast<double>(l) * dx - src.x, py = static_cast<double>(t) * dy - src.y;
    src.x -= texture->box.x;
    src.y -= texture->box.y;
    impl_->copy(texture->texture.get(), &src, src.w, src.h, px, py, p.x, p.y, xscale / dx, yscale / dy, 0);
}

void RendererCanvas::draw_sprite_corners(SpriteId sprite, int frame, double x1, double y1, double x2, double y2,
                                         double x3, double y3, double x4, double y4, double alpha) {
    if (alpha <= 0) return;
    const SpriteInfo* info = nullptr;
    const Impl::FrameTexture* t = impl_->sprite_texture(sprite, frame, &info);
    if (!t) return;
    // A quad maps each of its triangles on its own, so the part a trimmed texture holds has no
    // exact place in it: a sprite drawn by its corners keeps whole textures.
    if (!Impl::whole_box(*t)) {
        impl_->keep_whole(sprite);
        t = impl_->sprite_texture(sprite, frame);
        if (!t) return;
    }
    impl_->prepare(t->texture.get(), c_white, 1);
    const SDL_Color c = sdl_colour(c_white, alpha);
    impl_->begin_shapes();
    impl_->quad(impl_->vertex(x1, y1, c, 0, 0), impl_->vertex(x2, y2, c, 1, 0), impl_->vertex(x3, y3, c, 1, 1),
                impl_->vertex(x4, y4, c, 0, 1));
    impl_->flush_shapes(t->texture.get());
}

void RendererCanvas::draw_line(double x1, double y1, double x2, double y2, double width, Colour colour,
                               double alpha) {
    if (alpha <= 0) return;
    const double dx = x2 - x1, dy = y2 - y1, length = std::hypot(dx, dy);
    if (length == 0) return;
    const double half = std::max(width, 1.0) / 2;
    const double nx = -dy / length * half, ny = dx / length * half;
    const SDL_Color c = sdl_colour(colour, alpha);
    impl_->begin_shapes();
    impl_->quad(impl_->vertex(x1 + nx, y1 + ny, c), impl_->vertex(x2 + nx, y2 + ny, c),
                impl_->vertex(x2 - nx, y2 - ny, c), impl_->vertex(x1 - nx, y1 - ny, c));
    impl_->flush_shapes();
}

// Both corners are inside: (0, 0, 9, 9) covers ten pixels a side. An outline is the one-pixel
// border of that area.
void RendererCanvas::draw_rect(double x1, double y1, double x2, double y2, bool outline, Colour colour,
                               double alpha) {
    if (alpha <= 0) return;
    const double l = std::min(x1, x2), t = std::min(y1, y2), r = std::max(x1, x2) + 1, b = std::max(y1, y2) + 1;
    const SDL_Color c = sdl_colour(colour, alpha);
    impl_->begin_shapes();
    if (!outline || r - l <= 2 || b - t <= 2) {
        impl_->box(l, t, r, b, c);
    } else {
        impl_->box(l, t, r, t + 1, c);
        impl_->box(l, b - 1, r, b, c);
        impl_->box(l, t + 1, l + 1, b - 1, c);
        impl_->box(r - 1, t + 1, r, b - 1, c);
    }
    impl_->flush_shapes();
}

void RendererCanvas::draw_circle(double x, double y, double radius, bool outline, Colour colour, double alpha) {
    if (alpha <= 0 || radius <= 0) return;
    const int n = std::max(3, impl_->segments);
    const SDL_Color c = sdl_colour(colour, alpha);
    const double step = 2 * std::numbers::pi / n;
    impl_->begin_shapes();
    if (outline) {
        // A ring of the one pixel just inside the radius: centred on the radius it would run
        // along pixel edges and come out broken.
        const double outer = radius, inner = std::max(0.0, radius - 1);
        for (int i = 0; i < n; ++i) {
            const double a = i * step;
            impl_->vertex(x + std::cos(a) * outer, y + std::sin(a) * outer, c);
            impl_->vertex(x + std::cos(a) * inner, y + std::sin(a) * inner, c);
        }
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            impl_->quad(2 * i, 2 * j, 2 * j + 1, 2 * i + 1);
        }
    } else {
        const int centre = impl_->vertex(x, y, c);
        for (int i = 0; i < n; ++i) impl_->vertex(x + std::cos(i * step) * radius, y + std::sin(i * step) * radius, c);
        for (int i = 0; i < n; ++i) impl_->triangle(centre, 1 + i, 1 + (i + 1) % n);
    }
    impl_->flush_shapes();
}

void RendererCanvas::draw_text(double x, double y, std::string_view text, const TextStyle& style) {
    if (style.alpha <= 0 || text.empty()) return;
    Impl::FontSlot* slot = impl_->font(style.font);
    if (!slot) return;

    // Split first: vertical alignment needs the block's height.
    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        const std::size_t hash = text.find('#', start);
        lines.push_back(text.substr(start, hash == std::string_view::npos ? std::string_view::npos : hash - start));
        if (hash == std::string_view::npos) break;
        start = hash + 1;
    }
    constexpr std::array<double, 3> h_factor = {0, 0.5, 1};  // by HAlign
    constexpr std::array<double, 3> v_factor = {0, 0.5, 1};  // by VAlign
    const double skip = slot->line_skip;
    const double block_top = -v_factor[static_cast<std::size_t>(style.valign)] * skip * static_cast<double>(lines.size());
    const SDL_FPoint p = impl_->screen(x, y);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        const Impl::TextLine* line = impl_->text_line(style.font, slot->font.get(), lines[i]);
        if (!line) continue;
        if (!line->missing.empty()) impl_->note_fault(style.font, lines[i], line->missing);
        const double lx = -h_factor[static_cast<std::size_t>(style.halign)] * line->w;
        const double ly = block_top + static_cast<double>(i) * skip;
        impl_->prepare(line->texture.get(), style.colour, style.alpha);
        impl_->copy(line->texture.get(), nullptr, line->w, line->h, -lx, -ly, p.x, p.y, style.xscale, style.yscale,
                    style.angle);
    }
}

void RendererCanvas::set_blend(BlendMode mode) {
    impl_->blend = impl_->resolve(mode_factors[static_cast<std::size_t>(mode)]);
    impl_->alpha_into_colour = false;
}

void RendererCanvas::set_blend_factors(BlendFactor src, BlendFactor dest) {
    impl_->blend = impl_->resolve({src, dest});
    impl_->alpha_into_colour = brightening({src, dest});
}

void RendererCanvas::set_circle_segments(int segments) { impl_->segments = segments; }

void RendererCanvas::free_textures(std::span<const SpriteId> keep) {
    free_pictures(keep);
    impl_->text_index.clear();
    impl_->text_lines.clear();
    impl_->text_bytes = 0;
}

void RendererCanvas::free_pictures(std::span<const SpriteId> keep) {
    const auto kept = [&](SpriteId id) { return std::find(keep.begin(), keep.end(), id) != keep.end(); };
    auto& textures = impl_->sprite_textures;
    for (std::size_t id = 0; id < textures.size(); ++id)
        if (!textures[id].empty() && !kept(static_cast<SpriteId>(id))) {
            textures[id].clear();
            impl_->frame_hashes[id].clear();
        }
    if (impl_->strips && !kept(impl_->strips->sprite)) impl_->strips.reset();
    impl_->recount_sprites();
}

std::size_t RendererCanvas::texture_bytes() const { return impl_->sprite_bytes + impl_->text_bytes; }

bool RendererCanvas::uploading() const { return impl_->strips.has_value(); }

std::size_t RendererCanvas::picture_bytes() const {
    std::size_t bytes = impl_->painter ? impl_->painter->held_bytes() : 0;
    for (const auto& p : impl_->own_painters) bytes += p->held_bytes();
    return bytes;
}

void RendererCanvas::set_painter(PicturePainter* painter) { impl_->painter = painter; }

void RendererCanvas::set_texture_scale(double scale) {
    scale = std::clamp(scale, min_texture_scale, 1.0);
    const bool finer = scale > impl_->texture_scale;
    impl_->texture_scale = scale;
    if (!finer || impl_->ahead_list.empty()) return;
    const std::vector<std::pair<SpriteId, int>> list = impl_->ahead_list;
    paint_ahead(list);
}

double RendererCanvas::texture_scale() const { return impl_->texture_scale; }

double texture_scale_for(int output_width, int output_height) {
    if (output_width <= 0 || output_height <= 0) return 1;
    const double shown = std::min(static_cast<double>(output_width) / field_width,
                                  static_cast<double>(output_height) / field_height);
    return std::clamp(std::ceil(shown * texture_scale_steps - 1e-9) / texture_scale_steps, min_texture_scale, 1.0);
}

bool RendererCanvas::warm(SpriteId sprite, int frame) {
    bool pending = false;
    impl_->each_painter([&](const PicturePainter& p) { pending = pending || p.pending(sprite, frame); });
    if (pending) return false;
    impl_->sprite_texture(sprite, frame);
    return true;
}

// Pictures already uploaded, or painted or being painted by an earlier list, are not painted
// again; what an earlier list has not begun is left unpainted, and an earlier list that holds
// nothing of this one is dropped once its workers are done.
bool RendererCanvas::paint_ahead(std::span<const std::pair<SpriteId, int>> frames) {
    std::vector<std::pair<SpriteId, int>> wanted;
    for (const std::pair<SpriteId, int>& f : frames) {
        if (impl_->has_texture(f.first, f.second)) continue;
        bool held = false;
        impl_->each_painter([&](const PicturePainter& p) { held = held || p.holds(f.first, f.second); });
        if (!held) wanted.push_back(f);
    }
    impl_->each_painter([](PicturePainter& p) { p.cancel_waiting(); });
    std::erase_if(impl_->own_painters, [&](const std::unique_ptr<PicturePainter>& p) {
        return !p->busy() && std::none_of(frames.begin(), frames.end(), [&](const auto& f) { return p->holds(f.first, f.second); });
    });
    impl_->own_painters.push_back(std::make_unique<PicturePainter>(impl_->assets, std::move(wanted),
                                                                   PicturePainter::spare_threads(), impl_->texture_scale));
    impl_->ahead_list.assign(frames.begin(), frames.end());
    impl_->ahead_next = 0;
    return true;
}

std::vector<TextFault> RendererCanvas::take_text_faults() { return std::exchange(impl_->text_faults, {}); }

}  // namespace platform::sdl
