/*
 * One component serves as either button, with `load` choosing what a click does. Sidebar and menu
 * events show and hide it, and the click goes to the shared QuickSave, which does its own
 * checking.
 */
#include "reader/quick_save_buttons.h"

#include "engine/fields.h"
#include "engine/ui/selectable.h"
#include "events/audio_events.h"
#include "events/menu_events.h"
#include "events/ui_events.h"
#include "reader/quick_save.h"

namespace Larkspur::Moonhollow {

namespace {
const auto REGISTERED =
    engine::RegisterComponent<QuickSaveButton>("QuickSaveButton").Field("load", &QuickSaveButton::load);
}

QuickSaveButton::QuickSaveButton() {
    Subscribe(Events::UIEvents::OnShowSidebar, this, &QuickSaveButton::SidebarShown);
    Subscribe(Events::UIEvents::OnHideSidebar, this, &QuickSaveButton::SidebarHidden);
    Subscribe(Events::MenuEvents::OnExpand, this, &QuickSaveButton::MenuUnfolded);
    // Folding the menu brings the button back only if the sidebar is still shown; if it was hidden
    // meanwhile, the button stays away.
    Subscribe(Events::MenuEvents::OnCollapse, this, &QuickSaveButton::MenuFolded);
}

void QuickSaveButton::OnCreate() {
    View::OnCreate();
    Subscribe(engine::Handle<engine::Button>(GetComponent<engine::Button>()), &engine::Button::OnClick, this,
              &QuickSaveButton::OnClick);
}

void QuickSaveButton::OnClick() {
    Events::AudioEvents::Click();
    auto* quick = QuickSave::Instance();
    if (!quick) return;
    if (load)
        quick->Load();
    else
        quick->Save();
}

}  // namespace Larkspur::Moonhollow
