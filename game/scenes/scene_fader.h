#pragma once
// The full-screen overlay every switch of the content scene fades through. It
// starts opaque, so the first fade-in reveals the game, and swallows pointer
// input while a fade runs.
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/task.h"
#include "engine/ui/canvas.h"

namespace Larkspur::SceneControl {

class SceneFader : public engine::Component {
public:
    float fadeDuration = 1.0f;

    engine::Task FadeOut() { return Fade(1.0f); }
    engine::Task FadeIn() { return Fade(0.0f); }
    // Moves the opacity to `finalAlpha` in fadeDuration seconds, whatever it starts from.
    engine::Task Fade(float finalAlpha);

    bool isFading() const { return isFading_; }
    void SetIsFading(bool fading) { isFading_ = fading; }
    // The overlay's group (opacity 0 clear, 1 opaque; pointer blocking); none
    // before the creation step has run.
    engine::CanvasGroup* faderGroup() const { return faderGroup_.Get(); }

protected:
    void OnCreate() override;

private:
    // The group on this object; one is added when the object has none.
    void TakeGroup();

    engine::Handle<engine::CanvasGroup> faderGroup_;
    bool isFading_ = false;
};

}  // namespace Larkspur::SceneControl
