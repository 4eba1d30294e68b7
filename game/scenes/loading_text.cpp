/*
 * Animates a label by adding a dot on each run of a repeating call, which StartTyping schedules
 * and StopTyping cancels.
 */
#include "scenes/loading_text.h"

#include "engine/fields.h"

namespace Larkspur::LoadingScene {

namespace {
const auto REGISTERED = engine::RegisterComponent<LoadingText>("LoadingText").Field("Label", &LoadingText::Label);
}

void LoadingText::OnCreate() {
    textComponent = GetComponent<engine::Text>();
    Reset();
}

void LoadingText::Show(std::string text) {
    shownText_ = std::move(text);
    if (textComponent) textComponent->Content = shownText_;
}

void LoadingText::Reset() {
    counter_ = 0;
    Show(Label);
}

void LoadingText::StartTyping() {
    // A call already scheduled but not yet run counts as typing: no second cycle.
    if (typing_ || typeCall_) return;
    typeCall_ = ScheduleRepeating([this] { Type(); }, 0.0f, INTERVAL);
}

void LoadingText::Type() {
    // With "LOADING" the calls give one, two and three dots, then the bare word: four calls, or
    // 1.2 s, a cycle.
    if (counter_ == 3) {
        Reset();
        return;
    }
    typing_ = true;
    Show(shownText_ + ".");
    ++counter_;
}

void LoadingText::StopTyping() {
    Reset();
    typing_ = false;
    if (typeCall_) CancelScheduled(typeCall_);
    // Left set, the old id would make the next StartTyping return early.
    typeCall_ = 0;
}

}  // namespace Larkspur::LoadingScene
