/*
 * Tells subscribers to update the text delay; it carries no value, so they must fetch it.
 */
#pragma once
#include "engine/event.h"

namespace Larkspur::Events {

class DisplayEvents {
public:
    DisplayEvents() = delete;

    static inline engine::OwnedEvent<DisplayEvents> OnUpdateTextDelay;

    static void UpdateTextDelay() { OnUpdateTextDelay.Raise(); }
};

}  // namespace Larkspur::Events
