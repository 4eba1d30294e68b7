#pragma once
// Keeps the full-screen preference in step with the window, whoever switched
// it: the settings screen, or the F11 and Alt+Return keys that the engine
// answers by itself. The next start opens the window the same way.
#include "engine/component.h"

namespace Larkspur::Moonhollow::Settings {

class FullScreenMemory : public engine::Component {
protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    bool fullScreen_ = false;
};

}  // namespace Larkspur::Moonhollow::Settings
