/*
 * Moves a RectTransform vertically between two stored heights, as a function of the game time
 * since the slide began. StartTweenIn and StartTweenOut note the start time and raise a flag;
 * OnUpdate turns that flag into a call of Tween, which places the element and lowers both flags on
 * arrival. Sliding out runs the same two heights backwards, so it relies on an earlier slide in
 * having stored them.
 */
#include "views/ui_animation.h"

#include "events/motion.h"
#include "engine/fields.h"
#include "engine/runtime.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace Larkspur::Moonhollow {

namespace {
// For TitleAnimation, &T::curve has the type of a UIAnimation member, so the casts are needed to
// give Field a member pointer of T itself.
template <class T>
void RegisterAnimation(const char* name) {
    // Members of the base, named as members of T.
    engine::RegisterComponent<T>(name)
        .Field("curve", static_cast<engine::EasingCurve T::*>(&T::curve))
        .Field("tweenAmount", static_cast<float T::*>(&T::tweenAmount))
        .Field("speed", static_cast<float T::*>(&T::speed));
}
const bool REGISTERED = (RegisterAnimation<UIAnimation>("UIAnimation"),
                         RegisterAnimation<MainMenu::TitleAnimation>("TitleAnimation"), true);
}  // namespace

void UIAnimation::OnStart() { StartTweenIn(); }

void UIAnimation::TweenIn() {
    if (!isTweeningIn && !isTweeningOut) StartTweenIn();
}

void UIAnimation::TweenOut() {
    if (!isTweeningIn && !isTweeningOut) StartTweenOut();
}

void UIAnimation::StartTweenIn() {
    isTweeningIn = true;
    startTime = GetTime().GameTime();
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    endY = rect->AnchoredPosition().Y;
    startY = endY + tweenAmount;
    startX = rect->AnchoredPosition().X;
    rect->AnchoredPosition = {startX, startY};
}

void UIAnimation::StartTweenOut() {
    isTweeningOut = true;
    startTime = GetTime().GameTime();
}

void UIAnimation::OnUpdate() {
    if (isTweeningIn)
        Tween(startY, endY, speed);
    else if (isTweeningOut)
        Tween(endY, startY, speed * 4);
}

void UIAnimation::Tween(float from, float to, float s) {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect || tweenAmount == 0) {  // nothing to move: the slide is over
        isTweeningIn = isTweeningOut = false;
        return;
    }
    // With the defaults, 5 s of sliding in gives 5 * 20 / 400 = 0.25.
    const float t = float(GetTime().GameTime() - startTime) * s / std::fabs(tweenAmount);
    // With reduced motion the slide is over at once.
    const float c = Events::ReduceMotion() ? 1.0f : std::clamp(curve.Evaluate(t), 0.0f, 1.0f);
    // Landing on exactly `to` lets the equality test below end the slide; the interpolated sum
    // could round to a neighbouring value.
    const float y = c >= 1 ? to : from + (to - from) * c;
    rect->AnchoredPosition = {startX, y};
    if (rect->AnchoredPosition().Y == to) isTweeningIn = isTweeningOut = false;
}

}  // namespace Larkspur::Moonhollow
