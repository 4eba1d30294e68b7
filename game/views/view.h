#pragma once
// The base of every on-screen view: show and hide, 0.5 s fades of its group,
// slides of its animated children, and the stored font size on its texts.
#include "engine/component.h"
#include "engine/task.h"

#include <cstdint>
#include <functional>

namespace engine {
class CanvasGroup;
}

namespace Larkspur::Moonhollow {

class View : public engine::Component {
public:
    // Draw orders that put a view's own layer above or below the conversation.
    static constexpr int ABOVE_CONVERSATION = 15;
    static constexpr int BELOW_CONVERSATION = 8;
    static constexpr float fadeDuration = 0.5f;

    bool isFading = false;

    // Its own drawing layer if it has one; else the object if it has no group;
    // else the group's opacity, interactivity and input blocking.
    virtual void Show();
    virtual void Hide();

    // Jump to the opposite opacity, then fade over the full 0.5 s.
    void FadeIn(std::function<void()> callback = {});
    void FadeOut(std::function<void()> callback = {});
    // Moves the group's opacity to finalAlpha at a speed that takes 0.5 s for a full fade.
    engine::Task Fade(float finalAlpha, std::function<void()> callback);

    // Starts a slide in / out on every idle animation on the object and its active descendants.
    void TweenIn();
    void TweenOut();
    // Every text on the object and its active descendants at the stored font size.
    void UpdateFontSize();

protected:
    engine::CanvasGroup* Group() const;
};

// Sets every text under `root` (active ones) to the stored font size.
void ApplyStoredFontSize(engine::GameObject& root);

// Keeps the texts under an object at the stored font size, walking them only
// once the size or the hierarchy (a text made, moved or shown) changed since.
class StoredFontSizeKeeper {
public:
    void Keep(engine::GameObject& root);

private:
    int appliedSize_ = -1;
    std::uint64_t appliedAt_ = 0;
};
// A shown group is opaque and takes input; a hidden one is transparent and lets clicks through.
void SetGroupShown(engine::CanvasGroup& group, bool shown);

}  // namespace Larkspur::Moonhollow
