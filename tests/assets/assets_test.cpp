#include "assets/assets.h"

#include <gtest/gtest.h>

#include "support/images.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

using platform::Image;
using platform::MaskKind;
using platform::Rgba;
using platform::SpriteInfo;

struct Named {
    std::string_view name;
    int id;
};

#define LH_TEST_SPRITE(n) Named{#n, spr::n},
#define LH_TEST_SOUND(n) Named{#n, snd::n},
#define LH_TEST_FONT(n) Named{#n, fnt::n},
#define LH_TEST_PATH(n) Named{#n, pth::n},
constexpr Named sprite_ids[] = {LH_SPRITES(LH_TEST_SPRITE)};
constexpr Named sound_ids[] = {LH_SOUNDS(LH_TEST_SOUND)};
constexpr Named font_ids[] = {LH_FONTS(LH_TEST_FONT)};
constexpr Named path_ids[] = {LH_PATHS(LH_TEST_PATH)};

const platform::AssetTables& t() { return assets::tables(); }

Image paint(int id, int frame = 0) {
    const SpriteInfo& s = t().sprites[static_cast<std::size_t>(id)];
    Image image(s.width, s.height);
    s.paint(image, frame);
    return image;
}

using test_support::same_pixels;

double luminance(Rgba c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

template <class Row>
std::vector<std::string> duplicate_names(std::span<const Row> rows) {
    std::set<std::string_view> seen;
    std::vector<std::string> dups;
    for (const Row& r : rows)
        if (!seen.insert(r.name).second) dups.emplace_back(r.name);
    return dups;
}

// The ids in assets.h and the rows of the tables are kept in step by hand; a row out of
// place would make every id after it draw or play the wrong asset.
TEST(AssetIds, EachIdFindsTheRowOfItsName) {
    EXPECT_EQ(t().sprites.size(), static_cast<std::size_t>(spr::count));
    EXPECT_EQ(t().sounds.size(), static_cast<std::size_t>(snd::count));
    EXPECT_EQ(t().fonts.size(), static_cast<std::size_t>(fnt::count));
    EXPECT_EQ(t().paths.size(), static_cast<std::size_t>(pth::count));
    for (const Named& n : sprite_ids) EXPECT_EQ(t().sprite_by_name(n.name), n.id) << n.name;
    for (const Named& n : sound_ids) EXPECT_EQ(t().sound_by_name(n.name), n.id) << n.name;
    for (const Named& n : font_ids) EXPECT_EQ(t().font_by_name(n.name), n.id) << n.name;
    for (const Named& n : path_ids) EXPECT_EQ(t().path_by_name(n.name), n.id) << n.name;
    EXPECT_EQ(t().sprite_by_name("bg3"), spr::bg3);
    EXPECT_EQ(t().sprite_by_name("no_such_sprite"), platform::no_asset);

    EXPECT_TRUE(duplicate_names(t().sprites).empty());
    EXPECT_TRUE(duplicate_names(t().sounds).empty());
    EXPECT_TRUE(duplicate_names(t().fonts).empty());
    EXPECT_TRUE(duplicate_names(t().paths).empty());
}

// Painting runs under the sanitizers in CI, so a painter writing past its image fails here.
TEST(Sprites, AreWellFormedAndPaintTheSameVisiblePictureEveryTime) {
    for (const SpriteInfo& s : t().sprites) {
        SCOPED_TRACE(std::string(s.name));
        ASSERT_NE(s.paint, nullptr);
        EXPECT_GE(s.frames, 1);
        EXPECT_GT(s.width, 0);
        EXPECT_GT(s.height, 0);
        EXPECT_TRUE(s.xorigin >= 0 && s.xorigin <= s.width && s.yorigin >= 0 && s.yorigin <= s.height);
        // Masks are relative to the origin and must lie on the sprite.
        const double left = -s.xorigin, top = -s.yorigin, right = s.width - s.xorigin, bottom = s.height - s.yorigin;
        const platform::Mask& m = s.mask;
        if (m.kind == MaskKind::box) {
            EXPECT_LT(m.left, m.right);
            EXPECT_LT(m.top, m.bottom);
            EXPECT_TRUE(m.left >= left && m.right <= right && m.top >= top && m.bottom <= bottom);
        } else if (m.kind == MaskKind::circle) {
            EXPECT_GT(m.radius, 0);
            EXPECT_TRUE(m.cx - m.radius >= left && m.cx + m.radius <= right && m.cy - m.radius >= top &&
                        m.cy + m.radius <= bottom);
        }
        for (int f = 0; f < s.frames; ++f) {
            SCOPED_TRACE(f);
            const Image a = paint(t().sprite_by_name(s.name), f);
            const Image b = paint(t().sprite_by_name(s.name), f);
            EXPECT_TRUE(same_pixels(a, b));
            int visible = 0;
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x) visible += a.at(x, y).a > 32;
            EXPECT_GT(visible, a.width() * a.height() / 50);
        }
    }
}

// Painters draw in sprite pixels: painted at the density their row asks for (or 2 when it asks
// for none), a picture covers the same share of itself as at density 1. A painter that walks
// the stored pixels as if they were sprite pixels paints a quarter of the picture and fails.
TEST(Sprites, PaintTheSamePictureAtAnyDensity) {
    for (const SpriteInfo& s : t().sprites) {
        if (s.width * s.height > 300 * 300) continue;  // backgrounds: shown at their painted size
        SCOPED_TRACE(std::string(s.name));
        const int density = s.density > 1 ? s.density : 2;
        Image plain(s.width, s.height), dense(s.width, s.height, density);
        s.paint(plain, 0);
        s.paint(dense, 0);
        auto coverage = [](const Image& image) {
            double sum = 0;
            for (int y = 0; y < image.pixel_height(); ++y)
                for (int x = 0; x < image.pixel_width(); ++x) sum += image.at(x, y).a;
            return sum / (image.pixel_width() * image.pixel_height() * 255.0);
        };
        EXPECT_NEAR(coverage(dense), coverage(plain), 0.03 + coverage(plain) * 0.1);
    }
}

struct Hue {
    int sprite;
    const char* what;
    bool (*fits)(double r, double g, double b);
};

TEST(Backgrounds, AreOpaqueDarkDistinctAndEachOfItsOwnHue) {
    const std::array<Hue, 5> hues{{
        {spr::bg1, "blue", [](double r, double g, double b) { return b > r && b > g; }},
        {spr::bg2, "purple", [](double r, double g, double b) { return r > g && b > g; }},
        {spr::bg3, "teal", [](double r, double g, double b) { return g > r && b > r; }},
        {spr::bg4, "red-brown", [](double r, double g, double b) { return r > g && g > b; }},
        {spr::bg5, "green-grey", [](double r, double g, double b) { return g > r && g > b && g - std::min(r, b) < 12; }},
    }};
    std::vector<Image> images;
    for (const Hue& h : hues) {
        SCOPED_TRACE(h.what);
        const Image image = paint(h.sprite);
        EXPECT_EQ(image.width(), platform::field_width);
        EXPECT_EQ(image.height(), platform::field_height);
        double r = 0, g = 0, b = 0, lum = 0;
        int dark = 0, translucent = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const Rgba c = image.at(x, y);
                r += c.r;
                g += c.g;
                b += c.b;
                lum += luminance(c);
                dark += luminance(c) < 80;
                translucent += c.a != 255;
            }
        const double n = static_cast<double>(image.width()) * image.height();
        EXPECT_EQ(translucent, 0);
        EXPECT_LT(lum / n, 45);
        EXPECT_GT(dark / n, 0.97);
        EXPECT_TRUE(h.fits(r / n, g / n, b / n)) << r / n << " " << g / n << " " << b / n;
        images.push_back(image);
    }
    for (std::size_t i = 0; i < images.size(); ++i)
        for (std::size_t j = i + 1; j < images.size(); ++j) {
            int differ = 0;
            for (int y = 0; y < images[i].height(); y += 4)
                for (int x = 0; x < images[i].width(); x += 4) {
                    const Rgba a = images[i].at(x, y), b = images[j].at(x, y);
                    differ += a.r != b.r || a.g != b.g || a.b != b.b;
                }
            EXPECT_GT(differ, 720 * 1280 / 16 / 2) << hues[i].what << " vs " << hues[j].what;
        }
}

// Scaled up over the whole screen, these must leave the middle of the field clear.
TEST(ScreenGlows, AreClearInTheMiddleAndStrongAtTheCorners) {
    for (int id : {static_cast<int>(spr::spr_rage_glow), static_cast<int>(spr::spr_player_blood)}) {
        SCOPED_TRACE(id);
        const Image image = paint(id);
        const int w = image.width(), h = image.height();
        EXPECT_EQ(image.at(w / 2, h / 2).a, 0);
        for (auto [x, y] : {std::pair{0, 0}, std::pair{w - 1, 0}, std::pair{0, h - 1}, std::pair{w - 1, h - 1}})
            EXPECT_GT(image.at(x, y).a, 150);
        EXPECT_GT(image.at(0, h / 2).a, image.at(w / 4, h / 2).a);
    }
}

TEST(Lamps, ShowTheirStateByColour) {
    const Rgba on = paint(spr::sprite292).at(10, 6), off = paint(spr::sprite293).at(10, 6),
               assist = paint(spr::sprite316).at(10, 6);
    EXPECT_TRUE(on.g > on.r + 60 && on.g > on.b + 60);
    EXPECT_TRUE(assist.g > assist.r + 60 && assist.b > assist.r + 60);
    EXPECT_LT(std::max({off.r, off.g, off.b}) - std::min({off.r, off.g, off.b}), 20);
    EXPECT_LT(luminance(off), luminance(on) / 2);
}

constexpr std::array<int, 14> weapons{spr::spr_wep_pistol,   spr::spr_wep_magnum,        spr::spr_wep_smg,
                                      spr::spr_wep_shotgun,  spr::spr_wep_blaster,       spr::spr_wep_autogun,
                                      spr::spr_wep_chaingun, spr::spr_wep_laser,         spr::spr_wep_sniper,
                                      spr::spr_wep_rocket,   spr::spr_wep_rail,          spr::spr_wep_electrogun,
                                      spr::spr_wep_blade_launcher, spr::spr_grenade_launcher};

// The game turns weapons to aim with angle 0 meaning right, so the muzzle end must be the
// right one, and no two weapons may share a picture.
TEST(Weapons, PointRightAndLookDifferent) {
    std::vector<Image> images;
    for (int id : weapons) {
        const SpriteInfo& s = *t().sprite(id);
        SCOPED_TRACE(std::string(s.name));
        const Image image = paint(id);
        int leftmost = image.width(), rightmost = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.at(x, y).a > 64) {
                    leftmost = std::min(leftmost, x);
                    rightmost = std::max(rightmost, x);
                }
        EXPECT_GT(rightmost - s.xorigin, 1.5 * (s.xorigin - leftmost));
        images.push_back(image);
    }
    for (std::size_t i = 0; i < images.size(); ++i)
        for (std::size_t j = i + 1; j < images.size(); ++j) {
            if (images[i].width() != images[j].width()) continue;
            int differ = 0;
            for (int y = 0; y < images[i].height(); ++y)
                for (int x = 0; x < images[i].width(); ++x)
                    differ += (images[i].at(x, y).a > 128) != (images[j].at(x, y).a > 128);
            EXPECT_GT(differ, 40) << t().sprite(weapons[i])->name << " vs " << t().sprite(weapons[j])->name;
        }
}

const std::vector<float>& music() {
    static const std::vector<float> samples = t().sounds[snd::snd_music].synth();
    return samples;
}

struct Level {
    double peak = 0, rms = 0;
    bool finite = true;
};

Level measure(const std::vector<float>& v) {
    Level l;
    for (float s : v) {
        l.finite = l.finite && std::isfinite(s);
        l.peak = std::max(l.peak, static_cast<double>(std::fabs(s)));
        l.rms += static_cast<double>(s) * s;
    }
    l.rms = v.empty() ? 0 : std::sqrt(l.rms / static_cast<double>(v.size()));
    return l;
}

TEST(Sounds, AreFiniteBoundedAudibleShortRepeatableAndOfTheirTablesLength) {
    for (const platform::SoundInfo& s : t().sounds) {
        SCOPED_TRACE(std::string(s.name));
        ASSERT_NE(s.synth, nullptr);
        const bool is_music = s.name == "snd_music";
        const std::vector<float> v = is_music ? music() : s.synth();
        ASSERT_FALSE(v.empty());
        // The mixer times every sound by the table's length, never by its samples.
        EXPECT_EQ(v.size(), s.length);
        const Level l = measure(v);
        EXPECT_TRUE(l.finite);
        EXPECT_LE(l.peak, 1.0);
        EXPECT_GT(l.peak, 0.3);
        EXPECT_GT(l.rms, 0.02);
        if (is_music) continue;
        // The chain gun's loop is held at play positions up to 2.67 s, so it runs to about 3 s;
        // the electro sounds are started 1.2 and 0.8 s in, and may run a second from there.
        const double longest = s.name == "snd_chaingun_loop" ? 3
                               : s.name == "snd_electrogun"  ? 2.2
                               : s.name == "snd_electrohit2" ? 1.8
                                                             : 1;
        EXPECT_LE(v.size(), static_cast<std::size_t>(longest * platform::sound_rate));
        // An effect that stops on a non-zero sample clicks.
        EXPECT_LT(std::fabs(v.back()), 0.01);
        EXPECT_EQ(s.synth(), v);
    }
}

TEST(Music, IsALongLoopWithoutASeam) {
    const std::vector<float>& m = music();
    const double seconds = static_cast<double>(m.size()) / platform::sound_rate;
    EXPECT_GE(seconds, 16);
    EXPECT_LE(seconds, 32);
    // A jump from the last sample back to the first would click on every pass.
    const double seam = std::fabs(m.back() - m.front());
    EXPECT_LT(seam, 0.02);
    // And the loop must not fade to silence to hide a seam.
    const std::vector<float> head(m.begin(), m.begin() + platform::sound_rate / 4);
    const std::vector<float> tail(m.end() - platform::sound_rate / 4, m.end());
    EXPECT_GT(measure(head).rms, 0.02);
    EXPECT_GT(measure(tail).rms, 0.02);
}

TEST(Fonts, HaveAFamilyAndASize) {
    for (const platform::FontInfo& f : t().fonts) {
        SCOPED_TRACE(std::string(f.name));
        EXPECT_FALSE(f.family.empty());
        EXPECT_GT(f.size, 0);
    }
}

TEST(Paths, HavePointsWhereTheGameExpectsThem) {
    for (const platform::PathInfo& p : t().paths) {
        SCOPED_TRACE(std::string(p.name));
        ASSERT_GE(p.points.size(), 2u);
        for (const platform::PathPoint& q : p.points) {
            EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
            EXPECT_GT(q.speed, 0);
        }
    }
    // The cartridge leaves the gun, rises, and falls away to the right.
    const platform::PathInfo& kovan = t().paths[pth::path_kovan];
    EXPECT_FALSE(kovan.closed);
    EXPECT_EQ(kovan.points.front().x, 0);
    EXPECT_EQ(kovan.points.front().y, 0);
    EXPECT_GT(kovan.points.back().x, 0);
    EXPECT_GT(kovan.points.back().y, 0);
    const auto apex = std::min_element(kovan.points.begin(), kovan.points.end(),
                                       [](const auto& a, const auto& b) { return a.y < b.y; });
    EXPECT_LT(apex->y, 0);
    for (std::size_t i = 1; i < kovan.points.size(); ++i) EXPECT_GT(kovan.points[i].x, kovan.points[i - 1].x);

    // A shake is a small closed loop around where it started.
    const platform::PathInfo& shake = t().paths[pth::pat_shake1];
    EXPECT_TRUE(shake.closed);
    for (const platform::PathPoint& q : shake.points) EXPECT_TRUE(std::fabs(q.x) <= 6 && std::fabs(q.y) <= 6);
}

}  // namespace

namespace {

#define LH_TEST_NAME(name) #name,

// The tables are joined from each family's rows: every id must still name its own row.
TEST(AssetIds, EveryIdNamesItsRowInTheJoinedTables) {
    const auto& t = assets::tables();
    constexpr std::string_view sprites[] = {LH_SPRITES(LH_TEST_NAME)};
    constexpr std::string_view sounds[] = {LH_SOUNDS(LH_TEST_NAME)};
    constexpr std::string_view paths[] = {LH_PATHS(LH_TEST_NAME)};
    ASSERT_EQ(t.sprites.size(), std::size(sprites));
    ASSERT_EQ(t.sounds.size(), std::size(sounds));
    ASSERT_EQ(t.paths.size(), std::size(paths));
    for (std::size_t i = 0; i < std::size(sprites); ++i) EXPECT_EQ(t.sprites[i].name, sprites[i]);
    for (std::size_t i = 0; i < std::size(sounds); ++i) EXPECT_EQ(t.sounds[i].name, sounds[i]);
    for (std::size_t i = 0; i < std::size(paths); ++i) EXPECT_EQ(t.paths[i].name, paths[i]);
}

#undef LH_TEST_NAME

}  // namespace
