#pragma once
// The duel's end screen: who won and the final score, then back to the story
// (after 3 s, or on Continue). The story's "FizzlepopResult" gets "won",
// "lost" or "drawn" if it declares it.
#include "engine/handle.h"
#include "minigames/fizzlepop/fizzlepop_events.h"
#include "minigames/game_over_view.h"

namespace engine {
class Text;
}

namespace Larkspur::Moonhollow::Minigames {

class GameOverCanvas : public GameOverView {
public:
    static constexpr const char* RESULT_VARIABLE = "FizzlepopResult";

    engine::Handle<engine::Text> Message;
    engine::Handle<engine::Text> ScoreText;  // optional: "12 : 9"

    GameOverCanvas();

    using GameOverView::Show;
    void Show(const Score& score);
    // "TAVISH WINS!", "PIMSY WINS!" or "IT'S A TIE".
    static std::string MessageFor(const Score& score);

protected:
    void OnStart() override;
};

}  // namespace Larkspur::Moonhollow::Minigames
