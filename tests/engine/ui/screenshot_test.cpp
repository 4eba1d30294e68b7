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

namespace engine::test {
namespace {

const std::filesystem::path SOURCE = MOONHOLLOW_SOURCE_DIR;

struct Difference {
    double Mean = 0;         // mean absolute difference per channel, 0..255
    double FarFraction = 0;  // pixels with a channel off by more than 40
};

Difference Compare(SDL_Surface* a, SDL_Surface* b) {
    Difference d;
    long long total = 0, far = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            Rgba p = PixelAt(a, x, y), q = PixelAt(b, x, y);
            int dr = std::abs(p.R - q.R), dg = std::abs(p.G - q.G), db = std::abs(p.B - q.B);
            total += dr + dg + db;
            far += std::max({dr, dg, db}) > 40;
        }
    double n = static_cast<double>(a->w) * a->h;
    d.Mean = total / (3 * n);
    d.FarFraction = far / n;
    return d;
}

void ExpectMatchesReference(SurfacePtr shot, const std::string& name) {
    ASSERT_TRUE(shot);
    auto reference = SOURCE / "tests/engine/ui/reference" / (name + ".png");
    if (std::getenv("MOONHOLLOW_UPDATE_REFERENCES")) {
        std::filesystem::create_directories(reference.parent_path());
        ASSERT_TRUE(SavePng(shot.get(), reference));
    }
    SurfacePtr loaded(IMG_Load(reference.string().c_str()));
    ASSERT_TRUE(loaded) << "no reference picture " << reference;
    SurfacePtr ref(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    ASSERT_EQ(ref->w, shot->w);
    ASSERT_EQ(ref->h, shot->h);
    Difference d = Compare(shot.get(), ref.get());
    if (d.Mean > 1.0 || d.FarFraction > 0.002) {
        auto actual = std::filesystem::temp_directory_path() / (name + "-actual.png");
        SavePng(shot.get(), actual);
        ADD_FAILURE() << name << " differs from its reference: mean " << d.Mean << ", far pixels "
                      << d.FarFraction * 100 << "%; drawn picture at " << actual;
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

TEST(GalleryScreenshot, WiderScreensKeepTheLayoutInProportion) {
    auto o = Gallery();
    o.Width = 1280;
    o.Height = 540;
    ExpectMatchesReference(TakeSceneShot(o), "Gallery-1280x540");
}

}  // namespace
}  // namespace engine::test
