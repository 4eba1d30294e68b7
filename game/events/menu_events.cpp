/*
 * Forwards refresh requests to subscribed menus; with none, the request is dropped without a log
 * line.
 */
#include "events/menu_events.h"

#include "engine/log.h"

namespace Larkspur::Events {

void MenuEvents::Refresh() {
    if (!OnRefresh.HasHandlers()) return;
    engine::log::Info("Refreshing menu.");
    OnRefresh.Raise();
}

}  // namespace Larkspur::Events
