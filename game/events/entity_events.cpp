/*
 * Passes requests to show actors and props on to the subscribed stage. With no handler the request
 * is logged and dropped, not queued, so a stage must subscribe before the request comes.
 */
#include "events/entity_events.h"

#include "engine/log.h"

namespace Larkspur::Moonhollow {

namespace {
constexpr const char* NO_STAGE_WARNING = "Trying to show a closeup, but event not registered.";
}

void EntityEvents::ShowActor(const std::vector<std::string>& args) {
    if (!OnShowActor.HasHandlers()) {
        engine::log::Warning(NO_STAGE_WARNING);
        return;
    }
    OnShowActor.Raise(args);
}

void EntityEvents::ShowProp(const std::string& propName) {
    if (!OnShowProp.HasHandlers()) {
        engine::log::Warning(NO_STAGE_WARNING);
        return;
    }
    OnShowProp.Raise(propName);
}

}  // namespace Larkspur::Moonhollow
