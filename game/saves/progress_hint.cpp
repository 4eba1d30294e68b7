/*
 * Shows one of two texts, depending on whether UnsavedProgress reports unsaved play.
 */
#include "saves/progress_hint.h"

#include "engine/fields.h"
#include "engine/ui/graphic.h"
#include "saves/unsaved_progress.h"

namespace Larkspur::Moonhollow {

namespace {
const auto REGISTERED = engine::RegisterComponent<ProgressHint>("ProgressHint")
                            .Field("Saved", &ProgressHint::Saved)
                            .Field("Unsaved", &ProgressHint::Unsaved);
}

// Asked once, at the start; later changes don't alter the line.
void ProgressHint::OnStart() {
    if (auto* text = GetComponent<engine::Text>()) text->SetText(UnsavedProgress::InGameInProgress() ? Unsaved : Saved);
}

}  // namespace Larkspur::Moonhollow
