#pragma once
// Closing the window with progress not saved asks first ("Quit the game?");
// quitting then still auto-saves on the way out. A second close while the
// question is up quits.
#include "engine/component.h"

namespace Larkspur::Moonhollow {

class QuitGuard : public engine::Component {
public:
    // False when the player is asked instead.
    bool AllowQuit();

protected:
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace Larkspur::Moonhollow
