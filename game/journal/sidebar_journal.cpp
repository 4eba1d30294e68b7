/*
 * Shows and hides a view along with the sidebar, subscribing in OnEnable and unsubscribing in
 * OnDisable.
 */
#include "journal/sidebar_journal.h"

#include "engine/fields.h"
#include "events/ui_events.h"

namespace Larkspur::Moonhollow {

namespace {
const auto REGISTERED = engine::RegisterComponent<HidesWithSidebar>("HidesWithSidebar");
}

void HidesWithSidebar::OnEnable() {
    Events::UIEvents::OnShowSidebar.Add(this, &HidesWithSidebar::Show);
    Events::UIEvents::OnHideSidebar.Add(this, &HidesWithSidebar::Hide);
}

// Each Remove names the same object and method as its Add in OnEnable; keep the two lists matched.
void HidesWithSidebar::OnDisable() {
    Events::UIEvents::OnShowSidebar.Remove(this, &HidesWithSidebar::Show);
    Events::UIEvents::OnHideSidebar.Remove(this, &HidesWithSidebar::Hide);
}

}  // namespace Larkspur::Moonhollow
