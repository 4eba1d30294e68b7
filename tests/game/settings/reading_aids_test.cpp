// The reading aids: the look their preferences ask for (a hand-edited scale
// brought to an offered one, a dyslexia font that is not installed leaving the
// texts theirs with a clear message), and their page on the shipped scenes,
// whose every change reaches the drawing at once and is kept for the next start.
#include "engine/log.h"
#include "settings/reading_aid_controls.h"
#include "settings/reading_aids.h"
#include "ink/story.h"
#include "support/headless_graphics.h"
#include "views/choices.h"
#include "support/menu_flow.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace moonhollow_test {
namespace {

namespace Settings = Larkspur::Moonhollow::Settings;
using Settings::ReadingAids;

class ReadingAidsTest : public MenuFlow {
protected:
    const std::string ROWS = "ReadingAids/Panel/Rows/";

    void OpenPage() {
        flow.Boot();
        Press("Title/Menu/Settings");
        AwaitScreen("_Settings");
        Press("Settings/Panel/ReadingAids");
        AwaitScreen("_ReadingAids");
    }
    const engine::TextLook& Drawn() const { return graphics->GetTextLook(); }
    std::string Shown(const std::string& path) { return Control<engine::Text>(ROWS + path).GetText(); }
    nlohmann::json OnDisk() {
        std::ifstream in(home.Path() / "config" / "prefs.json");
        return in ? nlohmann::json::parse(in) : nlohmann::json::object();
    }

    std::unique_ptr<engine::Graphics> graphics = HeadlessGraphics(flow.Run().GetRuntime(), 640, 360);
};

TEST_F(ReadingAidsTest, StoredScalesAreBroughtToAnOfferedOne) {
    auto& store = engine::PreferenceStore::Current();
    for (auto [stored, read] : {std::pair{1.3f, 1.25f}, std::pair{1.75f, 1.75f}, std::pair{9.0f, 1.75f},
                                std::pair{-1.0f, 1.0f}, std::pair{0.0f, 1.0f}}) {
        store.SetFloat(ReadingAids::TEXT_SCALE_PREF, stored);
        EXPECT_FLOAT_EQ(ReadingAids::TextScale(), read) << stored;
    }
}

TEST_F(ReadingAidsTest, AMissingDyslexiaFontLeavesTheTextsTheirsAndSaysSo) {
    ReadingAids::SetDyslexiaFont(true);
    const auto missing = home.Path() / "no-such-font.otf";
    engine::LogCapture log;
    EXPECT_EQ(ReadingAids::Look(missing).Family, "");
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Warning, "fonts-opendyslexic"));

    const auto present = home.Path() / "Readable-Regular.otf";
    std::ofstream(present) << "a font file";
    log.Clear();
    EXPECT_EQ(ReadingAids::Look(present).Family, present.string());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(ReadingAidsTest, ThePageStepsTheScaleAndSwitchesTheLookAtOnceAndKeepsThem) {
    OpenPage();
    EXPECT_EQ(Shown("TextSize/Value"), "100%");
    EXPECT_TRUE(Drawn().Neutral());

    for (const char* shown : {"125%", "150%", "175%", "175%"}) {
        Control(ROWS + "TextSize/More").Press();
        flow.Frames(1);
        EXPECT_EQ(Shown("TextSize/Value"), shown);
    }
    EXPECT_FLOAT_EQ(Drawn().Scale, 1.75f);
    EXPECT_FLOAT_EQ(OnDisk().value(ReadingAids::TEXT_SCALE_PREF, 0.0f), 1.75f) << "kept at once";
    Control(ROWS + "TextSize/Less").Press();
    flow.Frames(1);
    EXPECT_FLOAT_EQ(Drawn().Scale, 1.5f);

    Control<engine::Toggle>(ROWS + "HighContrast/Box").SetIsOn(true);
    Control<engine::Toggle>(ROWS + "DyslexiaFont/Box").SetIsOn(true);
    flow.Frames(1);
    EXPECT_TRUE(Drawn().HighContrast);
    EXPECT_EQ(OnDisk().value(ReadingAids::HIGH_CONTRAST_PREF, 0), 1);
    EXPECT_EQ(OnDisk().value(ReadingAids::DYSLEXIA_FONT_PREF, 0), 1);
    const bool installed = ReadingAids::DyslexiaFontInstalled();
    EXPECT_EQ(Drawn().Family, installed ? ReadingAids::DYSLEXIA_FONT_FILE : "");
    EXPECT_EQ(Shown("DyslexiaFont/Note"), installed ? "" : "not installed");

    // At the next start the start scene gives the stored look to the drawing.
    flow.Release(engine::Key::Escape);
    flow.Settle();
    flow.Seconds(0.6);
    EXPECT_FALSE(flow.IsLoaded("_ReadingAids"));
    EXPECT_TRUE(flow.IsLoaded("_Settings")) << "Escape gives the settings back";
    engine::PreferenceStore::Reopen();
    graphics->SetTextLook({});
    flow.Run().GetRuntime().CreateObject("NextStart").AddComponent<Settings::ReadingLook>();
    EXPECT_FLOAT_EQ(Drawn().Scale, 1.5f);
    EXPECT_TRUE(Drawn().HighContrast);
}

}  // namespace
}  // namespace moonhollow_test

namespace moonhollow_test {
namespace {

// The choice rows are sized in code: at a larger text size they grow, so the
// options are drawn larger instead of being fitted back into the old rows.
TEST_F(ReadingAidsTest, ChoiceRowsGrowWithTheTextSize) {
    flow.Boot();
    flow.Scenes().LoadNow("_UserInterface");
    flow.Frames(1);
    auto& list = Control<Larkspur::Moonhollow::ChoiceGroupView>("Choices/Panel/List");
    const std::vector<ink::Choice> options = {{"Write neatly.", 0, {}, ""}, {"Doodle a frog.", 1, {}, ""}};
    auto faceSize = [&] {
        list.Show(options);
        flow.Frames(2);
        auto layout = Control<engine::Text>("Choices/Panel/List/Choice1/Text").Layout();
        return layout && !layout->Glyphs.empty() ? layout->Glyphs.front().Face->PixelSize() : 0;
    };
    const int authored = faceSize();
    ASSERT_GT(authored, 0);
    engine::TextLook large;
    large.Scale = 1.75f;
    graphics->SetTextLook(large);
    EXPECT_GE(faceSize(), int(authored * 1.7f)) << "the whole scale, not what the old row had room for";
}

}  // namespace
}  // namespace moonhollow_test
