/*
 * Puts the final score of a duel on the end screen when the game-over event arrives, and leaves
 * the way back to the story to the base class. The screen is hidden at start, and Show reveals it
 * once the texts are filled in and the result is stored.
 */
#include "minigames/fizzlepop/game_over_canvas.h"

#include "engine/fields.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "events/audio_events.h"
#include "minigames/fizzlepop/fizzlepop.h"

#include <fmt/format.h>

namespace Larkspur::Moonhollow::Minigames {

namespace {
const auto REGISTERED =
    engine::RegisterComponent<GameOverCanvas>("GameOverCanvas")
        .Field("Message", &GameOverCanvas::Message)
        .Field("ScoreText", &GameOverCanvas::ScoreText)
        .Field("button", static_cast<engine::Handle<engine::Button> GameOverCanvas::*>(&GameOverCanvas::button));
}  // namespace

GameOverCanvas::GameOverCanvas() { Subscribe(FizzlepopEvents::OnGameOver, this, &GameOverCanvas::Show); }

void GameOverCanvas::OnStart() {
    // The base call pauses the story; without it the story could be stepped during the duel.
    GameOverView::OnStart();
    Hide();
}

std::string GameOverCanvas::MessageFor(const Score& score) {
    if (score.player < score.villain) return "TAVISH WINS!";
    if (score.player > score.villain) return "PIMSY WINS!";
    return "IT'S A TIE";
}

void GameOverCanvas::Show(const Score& score) {
    if (Message) Message->SetText(MessageFor(score));
    if (ScoreText) ScoreText->SetText(fmt::format("{} : {}", score.player, score.villain));
    // One string feeds both the story variable and the choice of sound, so the two cannot
    // disagree. It is stored before ShowAndQuitLater because Quit reads it.
    const std::string result = Fizzlepop::ResultOf(score);
    SetStoryResult(RESULT_VARIABLE, result);
    Events::AudioEvents::PlaySound(result == "won" ? "win" : result == "lost" ? "lose" : "chime");
    ShowAndQuitLater();
}

}  // namespace Larkspur::Moonhollow::Minigames
