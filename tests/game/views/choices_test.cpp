// Options and quizzes through the whole game: the driver fixture story offers
// them, the shipped interface and quiz scenes show them, keys and touches pick.
#include "support/flow.h"

#include "../../support/temp_dir.h"
#include "engine/paths.h"
#include "engine/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "events/story_events.h"
#include "views/choices.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace moonhollow_test {
namespace {

using Larkspur::Events::StoryEvents;
using Larkspur::Moonhollow::ChoiceGroup;
using Larkspur::Moonhollow::ChoiceView;
using Larkspur::Moonhollow::Game;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// These tests boot the game, jump the driver story to a knot, and send keys or clicks to the slots
// on screen. A pick comes back through StoryEvents::OnChooseChoice into `chosen`, which is what
// the tests compare. Slots are numbered from 1 but the event carries an index from 0, so picking
// slot 2 is expected as 1. Start has to run before OfferFrom, since it loads the story that
// OfferFrom steps through.
const std::string LIST = "Choices/Panel/List/";

class ChoicesTest : public ::testing::Test {
protected:
    // The directory is overridden before the store is reopened, so preferences come from the
    // temporary directory. The mobile flag is set before Boot, so the scenes load with the kind of
    // device already decided.
    void Start(bool mobile) {
        engine::paths::OverrideConfigDirectory(prefs.Path());
        engine::PreferenceStore::Reopen();
        flow.Run().Display().SetMobile(mobile);
        flow.Boot();
        flow.LoadStory("driver");
        flow.Driver().BeginOrRestart();
        flow.Settle();
        flow.Seconds(Game::FIRST_LINE_DELAY + 0.1);
        // The handler captures this fixture and sits in a static event, so TearDown must remove it
        // under the same key (this, 1) or a later test would call into a destroyed object.
        StoryEvents::OnChooseChoice.Add(this, 1, [this](int i) { chosen.push_back(i); });
    }
    void TearDown() override {
        StoryEvents::OnChooseChoice.Remove(this, 1);
        // Reopened while the override still holds, so the store does not turn to the real
        // configuration directory here.
        engine::PreferenceStore::Reopen();
        engine::paths::OverrideConfigDirectory(std::nullopt);
    }
    // Jumps to a knot and steps until the story offers something to pick.
    void OfferFrom(const char* knot) {
        flow.Script().ChoosePathString(knot);
        flow.ClearRecords();
        // Six steps at most, so a knot that offers nothing ends in failed expectations instead of
        // an endless loop. A record such as "Choices|..." is noted again as plain "Choices", which
        // is the form Count looks for; a quiz ends the loop through its loaded scene instead.
        for (int i = 0; i < 6 && flow.Count("Choices") == 0 && !flow.IsLoaded("_Quiz"); ++i) {
            StoryEvents::Continue();
            flow.Settle();
            for (const auto& r : flow.Only({"Choices|", "Quiz|"})) flow.Note(r.substr(0, r.find('|')));
        }
        flow.Frames(2);
    }
    void Key(engine::Key key) { flow.Release(key); }
    // `k` counts from 1. Neither lookup is checked for null, so the slot has to be loaded; the
    // test with five options asserts that Choice5 exists before it uses it.
    ChoiceView& Slot(const std::string& root, int k) {
        return *flow.Run().Find(root + std::to_string(k))->GetComponent<ChoiceView>();
    }
    bool Highlighted(int k) { return Slot(LIST + "Choice", k).toggle()->IsOn(); }
    // Calls the click handler directly with default event data, so these tests cover what a click
    // means and not whether a pointer hits the slot.
    void Touch(const std::string& root, int k) {
        engine::PointerEventData e;
        Slot(root, k).OnPointerClick(e);
    }

    // Declared before `flow` and so destroyed after it: the directory outlives the game that uses
    // it.
    TempDir prefs;
    Flow flow;
    std::vector<int> chosen;
};

TEST_F(ChoicesTest, TwoOptionsShowInTheFirstSlotsAndTheRestAreCleared) {
    Start(false);
    OfferFrom("choices");
    EXPECT_TRUE(flow.Run().Find("Choices")->GetComponent<engine::Canvas>()->Enabled());
    EXPECT_EQ(Slot(LIST + "Choice", 1).text()->GetText(), " The first.") << "the speaker part is left out";
    EXPECT_EQ(Slot(LIST + "Choice", 2).text()->GetText(), " The second.");
    EXPECT_EQ(Slot(LIST + "Choice", 3).text()->GetText(), "");
    EXPECT_FALSE(Slot(LIST + "Choice", 3).toggle()->Enabled());
    auto* list = flow.Run().Find("Choices/Panel/List")->GetComponent<engine::RectTransform>();
    // Two rows of 40, one gap of 4 and a fixed 40 on top make 124; the cleared slots take no room.
    EXPECT_EQ(list->Size().Y, 2 * 40 + 4 + 40);
}

// The stories ask some questions with five answers: every one has a slot.
TEST_F(ChoicesTest, FiveOptionsAllShowAndTheFifthCanBePicked) {
    Start(false);
    OfferFrom("five_choices");
    EXPECT_FALSE(flow.Run().Log().ContainsSubstring(engine::LogLevel::Error, "Not enough choice views"));
    ASSERT_NE(flow.Run().Find(LIST + "Choice5"), nullptr);
    EXPECT_EQ(Slot(LIST + "Choice", 5).text()->GetText(), " Myself.");
    EXPECT_TRUE(Slot(LIST + "Choice", 5).toggle()->Enabled());
    auto* list = flow.Run().Find("Choices/Panel/List")->GetComponent<engine::RectTransform>();
    // The same sum for five options: 200 for the rows, 16 for four gaps and the fixed 40, so 256.
    EXPECT_EQ(list->Size().Y, 5 * 40 + 4 * 4 + 40);
    Touch(LIST + "Choice", 5);
    EXPECT_THAT(chosen, ElementsAre(4));
}

TEST_F(ChoicesTest, DigitKeysPickOnlyOptionsThatExist) {
    Start(false);
    OfferFrom("choices");
    // Slot 3 exists in the scene but is cleared, so its key must be refused because of the number
    // of options offered, not because an object is missing.
    Key(engine::Key::Digit3);
    Key(engine::Key::Digit4);
    EXPECT_THAT(chosen, IsEmpty());
    Key(engine::Key::Digit2);
    EXPECT_THAT(chosen, ElementsAre(1));
    EXPECT_TRUE(flow.Run().Log().Contains(engine::LogLevel::Info, "Choosing choice 1"));
}

TEST_F(ChoicesTest, ArrowsMoveTheHighlightAndReturnConfirmsIt) {
    Start(false);
    OfferFrom("choices");
    EXPECT_FALSE(Highlighted(1));
    Key(engine::Key::Down);
    EXPECT_TRUE(Highlighted(1)) << "from no selection a step selects the first";
    // The second Down reaches option 2 and the third has nowhere to go: the limit is the two
    // options offered, not the five slots.
    Key(engine::Key::Down);
    Key(engine::Key::Down);
    EXPECT_TRUE(Highlighted(2)) << "the last one stays highlighted";
    EXPECT_FALSE(Highlighted(1));
    Key(engine::Key::Up);
    Key(engine::Key::Up);
    EXPECT_TRUE(Highlighted(1)) << "the first one stays highlighted";
    EXPECT_THAT(chosen, IsEmpty()) << "moving the highlight confirms nothing";
    Key(engine::Key::Down);
    Key(engine::Key::Return);
    EXPECT_THAT(chosen, ElementsAre(1));
}

TEST_F(ChoicesTest, AClickPicksAtOnceOnADesktop) {
    Start(false);
    OfferFrom("choices");

    Touch(LIST + "Choice", 1);
    EXPECT_THAT(chosen, ElementsAre(0));
}

TEST_F(ChoicesTest, OnAPhoneATouchSelectsAndASecondOneLaterConfirms) {
    Start(true);
    OfferFrom("choices");
    EXPECT_EQ(ChoiceGroup::inputDebounce, ChoiceGroup::MOBILE_INPUT_DEBOUNCE);
    // The touches fall at about 0, 0.1, 0.2, 0.45 and 0.7 s. The second comes too soon to confirm,
    // the third and fourth each land on an option that was not selected, and only the fifth
    // repeats the selected one after the debounce.
    Touch(LIST + "Choice", 2);
    flow.Seconds(0.1);
    Touch(LIST + "Choice", 2);
    EXPECT_THAT(chosen, IsEmpty()) << "within 0.2 s: still only selected";
    flow.Seconds(0.1);
    Touch(LIST + "Choice", 1);  // another option moves the selection
    flow.Seconds(0.25);
    Touch(LIST + "Choice", 2);
    EXPECT_THAT(chosen, IsEmpty());
    flow.Seconds(0.25);
    Touch(LIST + "Choice", 2);
    EXPECT_THAT(chosen, ElementsAre(1));
}

TEST_F(ChoicesTest, OnAPhoneDigitKeysAlsoSelectFirst) {
    Start(true);
    OfferFrom("choices");
    Key(engine::Key::Digit1);
    EXPECT_THAT(chosen, IsEmpty());
    // Longer than the 0.2 s debounce, so the second press of the same digit counts as the
    // confirmation.
    flow.Seconds(0.3);
    Key(engine::Key::Digit1);
    EXPECT_THAT(chosen, ElementsAre(0));
}

TEST_F(ChoicesTest, AQuizShowsItsQuestionAndTakesItsAnswerByKey) {
    Start(false);
    OfferFrom("quiz");
    // Asserted, because the lookups below dereference objects of the quiz scene.
    ASSERT_TRUE(flow.IsLoaded("_Quiz"));
    auto* quiz = flow.Run().Find("Quiz")->GetComponent<Larkspur::Moonhollow::QuizView>();
    ASSERT_TRUE(quiz->IsDisplayed());
    EXPECT_TRUE(flow.Run().Find("Quiz")->GetComponent<engine::Canvas>()->Enabled());
    EXPECT_EQ(quiz->prompt->GetText(), "Which herb cures a cough?");
    EXPECT_EQ(Slot("Quiz/Panel/Answers/Answer", 1).text()->GetText(), "Mint.");
    EXPECT_EQ(Slot("Quiz/Panel/Answers/Answer", 3).text()->GetText(), "");
    EXPECT_FALSE(flow.Run().Find("Choices")->GetComponent<engine::Canvas>()->Enabled())
        << "the conversation's option list stays hidden during a quiz";
    Key(engine::Key::Down);
    EXPECT_TRUE(Slot("Quiz/Panel/Answers/Answer", 1).toggle()->IsOn()) << "the arrows move the quiz's highlight";
    // The highlight is on answer 1 at this point; a digit picks its own answer whatever is
    // highlighted.
    Key(engine::Key::Digit2);
    EXPECT_THAT(chosen, ElementsAre(1));
}

}  // namespace
}  // namespace moonhollow_test
