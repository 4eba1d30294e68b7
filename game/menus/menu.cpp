#include "menu.h"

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
template <class T>
engine::ComponentTypeBuilder<T> MenuFields(engine::ComponentTypeBuilder<T> r) {
    using ButtonField = engine::Handle<engine::Button> T::*;
    return r.Field("objectsToDisable", static_cast<std::vector<engine::Handle<engine::GameObject>> T::*>(&T::objectsToDisable))
        .Field("menuEvents", static_cast<engine::Handle<engine::EventSystem> T::*>(&T::menuEvents))
        .Field("SaveButton", static_cast<ButtonField>(&T::SaveButton))
        .Field("LoadButton", static_cast<ButtonField>(&T::LoadButton))
        .Field("SettingsButton", static_cast<ButtonField>(&T::SettingsButton))
        .Field("RestartButton", static_cast<ButtonField>(&T::RestartButton))
        .Field("ToTitleButton", static_cast<ButtonField>(&T::ToTitleButton));
}
const auto MENU = MenuFields(engine::RegisterComponent<Menu>("Menu"));
const auto TITLE_MENU = MenuFields(engine::RegisterComponent<TitleMenu>("TitleMenu"))
                            .Field("NewButton", &TitleMenu::NewButton)
                            .Field("QuitButton", &TitleMenu::QuitButton);

}  // namespace

void ForEachSelectable(engine::GameObject& object, const std::function<void(engine::Selectable&)>& fn) {
    for (auto* s : object.GetComponents<engine::Selectable>()) fn(*s);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) ForEachSelectable(object.Child(i), fn);
}

void Menu::OnEnable() {
    MenuEvents::OnRefresh.Add(this, &Menu::CloseSubMenu);
    BindButtons();
}

void Menu::OnDisable() {
    MenuEvents::OnRefresh.Remove(this, &Menu::CloseSubMenu);
    UnbindButtons();
}

void Menu::BindButtons() {
    for (auto& b : bindings_)
        if (b.Button) b.Button->OnClick.Add(this, std::uintptr_t(&b - bindings_.data()), [this, action = b.Action] { (this->*action)(); });
}

void Menu::UnbindButtons() {
    for (std::size_t k = 0; k < bindings_.size(); ++k)
        if (bindings_[k].Button) bindings_[k].Button->OnClick.Remove(this, std::uintptr_t(k));
}

void Menu::Bind(const engine::Handle<engine::Button>& button, void (Menu::*action)()) {
    if (!button) {
        engine::log::Warning("{}: a menu button is not wired.", Object().Path());
        return;
    }
    bindings_.push_back({button, action});
}

void Menu::OnCreate() {
    const std::pair<engine::Handle<engine::Button>*, void (Menu::*)()> wired[] = {
        {&SaveButton, &Menu::Save}, {&LoadButton, &Menu::Load}, {&SettingsButton, &Menu::Settings},
        {&RestartButton, &Menu::Restart}, {&ToTitleButton, &Menu::Title}};
    // Virtual calls, so a menu's own Save or Load is the one that runs.
    for (auto [button, action] : wired)
        if (*button) Bind(*button, action);
}

void Menu::Click() { AudioEvents::Click(); }

void Menu::Save() {
    Click();
    // TODO(saves): SaveLoad::Save() once the save store is in.
    engine::log::Warning("Saving is not available yet.");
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

void Menu::OpenSubMenu() {
    covered_ = true;
    for (auto& o : objectsToDisable)
        if (o) o->SetActive(false);
    SetSelectablesEnabled(false);
    if (menuEvents) menuEvents->SetEnabled(false);
}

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
    Bind(NewButton, static_cast<void (Menu::*)()>(&TitleMenu::New));
    Bind(QuitButton, static_cast<void (Menu::*)()>(&TitleMenu::Quit));
}

void TitleMenu::OnStart() {
    if (menuEvents && !covered_) menuEvents->SelectFirst();
}

void TitleMenu::New() {
    Click();
    OpenSubMenu();
    Events::ChooseCharacterEvents::Show();
}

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
