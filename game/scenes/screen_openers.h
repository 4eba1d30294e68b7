#pragma once
// Openers of the overlay screens: user-interface scenes loaded and hidden by
// name through the scene controller, so nothing else needs to know the names.
#include "data/enums.h"

#include <string>

namespace Larkspur::Events {

// Loads an overlay screen by name, or hides it, through the scene controller
// (nothing when there is none).
void LoadScreen(const std::string& scene);
void HideScreen(const std::string& scene);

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

}  // namespace Larkspur::Events
