/*
 * Builds canvases, images, masks and text through the fixture's helpers, draws a frame and reads
 * single pixels back. Rectangles are in canvas units from the bottom left, while pixels count from
 * the top left at half that scale: a 400-unit square at the origin covers pixels 0 to 199 across
 * and 340 to 539 down. Some tests change a component and draw again to compare the two frames. The
 * last two advance the running game instead, for a captured file and the full-screen keys.
 */
#include "engine/render/texture_cache.h"
#include "ui_fixture.h"

#include <SDL_image.h>

namespace engine::test {
namespace {

class DrawingTest : public UiFixture {};

TEST_F(DrawingTest, LayersDrawBySortOrderAndCanBeSwitchedOff) {
    // High is made first, so only the sort order, 5 against 1, can put its red over the blue.
    auto& high = MakeCanvas(5, "High");
    auto& low = MakeCanvas(1, "Low");
    MakeImage(high, "Red", {0, 0, 400, 400}, {1, 0, 0, 1});
    MakeImage(low, "Blue", {0, 0, 400, 400}, {0, 0, 1, 1});
    auto f = Frame();
    EXPECT_TRUE(Near(PixelAt(f.get(), 100, 500), Rgba{255, 0, 0, 255}));
    high.GetComponent<Canvas>()->SetEnabled(false);
    f = Frame();
    EXPECT_TRUE(Near(PixelAt(f.get(), 100, 500), Rgba{0, 0, 255, 255}));
}

TEST_F(DrawingTest, HierarchyOrderWithinALayer) {
    auto& canvas = MakeCanvas();
    MakeImage(canvas, "First", {0, 0, 400, 400}, {1, 0, 0, 1});
    // Starts 200 units in, so it covers pixels 100 to 299: x = 50 sees the first image alone, x =
    // 150 the overlap, where the later sibling wins.
    MakeImage(canvas, "Second", {200, 0, 400, 400}, {0, 1, 0, 1});
    auto f = Frame();
    EXPECT_TRUE(Near(PixelAt(f.get(), 50, 500), Rgba{255, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(f.get(), 150, 500), Rgba{0, 255, 0, 255}));
}

TEST_F(DrawingTest, GroupsFadeWhatIsUnderThem) {
    auto& canvas = MakeCanvas();
    auto& panel = MakeElement(canvas, "Panel", {0, 0, 400, 400});
    // Nested groups multiply: 0.5 x 0.5 leaves a quarter of white over black, 255 / 4 or about 64.
    // The tolerance of 4 takes up rounding.
    panel.AddComponent<CanvasGroup>().Alpha = 0.5f;
    auto& inner = MakeElement(panel, "Inner", {0, 0, 400, 400});
    inner.AddComponent<CanvasGroup>().Alpha = 0.5f;
    MakeImage(inner, "White", {0, 0, 400, 400}, {1, 1, 1, 1});
    auto f = Frame();
    EXPECT_TRUE(Near(PixelAt(f.get(), 100, 500), Rgba{64, 64, 64, 255}, 4));
}

TEST_F(DrawingTest, InactiveObjectsAndDisabledGraphicsDrawNothing) {
    auto& canvas = MakeCanvas();
    auto& a = MakeImage(canvas, "A", {0, 0, 200, 200}, {1, 1, 1, 1});
    auto& b = MakeImage(canvas, "B", {400, 0, 200, 200}, {1, 1, 1, 1});
    a.Object().SetActive(false);
    b.SetEnabled(false);
    auto f = Frame();
    EXPECT_EQ(PixelAt(f.get(), 50, 500).R, 0);
    EXPECT_EQ(PixelAt(f.get(), 250, 500).R, 0);
}

TEST_F(DrawingTest, RectMaskClipsChildren) {
    auto& canvas = MakeCanvas();
    auto& view = MakeElement(canvas, "View", {0, 0, 200, 200});
    view.AddComponent<RectMask>();
    MakeImage(view, "Big", {0, 0, 800, 800}, {1, 1, 1, 1});
    auto f = Frame();
    EXPECT_EQ(PixelAt(f.get(), 50, 500).R, 255);
    EXPECT_EQ(PixelAt(f.get(), 150, 500).R, 0);  // 300 units in: outside the mask
}

TEST_F(DrawingTest, NineSliceImageFromAnAsset) {
    WriteFramedPng(dir_ / "art/ui/frame.png", 6, 6, 0xff00ff00, 0xffff0000);
    auto& canvas = MakeCanvas();
    auto& img = MakeImage(canvas, "Bubble", {0, 0, 400, 200}, {1, 1, 1, 1});
    img.Sprite = "art/ui/frame";
    img.Border = {2, 2, 2, 2};
    img.BorderScale = 4;  // 2 picture units -> 8 canvas units -> 4 pixels
    auto f = Frame();
    // The box covers 200 by 100 pixels at the bottom left, so this reads its outermost corner and
    // the next line its middle.
    EXPECT_GT(PixelAt(f.get(), 0, 539).R, 200);    // the corner keeps the frame colour
    EXPECT_GT(PixelAt(f.get(), 100, 490).G, 200);  // the centre is stretched
}

TEST_F(DrawingTest, TextShowsOnlyItsVisibleCharacters) {
    auto& canvas = MakeCanvas();
    auto& text = MakeElement(canvas, "Label", {0, 0, 800, 200}).AddComponent<Text>();
    text.Content = "<b>MMMM</b>";
    text.FontSize = 80;
    // Draws a new frame and counts the bright pixels in the label's rows, so each call sees the
    // current VisibleCharacters.
    auto inked = [&](int x0, int x1) {
        auto f = Frame();
        int n = 0;
        for (int y = 440; y < 540; ++y)
            for (int x = x0; x < x1; ++x) n += PixelAt(f.get(), x, y).R > 128;
        return n;
    };
    int all = inked(0, 400);
    EXPECT_GT(all, 0);
    text.VisibleCharacters = 2;
    int half = inked(0, 400);
    EXPECT_GT(half, all / 4);
    EXPECT_LT(half, all * 3 / 4);
    // Counts the four letters without the tags, and is not lowered by hiding two of them.
    EXPECT_EQ(text.CharacterCount(), 4);
    text.VisibleCharacters = 0;
    EXPECT_EQ(inked(0, 400), 0);
}

TEST_F(DrawingTest, TypingALetterDrawsOnlyAroundItAndMatchesTheWholeDrawing) {
    auto& canvas = MakeCanvas();
    MakeImage(canvas, "Box", {0, 0, 1920, 400}, Color{0.2f, 0.3f, 0.4f, 1});
    auto& text = MakeElement(canvas, "Line", {40, 40, 1800, 300}).AddComponent<Text>();
    text.Content = "A line long enough to wrap onto a second row of the box, typed a letter at a time.";
    text.FontSize = 40;
    text.VisibleCharacters = 0;
    // Draws everything once, so the frames in the loop have only the new letters to redraw.
    Frame();
    for (int shown : {1, 2, 3, 41, 42}) {
        SCOPED_TRACE(shown);
        text.VisibleCharacters = shown;
        SurfacePtr typed = Frame();
        const auto& regions = gfx_->GetRenderer().RedrawnRegions();
        long long area = 0;
        for (auto& r : regions) area += r.Area();
        if (shown == 3 || shown == 42) {  // another letter: about a glyph's box, not the line's
            EXPECT_GT(area, 0);
            // The steps 2 to 3 and 41 to 42 add a single letter, while 3 to 41 adds 38. Size 40
            // draws at 20 pixels, so 1600 pixels hold one glyph's box but nowhere near a whole
            // line.
            EXPECT_LT(area, 40 * 40);
        }
        // The same state drawn in full is the reference: whatever the partial redraw left stale at
        // a compared pixel shows as a difference, with no tolerance.
        gfx_->GetRenderer().RedrawAll();
        SurfacePtr whole = Frame();
        for (int y = 0; y < HEIGHT; y += 2)
            for (int x = 0; x < WIDTH; x += 2) {
                Rgba a = PixelAt(typed.get(), x, y), b = PixelAt(whole.get(), x, y);
                ASSERT_TRUE(a.R == b.R && a.G == b.G && a.B == b.B) << "at " << x << "," << y;
            }
    }
}

TEST_F(DrawingTest, TextLayoutFollowsTheScale) {
    auto& canvas = MakeCanvas();
    auto& text = MakeElement(canvas, "Label", {0, 0, 300, 300}).AddComponent<Text>();
    text.Content = "one two three four five six seven";
    text.FontSize = 40;
    auto layout = text.Layout();
    ASSERT_TRUE(layout);
    EXPECT_GT(layout->Lines.size(), 1u);
    EXPECT_LE(layout->Width, 150.0f);  // 300 units at half scale
    EXPECT_EQ(layout->Glyphs.front().Face->PixelSize(), 20);
}

TEST_F(DrawingTest, RawImageShowsAGivenTexture) {
    auto& canvas = MakeCanvas();
    auto& raw = MakeElement(canvas, "Preview", {0, 0, 200, 200}).AddComponent<RawImage>();
    WriteFramedPng(dir_ / "shot.png", 4, 4, 0xff0000ff, 0xff0000ff);
    raw.SetTexture(gfx_->Textures().Get("shot"));
    auto f = Frame();
    EXPECT_TRUE(Near(PixelAt(f.get(), 50, 490), Rgba{0, 0, 255, 255}));
}

TEST_F(DrawingTest, CaptureTakesTheFrameJustDrawn) {
    auto& canvas = MakeCanvas();
    MakeImage(canvas, "Green", {0, 0, 1920, 1080}, {0, 1, 0, 1});
    bool done = false;
    // This only files the request; the callback runs within the next frame and writes to the local
    // done.
    gfx_->GetRenderer().RequestCapture(dir_ / "screen.jpg", [&](bool ok) { done = ok; });
    run_.AdvanceFrames(1);
    ASSERT_TRUE(done);
    SurfacePtr img(IMG_Load((dir_ / "screen.jpg").string().c_str()));
    ASSERT_TRUE(img);
    EXPECT_EQ(img->w, WIDTH);
    EXPECT_EQ(img->h, HEIGHT);
}

TEST_F(DrawingTest, FullScreenKeys) {
    EXPECT_FALSE(run_.Display().FullScreen());
    run_.Input().Tap(Key::F11);
    run_.AdvanceFrames(1);
    EXPECT_TRUE(run_.Display().FullScreen());
    // Press holds Alt down across the Return tap; without the Release further down, the last
    // Return would still count as Alt+Return.
    run_.Input().Press(Key::LeftAlt);
    run_.Input().Tap(Key::Return);
    run_.AdvanceFrames(1);
    EXPECT_FALSE(run_.Display().FullScreen());
    run_.Input().Release(Key::LeftAlt);
    run_.Input().Tap(Key::Return);
    run_.AdvanceFrames(1);
    EXPECT_FALSE(run_.Display().FullScreen()) << "Return alone is not a full-screen key";
}

}  // namespace
}  // namespace engine::test
