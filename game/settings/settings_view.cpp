/*
 * Closes the settings screen once: Back ignores repeat calls, plays the click and hands over to
 * Close, which starts the leaving animation and notifies the menus.
 */
#include "settings/settings_view.h"

#include "engine/fields.h"
#include "engine/ui/selectable.h"
#include "events/audio_events.h"
#include "events/menu_events.h"
#include "scenes/screen_openers.h"

namespace Larkspur::Moonhollow {

namespace {
const auto VIEW =
    engine::RegisterComponent<SettingsView>("SettingsView").Field("backButton", &SettingsView::backButton);
}  // namespace

SettingsView::SettingsView() { Subscribe(&backButton, &engine::Button::OnClick, this, &SettingsView::Back); }

void SettingsView::Back() {
    if (closing_) return;  // a second Escape during the fade changes nothing
    closing_ = true;
    Events::AudioEvents::Click();
    Close();
}

// Hide is raised from FadeOut's callback, while Refresh is raised straight away without waiting
// for it.
void SettingsView::Close() {
    TweenOut();
    FadeOut([] { Events::SettingsEvents::Hide(); });
    Events::MenuEvents::Refresh();
}

}  // namespace Larkspur::Moonhollow
