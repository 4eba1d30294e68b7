// Self-voicing on the shipped scenes with a recording voice: the lines of a
// real playthrough with their speakers' names, a quiz's options, the focused
// control in the menus and the settings; switched by V and by its settings
// switch, kept in the preferences, and silent while off.
#include "engine/speech.h"
#include "engine/ui/event_system.h"
#include "reader/self_voicing.h"
#include "settings/reading_aids.h"
#include "support/menu_flow.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace moonhollow_test {
namespace {

using Larkspur::Moonhollow::SelfVoicing;
using Larkspur::Moonhollow::Settings::ReadingAids;
using Urgency = engine::SpeechUrgency;

class SelfVoicingTest : public MenuFlow {
protected:
    // Boots to the title with the recording voice in place of the system's.
    void BootListening() {
        flow.Boot();
        auto* voicing = SelfVoicing::Instance();
        ASSERT_NE(voicing, nullptr);
        auto recorder = std::make_unique<engine::RecordingVoice>();
        voice = recorder.get();
        voicing->UseVoice(std::move(recorder));
    }
    void PlayFixture() {
        flow.LoadStory("pimsy");
        flow.Driver().BeginOrRestart();
        flow.Settle();
        flow.Seconds(Larkspur::Moonhollow::Game::FIRST_LINE_DELAY + 0.5);
        for (int i = 0; i < 3; ++i) flow.Press();
        flow.Seconds(1.0);
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& u : voice->Said()) texts.push_back(u.Text);
        return texts;
    }
    bool Said(const std::string& text) const {
        const auto texts = Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    void Focus(const std::string& path) {
        auto* system = engine::EventSystem::Current(flow.Run().GetRuntime());
        ASSERT_NE(system, nullptr);
        system->SetSelected(flow.Run().Find(path));
        flow.Frames(1);
    }

    engine::RecordingVoice* voice = nullptr;
};

TEST_F(SelfVoicingTest, VReadsEveryLineWithItsSpeakersNameAndTheQuizOptions) {
    ASSERT_NO_FATAL_FAILURE(BootListening());
    flow.Release(engine::Key::V);
    flow.Frames(1);
    EXPECT_TRUE(SelfVoicing::Instance()->IsOn());
    EXPECT_EQ(voice->Said().front(), (engine::RecordingVoice::Utterance{"Self-voicing on.", Urgency::Interrupt}));
    PlayFixture();
    const std::vector<std::string> lines = {"The alarm rings.", "Pimsy: Five more minutes...",
                                            "Nessa: Up you get, it's the herb quiz today!", "Which herb cures a cough?",
                                            "Choose. 1: Mint. 2: Nettle."};
    auto texts = Texts();
    auto at = texts.begin();
    for (const auto& line : lines) {
        at = std::find(at, texts.end(), line);
        ASSERT_NE(at, texts.end()) << "not read, or out of order: " << line;
    }
    for (const auto& u : voice->Said()) {
        if (std::find(lines.begin(), lines.end(), u.Text) != lines.end())
            EXPECT_EQ(u.Urgency, Urgency::Queue) << "a line never cuts the one before it short: " << u.Text;
    }
}

TEST_F(SelfVoicingTest, TheFocusedControlIsReadInTheMenusAndTheSettings) {
    ASSERT_NO_FATAL_FAILURE(BootListening());
    flow.Release(engine::Key::V);
    flow.Frames(2);
    EXPECT_TRUE(Said("New")) << "the title's first button";
    Press("Title/Menu/Settings");
    AwaitScreen("_Settings");
    EXPECT_TRUE(Said("Font size, 20pt, more"));
    Focus("Settings/Panel/Rows/FullScreen/Box");
    EXPECT_EQ(voice->Said().back(), (engine::RecordingVoice::Utterance{"Full screen, off", Urgency::Interrupt}))
        << "moving on cuts the last control's name short";
    Focus("Settings/Panel/Rows/Music/Slider");
    EXPECT_EQ(voice->Said().back().Text, "Music, 4 of 5");

    Press("Settings/Panel/ReadingAids");
    AwaitScreen("_ReadingAids");
    EXPECT_EQ(voice->Said().back().Text, "Text size, 100%, more");
    Control("ReadingAids/Panel/Rows/TextSize/More").Press();
    flow.Frames(1);
    EXPECT_EQ(voice->Said().back().Text, "Text size, 125%, more") << "a stepped value is read again";
    const auto before = voice->Said().size();
    flow.Frames(5);
    EXPECT_EQ(voice->Said().size(), before) << "an unchanged control is read once";
}

TEST_F(SelfVoicingTest, OffNothingIsSaidAndTheChoiceIsKept) {
    ASSERT_NO_FATAL_FAILURE(BootListening());
    Press("Title/Menu/Settings");
    AwaitScreen("_Settings");
    Focus("Settings/Panel/Rows/FullScreen/Box");
    Press("Settings/Panel/Back");
    PlayFixture();
    EXPECT_TRUE(voice->Said().empty()) << "off by default, and silent";

    flow.Release(engine::Key::V);
    flow.Frames(1);
    EXPECT_EQ(engine::PreferenceStore::Current().GetInt(ReadingAids::SELF_VOICING_PREF, -1), 1);
    flow.Release(engine::Key::V);
    flow.Frames(1);
    EXPECT_EQ(engine::PreferenceStore::Current().GetInt(ReadingAids::SELF_VOICING_PREF, -1), 0);
    EXPECT_GE(voice->Stops(), 1) << "switching off silences what was being said";
    voice->Clear();
    flow.Press();
    flow.Seconds(1.0);
    EXPECT_TRUE(voice->Said().empty()) << "switched off, the next line is not read";
}

TEST_F(SelfVoicingTest, TheSettingsSwitchTurnsItOnAndAStoredChoiceHoldsAtTheNextStart) {
    ASSERT_NO_FATAL_FAILURE(BootListening());
    Press("Title/Menu/Settings");
    AwaitScreen("_Settings");
    Press("Settings/Panel/ReadingAids");
    AwaitScreen("_ReadingAids");
    Control<engine::Toggle>("ReadingAids/Panel/Rows/SelfVoicing/Box").SetIsOn(true);
    flow.Frames(1);
    EXPECT_TRUE(SelfVoicing::Instance()->IsOn());
    EXPECT_TRUE(Said("Self-voicing on."));

    engine::PreferenceStore::Reopen();
    EXPECT_TRUE(ReadingAids::SelfVoicing()) << "stored on disk, not only in memory";
}

}  // namespace
}  // namespace moonhollow_test
