/*
 * Copies the fader's opacity and the loading label's text onto widgets of the overlay objects in
 * each late update, skipping the copy when a component it needs is absent.
 */
#include "scenes/overlay_drawing.h"

#include "engine/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace Larkspur::SceneControl {

namespace {
const auto FADER = engine::RegisterComponent<FaderOverlay>("FaderOverlay").Field("fader", &FaderOverlay::fader);
}

void FaderOverlay::OnLateUpdate() {
    auto* group = GetComponent<engine::CanvasGroup>();
    if (!group || !fader || !fader->faderGroup()) return;
    group->Alpha = fader->faderGroup()->Alpha;
    group->BlocksRaycasts = fader->faderGroup()->BlocksRaycasts;
    // Set to false whatever the fader's own group holds.
    group->Interactable = false;
}

}  // namespace Larkspur::SceneControl

namespace Larkspur::LoadingScene {

namespace {
const auto LABEL = engine::RegisterComponent<LoadingLabel>("LoadingLabel");
}

void LoadingLabel::OnLateUpdate() {
    auto* label = GetComponent<LoadingText>();
    auto* text = GetComponent<engine::Text>();
    // Writes only on a change, so an unchanged label costs one comparison.
    if (label && text && text->Content != label->ShownText()) text->SetText(label->ShownText());
}

}  // namespace Larkspur::LoadingScene
