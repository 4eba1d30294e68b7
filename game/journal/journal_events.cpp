#include "journal/journal_events.h"

#include "engine/log.h"
#include "events/story_events.h"
#include "events/ui_events.h"
#include "journal/character.h"
#include "scenes/scene_controller.h"
#include "scenes/screen_openers.h"
#include "events/story_status.h"

namespace Larkspur::Events {

using SceneControl::SceneController;

std::vector<std::string> JournalEvents::SCENES() {
    std::vector<std::string> scenes;
    for (const auto& character : Moonhollow::Data::CharacterRegistry::GetCharacters())
        scenes.push_back(character.charName);
    return scenes;
}

void JournalEvents::ShowJournal() {
    // No journal page loads during a skip; pausing then would leave the
    // player with a stopped story and no page to close.
    if (Moonhollow::StoryStatus::Current().Skipping) {
        engine::log::Warning("The journal can't open while the story skips");
        return;
    }
    StoryEvents::Pause();
    UIEvents::HideSidebar();
    Show(Moonhollow::JournalSections::CharacterSheet);
}

void JournalEvents::Show() { Show(Moonhollow::JournalSections::StudentIndex); }

void JournalEvents::Show(Moonhollow::JournalSections section) {
    if (auto* controller = SceneController::Instance()) controller->LoadUIScene(section);
}

void JournalEvents::Show(const std::string& sceneName) {
    // No character's page opens while the story driver skips to the next choice.
    if (Moonhollow::StoryStatus::Current().Skipping) return;
    LoadScreen(sceneName);
}

void JournalEvents::Hide() {
    auto* controller = SceneController::Instance();
    if (!controller) return;
    controller->HideJournal();
    for (const auto& name : SCENES()) controller->HideUIScreen(name, nullptr);
}

void JournalEvents::Hide(const std::string& charName) { HideScreen(charName); }

}  // namespace Larkspur::Events
