// The pictures a scene names are decoded while its load is held back (behind a
// loading screen), so its first frame draws them without decoding any.
#include "engine/scene.h"
#include "engine/ui/selectable.h"
#include "ui_fixture.h"

#include <chrono>
#include <fstream>
#include <thread>

namespace engine::test {
namespace {

class HeldScenePictures : public UiFixture {
protected:
    void Svg(const std::string& name, int w, int h) { WriteFilledSvg(dir_ / ("art/" + name + ".svg"), w, h, "#c0a"); }
    TextureCache& Cache() { return gfx_->Textures(); }
};

// Names five pictures: two drawn by images, two the button shows only in other states, and one
// sprite outside the canvas.
const char* MENU = R"({ "objects": [
    { "name": "Canvas", "components": [ { "type": "RectTransform" }, { "type": "Canvas" } ],
      "children": [
        { "name": "Back", "components": [
            { "type": "RectTransform", "AnchorMin": [0, 0], "AnchorMax": [1, 1], "SizeDelta": [0, 0] },
            { "type": "Image", "Sprite": "art/Back" } ] },
        { "name": "Play", "components": [
            { "type": "RectTransform", "SizeDelta": [300, 80] },
            { "type": "Image", "Sprite": "art/Button" },
            { "type": "Button", "HighlightedSprite": "art/ButtonLit", "PressedSprite": "art/ButtonDown" } ] } ] },
    { "name": "Moon", "components": [ { "type": "SpriteRenderer", "Sprite": "art/Moon" } ] }
] })";

TEST_F(HeldScenePictures, AreTexturesBeforeTheSceneIsBuiltAndTheFirstFrameDecodesNone) {
    const char* pictures[] = {"art/Back", "art/Button", "art/ButtonLit", "art/ButtonDown", "art/Moon"};
    // substr(4) drops "art/", which Svg puts back. The widths run from 200 for Back to 240 for
    // Moon.
    for (int i = 0; i < 5; ++i) Svg(std::string(pictures[i]).substr(4), 200 + 10 * i, 120);
    std::filesystem::create_directories(dir_ / "scenes");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // load reads it.
    std::ofstream(dir_ / "scenes/Menu.json") << MENU;

    SceneOperation op = run_.Scenes().LoadAsync("Menu");
    // Set before a frame runs, so the scene cannot be activated while its pictures are still
    // decoding.
    op.SetAllowSceneActivation(false);
    // Frames go on (a loading screen would be animating) while workers decode.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Pending is also zero before the load has asked for pictures, so a few frames must pass
    // before it counts. The deadline makes a stuck decode fail the checks below instead of
    // hanging.
    run_.AdvanceUntil([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return (run_.GetTime().FrameCount() > 2 && Cache().Pending() == 0) || std::chrono::steady_clock::now() > until;
    });
    EXPECT_FALSE(op.IsDone());
    EXPECT_FALSE(run_.Scenes().IsLoaded("Menu"));
    for (auto p : pictures) EXPECT_TRUE(Cache().Loaded(p)) << p;
    // The count includes the highlighted and pressed pictures, which the first frame has no need
    // to draw.
    const size_t before = Cache().Size();
    EXPECT_EQ(before, 5u);

    op.SetAllowSceneActivation(true);
    run_.AdvanceFrames(2);  // built, then drawn
    ASSERT_TRUE(op.IsDone());
    EXPECT_EQ(Cache().Size(), before) << "the first frame decoded a picture";
    auto* back = run_.Find("Canvas/Back")->GetComponent<Image>();
    ASSERT_TRUE(back->Picture());
    EXPECT_EQ(back->Picture(), Cache().Get("art/Back"));
    // The picture keeps its own width, though Back is stretched over the whole canvas.
    EXPECT_EQ(back->Picture()->Width(), 200);
}

}  // namespace
}  // namespace engine::test
