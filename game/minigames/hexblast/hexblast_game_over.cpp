/*
 * Brings up the end screen when the game-over event arrives, keeps its written score in step with
 * the Score object while it is up, and leaves it by a new round or by going back to the story. The
 * shown_ flag gates both the restart and the per-frame work, so neither does anything until
 * ShowEndScreen has run.
 */
#include "minigames/hexblast/hexblast_game_over.h"

#include "engine/fields.h"
#include "engine/input.h"
#include "engine/runtime.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "minigames/hexblast/field_pieces.h"
#include "minigames/hexblast/hexblast_events.h"

#include <string>

namespace Larkspur::Moonhollow::Minigames::Hexblast {

namespace {
const auto REGISTERED = engine::RegisterComponent<GameOver>("HexblastGameOver")
                            .Field<engine::Handle<engine::Button>>("button", &GameOverView::button)
                            .Field("restartButton", &GameOver::restartButton)
                            .Field("score", &GameOver::score)
                            .Field("finalScore", &GameOver::finalScore);
}

GameOver::GameOver() {
    Subscribe(HexblastEvents::OnGameOver, this, &GameOver::ShowEndScreen);
    Subscribe(&restartButton, &engine::Button::OnClick, this, &GameOver::Restart);
}

void GameOver::OnStart() {
    GameOverView::OnStart();
    Hide();
    shown_ = false;
}

int GameOver::Points() const { return score ? score->score : 0; }

void GameOver::ShowPoints() {
    // Remembers the number just written, so that OnUpdate rewrites the text only when the score
    // has moved on.
    shownPoints_ = Points();
    if (finalScore) finalScore->SetText(std::to_string(shownPoints_));
}

void GameOver::ShowEndScreen() {
    ShowPoints();
    Show();
    shown_ = true;
    if (button)
        if (auto* events = engine::EventSystem::Current(GetRuntime())) events->SetSelected(&button->Object());
}

void GameOver::Restart() {
    // The restart button's click arrives here whatever the screen's state; without this check it
    // could reset a round still being played.
    if (!shown_) return;
    HexblastEvents::Restart();
    Hide();
    shown_ = false;
}

void GameOver::Quit() {
    // The result is set before the base class's Quit runs, and not again once HasQuit() is true.
    if (!HasQuit()) SetStoryResult(SCORE_VARIABLE, Points());
    GameOverView::Quit();
}

void GameOver::OnUpdate() {
    GameOverView::OnUpdate();
    if (!shown_ || HasQuit()) return;
    // Spells still in flight behind the screen may yet score.
    if (Points() != shownPoints_) ShowPoints();
    const auto& input = GetInput();
    // Return and Escape go back to the story (the selected button takes Space); R plays again.
    if (input.GetKeyUp(engine::Key::R))
        Restart();
    else if (input.GetKeyUp(engine::Key::Escape))
        Continue();
}

}  // namespace Larkspur::Moonhollow::Minigames::Hexblast
