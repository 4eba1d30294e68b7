/*
 * Each late update works out how tall the answer list should be for the slots now shown, and
 * resizes the list and its panel only when that height has changed.
 */
#include "views/quiz_panel_fit.h"

#include "engine/fields.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "views/choices.h"

#include <algorithm>

namespace Larkspur::Moonhollow {

// Takes the first slot that has a rect as the height of all. Three slots of 40 with padding 10 +
// 10 and spacing 5 give 120 + 20 + 10 = 150.
float QuizPanelFit::ListHeight(int count) const {
    if (!Answers) return 0.0f;
    float slot = 0.0f;
    for (const auto& view : Answers->choiceViews)
        if (view)
            if (auto* rect = view->GetComponent<engine::RectTransform>()) {
                slot = rect->Size().Y;
                break;
            }
    float height = float(count) * slot;
    if (auto* group = Answers->GetComponent<engine::VerticalLayoutGroup>())
        height += float(group->Pad().Top + group->Pad().Bottom) + float(std::max(0, count - 1)) * group->Spacing;
    return height;
}

void QuizPanelFit::OnLateUpdate() {
    auto* panel = GetComponent<engine::RectTransform>();
    auto* list = Answers ? Answers->GetComponent<engine::RectTransform>() : nullptr;
    if (!panel || !list) return;
    // At least one slot's room, so the panel keeps its shape between questions.
    const float height = ListHeight(std::max(1, Answers->ShownCount()));
    // Without this exit the layout would be rebuilt every frame.
    if (list->SizeDelta().Y == height) return;
    list->SizeDelta.Edit()->Y = height;
    // With 176 above, a list of 150 and an offset of 24, the panel becomes 350.
    panel->SizeDelta.Edit()->Y = SpaceAbove + height + list->AnchoredPosition().Y;
    engine::MarkLayoutForRebuild(*list);
}

namespace {
const bool REGISTERED = [] {
    engine::RegisterComponent<QuizPanelFit>("QuizPanelFit")
        .Field("Answers", &QuizPanelFit::Answers)
        .Field("SpaceAbove", &QuizPanelFit::SpaceAbove);
    return true;
}();
}  // namespace

}  // namespace Larkspur::Moonhollow
