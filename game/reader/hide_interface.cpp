#include "reader/hide_interface.h"

#include "engine/fields.h"
#include "engine/time.h"
#include "events/menu_events.h"
#include "events/story_events.h"
#include "events/story_status.h"
#include "events/ui_events.h"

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
    if (hidden_ || !sidebarShown_ || !status.Loaded || status.Paused || status.Skipping) return false;
    hidden_ = true;
    hiddenAt_ = GetTime().FrameCount();
    // A paused story hides the interface and takes no input until it goes on.
    StoryEvents::Pause();
    UIEvents::HideSidebar();
    return true;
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
        return;
    }
    if (hidden_) {
        if (GetTime().FrameCount() != hiddenAt_ && AnyInputEnded()) showNextFrame_ = true;
        return;
    }
    if (GetInput().GetKeyUp(key)) Hide();
}

}  // namespace Larkspur::Moonhollow
