#pragma once
// The title menu and the shared behaviour of menus: their buttons, and being
// covered by a sub-screen (the protagonist selection, later load and settings)
// until that screen raises MenuEvents.Refresh() on closing.
#include "engine/handle.h"
#include "views/view.h"

#include <vector>

namespace engine {
class Button;
class EventSystem;
}  // namespace engine

namespace Larkspur::Moonhollow {

class Menu : public View {
public:
    Menu();
    // Hidden while a sub-screen is open.
    std::vector<engine::Handle<engine::GameObject>> objectsToDisable;
    // The menu's input-selection system.
    engine::Handle<engine::EventSystem> menuEvents;

    virtual void Load();
    virtual void Settings();
    virtual void Restart();
    virtual void Title();
    // Only the click sound.
    void Click();
    void OpenSubMenu();
    void CloseSubMenu();
    bool IsCovered() const { return covered_; }

protected:
    // Calls `action` whenever `button` is pressed, as long as the menu is enabled.
    void Bind(const engine::Handle<engine::Button>& button, void (Menu::*action)());

protected:
    bool covered_ = false;

private:
    void SetSelectablesEnabled(bool on);
    std::uintptr_t bindings_ = 0;  // buttons bound so far; each binding's key
};

class TitleMenu : public Menu {
public:
    engine::Handle<engine::Button> NewButton;
    engine::Handle<engine::Button> QuitButton;

    void New();
    void Load() override;
    void Settings() override;
    void Quit();

protected:
    void OnCreate() override;
    // The first button is selected, so Return and the arrows work at once.
    void OnStart() override;
};

}  // namespace Larkspur::Moonhollow
