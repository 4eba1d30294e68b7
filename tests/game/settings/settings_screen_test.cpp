// The settings screen on the shipped scenes: what its controls show, that each
// change takes effect at once and is kept across a restart, and the window
// size and full screen coming back at the next start.
#include "audio/sound_controller.h"
#include "engine/ui/graphic.h"
#include "events/audio_events.h"
#include "settings/display_preferences.h"
#include "settings/settings_controls.h"
#include "settings/stored_window.h"
#include "support/headless_graphics.h"
#include "support/menu_flow.h"
#include "events/story_events.h"
#include "views/conversation.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace moonhollow_test {
namespace {

using namespace Larkspur::Moonhollow;
using Larkspur::Events::AudioEvents;
using Settings::DisplayPreferences;

// Drives the settings screen through its own buttons, sliders and toggles, and checks where a
// change lands: in the value the control shows, in the running game (font, typing, volume,
// display) and in prefs.json. SettingsTest opens the screen from the title, changes rows with Step
// and reads them back through Shown, SliderValue and OnDisk. Restart rereads the store from its
// file, so a value has to be saved before it is called. The last two tests work without the
// screen: one asks StoredWindow for the opening window, the other reads the target frame rate on a
// bare runner.
constexpr const char* SETTINGS = "_Settings";
const std::string ROWS = "Settings/Panel/Rows/";

class SettingsTest : public MenuFlow {
protected:
    void OpenFromTitle() {
        flow.Boot();
        Press("Title/Menu/Settings");
        AwaitScreen(SETTINGS);
    }
    // What quitting and starting again does to the settings: the store is read
    // from its file, and the screen's controls read the store when it opens.
    void Restart() {
        engine::PreferenceStore::Reopen();
        // Unloading runs over several frames, so the scene is awaited until it is gone; loading it
        // again then builds new controls, which can only show what the store gave them.
        flow.Scenes().UnloadAsync(SETTINGS);
        flow.Run().AdvanceUntil([this] { return !flow.IsLoaded(SETTINGS); }, 60);
        flow.Scenes().LoadNow(SETTINGS);
        flow.Frames(2);
    }
    std::string Shown(const std::string& row) { return Control<engine::Text>(ROWS + row + "/Value").GetText(); }
    float SliderValue(const std::string& row) { return Control<engine::Slider>(ROWS + row + "/Slider").Value(); }
    // All the presses happen within one frame, and a single frame runs after the last, so a caller
    // sees the state after the whole series and not after each press.
    void Step(const std::string& row, const char* which, int times = 1) {
        for (int i = 0; i < times; ++i) Control(ROWS + row + "/" + which).Press();
        flow.Frames(1);
    }
    // The preferences file as it is on disk.
    nlohmann::json OnDisk() {
        std::ifstream in(home.Path() / "config" / "prefs.json");
        // Before anything has been saved there is no file; the empty object lets a caller's
        // value(key, fallback) give its fallback instead of throwing.
        if (!in) return nlohmann::json::object();
        return nlohmann::json::parse(in);
    }
    // Gives -1 when there is no active music player or it has no source. No real volume is
    // negative, so a test can tell a missing player from a silent one.
    float MusicVolume() {
        auto* music = flow.Scenes().FindFirstActive<Larkspur::Audio::BackgroundMusicController>();
        return music && music->audioSource() ? music->audioSource()->Volume() : -1.0f;
    }
};

TEST_F(SettingsTest, AnEmptyStoreShowsTheDefaults) {
    OpenFromTitle();
    EXPECT_EQ(Shown("FontSize"), "20pt");
    EXPECT_EQ(Shown("Resolution"), "1920x1080");
    EXPECT_FLOAT_EQ(SliderValue("TextDelay"), 3.0f);
    // The sliders do not show the stored numbers themselves: on the music row, whose scale is 5, a
    // shown 3.75 is a stored 0.75.
    for (const char* row : {"Volume", "Music", "Effects", "Voices"}) EXPECT_FLOAT_EQ(SliderValue(row), 3.75f) << row;
    EXPECT_FALSE(Control<engine::Toggle>(ROWS + "FullScreen/Box").IsOn()) << "the display is windowed";
}

TEST_F(SettingsTest, TheFontSizeStepsThroughItsListStoresAndStillClicksAtTheEnds) {
    OpenFromTitle();
    struct Press {
        const char* button;
        const char* shown;
        int stored;
    };
    // The first Less finds the size already at 20 and the third More finds it at 28. The size
    // stays, yet the value is stored and the click counted, unlike the resolution row, which is
    // silent at its ends.
    for (Press p : {Press{"Less", "20pt", 20}, Press{"More", "24pt", 24}, Press{"More", "28pt", 28},
                    Press{"More", "28pt", 28}, Press{"Less", "24pt", 24}}) {
        const int before = clicks;
        Step("FontSize", p.button);
        EXPECT_EQ(Shown("FontSize"), p.shown);
        EXPECT_EQ(OnDisk().value("FontSize", 0), p.stored) << "kept on disk at once";
        EXPECT_EQ(clicks, before + 1);
    }
}

// A size stored by hand (or by a former list) is shown as it is; a step goes to
// the nearest offered size that way.
TEST_F(SettingsTest, AStoredFontSizeThatIsNotOfferedShowsAsItIsAndStepsToTheNearestOffered) {
    struct Case {
        int stored;
        const char* button;
        const char* after;
    };
    OpenFromTitle();
    // 26 lies between 24 and 28, so each button finds its neighbour. 40 and 12 lie outside the
    // list, where no offered size lies further that way: More then brings 40 down to 28, and Less
    // brings 12 up to 20.
    for (Case c :
         {Case{26, "More", "28pt"}, Case{26, "Less", "24pt"}, Case{40, "More", "28pt"}, Case{12, "Less", "20pt"}}) {
        SCOPED_TRACE(c.stored);
        DisplayPreferences::SetFontSize(c.stored);
        // Restart reads the store back from disk, so the size has to be in the file first.
        engine::PreferenceStore::Current().Save();
        Restart();
        EXPECT_EQ(Shown("FontSize"), std::to_string(c.stored) + "pt");
        Step("FontSize", c.button);
        EXPECT_EQ(Shown("FontSize"), c.after);
    }
}

TEST_F(SettingsTest, TheFontSizeChangesTheLineOnScreenAtOnce) {
    StartGame();
    Control("Sidebar/Menu/Expand").Press();
    Press("Sidebar/Menu/Buttons/Settings");
    AwaitScreen(SETTINGS);
    Step("FontSize", "More");
    flow.Frames(1);
    // Counts the texts really checked; without it, a narrator with no visible line would let the
    // test pass having compared nothing.
    int texts = 0;
    auto* narrator = flow.Run().Find("UserInterface/Conversation/Narrator");
    ASSERT_NE(narrator, nullptr);
    // A std::function, captured by reference, because the lambda calls itself for each child; an
    // auto lambda could not name itself.
    std::function<void(engine::GameObject&)> check = [&](engine::GameObject& o) {
        // An inactive object ends the walk for its whole branch, since nothing below it is drawn.
        if (!o.ActiveInHierarchy()) return;
        if (auto* t = o.GetComponent<engine::Text>(); t && !t->GetText().empty()) {
            ++texts;
            EXPECT_EQ(t->FontSize, 24.0f) << o.Path();
        }
        for (std::size_t i = 0; i < o.ChildCount(); ++i) check(o.Child(i));
    };
    check(*narrator);
    EXPECT_GT(texts, 0) << "no line on screen";
}

TEST_F(SettingsTest, ATextDelayOfZeroFinishesTheLineThatIsTyping) {
    StartGame();
    Control("Sidebar/Menu/Expand").Press();
    Press("Sidebar/Menu/Buttons/Settings");
    AwaitScreen(SETTINGS);
    // The story moves on under the screen (as a line the story shows by itself would).
    Larkspur::Events::StoryEvents::Continue();
    flow.Frames(2);
    auto* conversation = flow.Scenes().FindFirstActive<Conversation>();
    ASSERT_NE(conversation, nullptr);
    // The line must still be typing here, or the final check would hold even if the delay had no
    // effect.
    ASSERT_TRUE(conversation->IsTyping());
    // Each press takes 1 off the slider, so three bring the default 3 to exactly 0.
    Step("TextDelay", "Less", 3);
    EXPECT_FLOAT_EQ(SliderValue("TextDelay"), 0.0f);
    EXPECT_FLOAT_EQ(DisplayPreferences::TextDelay(), 0.0f);
    EXPECT_FALSE(conversation->IsTyping()) << "the line goes on typing at the old speed";
}

TEST_F(SettingsTest, AVolumeChangesWhatIsPlayingAtOnceAndIsKept) {
    OpenFromTitle();
    ASSERT_GE(MusicVolume(), 0.0f) << "no music player";
    int updates = 0;
    // The handler refers to the local counter, so it has to be removed, with the same owner and
    // number, before the test returns. The checks in between are EXPECTs, which do not leave the
    // test early.
    AudioEvents::OnUpdateVolume.Add(this, 7, [&](Data::PlayerPrefKeys) { ++updates; });
    Step("Music", "More");
    // One step is 1 on the slider and 0.2 in volume: 3.75 becomes 4.75, and 4.75 / 5 is 0.95.
    EXPECT_FLOAT_EQ(MusicVolume(), 0.95f);
    EXPECT_EQ(updates, 2) << "once through the slider, once directly";
    Step("Music", "More");  // at the top: the slider stays, the update runs once
    // From 4.75 only 0.25 is left, so the slider is held at 5. It still moved, so both updates run
    // again and the count goes from 2 to 4.
    EXPECT_FLOAT_EQ(MusicVolume(), 1.0f);
    EXPECT_EQ(updates, 4);
    Step("Music", "More");
    // The slider already stands at 5 and reports no change; only the direct update is left, 4 + 1.
    EXPECT_EQ(updates, 5);
    Step("Music", "Less", 5);
    AudioEvents::OnUpdateVolume.Remove(this, 7);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(OnDisk().value("MusicVolume", -1.0f), 0.0f);
    EXPECT_TRUE(flow.Log().Contains(engine::LogLevel::Info, "Updating the volume of MusicVolume to 0"));
}

// The keys work the screen: Return on the selected step button, the arrows on a
// selected slider (which stores what it shows, as a drag does).
TEST_F(SettingsTest, TheKeysStepTheSelectedControl) {
    OpenFromTitle();
    flow.Run().Input().Tap(engine::Key::Return);  // the first control, the font size's More
    flow.Frames(2);
    EXPECT_EQ(Shown("FontSize"), "24pt");
    for (auto [row, key] : {std::pair{"Music", "MusicVolume"}, std::pair{"TextDelay", "TextDelay"}}) {
        SCOPED_TRACE(row);
        auto& slider = Control<engine::Slider>(ROWS + row + "/Slider");
        const float before = slider.Value();
        slider.Select();
        flow.Run().Input().Tap(engine::Key::Left);
        flow.Frames(2);
        ASSERT_LT(slider.Value(), before);
        // The text delay is stored as a tenth of what its slider shows and the music volume as a
        // fifth, so a shown 3 is kept as 0.3.
        const float scale = std::string(key) == "TextDelay" ? 10.0f : 5.0f;
        // The fallback of -1 makes a key that was never written fail, where 0 could pass for a
        // stored value.
        EXPECT_FLOAT_EQ(OnDisk().value(key, -1.0f), slider.Value() / scale);
    }
}

TEST_F(SettingsTest, EveryChangeIsThereAfterARestart) {
    OpenFromTitle();
    Step("FontSize", "More");
    Step("TextDelay", "More", 2);
    Step("Effects", "Less");
    Step("Resolution", "Less");
    Control<engine::Toggle>(ROWS + "FullScreen/Box").Press();
    flow.Frames(1);
    Restart();
    // From the defaults: 20 steps to 24, the delay goes 3 + 2 = 5, the effects 3.75 - 1 = 2.75,
    // and the resolution one entry down from 1920x1080.
    EXPECT_EQ(Shown("FontSize"), "24pt");
    EXPECT_FLOAT_EQ(SliderValue("TextDelay"), 5.0f);
    EXPECT_FLOAT_EQ(SliderValue("Effects"), 2.75f);
    EXPECT_EQ(Shown("Resolution"), "1600x900");
    EXPECT_TRUE(Control<engine::Toggle>(ROWS + "FullScreen/Box").IsOn());
}

TEST_F(SettingsTest, TheResolutionIsAppliedStoredAndStopsAtTheEndsWithoutAClick) {
    OpenFromTitle();
    auto& display = flow.Run().Display();
    Step("Resolution", "Less");
    EXPECT_EQ(display.CurrentResolution().Width, 1600);
    EXPECT_EQ(display.CurrentResolution().Height, 900);
    EXPECT_EQ(OnDisk().value("Width", 0), 1600);
    EXPECT_EQ(OnDisk().value("Height", 0), 900);
    Step("Resolution", "More");
    // Taken after the step back up to 1920x1080, so that only the press at the end of the list is
    // measured.
    const int before = clicks;
    Step("Resolution", "More");  // already the last entry
    EXPECT_EQ(clicks, before);
    EXPECT_EQ(Shown("Resolution"), "1920x1080");
    Step("Resolution", "Less", 5);
    EXPECT_EQ(Shown("Resolution"), "1280x720");
    EXPECT_EQ(OnDisk().value("Width", 0), 1280);
}

struct PickCase {
    int width, height;
    const char* shown;
};

// Takes WithParamInterface rather than TestWithParam, because the fixture already brings the test
// base class and a second one would be ambiguous.
class ResolutionPickTest : public SettingsTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(ResolutionPickTest, TheStoredSizePicksTheEntry) {
    // Stored before the screen opens, since its controls read the store at that moment.
    DisplayPreferences::SetWidth(GetParam().width);
    DisplayPreferences::SetHeight(GetParam().height);
    OpenFromTitle();
    EXPECT_EQ(Shown("Resolution"), GetParam().shown);
}

// The width alone finds the entry: 1366x700 still gives 1366x768. A width that is not in the list,
// such as 1000, gives 1920x1080.
INSTANTIATE_TEST_SUITE_P(Settings, ResolutionPickTest,
                         ::testing::Values(PickCase{1366, 768, "1366x768"}, PickCase{1366, 700, "1366x768"},
                                           PickCase{1000, 600, "1920x1080"}));

TEST_F(SettingsTest, TheFullScreenToggleSwitchesTheDisplayAndIsKept) {
    OpenFromTitle();
    auto& toggle = Control<engine::Toggle>(ROWS + "FullScreen/Box");
    toggle.Press();
    flow.Frames(1);
    EXPECT_TRUE(flow.Run().Display().FullScreen());
    EXPECT_EQ(OnDisk().value("FullScreen", -1), 1);
    toggle.Press();
    flow.Frames(1);
    EXPECT_FALSE(flow.Run().Display().FullScreen());
    EXPECT_EQ(OnDisk().value("FullScreen", -1), 0);
}

// F11 and Alt+Return are answered by the engine itself; the choice is kept all the same.
TEST_F(SettingsTest, FullScreenByTheKeysIsKeptAndOpensTheNextStartInFullScreen) {
    auto graphics = HeadlessGraphics(flow.Run().GetRuntime(), 640, 360);  // the engine's keys live with the drawing
    flow.Boot();
    flow.Run().Input().Tap(engine::Key::F11);
    flow.Frames(2);
    ASSERT_TRUE(flow.Run().Display().FullScreen());
    EXPECT_EQ(OnDisk().value("FullScreen", -1), 1);
    engine::PreferenceStore::Reopen();
    EXPECT_TRUE(Settings::StoredWindow({1920, 1080, 60}).FullScreen);

    auto& keys = flow.Run().Input();
    // Alt goes down a frame ahead of Return and comes up only after it, so the tap arrives with
    // Alt held.
    keys.Press(engine::Key::LeftAlt);
    keys.NextFrame();
    keys.Tap(engine::Key::Return);
    keys.NextFrame();
    keys.Release(engine::Key::LeftAlt);
    flow.Frames(2);
    ASSERT_FALSE(flow.Run().Display().FullScreen());
    EXPECT_EQ(OnDisk().value("FullScreen", -1), 0);
    engine::PreferenceStore::Reopen();
    EXPECT_FALSE(Settings::StoredWindow({1920, 1080, 60}).FullScreen);
}

TEST_F(SettingsTest, TheNextStartOpensAtTheStoredSizeNeverLargerThanTheDesktop) {
    struct Case {
        int width, height, fullScreen;
        int openWidth, openHeight;
    };
    // Sizes beyond the 1920x1080 desktop are cut to it, windowed or not, and a stored 0x0 opens at
    // 1280x720.
    for (Case c : {Case{1600, 900, 0, 1600, 900}, Case{2560, 1440, 0, 1920, 1080}, Case{2560, 1440, 1, 1920, 1080},
                   Case{100000, 100000, 1, 1920, 1080}, Case{0, 0, 0, 1280, 720}}) {
        SCOPED_TRACE(c.width);
        DisplayPreferences::SetWidth(c.width);
        DisplayPreferences::SetHeight(c.height);
        DisplayPreferences::SetFullScreen(c.fullScreen);
        const auto w = Settings::StoredWindow({1920, 1080, 60});
        EXPECT_EQ(w.Width, c.openWidth);
        EXPECT_EQ(w.Height, c.openHeight);
        EXPECT_EQ(w.FullScreen, c.fullScreen == 1);
    }
}

TEST(FrameRateTest, ADesktopWithoutVerticalSyncAimsAtThirtyFrames) {
    struct Case {
        bool vsync, mobile;
        int target;
    };
    // Only the case with neither vertical sync nor mobile gets 30. Both are set before the
    // component is added, and the target is read without running a frame.
    for (Case c : {Case{false, false, 30}, Case{true, false, 60}, Case{false, true, 60}}) {
        engine::HeadlessRunner run;
        run.Display().SetVSync(c.vsync);
        run.Display().SetMobile(c.mobile);
        run.GetRuntime().CreateObject("Display").AddComponent<Larkspur::Utils::FrameRate>();
        EXPECT_EQ(run.Display().TargetFrameRate(), c.target) << c.vsync << c.mobile;
    }
}

}  // namespace
}  // namespace moonhollow_test
