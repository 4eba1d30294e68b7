// The conversation on the shipped interface scene: which bubble a line goes
// to, the continue gate, the indicator and the player's portrait.
#include "views_fixture.h"

#include "events/conversation_events.h"
#include "events/entity_events.h"
#include <ink/story.h>
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "views/speech_views.h"
#include "views/text_typer.h"

#include <gmock/gmock.h>

namespace moonhollow_test {
namespace {

using Larkspur::Events::ConversationEvents;
using Larkspur::Moonhollow::ClickToContinue;
using Larkspur::Moonhollow::Conversation;
using Larkspur::Moonhollow::SpeechView;
using Larkspur::Moonhollow::TextTyper;
using Larkspur::Moonhollow::Settings::DisplayPreferences;
using ::testing::ElementsAre;

// The tests raise ConversationEvents on the loaded interface, move simulated time, and read the
// bubbles, the typer and the indicator. A line picks its bubble and starts typing; a Continue is
// ignored for the first 0.4 s, then finishes a line still typing, and otherwise advances the
// story. The inherited `continues` counts those advances and `talker` lists what happened to the
// portrait, in order. Waiting times are therefore chosen against two clocks: the 0.4 s gate and
// the typing at 0.024 s a character.
const std::string NARRATOR = "UserInterface/Conversation/Narrator/";
const std::string PLAYER = "UserInterface/Conversation/Player";

class ConversationTest : public ViewsFixture {
protected:
    ConversationTest() { LoadInterface(); }

    // Bubbles are judged by alpha, not by being enabled; above one half counts as shown.
    bool Visible(const std::string& bubble) { return Get<engine::CanvasGroup>(bubble).Alpha > 0.5f; }
    Conversation& Convo() { return Get<Conversation>("UserInterface/Conversation"); }
    std::string Shown(const std::string& bubble) { return Get<TextTyper>(bubble + "/Text").ShownText(); }
};

TEST_F(ConversationTest, NarratorLinesUpToThirtyCharactersTakeTheSmallBubble) {
    struct Case {
        std::string line;
        bool large;
    };
    // The limit counts UTF-16 units, not bytes: the accented letter with 29 others is 31 bytes but
    // 30 units, and stays small. An empty line still gets the small bubble.
    const std::vector<Case> cases = {
        {std::string(30, 'a'), false},
        {std::string(31, 'a'), true},
        {"", false},
        // Thirty characters of which some take two bytes in UTF-8 but one UTF-16 unit.
        {"\xC3\xA9" + std::string(29, 'e'), false},
        {"\xC3\xA9" + std::string(30, 'e'), true},
    };
    for (const auto& c : cases) {
        ConversationEvents::NarratorSpeech(c.line, {});
        run.AdvanceFrames(1);
        EXPECT_EQ(Visible(NARRATOR + "Large"), c.large) << c.line;
        EXPECT_EQ(Visible(NARRATOR + "Small"), !c.large) << c.line;
    }
}

TEST_F(ConversationTest, InputsInTheFirstFourTenthsOfASecondAreIgnored) {
    ConversationEvents::NarratorSpeech("A line that is long enough to be still typing for a while.", {});
    // The two inputs come at 0.1 and 0.2 s, both inside the gate, so neither may finish the line
    // nor advance.
    run.AdvanceSeconds(0.1);
    ConversationEvents::Continue();
    run.AdvanceSeconds(0.1);
    ConversationEvents::Continue();
    EXPECT_EQ(continues, 0);
    EXPECT_TRUE(Convo().IsTyping()) << "an ignored input does not finish the typing either";
}

TEST_F(ConversationTest, AFirstInputFinishesTheTypingAndTheNextAdvances) {
    const std::string line = "A line that is long enough to be still typing for a while.";
    ConversationEvents::NarratorSpeech(line, {});
    // Past the 0.4 s gate, while 58 characters need about 1.4 s, so the line is certain to be
    // still typing.
    run.AdvanceSeconds(0.5);
    ASSERT_TRUE(Convo().IsTyping());
    ConversationEvents::Continue();
    EXPECT_FALSE(Convo().IsTyping());
    EXPECT_EQ(Shown(NARRATOR + "Large"), line);
    EXPECT_EQ(continues, 0);
    // Finishing the typing does not start the gate again: a press just 0.1 s later advances.
    run.AdvanceSeconds(0.1);
    ConversationEvents::Continue();
    EXPECT_EQ(continues, 1);
    ConversationEvents::Continue();
    EXPECT_EQ(continues, 1) << "the timer starts again after an advance";
}

TEST_F(ConversationTest, AContinueWhileChoicesAreShownOnlyWarns) {
    ConversationEvents::PlayerSpeech("Pimsy", "Hello.", {});
    run.AdvanceSeconds(0.5);
    ConversationEvents::ShowChoices({});
    EXPECT_FALSE(Visible(PLAYER));
    EXPECT_FALSE(Visible(NARRATOR + "Small"));
    // By now the gate has long been open, so the refusal can come only from the choices being
    // shown.
    run.AdvanceSeconds(0.5);
    ConversationEvents::Continue();
    EXPECT_EQ(continues, 0);
    EXPECT_TRUE(run.Log().Contains(engine::LogLevel::Warning, "Can't continue the game."));
}

TEST_F(ConversationTest, TheIndicatorBlinksOnceTheLineIsComplete) {
    ConversationEvents::NarratorSpeech("Short one.", {});
    auto& indicator = Get<ClickToContinue>(NARRATOR + "Small/Indicator");
    auto& picture = Get<engine::Image>(NARRATOR + "Small/Indicator");
    run.AdvanceFrames(2);
    EXPECT_FALSE(indicator.isBlinking);
    EXPECT_FALSE(picture.Enabled());
    // Ten characters take 13 steps with the empty ones around them, about 0.31 s, so 0.4 s is
    // enough to complete the line.
    run.AdvanceSeconds(0.4);  // 10 characters at 0.024 s each
    EXPECT_TRUE(indicator.isBlinking);
    // The phase of the blink is not fixed by the test, so it remembers the current state and
    // expects the opposite 0.25 s later.
    const bool first = picture.Enabled();
    run.AdvanceSeconds(0.25);
    EXPECT_NE(picture.Enabled(), first);
    // No frame is advanced after this line: the indicator must stop and disappear in the call
    // itself.
    ConversationEvents::NarratorSpeech("Next.", {});
    EXPECT_FALSE(indicator.isBlinking);
    EXPECT_FALSE(picture.Enabled());
}

TEST_F(ConversationTest, ThePortraitFollowsThePlayersLinesAndMoods) {
    ConversationEvents::PlayerSpeech("Pimsy", "Hi.", {});
    // With two moods given the first one is shown; the line before, with no tags, falls back to
    // neutral. The line after has no speaker name, so the portrait is hidden a second time instead
    // of shown.
    ConversationEvents::PlayerSpeech("Pimsy", "Hi.", {"happy", "sad"});
    ConversationEvents::PlayerSpeech("", "Thinking aloud.", {});
    // Every line first hides the player's bubble and with it the portrait.
    EXPECT_THAT(talker, ElementsAre("hidden", "Pimsy:neutral", "hidden", "Pimsy:happy", "hidden", "hidden"));
    EXPECT_TRUE(Visible(PLAYER));

    // Another character speaks: the player's bubble goes; the portrait shows a reaction or goes too.
    talker.clear();
    // The plain tag is the speaker's own mood, while "mood: proud" is the protagonist's reaction
    // and brings the portrait back. The next line carries no such tag, so the portrait stays
    // hidden.
    ConversationEvents::NPCSpeech("Well done.", "Osric", {"happy", "mood: proud"});
    EXPECT_FALSE(Visible(PLAYER));
    ConversationEvents::NPCSpeech("Hm.", "Osric", {"neutral"});
    EXPECT_THAT(talker, ElementsAre("hidden", ":proud", "hidden", "hidden"))
        << "no story is loaded here, so the protagonist's name is empty";
}

TEST_F(ConversationTest, FontSizeFollowsTheSetting) {
    DisplayPreferences::SetFontSize(28);
    ConversationEvents::NarratorSpeech("Bigger.", {});
    run.AdvanceFrames(1);
    EXPECT_EQ(Get<engine::Text>(NARRATOR + "Small/Text").FontSize, 28.0f);
    // Changed again while the same line stays up: nothing else moves, and still it follows.
    DisplayPreferences::SetFontSize(32);
    run.AdvanceFrames(1);
    EXPECT_EQ(Get<engine::Text>(NARRATOR + "Small/Text").FontSize, 32.0f);
}

TEST_F(ConversationTest, AClickOnTheConversationAreaContinues) {
    ConversationEvents::NarratorSpeech("Click me.", {});
    // Long enough for nine characters to finish and the gate to open, so the click advances
    // instead of finishing the line.
    run.AdvanceSeconds(1.0);
    engine::GameObject* area = run.Find("UserInterface/Conversation/ContinueArea");
    ASSERT_NE(area, nullptr);
    engine::PointerEventData e;
    area->GetComponent<Larkspur::Moonhollow::ContinueArea>()->OnPointerClick(e);
    EXPECT_EQ(continues, 1);
}

// Two characters on stage answer each other quickly: the second bubble still
// types when the player presses, so the press finishes it instead of moving on.
TEST_F(ConversationTest, AQuickReplyFromAnotherCharacterFinishesTypingBeforeItAdvances) {
    run.Scenes().LoadNow("Bedroom");
    run.AdvanceFrames(1);
    Larkspur::Events::UIEvents::Show();
    for (const char* who : {"Jory", "Elowen"}) Larkspur::Moonhollow::EntityEvents::ShowActor({who, "neutral"});

    ConversationEvents::NPCSpeech("Allegedly.", "Jory", {"surprised"});
    // Just past both clocks: the ten characters end after about 0.31 s and the gate opens at 0.4
    // s, so this press advances.
    run.AdvanceSeconds(0.45);
    ConversationEvents::Continue();
    ASSERT_EQ(continues, 1);

    Larkspur::Events::UIEvents::Hide();
    const std::string reply = "You must be the scholarship girl. I'm Elowen, head prefect.";
    ConversationEvents::NPCSpeech(reply, "Elowen", {"neutral"});
    // The same wait as before, but the reply has 59 characters and needs about 1.4 s. The gate is
    // open and the typing is not over, so the press has to finish the line.
    run.AdvanceSeconds(0.45);
    ASSERT_TRUE(Convo().IsTyping()) << "the reply's bubble is typing";
    ConversationEvents::Continue();
    EXPECT_EQ(continues, 1) << "the press finishes the reply";
    EXPECT_FALSE(Convo().IsTyping());
    run.AdvanceSeconds(0.1);
    ConversationEvents::Continue();
    EXPECT_EQ(continues, 2);
}

}  // namespace
}  // namespace moonhollow_test
