/*
 * Turns menu buttons into save, load, settings, story and scene requests, and stands aside while
 * another screen covers the menu. OnCreate wires the buttons to their actions through Bind. On the
 * title, New, Load and Settings also call OpenSubMenu, which switches off the menu's objects,
 * selectables and event handling. The refresh event undoes this through CloseSubMenu, unless the
 * menu was built with comesBackOnRefresh false.
 */
#include "menu.h"

#include "menus/menu_fields.h"

#include "engine/fields.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "events/audio_events.h"
#include "events/menu_events.h"
#include "saves/save_load_events.h"
#include "events/story_events.h"
#include "scenes/scene_controller.h"
#include "scenes/screen_openers.h"

#include <functional>

namespace Larkspur::Moonhollow {

using Events::AudioEvents;
using Events::MenuEvents;

namespace {
const auto MENU = MenuFields(engine::RegisterComponent<Menu>("Menu"));
const auto TITLE_MENU = MenuFields(engine::RegisterComponent<TitleMenu>("TitleMenu"))
                            .Field("NewButton", &TitleMenu::NewButton)
                            .Field("QuitButton", &TitleMenu::QuitButton);

}  // namespace

// Visits the object's own selectables first, then each child's whole subtree. Children are reached
// by index, so fn must not add or remove any.
void ForEachSelectable(engine::GameObject& object, const std::function<void(engine::Selectable&)>& fn) {
    for (auto* s : object.GetComponents<engine::Selectable>()) fn(*s);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) ForEachSelectable(object.Child(i), fn);
}

Menu::Menu(bool comesBackOnRefresh) {
    if (comesBackOnRefresh) Subscribe(MenuEvents::OnRefresh, this, &Menu::CloseSubMenu);
}

void Menu::Bind(const engine::Handle<engine::Button>& button, void (Menu::*action)()) {
    if (!button) {
        engine::log::Warning("{}: a menu button is not wired.", Object().Path());
        return;
    }
    // Each binding takes the next number from bindings_, so the buttons of one menu do not share
    // one.
    Subscribe(button, &engine::Button::OnClick, this, bindings_++, [this, action] { (this->*action)(); });
}

// The five shared buttons are optional: a missing one is skipped here, before Bind could warn
// about it.
void Menu::OnCreate() {
    const std::pair<engine::Handle<engine::Button>*, void (Menu::*)()> wired[] = {{&SaveButton, &Menu::Save},
                                                                                  {&LoadButton, &Menu::Load},
                                                                                  {&SettingsButton, &Menu::Settings},
                                                                                  {&RestartButton, &Menu::Restart},
                                                                                  {&ToTitleButton, &Menu::Title}};
    // Virtual calls, so a menu's own Save or Load is the one that runs.
    for (auto [button, action] : wired)
        if (*button) Bind(*button, action);
}

void Menu::Click() { AudioEvents::Click(); }

void Menu::Save() {
    Click();
    Events::SaveLoadEvents::SaveGame();  // a failure is logged and told to the player there
}

void Menu::Load() {
    Click();
    Events::SaveLoadEvents::ShowLoadScreen();
}

void Menu::Settings() {
    Click();
    Events::SettingsEvents::Show();
}

void Menu::Restart() {
    Click();
    Events::StoryEvents::Restart();
}

void Menu::Title() {
    Click();
    MenuEvents::ClickTitle();
    if (auto* controller = SceneControl::SceneController::Instance()) controller->LoadTitlePrompt();
}

void Menu::SetSelectablesEnabled(bool on) {
    ForEachSelectable(Object(), [on](engine::Selectable& s) { s.SetEnabled(on); });
}

// CloseSubMenu undoes each of these steps, so the two must change together. covered_ also keeps
// TitleMenu::OnStart from selecting an entry under the open screen.
void Menu::OpenSubMenu() {
    covered_ = true;
    for (auto& o : objectsToDisable)
        if (o) o->SetActive(false);
    SetSelectablesEnabled(false);
    if (menuEvents) menuEvents->SetEnabled(false);
}

// Runs on each refresh, even when nothing covers the menu, and then moves the selection back to
// the first entry. The selectables and menuEvents are enabled before SelectFirst is asked to pick
// one of them.
void Menu::CloseSubMenu() {
    covered_ = false;
    for (auto& o : objectsToDisable)
        if (o) o->SetActive(true);
    SetSelectablesEnabled(true);
    if (menuEvents) {
        menuEvents->SetEnabled(true);
        menuEvents->SelectFirst();
    }
}

// TitleMenu

void TitleMenu::OnCreate() {
    Menu::OnCreate();
    // New and Quit go to Bind unchecked, so on the title a missing one is logged, unlike the
    // shared buttons.
    Bind(NewButton, static_cast<void (Menu::*)()>(&TitleMenu::New));
    Bind(QuitButton, static_cast<void (Menu::*)()>(&TitleMenu::Quit));
}

void TitleMenu::OnStart() {
    // A sub-screen may have been opened before this start; the selection is then left until
    // CloseSubMenu sets it.
    if (menuEvents && !covered_) menuEvents->SelectFirst();
}

void TitleMenu::New() {
    Click();
    OpenSubMenu();
    Events::ChooseCharacterEvents::Show();
}

// Menu::Load already plays the click, so it is not repeated here; New has no such base action and
// plays its own.
void TitleMenu::Load() {
    Menu::Load();
    OpenSubMenu();
}

void TitleMenu::Settings() {
    Menu::Settings();
    OpenSubMenu();
}

void TitleMenu::Quit() {
    Click();
    engine::log::Info("Quitting.");
    GetRuntime().GetDisplay().RequestQuit();
}

}  // namespace Larkspur::Moonhollow
