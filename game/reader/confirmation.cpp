/*
 * Puts a yes-or-no question on an overlay scene and runs a callback if the player agrees. Ask
 * stores the question in the singleton and opens the scene, and the screen reads its texts from
 * there when it starts. The two buttons and the cancel event all end in Confirmation::Answer,
 * which closes the scene before the callback runs.
 */
#include "reader/confirmation.h"

#include "engine/fields.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "events/story_status.h"
#include "reader/overlay_screen.h"
#include "scenes/scene_controller.h"

namespace Larkspur::Moonhollow {

namespace {
const auto CONFIRMATION = Confirmation::RegisterFields(engine::RegisterComponent<Confirmation>("Confirmation"));
const auto SCREEN = engine::RegisterComponent<ConfirmationScreen>("ConfirmationScreen")
                        .Field("question", &ConfirmationScreen::question)
                        .Field("hint", &ConfirmationScreen::hint)
                        .Field("yesButton", &ConfirmationScreen::yesButton)
                        .Field("noButton", &ConfirmationScreen::noButton);

void SetLabel(const engine::Handle<engine::Button>& button, const std::string& text) {
    if (!button) return;
    if (auto* label = button->Object().GetComponentInChildren<engine::Text>(true)) label->SetText(text);
}
}  // namespace

bool Confirmation::Ask(Question question) {
    auto* controller = SceneControl::SceneController::Instance();
    if (open_ || !controller) return false;
    open_ = true;
    question_ = std::move(question);
    const auto& status = StoryStatus::Current();
    // True for a loaded story that is still running. The same value goes to Open and Close, so a
    // story that was already paused before the question is not taken for one paused by it.
    pausedStory_ = status.Loaded && !status.Paused;
    engine::log::Info("Asking the player: {}", question_.Text);
    OverlayScreen::Open(SCENE, pausedStory_);
    return true;
}

void Confirmation::Answer(bool yes) {
    if (!open_) return;
    open_ = false;
    OverlayScreen::Close(SCENE, pausedStory_);
    pausedStory_ = false;
    // The callback is moved out and the question reset before the call, so a callback may itself
    // Ask: open_ is already false, and the new question is not wiped afterwards.
    auto onYes = std::move(question_.OnYes);
    question_ = {};
    if (yes && onYes) onYes();
}

ConfirmationScreen::ConfirmationScreen() {
    Subscribe(&yesButton, &engine::Button::OnClick, this, &ConfirmationScreen::Yes);
    Subscribe(&noButton, &engine::Button::OnClick, this, &ConfirmationScreen::No);
}

void ConfirmationScreen::OnStart() {
    if (auto* asking = Confirmation::Instance()) {
        const auto& asked = asking->Asked();
        if (question) question->SetText(asked.Text);
        if (hint) hint->SetText(asked.Hint);
        SetLabel(yesButton, asked.Yes);
        SetLabel(noButton, asked.No);
    }
    FadeIn();
    if (noButton) noButton->Select();
}

void ConfirmationScreen::Answer(bool yes) {
    // One answer per screen: a second click could otherwise answer a new question asked by the
    // first one's callback.
    if (answered_) return;
    answered_ = true;
    if (auto* asking = Confirmation::Instance()) asking->Answer(yes);
}

void ConfirmationScreen::OnCancel(engine::BaseEventData& e) {
    Answer(false);
    e.Used = true;
}

}  // namespace Larkspur::Moonhollow
