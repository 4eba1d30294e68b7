#pragma once
// Hands a minigame's result to the story: when a minigame reports one, the
// story variable of that name is set, if the story declares it. A story that
// doesn't declare it is left as it was.
#include "engine/component.h"
#include "engine/handle.h"
#include "events/minigame_events.h"
#include "story/game_script.h"

namespace Larkspur::Moonhollow {

class MinigameResults : public engine::Component {
public:
    engine::Handle<GameScript> _script;

    void Write(const std::string& variable, const Events::MinigameEvents::Result& value);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Larkspur::Moonhollow
