#pragma once
// The end screen: after 5 s, a click on its button, or Escape / Return /
// keypad Enter, the game goes back to the title, once.
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/task.h"

namespace engine {
class Button;
}

namespace Larkspur::Moonhollow {

class GameOver : public engine::Component {
public:
    GameOver();
    static constexpr float DELAY = 5.0f;

    engine::Handle<engine::Button> button;
    bool canContinue = false;  // set once the screen has been left

    void OnClick();
    void Continue();

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    engine::Task ContinueAfterDelay();
};

}  // namespace Larkspur::Moonhollow
