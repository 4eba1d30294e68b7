#include "settings/display_preferences.h"

#include "../../support/temp_dir.h"
#include "engine/headless.h"
#include "engine/paths.h"
#include "engine/prefs.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>

namespace {

using engine::LogLevel;
using engine::PreferenceStore;
using Larkspur::Moonhollow::Settings::DisplayPreferences;

// A headless game (1920x1080, windowed) with the preference store in a fresh folder.
class DisplayPreferencesTest : public ::testing::Test {
protected:
    DisplayPreferencesTest() {
        engine::paths::OverrideConfigDirectory(temp.Path());
        PreferenceStore::Reopen();
    }
    ~DisplayPreferencesTest() override {
        PreferenceStore::Reopen();
        engine::paths::OverrideConfigDirectory(std::nullopt);
    }
    PreferenceStore& Store() { return PreferenceStore::Current(); }
    void WriteFile(const std::string& text) {
        PreferenceStore::Reopen();
        std::ofstream(temp / "prefs.json") << text;
    }

    moonhollow_test::TempDir temp;
    engine::HeadlessRunner run;
};

TEST_F(DisplayPreferencesTest, EmptyStoreGivesTheDefaults) {
    EXPECT_EQ(DisplayPreferences::FontSize(), 20);
    EXPECT_FLOAT_EQ(DisplayPreferences::TextDelay(), 0.3f);
    EXPECT_EQ(DisplayPreferences::FullScreen(), 0);
    EXPECT_EQ(DisplayPreferences::Width(), 1920);
    EXPECT_EQ(DisplayPreferences::Height(), 1080);
}

TEST_F(DisplayPreferencesTest, ScreenDefaultsFollowTheDisplayUntilStored) {
    run.Display().SetResolution(1280, 720, true);
    EXPECT_EQ(DisplayPreferences::FullScreen(), 1);
    EXPECT_EQ(DisplayPreferences::Width(), 1280);
    EXPECT_EQ(DisplayPreferences::Height(), 720);

    DisplayPreferences::SetWidth(1600);
    DisplayPreferences::SetHeight(900);
    run.Display().SetResolution(800, 600, false);
    EXPECT_EQ(DisplayPreferences::Width(), 1600);
    EXPECT_EQ(DisplayPreferences::Height(), 900);
}

TEST_F(DisplayPreferencesTest, FullScreenSetterSwitchesTheDisplayThenStores) {
    struct Step {
        int value;
        bool displayFullScreen;
    };
    for (Step s : {Step{1, true}, Step{0, false}, Step{2, true}, Step{-1, false}}) {
        DisplayPreferences::SetFullScreen(s.value);
        EXPECT_EQ(run.Display().FullScreen(), s.displayFullScreen) << s.value;
        EXPECT_EQ(DisplayPreferences::FullScreen(), s.value);
    }
}

// Each setter writes its key, spelled exactly, with the stored type.
struct KeyCase {
    const char* key;
    std::function<void()> set;
    bool isFloat;
    double stored;
};
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.key; }

class DisplayPreferencesKeys : public DisplayPreferencesTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(DisplayPreferencesKeys, SetterWritesTheKeyWithItsType) {
    const auto& c = GetParam();
    c.set();
    ASSERT_TRUE(Store().HasKey(c.key));
    if (c.isFloat)
        EXPECT_FLOAT_EQ(Store().GetFloat(c.key, -1), float(c.stored));
    else
        EXPECT_EQ(Store().GetInt(c.key, -1), int(c.stored));
    ASSERT_TRUE(Store().Save());
    std::ifstream in(temp / "prefs.json");
    auto json = nlohmann::json::parse(in);
    EXPECT_EQ(json[c.key].is_number_float(), c.isFloat);
}

INSTANTIATE_TEST_SUITE_P(
    Stored, DisplayPreferencesKeys,
    ::testing::Values(KeyCase{"Width", [] { DisplayPreferences::SetWidth(1366); }, false, 1366},
                      KeyCase{"Height", [] { DisplayPreferences::SetHeight(768); }, false, 768},
                      KeyCase{"FullScreen", [] { DisplayPreferences::SetFullScreen(1); }, false, 1},
                      KeyCase{"TextDelay", [] { DisplayPreferences::SetTextDelay(0.05f); }, true, 0.05},
                      KeyCase{"FontSize", [] { DisplayPreferences::SetFontSize(26); }, false, 26}),
    [](const auto& info) { return std::string(info.param.key); });

TEST_F(DisplayPreferencesTest, GettersSeeChangesMadeDirectlyInTheStore) {
    Store().SetInt("FontSize", 32);
    Store().SetFloat("TextDelay", 0.0f);
    EXPECT_EQ(DisplayPreferences::FontSize(), 32);
    EXPECT_EQ(DisplayPreferences::TextDelay(), 0.0f);
}

TEST_F(DisplayPreferencesTest, BadStoredValuesGiveTheDefaults) {
    WriteFile(R"({"FontSize": "huge", "TextDelay": "slow", "Width": 12.5, "FullScreen": true})");
    EXPECT_EQ(DisplayPreferences::FontSize(), 20);
    EXPECT_FLOAT_EQ(DisplayPreferences::TextDelay(), 0.3f);
    EXPECT_EQ(DisplayPreferences::Width(), 1920);
    EXPECT_EQ(DisplayPreferences::FullScreen(), 0);
    EXPECT_EQ(run.Log().Count(LogLevel::Warning), 4);
}

// Hand-edited delays read as a person means them: a whole number is that many
// seconds' setting, one past the slider's end is the slowest, one too short to
// see is "at once".
TEST_F(DisplayPreferencesTest, TextDelayIsReadWithinItsBounds) {
    struct Case {
        const char* stored;
        float delay;
    };
    for (const Case& c : {Case{"1", 1.0f}, Case{"0", 0.0f}, Case{"1000.0", 1.0f}, Case{"3e38", 1.0f}, Case{"-2", 0.0f},
                          Case{"1e-30", 0.0f}, Case{"0.5", 0.5f}}) {
        SCOPED_TRACE(c.stored);
        WriteFile(std::string(R"({"TextDelay": )") + c.stored + "}");
        EXPECT_FLOAT_EQ(DisplayPreferences::TextDelay(), c.delay);
    }
}

TEST_F(DisplayPreferencesTest, StoredValuesSurviveARestart) {
    DisplayPreferences::SetFontSize(24);
    DisplayPreferences::SetTextDelay(0.1f);
    PreferenceStore::Reopen();  // what quitting and starting again does to the store
    EXPECT_EQ(DisplayPreferences::FontSize(), 24);
    EXPECT_FLOAT_EQ(DisplayPreferences::TextDelay(), 0.1f);
}

}  // namespace
