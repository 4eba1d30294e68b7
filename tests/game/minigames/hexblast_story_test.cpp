// The spell defence launched by a story and back: the story waits under the game,
// and a story that declares HexblastScore reads the score when it continues.
#include "support/flow.h"

#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "minigames/hexblast/hexblast_events.h"
#include "minigames/hexblast/hexblast_game_over.h"
#include "minigames/hexblast/hexblast_manager.h"
#include "minigames/hexblast/spell_position_arrow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace moonhollow_test {
namespace {

using Larkspur::Moonhollow::Game;
using namespace Larkspur::Moonhollow::Minigames::Hexblast;
using ::testing::Each;
using ::testing::Eq;

class HexblastFromTheStory : public ::testing::Test {
protected:
    HexblastFromTheStory() { HexblastManager::ResetForNewRun(); }

    // From the story's first line into the spell defence, a score of 8000, the end
    // screen, 8000 more from a spell still in flight, then Continue; what the story
    // shows afterwards.
    std::vector<std::string> PlayThrough(const std::string& story) {
        flow.Boot();
        flow.LoadStory(story);
        flow.Driver().BeginOrRestart();
        flow.Settle();
        flow.Seconds(Game::FIRST_LINE_DELAY + 0.1);
        flow.Press();
        flow.Settle();
        EXPECT_EQ(flow.ActiveScene(), "Hexblast");
        // Keys in the game do not step the story underneath.
        const int continues = flow.StoryContinues();
        flow.Run().Find("Spawners")->SetActive(false);
        HexblastEvents::UpdateScore(8000);
        HexblastManager::Mana = 0;
        flow.Release(engine::Key::Digit1);
        flow.Seconds(SpellPositionArrow::CAST_DELAY + 0.1);
        flow.Release(engine::Key::Space);
        flow.Frames(2);
        EXPECT_EQ(flow.StoryContinues(), continues);
        auto* end = flow.Run().Find("GameOver")->GetComponent<GameOver>();
        EXPECT_TRUE(end->IsShown());
        // A spell still in flight behind the end screen scores too: the screen and the
        // story hear of it.
        HexblastEvents::UpdateScore(8000);
        flow.Frames(1);
        EXPECT_EQ(flow.Run().Find("GameOver/Panel/FinalScore")->GetComponent<engine::Text>()->GetText(), "16000");
        flow.ClearRecords();
        flow.Run().Find("GameOver/Panel/Continue")->GetComponent<engine::Button>()->Press();
        flow.Settle();
        flow.Seconds(0.5);
        EXPECT_EQ(flow.ActiveScene(), "Bedroom");
        auto shown = flow.Only({"Narrator|"});
        EXPECT_FALSE(shown.empty());
        return shown;
    }

    Flow flow;
};

TEST_F(HexblastFromTheStory, AStoryThatDeclaresTheScoreReadsItWhenItContinues) {
    // (The room shows the current line again once it has loaded.)
    EXPECT_THAT(PlayThrough("hexblast_score"), Each(Eq("Narrator|You scored 16000.|")));
    EXPECT_EQ(flow.Script().GetIntVar("HexblastScore"), 16000);
}

TEST_F(HexblastFromTheStory, AStoryWithoutTheScoreGoesOnUntouched) {
    EXPECT_THAT(PlayThrough("hexblast_plain"), Each(Eq("Narrator|Back from the battlements.|")));
    EXPECT_EQ(flow.Log().Count(engine::LogLevel::Error), 0);
    EXPECT_FALSE(flow.Log().ContainsSubstring(engine::LogLevel::Warning, "HexblastScore"));
}

}  // namespace
}  // namespace moonhollow_test
