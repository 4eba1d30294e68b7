/*
 * Lets a menu type register the fields it inherits from Menu in one call, by passing its own
 * builder through and going on with the result.
 */
#pragma once
// The scene fields every menu has, for the registration of each menu type.
#include "engine/fields.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "menus/menu.h"

namespace Larkspur::Moonhollow {

template <class T>
engine::ComponentTypeBuilder<T> MenuFields(engine::ComponentTypeBuilder<T> r) {
    using ButtonField = engine::Handle<engine::Button> T::*;
    // For an inherited member, &T::SaveButton is a pointer to a member of Menu, not of T. The
    // casts convert it to a member of T, the type this builder registers.
    return r
        .Field("objectsToDisable",
               static_cast<std::vector<engine::Handle<engine::GameObject>> T::*>(&T::objectsToDisable))
        .Field("menuEvents", static_cast<engine::Handle<engine::EventSystem> T::*>(&T::menuEvents))
        .Field("SaveButton", static_cast<ButtonField>(&T::SaveButton))
        .Field("LoadButton", static_cast<ButtonField>(&T::LoadButton))
        .Field("SettingsButton", static_cast<ButtonField>(&T::SettingsButton))
        .Field("RestartButton", static_cast<ButtonField>(&T::RestartButton))
        .Field("ToTitleButton", static_cast<ButtonField>(&T::ToTitleButton));
}

}  // namespace Larkspur::Moonhollow
