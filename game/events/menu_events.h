#pragma once
// Title navigation and the expandable menu.
#include "engine/event.h"

namespace Larkspur::Events {

class MenuEvents {
public:
    MenuEvents() = delete;

    static inline engine::OwnedEvent<MenuEvents> OnClickTitle;
    static inline engine::OwnedEvent<MenuEvents> OnGotoTitle;
    static inline engine::OwnedEvent<MenuEvents> OnExpand;
    static inline engine::OwnedEvent<MenuEvents> OnCollapse;
    static inline engine::OwnedEvent<MenuEvents> OnRefresh;

    static void ClickTitle() { OnClickTitle.Raise(); }
    static void ToTitle() { OnGotoTitle.Raise(); }
    static void Expand() { OnExpand.Raise(); }
    static void Collapse() { OnCollapse.Raise(); }
    // Logs "Refreshing menu." and raises, but only when a menu listens.
    static void Refresh();
};

}  // namespace Larkspur::Events
