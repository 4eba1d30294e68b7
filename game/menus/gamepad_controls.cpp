/*
 * Lets pad buttons act as keys while the component is enabled, and makes Start unfold the
 * sidebar's menu. OnEnable binds five buttons to the keys in the fields and OnDisable sets them to
 * Key::Unknown. Start is handled apart in OnUpdate: the press decides, the release arms, and the
 * next update unfolds. The sidebar events keep sidebarShown_ current for that decision.
 */
#include "menus/gamepad_controls.h"

#include "engine/fields.h"
#include "engine/runtime.h"
#include "events/story_status.h"
#include "events/ui_events.h"
#include "menus/expandable_menu.h"

namespace Larkspur::Moonhollow {

namespace {
using engine::Key;
using engine::PadButton;

const auto REGISTERED = engine::RegisterComponent<GamepadControls>("GamepadControls")
                            .Field("leftShoulder", &GamepadControls::leftShoulder)
                            .Field("rightShoulder", &GamepadControls::rightShoulder)
                            .Field("back", &GamepadControls::back)
                            .Field("y", &GamepadControls::y)
                            .Field("x", &GamepadControls::x);
}  // namespace

GamepadControls::GamepadControls() {
    Subscribe(Events::UIEvents::OnShowSidebar, this, 1, [this] { sidebarShown_ = true; });
    Subscribe(Events::UIEvents::OnHideSidebar, this, 2, [this] { sidebarShown_ = false; });
}

void GamepadControls::Bind(Key leftShoulderKey, Key rightShoulderKey, Key backKey, Key yKey, Key xKey) {
    auto& input = GetRuntime().GetInput();
    input.BindPadButton(PadButton::LeftShoulder, leftShoulderKey);
    input.BindPadButton(PadButton::RightShoulder, rightShoulderKey);
    input.BindPadButton(PadButton::Back, backKey);
    input.BindPadButton(PadButton::Y, yKey);
    input.BindPadButton(PadButton::X, xKey);
}

// The fields are read here, so a key changed later takes effect the next time the component is
// enabled.
void GamepadControls::OnEnable() { Bind(leftShoulder, rightShoulder, back, y, x); }

void GamepadControls::OnDisable() { Bind(Key::Unknown, Key::Unknown, Key::Unknown, Key::Unknown, Key::Unknown); }

// With the menu folded, a press in frame 10 sets unfoldOnRelease_, the release in frame 14 sets
// unfoldNow_, and frame 15 unfolds. The unfoldNow_ block has to come first: placed after the
// release check, it would act in the very frame of the release.
void GamepadControls::OnUpdate() {
    const auto& input = GetInput();
    if (unfoldNow_) {
        // A frame after the release: the Escape that Start also is has been answered by then.
        unfoldNow_ = false;
        if (auto* menu = GetRuntime().Scenes().FindFirstActive<ExpandableMenu>(); menu && !menu->isExpanded())
            menu->ToggleExpandCollapse();
    }
    if (input.GetPadButtonDown(PadButton::Start)) {
        // Decided on the press: Start is Escape too, and that press folds an unfolded menu.
        const auto& status = StoryStatus::Current();
        // Cleared on each press, so that a press that does not qualify cannot act on the answer of
        // an earlier one.
        unfoldOnRelease_ = false;
        if (sidebarShown_ && status.Loaded && !status.Paused && !status.Skipping && !status.JournalOpen)
            if (auto* menu = GetRuntime().Scenes().FindFirstActive<ExpandableMenu>())
                unfoldOnRelease_ = !menu->isExpanded();
    }
    if (input.GetPadButtonUp(PadButton::Start) && unfoldOnRelease_) {
        unfoldOnRelease_ = false;
        unfoldNow_ = true;
    }
}

}  // namespace Larkspur::Moonhollow
