#pragma once
// A minigame's result handed back to the story: written into the story variable
// of that name, if the story declares it (a story that doesn't is left as it was).
// Stepping off the minigame directive is the driver's (Game::ReturnFromMinigame).
#include "engine/component.h"
#include "engine/handle.h"
#include "events/minigame_events.h"
#include "story/game_script.h"

namespace Larkspur::Moonhollow {

class MinigameReturn : public engine::Component {
public:
    engine::Handle<GameScript> _script;

    void Write(const std::string& variable, const Events::MinigameEvents::Result& value);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Larkspur::Moonhollow
