/*
 * Runs the prompt shown before leaving for the title, from fading in to one final answer. The two
 * buttons and the cancel key lead to Back or ToTitle, which share closing_ so that the first
 * answer shuts out later ones. Either answer starts the fade, leaves the scene change to the
 * fade's callback, and raises its menu event without waiting for that callback.
 */
#include "menus/title_confirmation.h"

#include "engine/fields.h"
#include "engine/runtime.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "events/audio_events.h"
#include "events/menu_events.h"
#include "scenes/scene_controller.h"

namespace Larkspur::Moonhollow {

using Events::AudioEvents;
using Events::MenuEvents;
using SceneControl::SceneController;

namespace {
const auto PROMPT = engine::RegisterComponent<TitleConfirmationPrompt>("TitleConfirmationPrompt")
                        .Field("backButton", &TitleConfirmationPrompt::backButton)
                        .Field("titleButton", &TitleConfirmationPrompt::titleButton);
}  // namespace

TitleConfirmationPrompt::TitleConfirmationPrompt() {
    // The handles are still empty during construction, so their addresses are passed instead of
    // the buttons.
    Subscribe(&backButton, &engine::Button::OnClick, this, &TitleConfirmationPrompt::Back);
    Subscribe(&titleButton, &engine::Button::OnClick, this, &TitleConfirmationPrompt::ToTitle);
}

void TitleConfirmationPrompt::OnStart() {
    FadeIn();
    // Its own input system came last and is the current one; staying is the safe first answer.
    if (auto* events = engine::EventSystem::Current(GetRuntime())) events->SelectFirst();
}

void TitleConfirmationPrompt::Back() {
    // Only the first answer counts: the prompt is on its way out.
    if (closing_) return;
    closing_ = true;
    AudioEvents::Click();
    TweenOut();
    // The callback captures nothing and looks the controller up when it runs, so it does not
    // depend on this prompt still existing.
    FadeOut([] {
        if (auto* controller = SceneController::Instance()) controller->UnloadTitlePrompt();
    });
    MenuEvents::Refresh();
}

void TitleConfirmationPrompt::ToTitle() {
    if (closing_) return;
    closing_ = true;
    AudioEvents::Click();
    AudioEvents::PlayMusic("None");
    FadeOut([] {
        if (auto* controller = SceneController::Instance()) controller->ToTitle();
    });
    MenuEvents::ToTitle();
}

void TitleConfirmationPrompt::OnCancel(engine::BaseEventData& e) {
    Back();
    // The event is marked used even if the prompt was already closing and Back did nothing.
    e.Used = true;
}

}  // namespace Larkspur::Moonhollow
