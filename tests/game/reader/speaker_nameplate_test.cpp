// The nameplate names whoever speaks a character's line, and nobody on
// narration or the player's lines; the preference turns it off.
#include "engine/prefs.h"
#include "engine/ui/canvas.h"
#include "reader/speaker_nameplate.h"
#include "support/menu_flow.h"

#include <gtest/gtest.h>

namespace moonhollow_test {
namespace {

using Larkspur::Moonhollow::SpeakerNameplate;

class SpeakerNameplateTest : public MenuFlow {
protected:
    SpeakerNameplate& Plate() { return Control<SpeakerNameplate>("UserInterface/Conversation/Nameplate"); }
    bool PlateShown() { return Control<engine::CanvasGroup>("UserInterface/Conversation/Nameplate").Alpha > 0.5f; }
    // The name on the plate after each of the first three lines.
    std::vector<std::string> NamesOfTheFirstLines() {
        StartGame();
        std::vector<std::string> names;
        for (int i = 0; i < 3; ++i) {
            if (i) flow.Press();
            flow.Seconds(0.6);
            names.push_back(PlateShown() ? Plate().Shown() : "");
        }
        return names;
    }
};

TEST_F(SpeakerNameplateTest, NamesTheCharacterSpeakingAndNobodyElse) {
    // Narration, Pimsy's own line, then Nessa's.
    EXPECT_EQ(NamesOfTheFirstLines(), (std::vector<std::string>{"", "", "Nessa"}));
}

TEST_F(SpeakerNameplateTest, ThePreferenceTurnsItOff) {
    engine::PreferenceStore::Current().SetInt(SpeakerNameplate::PREF, 0);
    EXPECT_EQ(NamesOfTheFirstLines(), (std::vector<std::string>{"", "", ""}));
}

}  // namespace
}  // namespace moonhollow_test
