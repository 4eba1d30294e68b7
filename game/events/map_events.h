#pragma once
// The travel confirmation of the maps. The operations that open and close the
// confirmation screen, and their state, join this class with the screen openers.
#include "engine/event.h"
#include "engine/render/texture.h"

#include <string>

namespace Larkspur::Moonhollow {

class MapEvents {
public:
    MapEvents() = delete;

    // The destination scene and its preview picture (may be none).
    using MapEvent = void(const std::string& sceneName, const engine::TextureRef& background);

    static inline engine::OwnedEvent<MapEvents, const std::string&, const engine::TextureRef&> OnShowConfirmation;
    static inline engine::OwnedEvent<MapEvents> OnHideConfirmation;
};

}  // namespace Larkspur::Moonhollow
