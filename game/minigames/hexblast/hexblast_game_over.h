#pragma once
// The spell defence's end screen: shown at the first cast with no mana left, with the
// score; Restart plays again in the same scene, Continue goes back to the story (which
// gets the score as "HexblastScore" when it declares that variable).
#include "engine/handle.h"
#include "minigames/game_over_view.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Larkspur::Moonhollow::Minigames::Hexblast {

class Score;

class GameOver : public GameOverView {
public:
    static constexpr const char* SCORE_VARIABLE = "HexblastScore";

    engine::Handle<engine::Button> restartButton;
    engine::Handle<Score> score;
    engine::Handle<engine::Text> finalScore;  // the score, written large on the screen

    GameOver();
    void ShowEndScreen();
    void Restart();
    // Hands the score as it stands now to the story, then goes back to it.
    void Quit() override;
    bool IsShown() const { return shown_; }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    int Points() const;
    void ShowPoints();

    bool shown_ = false;
    int shownPoints_ = -1;
};

}  // namespace Larkspur::Moonhollow::Minigames::Hexblast
