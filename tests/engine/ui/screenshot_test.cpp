// The gallery scene drawn headless, compared with committed reference pictures.
// To accept a deliberate change of look, run the tests with
// MOONHOLLOW_UPDATE_REFERENCES=1 and look at the new pictures before committing them.
#include "engine/input.h"
#include "engine/render/renderer.h"
#include "engine/runtime.h"
#include "engine/scene_shot.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "../render/render_test_support.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <vector>

namespace engine::test {
namespace {

const std::filesystem::path SOURCE = MOONHOLLOW_SOURCE_DIR;

// A few scattered pixels may differ (edges of glyphs and curves from another
// rasteriser), but not many in one place: a toggled checkbox or a moved focus
// outline is a small change of a small area, which a whole-picture share misses.
constexpr int TILE = 16;
constexpr int FAR = 40;                      // a channel off by more than this is a different colour
constexpr double MEAN_ALLOWED = 1.0;         // per channel, 0..255, over the whole picture
constexpr double FAR_SHARE_ALLOWED = 0.002;  // of the whole picture
constexpr int FAR_IN_TILE_ALLOWED = 24;      // of the 256 pixels of one tile

struct Difference {
    double Mean = 0;         // mean absolute difference per channel, 0..255
    double FarFraction = 0;  // pixels with a channel off by more than FAR
    int WorstTile = 0;       // the most such pixels in one tile
    int WorstTileX = 0, WorstTileY = 0;

    bool Noticed() const {
        return Mean > MEAN_ALLOWED || FarFraction > FAR_SHARE_ALLOWED || WorstTile > FAR_IN_TILE_ALLOWED;
    }
};

std::ostream& operator<<(std::ostream& out, const Difference& d) {
    return out << "mean " << d.Mean << ", far pixels " << d.FarFraction * 100 << "%, " << d.WorstTile
               << " of them in the " << TILE << "x" << TILE << " tile at " << d.WorstTileX << "," << d.WorstTileY;
}

Difference Compare(SDL_Surface* a, SDL_Surface* b) {
    Difference d;
    const int tilesAcross = (a->w + TILE - 1) / TILE;
    std::vector<int> tiles(std::size_t(tilesAcross) * std::size_t((a->h + TILE - 1) / TILE));
    long long total = 0, far = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            Rgba p = PixelAt(a, x, y), q = PixelAt(b, x, y);
            int dr = std::abs(p.R - q.R), dg = std::abs(p.G - q.G), db = std::abs(p.B - q.B);
            total += dr + dg + db;
            if (std::max({dr, dg, db}) <= FAR) continue;
            ++far;
            int& tile = tiles[std::size_t(y / TILE) * std::size_t(tilesAcross) + std::size_t(x / TILE)];
            if (++tile > d.WorstTile) {
                d.WorstTile = tile;
                d.WorstTileX = x / TILE * TILE;
                d.WorstTileY = y / TILE * TILE;
            }
        }
    double n = static_cast<double>(a->w) * a->h;
    d.Mean = total / (3 * n);
    d.FarFraction = far / n;
    return d;
}

SurfacePtr LoadReference(const std::string& name) {
    auto reference = SOURCE / "tests/engine/ui/reference" / (name + ".png");
    SurfacePtr loaded(IMG_Load(reference.string().c_str()));
    if (!loaded) return nullptr;
    return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

void ExpectMatchesReference(SurfacePtr shot, const std::string& name) {
    ASSERT_TRUE(shot);
    auto reference = SOURCE / "tests/engine/ui/reference" / (name + ".png");
    if (std::getenv("MOONHOLLOW_UPDATE_REFERENCES")) {
        std::filesystem::create_directories(reference.parent_path());
        ASSERT_TRUE(SavePng(shot.get(), reference));
    }
    SurfacePtr ref = LoadReference(name);
    ASSERT_TRUE(ref) << "no reference picture " << reference;
    ASSERT_EQ(ref->w, shot->w);
    ASSERT_EQ(ref->h, shot->h);
    Difference d = Compare(shot.get(), ref.get());
    if (d.Noticed()) {
        auto actual = std::filesystem::temp_directory_path() / (name + "-actual.png");
        SavePng(shot.get(), actual);
        ADD_FAILURE() << name << " differs from its reference: " << d << "; drawn picture at " << actual;
    }
}

SceneShotOptions Gallery() {
    SceneShotOptions o;
    o.AssetsRoot = SOURCE / "assets";
    o.Scene = "Gallery";
    o.Width = 960;
    o.Height = 540;
    return o;
}

TEST(GalleryScreenshot, AsLoaded) { ExpectMatchesReference(TakeSceneShot(Gallery()), "Gallery-960x540"); }

TEST(GalleryScreenshot, AfterKeyboardAndPointerUse) {
    auto o = Gallery();
    o.Frames = 8;
    o.Prepare = [](Runtime& rt) {
        auto& input = dynamic_cast<ScriptedInput&>(rt.GetInputSource());
        input.Tap(Key::Down);  // selects the first control: Continue
        input.NextFrame();
        input.Tap(Key::Right);  // then Load
        input.NextFrame();
        Vec2 ozenne{260, 315};  // the second toggle
        input.MovePointer(ozenne);
        input.Click(ozenne);
        input.NextFrame();
        input.Tap(Key::Up);  // from that toggle up to the nearest button above
    };
    ExpectMatchesReference(TakeSceneShot(o), "Gallery-used-960x540");
}

// The comparison itself: one toggled checkbox, and nothing else, is a difference.
TEST(GalleryScreenshot, AToggledCheckboxIsNoticed) {
    auto o = Gallery();
    o.Frames = 4;
    o.Prepare = [](Runtime& rt) {
        auto& input = dynamic_cast<ScriptedInput&>(rt.GetInputSource());
        Vec2 ozenne{260, 315};  // the second toggle
        input.MovePointer(ozenne);
        input.Click(ozenne);
        input.NextFrame();
        input.MovePointer({5, 5});  // away again, so no hover is left on it
    };
    SurfacePtr toggled = TakeSceneShot(o);
    SurfacePtr asLoaded = LoadReference("Gallery-960x540");
    ASSERT_TRUE(toggled && asLoaded);
    Difference d = Compare(toggled.get(), asLoaded.get());
    EXPECT_LT(d.FarFraction, FAR_SHARE_ALLOWED) << "the change is meant to be small over the whole picture";
    EXPECT_TRUE(d.Noticed()) << d;
    // Where it was noticed: the Ozenne checkbox, left of its label.
    EXPECT_NEAR(d.WorstTileX, 208, TILE) << d;
    EXPECT_NEAR(d.WorstTileY, 312, TILE) << d;
}

TEST(GalleryScreenshot, WiderScreensKeepTheLayoutInProportion) {
    auto o = Gallery();
    o.Width = 1280;
    o.Height = 540;
    ExpectMatchesReference(TakeSceneShot(o), "Gallery-1280x540");
}

}  // namespace
}  // namespace engine::test
