#pragma once
// The full-screen overlay every switch of the content scene fades through. It
// starts opaque, so the first fade-in reveals the game, and swallows pointer
// input while a fade runs.
#include "engine/component.h"
#include "engine/task.h"

#include <optional>

namespace Larkspur::SceneControl {

class SceneFader : public engine::Component {
public:
    // The overlay's opacity (0 clear, 1 opaque) and whether it blocks pointer input.
    struct Group {
        float Alpha = 1.0f;
        bool BlocksRaycasts = false;
    };

    float fadeDuration = 1.0f;

    engine::Task FadeOut() { return Fade(1.0f); }
    engine::Task FadeIn() { return Fade(0.0f); }
    // Moves the opacity to `finalAlpha` in fadeDuration seconds, whatever it starts from.
    engine::Task Fade(float finalAlpha);

    bool isFading() const { return isFading_; }
    void SetIsFading(bool fading) { isFading_ = fading; }
    // None before the creation step has run.
    const std::optional<Group>& faderGroup() const { return faderGroup_; }

protected:
    void OnCreate() override;

private:
    std::optional<Group> faderGroup_;
    bool isFading_ = false;
};

}  // namespace Larkspur::SceneControl
