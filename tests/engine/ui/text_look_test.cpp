// The player's text look on real texts: the scale grows a text only as far as
// its box allows, another family replaces each text's own, and high contrast
// draws pure ink on a solid plate.
#include "engine/render/text_look.h"

#include "ui_fixture.h"

#include <filesystem>

namespace engine::test {
namespace {

class TextLookTest : public UiFixture {
protected:
    // A text of 40 units (20 pixels at the fixture's half scale) in a box of w by h units.
    Text& MakeText(const std::string& content, float w, float h, bool wrap) {
        auto& text = MakeElement(canvas_, "Label" + std::to_string(++made_), {0, 0, w, h}).AddComponent<Text>();
        text.Content = content;
        text.FontSize = 40;
        text.Wrap = wrap;
        return text;
    }
    static TextLook Scaled(float scale) {
        TextLook look;
        look.Scale = scale;
        return look;
    }
    static int FaceSize(Text& text) {
        auto layout = text.Layout();
        return layout && !layout->Glyphs.empty() ? layout->Glyphs.front().Face->PixelSize() : 0;
    }

    GameObject& canvas_ = MakeCanvas();
    int made_ = 0;
};

TEST_F(TextLookTest, TheScaleGrowsTextsOnlyAsFarAsTheirBoxesAllow) {
    Text& roomy = MakeText("one two three four", 1800, 1000, true);
    Text& label = MakeText("Settings", 0, 200, false);  // sized to fit its words at the authored size, below
    Text& cramped = MakeText("a label far too long for its box", 100, 200, false);
    ASSERT_EQ(FaceSize(label), 20);
    auto& rect = *label.Object().GetComponent<RectTransform>();
    rect.SizeDelta.Edit()->X = std::ceil(label.Layout()->Width * 2) + 4;

    gfx_->SetTextLook(Scaled(1.5f));
    EXPECT_EQ(FaceSize(roomy), 30) << "room to grow: the whole scale";
    const int grown = FaceSize(label);
    EXPECT_GE(grown, 20);
    EXPECT_LT(grown, 30) << "a label as wide as its words cannot grow by half";
    EXPECT_LE(label.Layout()->Width, rect.ScreenRect().W + 0.5f);
    EXPECT_EQ(FaceSize(cramped), 20) << "a text too long already keeps its authored size, no smaller";

    gfx_->SetTextLook({});
    EXPECT_EQ(FaceSize(roomy), 20) << "back to the authored size";
}

TEST_F(TextLookTest, AFamilyReplacesEveryTextsOwn) {
    const std::filesystem::path mono = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
    ASSERT_TRUE(std::filesystem::exists(mono)) << "fonts-dejavu-core is in setup.sh's list";
    Text& narrow = MakeText("iiiiiiii", 1800, 200, false);
    Text& wide = MakeText("mmmmmmmm", 1800, 200, false);
    ASSERT_LT(narrow.Layout()->Width, wide.Layout()->Width * 0.7f);
    TextLook look;
    look.Family = mono.string();
    gfx_->SetTextLook(look);
    EXPECT_FLOAT_EQ(narrow.Layout()->Width, wide.Layout()->Width) << "a monospaced family took over";
}

TEST_F(TextLookTest, HighContrastDrawsPureInkOnASolidPlate) {
    MakeImage(canvas_, "Backdrop", {0, 0, 1920, 1080}, {0.5f, 0.5f, 0.5f, 1});
    Text& text = MakeText("MMMM", 1200, 200, false);
    text.Colour = {0.8f, 0.7f, 0.5f, 1};  // a light, warm ink
    auto brightest = [](SDL_Surface* f) {
        int best = 0;
        for (int y = 440; y < 540; ++y)
            for (int x = 0; x < 400; ++x) best = std::max(best, int(PixelAt(f, x, y).B));
        return best;
    };
    // Just above the letters' tops, inside the plate's padding, and clear of the ink.
    const Rect inked = text.Layout()->Bounds();
    const int padY = 440 + int(inked.Y) + 1;

    auto plain = Frame();
    EXPECT_LT(brightest(plain.get()), 140) << "the ink's own blue";
    EXPECT_TRUE(Near(PixelAt(plain.get(), 20, padY), {128, 128, 128, 255}, 4));

    TextLook look;
    look.HighContrast = true;
    gfx_->SetTextLook(look);
    auto contrasted = Frame();
    EXPECT_GE(brightest(contrasted.get()), 250) << "pure white ink";
    EXPECT_LT(PixelAt(contrasted.get(), 20, padY).R, 30) << "a near-black plate behind it";
}

TEST(TextLookColours, InkIsPureWhiteOrBlackOnTheOppositePlate) {
    struct Case {
        Color ink, wantInk;
        bool darkPlate;
    };
    for (const Case& c : {Case{{1.0f, 0.95f, 0.84f, 1}, {1, 1, 1, 1}, true},
                          Case{{1.0f, 0.82f, 0.48f, 0.5f}, {1, 1, 1, 0.5f}, true},  // alpha kept
                          Case{{0.2f, 0.15f, 0.3f, 1}, {0, 0, 0, 1}, false},
                          Case{{0.3f, 0.2f, 0.9f, 1}, {0, 0, 0, 1}, false}}) {  // a dark blue is dark
        EXPECT_EQ(HighContrastInk(c.ink), c.wantInk);
        const Color plate = HighContrastPlate(c.ink);
        EXPECT_EQ(plate.R < 0.5f, c.darkPlate);
        EXPECT_GT(plate.A, 0.85f);
    }
}

}  // namespace
}  // namespace engine::test
