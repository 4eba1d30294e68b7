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
#include <filesystem>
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

}  // namespace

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
