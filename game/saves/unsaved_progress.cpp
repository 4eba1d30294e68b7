/*
 * Counts the lines of speech and the interrupts shown since the last save or load, fed by
 * conversation, save and menu events. A save outside the Auto group, a load or going to the title
 * sets the count back to zero. InGameInProgress turns the count into a yes or no.
 */
#include "saves/unsaved_progress.h"

#include "engine/fields.h"
#include "events/conversation_events.h"
#include "events/menu_events.h"
#include "events/story_status.h"
#include "saves/save_load_events.h"
#include "saves/save_slots.h"

namespace Larkspur::Moonhollow {

using namespace Events;

namespace {
const auto REGISTERED = UnsavedProgress::RegisterFields(engine::RegisterComponent<UnsavedProgress>("UnsavedProgress"));
}

UnsavedProgress::UnsavedProgress() {
    Subscribe(ConversationEvents::OnNarratorSpeech, this, &UnsavedProgress::Narrator);
    Subscribe(ConversationEvents::OnPlayerSpeech, this, &UnsavedProgress::Speech);
    Subscribe(ConversationEvents::OnNPCSpeech, this, &UnsavedProgress::Speech);
    Subscribe(ConversationEvents::OnInterrupt, this, &UnsavedProgress::Interrupt);
    Subscribe(SaveLoadEvents::OnSaved, this, &UnsavedProgress::Saved);
    Subscribe(SaveLoadEvents::OnLoaded, this, &UnsavedProgress::Loaded);
    Subscribe(MenuEvents::OnGotoTitle, this, &UnsavedProgress::Left);
}

void UnsavedProgress::Saved(const State::SaveGameIndexEntry& entry) {
    // After five lines and an auto-save the count is still five, so Any() stays true.
    if (State::GroupOf(entry) != State::SaveGroup::Auto) linesSinceSave_ = 0;
}

bool UnsavedProgress::InGameInProgress() {
    // With no story loaded the answer is no, whatever the count holds.
    if (!StoryStatus::Current().Loaded) return false;
    auto* progress = Instance();
    return progress && progress->Any();
}

}  // namespace Larkspur::Moonhollow
