/*
 * Clears the interface off the screen while holding the story, then restores it on the next input.
 * Hide notes the visible views, pauses the story and hides the sidebar; from then on OnUpdate
 * waits for a released key, button or pointer, raises a flag, and undoes it all on its next run.
 * The sidebar events keep sidebarShown_, without which Hide refuses.
 */
#include "reader/hide_interface.h"

#include "engine/fields.h"
#include "engine/time.h"
#include "events/conversation_events.h"
#include "events/menu_events.h"
#include "events/story_events.h"
#include "events/story_status.h"
#include "events/ui_events.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "views/conversation.h"
#include "views/speech_views.h"

#include <cstddef>

namespace Larkspur::Moonhollow {

using namespace Events;

namespace {
const auto REGISTERED = HideInterface::RegisterFields(
    engine::RegisterComponent<HideInterface>("HideInterface").Field("key", &HideInterface::key));
}

HideInterface::HideInterface() {
    Subscribe(UIEvents::OnShowSidebar, this, &HideInterface::SidebarShown);
    Subscribe(UIEvents::OnHideSidebar, this, &HideInterface::SidebarHidden);
    Subscribe(MenuEvents::OnGotoTitle, this, &HideInterface::SidebarHidden);
}

bool HideInterface::Hide() {
    const auto& status = StoryStatus::Current();
    // Refusing a paused story also matters for the way back: UnPause would otherwise resume a
    // story that something else had paused.
    if (hidden_ || !sidebarShown_ || !status.Loaded || status.Paused || status.Skipping) return false;
    hidden_ = true;
    hiddenAt_ = GetTime().FrameCount();
    // Has to come before the pause, which takes the bubbles and the skip button away; after it
    // there would be nothing left to note.
    NoteShownViews();
    // A paused story hides the interface and takes no input until it goes on.
    StoryEvents::Pause();
    UIEvents::HideSidebar();
    return true;
}

namespace {
// A view with a canvas group can be active yet faded out, so its alpha decides, with more than
// half counting as shown. Without a group, being active is enough.
bool IsShown(const engine::Component& view) {
    if (auto* group = view.Object().GetComponent<engine::CanvasGroup>()) return group->Alpha > 0.5f;
    return view.Object().ActiveInHierarchy();
}
}  // namespace

void HideInterface::NoteShownViews() {
    shownViews_.clear();
    for (auto* bubble : GetRuntime().Scenes().FindAllActive<SpeechView>())
        if (IsShown(*bubble)) shownViews_.emplace_back(bubble);
    auto* skip = GetRuntime().Scenes().FindFirstActive<Skip>();
    skipShown_ = skip && IsShown(*skip);
}

void HideInterface::ShowNotedViews() {
    for (auto& view : shownViews_) {
        // The handle may have gone empty while the interface was hidden; such a view is passed
        // over.
        if (!view) continue;
        view->Show();
        // A character's bubble tells the conversation again that it speaks.
        if (auto* character = view->Object().GetComponentInParent<NPCSpeechView>())
            ConversationEvents::SetNPCSpeechView(character);
    }
    shownViews_.clear();
    if (skipShown_) UIEvents::ShowSkipButton();
    skipShown_ = false;
}

bool HideInterface::AnyInputEnded() const {
    const auto& input = GetInput();
    if (input.PointerUp()) return true;
    for (std::size_t k = 1; k < std::size_t(engine::Key::Count); ++k)
        if (input.GetKeyUp(static_cast<engine::Key>(k))) return true;
    // Any gamepad button too, those that stand for no key included.
    for (std::size_t b = 1; b < std::size_t(engine::PadButton::Count); ++b)
        if (input.GetPadButtonUp(static_cast<engine::PadButton>(b))) return true;
    return false;
}

void HideInterface::OnUpdate() {
    if (showNextFrame_) {
        // A frame after the input that asked for it, so that input is spent on showing.
        showNextFrame_ = false;
        hidden_ = false;
        UIEvents::ShowSidebar();
        StoryEvents::UnPause();
        ShowNotedViews();
        return;
    }
    if (hidden_) {
        // Hide is public and may run earlier in the same frame, while the release that caused it
        // still reads as ended. Hidden in frame 100, a release in 100 is ignored; one in 120 sets
        // the flag, and the update after that shows everything.
        if (GetTime().FrameCount() != hiddenAt_ && AnyInputEnded()) showNextFrame_ = true;
        return;
    }
    if (GetInput().GetKeyUp(key) || GetInput().GetKeyUp(engine::Key::MouseMiddle)) Hide();
}

}  // namespace Larkspur::Moonhollow
