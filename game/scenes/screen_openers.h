#pragma once
// Openers of the overlay screens: user-interface scenes loaded and hidden by
// name through the scene controller, so nothing else needs to know the names.
#include "data/enums.h"

#include <array>
#include <string>

namespace Larkspur::Events {

class ChooseCharacterEvents {
public:
    ChooseCharacterEvents() = delete;
    static constexpr const char* SCENE = "_ChooseYourCharacter";
    static void Show();
    static void Hide();
};

class SettingsEvents {
public:
    SettingsEvents() = delete;
    static constexpr const char* SCENE = "_Settings";
    static void Show();
    static void Hide();
};

class JournalEvents {
public:
    JournalEvents() = delete;

    // The per-character journal pages, each a scene named after the character.
    static const std::array<std::string, 10>& SCENES();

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
