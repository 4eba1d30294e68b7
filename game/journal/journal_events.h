#pragma once
// Openers of the journal's sections and of the characters' pages.
#include "data/enums.h"

#include <vector>
#include <string>

namespace Larkspur::Events {

class JournalEvents {
public:
    JournalEvents() = delete;

    // The per-character journal pages, each a scene named after a character
    // of the cast registry.
    static std::vector<std::string> SCENES();

    // Pauses the story, hides the sidebar, then opens the character sheet.
    static void ShowJournal();
    // The student index.
    static void Show();
    static void Show(Moonhollow::JournalSections section);
    // A character's page.
    static void Show(const std::string& sceneName);
    // Closes every journal section and every character's page.
    static void Hide();
    static void Hide(const std::string& charName);
};

}  // namespace Larkspur::Events
