#include "views/menu_view.h"

#include "engine/fields.h"
#include "engine/runtime.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"

namespace Larkspur::Moonhollow {

namespace {
const auto CLOSE = engine::RegisterComponent<InGameMenuClose>("InGameMenuClose");

void AddCloseHandlers(engine::GameObject& object) {
    if (object.GetComponent<engine::Selectable>() && !object.GetComponent<InGameMenuClose>())
        object.AddComponent<InGameMenuClose>();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) AddCloseHandlers(object.Child(i));
}
}  // namespace

void MenuView::OnStart() {
    Refresh();
    FadeIn();
    InitCancel();
    // The page's own input system came last, so it is the current one: start on its first element.
    if (auto* events = engine::EventSystem::Current(GetRuntime())) events->SelectFirst();
}

void MenuView::InitCancel() { AddCloseHandlers(Object()); }

void InGameMenuClose::OnCancel(engine::BaseEventData& e) {
    if (auto* page = GetRuntime().Scenes().FindFirstActive<MenuView>()) page->Back();
    e.Used = true;
}

}  // namespace Larkspur::Moonhollow
