#pragma once
// Keeps the window's size and place in the preferences as the player drags and
// resizes it, so the next start opens it where it was left. Only a window
// (not full screen) is kept; full screen is FullScreenMemory's. A change is
// stored once the window has stayed put for a moment, and at quitting, not on
// every step of a drag.
#include "engine/component.h"
#include "engine/display.h"

#include <optional>

namespace Larkspur::Moonhollow::Settings {

class WindowMemory : public engine::Component {
public:
    // How long the window stays as it is before it is stored, in seconds.
    static constexpr double SETTLE_SECONDS = 0.5;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnQuit() override;

private:
    void Store(const engine::DesktopRect& window);

    std::optional<engine::DesktopRect> stored_;   // as the preferences have it
    std::optional<engine::DesktopRect> pending_;  // moved or resized, not stored yet
    double pendingSince_ = 0;
};

}  // namespace Larkspur::Moonhollow::Settings
