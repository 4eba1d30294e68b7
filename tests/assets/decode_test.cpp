// Every shipped picture, sound and font must open with the same libraries the
// game uses (SDL_image's SVG renderer, SDL_mixer's Vorbis decoder, SDL_ttf),
// not just look well-formed: a file these reject would be a blank on screen
// or silence in the game.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path ASSETS = MOONHOLLOW_ASSETS_DIR;

std::vector<fs::path> FilesWithExtension(const std::string& ext) {
    std::vector<fs::path> out;
    for (const auto& e : fs::recursive_directory_iterator(ASSETS)) {
        if (e.is_regular_file() && e.path().extension() == ext) out.push_back(e.path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::string Rel(const fs::path& p) { return fs::relative(p, ASSETS).generic_string(); }

// Share of pixels with any opacity, sampled on a grid.
double CoveredShare(SDL_Surface* s) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return 0.0;
    int covered = 0, total = 0;
    for (int y = 0; y < rgba->h; y += 2) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; x += 2, ++total) {
            if (row[x * 4 + 3] > 0) ++covered;
        }
    }
    SDL_FreeSurface(rgba);
    return total ? static_cast<double>(covered) / total : 0.0;
}

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// A picture as SDL_image draws it, in RGBA bytes.
Surface LoadRgba(const fs::path& file, int w, int h) {
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!rw) return nullptr;
    Surface drawn(IMG_LoadSizedSVG_RW(rw, w, h));
    SDL_RWclose(rw);
    if (!drawn) return nullptr;
    return Surface(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

Uint8 Alpha(const SDL_Surface* s, int x, int y) {
    return static_cast<const Uint8*>(s->pixels)[y * s->pitch + x * 4 + 3];
}

// The pixels reachable from (x, y) through pixels the picture leaves fully clear.
std::vector<bool> ClearRegion(const SDL_Surface* s, int x, int y) {
    std::vector<bool> in(static_cast<size_t>(s->w) * s->h, false);
    std::vector<std::array<int, 2>> todo{{x, y}};
    while (!todo.empty()) {
        auto [px, py] = todo.back();
        todo.pop_back();
        if (px < 0 || py < 0 || px >= s->w || py >= s->h) continue;
        const size_t i = static_cast<size_t>(py) * s->w + px;
        if (in[i] || Alpha(s, px, py) != 0) continue;
        in[i] = true;
        todo.push_back({px + 1, py});
        todo.push_back({px - 1, py});
        todo.push_back({px, py + 1});
        todo.push_back({px, py - 1});
    }
    return in;
}

}  // namespace

// A talker portrait is drawn with the portrait frame over it. Outside the
// frame's rounded rim the portrait must leave the ground clear (a square
// backdrop would show past the rounded corners), and inside it the portrait
// must cover everything (no holes through to the room behind).
TEST(AssetDecode, PortraitsStayInsideTheirFramesRoundedRim) {
    constexpr int SIZE = 256;
    const Surface frame = LoadRgba(ASSETS / "art/ui/PortraitFrame.svg", SIZE, SIZE);
    ASSERT_NE(frame, nullptr) << IMG_GetError();
    const std::vector<bool> outside = ClearRegion(frame.get(), 0, 0);
    const std::vector<bool> inside = ClearRegion(frame.get(), SIZE / 2, SIZE / 2);
    ASSERT_TRUE(outside[SIZE - 1]) << "the frame's corners should be clear";
    ASSERT_FALSE(outside[static_cast<size_t>(SIZE / 2) * SIZE + SIZE / 2]) << "the frame should enclose its middle";

    size_t portraits = 0;
    for (const auto& f : FilesWithExtension(".svg")) {
        const std::string rel = Rel(f);
        if (rel.rfind("Characters/", 0) != 0) continue;
        SCOPED_TRACE(rel);
        ++portraits;
        const Surface p = LoadRgba(f, SIZE, SIZE);
        ASSERT_NE(p, nullptr) << IMG_GetError();
        int showing = 0, holes = 0;
        for (int y = 0; y < SIZE; ++y) {
            for (int x = 0; x < SIZE; ++x) {
                const size_t i = static_cast<size_t>(y) * SIZE + x;
                if (outside[i] && Alpha(p.get(), x, y) != 0) ++showing;
                if (inside[i] && Alpha(p.get(), x, y) != 255) ++holes;
            }
        }
        EXPECT_EQ(showing, 0) << "pixels of the portrait showing past the frame's rim";
        EXPECT_EQ(holes, 0) << "pixels inside the frame the portrait leaves see-through";
    }
    EXPECT_GE(portraits, 12u * 3u) << "every character has at least neutral, happy and angry portraits";
}

TEST(AssetDecode, EverySvgRendersToAVisiblePicture) {
    const auto files = FilesWithExtension(".svg");
    ASSERT_GT(files.size(), 100u) << "the assets folder looks empty: " << ASSETS;
    for (const auto& f : files) {
        SCOPED_TRACE(Rel(f));
        SDL_RWops* rw = SDL_RWFromFile(f.string().c_str(), "rb");
        ASSERT_NE(rw, nullptr);
        SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, 96, 96);
        SDL_RWclose(rw);
        ASSERT_NE(s, nullptr) << IMG_GetError();
        EXPECT_GT(s->w, 0);
        EXPECT_GT(s->h, 0);
        // Even the sparest picture (a small glyph on a transparent ground) covers a few percent.
        EXPECT_GT(CoveredShare(s), 0.02);
        SDL_FreeSurface(s);
    }
}

TEST(AssetDecode, EveryOggDecodesWithSdlMixer) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
    const auto files = FilesWithExtension(".ogg");
    ASSERT_FALSE(files.empty());
    for (const auto& f : files) {
        SCOPED_TRACE(Rel(f));
        Mix_Chunk* c = Mix_LoadWAV(f.string().c_str());
        ASSERT_NE(c, nullptr) << Mix_GetError();
        // 44.1 kHz stereo 16-bit is 176400 bytes a second; the shortest clip (a click) lasts over 20 ms.
        EXPECT_GT(c->alen, 176400u / 50);
        Mix_FreeChunk(c);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

TEST(AssetDecode, EveryFontOpensAndHasLatinGlyphs) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    std::vector<fs::path> fonts = FilesWithExtension(".ttf");
    const auto otf = FilesWithExtension(".otf");
    fonts.insert(fonts.end(), otf.begin(), otf.end());
    ASSERT_FALSE(fonts.empty());
    for (const auto& f : fonts) {
        SCOPED_TRACE(Rel(f));
        TTF_Font* font = TTF_OpenFont(f.string().c_str(), 24);
        ASSERT_NE(font, nullptr) << TTF_GetError();
        for (Uint16 ch : {Uint16('A'), Uint16('z'), Uint16('?'), Uint16(0x00E9)}) {
            EXPECT_TRUE(TTF_GlyphIsProvided(font, ch)) << "glyph U+" << std::hex << ch;
        }
        TTF_CloseFont(font);
    }
    TTF_Quit();
}
