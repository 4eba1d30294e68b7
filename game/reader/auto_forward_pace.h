#pragma once
// The settings row for auto-forward's pace: 1 (quick) to 4 (slow), half the
// stored "AutoForwardPace" factor's steps (0.5 to 2).
#include "settings/settings_controls.h"

namespace Larkspur::Moonhollow {

class AutoForwardPaceSlider : public Settings::Slider {
public:
    static constexpr float SCALE_FACTOR = 2.0f;

    void UpdatePace();

protected:
    void OnStart() override;
    void ValueChanged() override { UpdatePace(); }
};

}  // namespace Larkspur::Moonhollow
