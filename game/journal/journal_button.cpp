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

void JournalButton::OnEnable() {
    Events::UIEvents::OnShowSidebar.Add(this, &JournalButton::Show);
    Events::UIEvents::OnHideSidebar.Add(this, &JournalButton::Hide);
    if (auto* button = GetComponent<engine::Button>()) button->OnClick.Add(this, &JournalButton::OnClick);
}

void JournalButton::OnDisable() {
    Events::UIEvents::OnShowSidebar.Remove(this, &JournalButton::Show);
    Events::UIEvents::OnHideSidebar.Remove(this, &JournalButton::Hide);
    if (auto* button = GetComponent<engine::Button>()) button->OnClick.Remove(this, &JournalButton::OnClick);
}

void JournalButton::ShowJournal() {
    const auto& story = StoryStatus::Current();
    if (!story.Loaded) return;  // no story, nothing to show
    if (story.Paused) return;   // the journal is open already
    Events::AudioEvents::Click();
    Events::JournalEvents::ShowJournal();
}

}  // namespace Larkspur::Moonhollow
