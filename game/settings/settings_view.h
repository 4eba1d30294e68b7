#pragma once
// The settings screen, over the title or the game: its controls write the
// preferences as they change; Back (or Escape on any control) closes it and
// gives the menu beneath back.
#include "engine/handle.h"
#include "views/menu_view.h"

namespace engine {
class Button;
}

namespace Larkspur::Moonhollow {

class SettingsView : public MenuView {
public:
    SettingsView();
    engine::Handle<engine::Button> backButton;

    // Nothing to refresh: every control reads its own preference.
    void Refresh() override {}
    void Back() override;

private:
    void Close();
    bool closing_ = false;
};

}  // namespace Larkspur::Moonhollow
