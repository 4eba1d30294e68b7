/*
 * Switches a bubble between its original and mirrored form. Face saves the original picture,
 * borders and pivot on its first call, then changes all three together and has the padding worked
 * out again.
 */
#include "stage/bubble_facing.h"

#include "engine/fields.h"
#include "engine/log.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "views/speech_views.h"

namespace Larkspur::Moonhollow {

void BubbleFacing::Remember() {
    // Saved only once: after a turn the image holds the mirrored values, and reading them again
    // would lose the original form.
    if (remembered_) return;
    remembered_ = true;
    if (auto* image = GetComponent<engine::Image>()) {
        sprite_ = image->Sprite;
        border_ = image->Border;
    }
    if (auto* rect = GetComponent<engine::RectTransform>()) pivotX_ = rect->Pivot().X;
}

void BubbleFacing::Face(bool speakerOnLeft) {
    Remember();
    if (speakerOnLeft == mirrored_) return;
    auto* image = GetComponent<engine::Image>();
    auto* rect = GetComponent<engine::RectTransform>();
    if (!image || !rect || MirroredSprite.empty()) {
        engine::log::Warning("Bubble {0} has no mirrored form.", Object().Name());
        mirrored_ = speakerOnLeft;  // warn once per turn, and keep the form it has
        return;
    }
    mirrored_ = speakerOnLeft;
    image->SetSprite(mirrored_ ? MirroredSprite : sprite_);
    // Left and right swap: borders of 30 left and 12 right become 12 left and 30 right.
    image->Border = mirrored_ ? engine::Borders{border_.Right, border_.Left, border_.Top, border_.Bottom} : border_;
    rect->Pivot.Edit()->X = mirrored_ ? MirroredPivotX : pivotX_;
    // Comes last because the padding depends on the picture now set.
    SpeechGroupView::SetTalkerPadding(image, GetComponent<engine::VerticalLayoutGroup>(), rect);
}

namespace {
const bool REGISTERED = [] {
    engine::RegisterComponent<BubbleFacing>("BubbleFacing")
        .Field("MirroredSprite", &BubbleFacing::MirroredSprite)
        .Field("MirroredPivotX", &BubbleFacing::MirroredPivotX);
    return true;
}();
}  // namespace

}  // namespace Larkspur::Moonhollow
