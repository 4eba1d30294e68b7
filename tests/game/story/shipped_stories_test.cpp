// The stories that ship with the game, played through the story driver as the
// start scene wires it: every room the story moves to is a scene that loads,
// and a player who keeps pressing Space and taking the first choice reaches the end.
#include "support/flow.h"

#include "events/story_events.h"

#include <gtest/gtest.h>

namespace moonhollow_test {
namespace {

using Larkspur::Events::StoryEvents;
using Larkspur::Moonhollow::Game;
using Larkspur::Moonhollow::MapStatus;
using Larkspur::Moonhollow::Data::Protagonist;

class ShippedStories : public ::testing::TestWithParam<Protagonist> {};

TEST_P(ShippedStories, PlayFromBeginToGameOver) {
    Flow flow;
    flow.Boot();
    auto& script = flow.Script();
    ASSERT_EQ(script.pimsyScript.Path, "stories/Pimsy");
    ASSERT_FALSE(script.pimsyScript.Text.empty()) << "the start scene reads the story assets";
    ASSERT_FALSE(script.ozenneScript.Text.empty());
    auto& game = flow.Driver();
    game.LoadStory(GetParam());
    ASSERT_TRUE(script.IsLoaded());
    game.BeginOrRestart();
    flow.Settle();
    flow.Seconds(Game::FIRST_LINE_DELAY + 0.1);

    int shown = 0;
    for (int step = 0; step < 4000 && flow.ActiveScene() != "_GameOver"; ++step) {
        const auto before = flow.Records().size();
        if (game.paused()) {  // the journal: closed again at once
            StoryEvents::UnPause();
            StoryEvents::Continue();
        } else if (script.hasChoices()) {
            StoryEvents::Choose(0);
        } else if (Game::State()->Map == MapStatus::Open && !script.canContinue()) {
            // The map waits for a place: the library is always there.
            StoryEvents::ChoosePath("LibraryMap");
            StoryEvents::Continue();
        } else if (flow.ActiveScene() == "Fizzlepop" || flow.ActiveScene() == "Hexblast") {
            // The minigame's end: on with the story, back to the room, on again.
            StoryEvents::Continue();
            flow.Controller().SwitchScene(script.currentSceneName(), false);
            StoryEvents::Continue();
        } else {
            flow.Press(engine::Key::Space);
        }
        flow.Settle();
        for (auto i = before; i < flow.Records().size(); ++i)
            shown += flow.Records()[i].starts_with("NPC|") || flow.Records()[i].starts_with("Narrator|") ||
                     flow.Records()[i].starts_with("Player|");
    }
    EXPECT_EQ(flow.ActiveScene(), "_GameOver");
    EXPECT_TRUE(game.isFinished());
    EXPECT_GT(shown, 20);
    EXPECT_EQ(flow.Log().Count(engine::LogLevel::Error), 0);
    EXPECT_FALSE(flow.Log().ContainsSubstring(engine::LogLevel::Warning, "Can't find a variable named"));
    EXPECT_FALSE(flow.Log().ContainsSubstring(engine::LogLevel::Info, "can't switch scenes"))
        << "every room of the story is a scene of the build";
}

INSTANTIATE_TEST_SUITE_P(BothProtagonists, ShippedStories, ::testing::Values(Protagonist::Pimsy, Protagonist::Ozenne),
                         [](const auto& info) { return std::string(Larkspur::Moonhollow::Data::Name(info.param)); });

}  // namespace
}  // namespace moonhollow_test
