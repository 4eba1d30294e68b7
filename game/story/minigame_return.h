#pragma once
// A minigame's result handed back to the story: written into the story variable
// of that name, if the story declares it (a story that doesn't is left as it was).
// Then the driver steps off the minigame directive without showing the next line:
// the room shows it once it is back, as after a scene change.
#include "engine/component.h"
#include "engine/handle.h"
#include "events/minigame_events.h"
#include "story/game_script.h"

namespace Larkspur::Moonhollow {

class MinigameReturn : public engine::Component {
public:
    MinigameReturn();
    engine::Handle<GameScript> _script;

    void Write(const std::string& variable, const Events::MinigameEvents::Result& value);
    void StepOffTheMinigame();
};

}  // namespace Larkspur::Moonhollow
