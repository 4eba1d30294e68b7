#pragma once
// Slides an interface element down into its resting place along an easing
// curve when it starts, and back up (four times as fast) when told to.
#include "engine/component.h"
#include "engine/easing.h"

namespace Larkspur::Moonhollow {

class UIAnimation : public engine::Component {
public:
    engine::EasingCurve curve = engine::EasingCurve::Linear();
    float tweenAmount = 400.0f;  // layout units above the resting place
    float speed = 20.0f;         // layout units per second; sliding out is 4x
    double startTime = 0;
    float startY = 0;
    float endY = 0;
    float startX = 0;
    bool isTweeningIn = false;
    bool isTweeningOut = false;

    // Only when idle.
    void TweenIn();
    void TweenOut();
    // The element's position now becomes its resting place.
    void StartTweenIn();
    void StartTweenOut();
    void Tween(float from, float to, float s);

protected:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace Larkspur::Moonhollow

namespace Larkspur::Moonhollow::MainMenu {

// The title screen's slide; the same behaviour and defaults.
class TitleAnimation : public UIAnimation {};

}  // namespace Larkspur::Moonhollow::MainMenu
