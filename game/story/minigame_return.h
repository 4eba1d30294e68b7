#pragma once
// What the story does when a minigame hands play back. The result is written
// into the story variable of that name, if the story declares it (a story that
// doesn't is left as it was). Then the story steps off the minigame directive
// without showing the next line: the room shows it once it is back, as after a
// scene change. With nothing left to step, the driver offers the choices or the
// end as usual.
#include "engine/component.h"
#include "engine/handle.h"
#include "events/minigame_events.h"
#include "story/game_script.h"

namespace Larkspur::Moonhollow {

class MinigameReturn : public engine::Component {
public:
    engine::Handle<GameScript> _script;

    void Write(const std::string& variable, const Events::MinigameEvents::Result& value);
    void StepOffTheMinigame();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Larkspur::Moonhollow
