#pragma once
// What a gamepad does beyond the engine's own buttons (A confirms and goes on,
// B cancels, the d-pad and the left stick move through every menu): each of
// these buttons stands for a key of the keyboard, so it does whatever that key
// does wherever the player is. Start, in a story, also unfolds the sidebar's
// menu (and folds it again, as B does), which no key does.
#include "engine/component.h"
#include "engine/input.h"

namespace Larkspur::Moonhollow {

class GamepadControls : public engine::Component {
public:
    engine::Key leftShoulder = engine::Key::PageUp;     // a step back
    engine::Key rightShoulder = engine::Key::PageDown;  // and forward again
    engine::Key back = engine::Key::L;                  // the history
    engine::Key y = engine::Key::H;                     // hides the interface
    engine::Key x = engine::Key::F1;                    // the help

    GamepadControls();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void Bind(engine::Key leftShoulderKey, engine::Key rightShoulderKey, engine::Key backKey, engine::Key yKey,
              engine::Key xKey);
    bool sidebarShown_ = false;
    bool unfoldOnRelease_ = false;
    bool unfoldNow_ = false;
};

}  // namespace Larkspur::Moonhollow
