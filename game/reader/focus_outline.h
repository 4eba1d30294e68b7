#pragma once
// In high contrast, a thick outline round the control that has the focus, in
// whichever menu is handling input, drawn above every other layer.
#include "engine/ui/graphic.h"

namespace Larkspur::Moonhollow {

class FocusOutline : public engine::Graphic {
public:
    FocusOutline() { RaycastTarget = false; }
    float Thickness = 4.0f;  // canvas units

    void Draw(engine::UiDrawContext& ctx) override;
};

}  // namespace Larkspur::Moonhollow
