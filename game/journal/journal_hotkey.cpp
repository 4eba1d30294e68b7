/*
 * Opens the journal on the release of a key, but only while the last sidebar event heard was a
 * show and the loaded story is neither paused nor skipping.
 */
#include "journal/journal_hotkey.h"

#include "engine/fields.h"
#include "engine/input.h"
#include "events/audio_events.h"
#include "events/menu_events.h"
#include "events/ui_events.h"
#include "journal/journal_events.h"
#include "events/story_status.h"

namespace Larkspur::Moonhollow {

namespace {
const auto HOTKEY = engine::RegisterComponent<JournalHotkey>("JournalHotkey").Field("key", &JournalHotkey::key);
}

JournalHotkey::JournalHotkey() {
    Subscribe(Events::UIEvents::OnShowSidebar, this, &JournalHotkey::SidebarShown);
    Subscribe(Events::UIEvents::OnHideSidebar, this, &JournalHotkey::SidebarHidden);
    // Going to the title counts as hiding the sidebar, so the key does nothing until OnShowSidebar
    // is raised again.
    Subscribe(Events::MenuEvents::OnGotoTitle, this, &JournalHotkey::SidebarHidden);
}

void JournalHotkey::OnUpdate() {
    if (!sidebarShown_ || !GetInput().GetKeyUp(key)) return;
    const auto& story = StoryStatus::Current();
    if (!story.Loaded || story.Paused || story.Skipping) return;
    Events::AudioEvents::Click();
    Events::JournalEvents::ShowJournal();
}

}  // namespace Larkspur::Moonhollow
