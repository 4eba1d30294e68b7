/*
 * Shows and hides a button along with the sidebar, and on a click passes the journal request to
 * JournalEvents, provided a story is loaded and not paused.
 */
#include "journal/journal_button.h"

#include "engine/fields.h"
#include "engine/ui/selectable.h"
#include "events/audio_events.h"
#include "events/ui_events.h"
#include "journal/journal_events.h"
#include "events/story_status.h"

namespace Larkspur::Moonhollow {

namespace {
const auto REGISTERED = engine::RegisterComponent<JournalButton>("JournalButton");
}

JournalButton::JournalButton() {
    Subscribe(Events::UIEvents::OnShowSidebar, this, &JournalButton::Show);
    Subscribe(Events::UIEvents::OnHideSidebar, this, &JournalButton::Hide);
}

void JournalButton::OnCreate() {
    View::OnCreate();
    SubscribeSibling(&engine::Button::OnClick, this, &JournalButton::OnClick);
}

void JournalButton::ShowJournal() {
    const auto& story = StoryStatus::Current();
    if (!story.Loaded) return;  // no story, nothing to show
    if (story.Paused) return;   // the journal is open already
    // A story that is skipping gets this far too; JournalEvents::ShowJournal then turns it down
    // with a warning and pauses nothing.
    Events::AudioEvents::Click();
    Events::JournalEvents::ShowJournal();
}

}  // namespace Larkspur::Moonhollow
