#pragma once
// Characters and props appearing on and leaving the stage.
#include "engine/event.h"

#include <string>
#include <vector>

namespace Larkspur::Moonhollow {

class EntityEvents {
public:
    EntityEvents() = delete;

    // args: character name, then mood.
    using showActorEvent = void(const std::vector<std::string>& args);
    using hideActorEvent = void(const std::string& actorName);
    using showPropEvent = void(const std::string& propName);
    using hidePropEvent = void(const std::string& propName);

    static inline engine::OwnedEvent<EntityEvents, const std::vector<std::string>&> OnShowActor;
    static inline engine::OwnedEvent<EntityEvents, const std::string&> OnHideActor;
    static inline engine::OwnedEvent<EntityEvents> OnHideAllActors;
    static inline engine::OwnedEvent<EntityEvents, const std::string&> OnShowProp;
    static inline engine::OwnedEvent<EntityEvents, const std::string&> OnHideProp;
    static inline engine::OwnedEvent<EntityEvents> OnHideAllProps;

    // Both show requests warn when no stage listens: the story asked for something nobody can show.
    static void ShowActor(const std::vector<std::string>& args);
    static void HideActor(const std::string& arg) { OnHideActor.Raise(arg); }
    static void HideAll() { OnHideAllActors.Raise(); }
    static void ShowProp(const std::string& propName);
    static void HideProp(const std::string& propName) { OnHideProp.Raise(propName); }
    static void HideAllProps() { OnHideAllProps.Raise(); }
};

}  // namespace Larkspur::Moonhollow
