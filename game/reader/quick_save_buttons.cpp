#include "reader/quick_save_buttons.h"

#include "engine/fields.h"
#include "engine/ui/selectable.h"
#include "events/audio_events.h"
#include "reader/quick_save.h"

namespace Larkspur::Moonhollow {

namespace {
const auto REGISTERED =
    engine::RegisterComponent<QuickSaveButton>("QuickSaveButton").Field("load", &QuickSaveButton::load);
}

void QuickSaveButton::OnCreate() {
    SidebarFoldButton::OnCreate();
    SubscribeSibling(&engine::Button::OnClick, this, &QuickSaveButton::OnClick);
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
