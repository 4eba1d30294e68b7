#pragma once
// The question before leaving a game for the title: back to the game, or to
// the title. It fades in when it appears; Escape is the way back.
#include "engine/handle.h"
#include "engine/ui/ui_events.h"
#include "views/view.h"

namespace engine {
class Button;
}

namespace Larkspur::Moonhollow {

class TitleConfirmationPrompt : public View, public engine::CancelHandler {
public:
    TitleConfirmationPrompt();
    engine::Handle<engine::Button> backButton;
    engine::Handle<engine::Button> titleButton;

    // The prompt fades away and the game goes on.
    void Back();
    // The music stops and the game goes to the title once the prompt has faded.
    void ToTitle();
    void OnCancel(engine::BaseEventData& e) override;

protected:
    void OnStart() override;

private:
    bool closing_ = false;
};

}  // namespace Larkspur::Moonhollow
