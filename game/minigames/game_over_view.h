#pragma once
// The base of both minigames' end screens. While a minigame is up the story
// waits (keys and clicks must not step it under the game); Quit hands play back:
// the result goes to the story, the story's room comes back, and the story
// steps off the minigame directive to the line after it, which the room shows. Quit happens once, however often it is
// asked for.
//
//   class GameOverCanvas : public GameOverView {
//       void Show(Score& s) { SetStoryResult("FizzlepopResult", "won"); ShowAndQuitLater(); }
//   };
#include "engine/handle.h"
#include "engine/task.h"
#include "events/minigame_events.h"
#include "views/view.h"

#include <optional>
#include <string>

namespace engine {
class Button;
}

namespace Larkspur::Moonhollow::Minigames {

class GameOverView : public View {
public:
    static constexpr float QUIT_DELAY = 3.0f;

    // The end screen's continue button (optional); a click does Continue.
    engine::Handle<engine::Button> button;

    // The button and the keys: Quit, once the screen is up.
    GameOverView();

    void Continue();
    // Back to the story's room; without a scene controller, to the title.
    virtual void Quit();
    bool HasQuit() const { return hasQuit_; }
    bool IsShown() const { return shown_; }

    // The view's show and hide; a hidden screen's button takes no clicks or keys.
    void Show() override;
    void Hide() override;

    // The story variable that Quit sets first, if the story declares it.
    void SetStoryResult(std::string variable, Events::MinigameEvents::Result value);

protected:
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;

    // Shows the view, puts the selection on its button and quits after QUIT_DELAY.
    void ShowAndQuitLater();
    engine::Task WaitThenQuit();

private:
    // No scene controller is left to switch with: load the title ourselves.
    engine::Task ToTitleDirectly();

    std::optional<std::pair<std::string, Events::MinigameEvents::Result>> result_;
    bool holdsStory_ = false;
    bool shown_ = false;
    bool hasQuit_ = false;
};

}  // namespace Larkspur::Moonhollow::Minigames
