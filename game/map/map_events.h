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
    // A map came on screen (true) or went (false): the sidebar's reader buttons
    // step aside from the places under them.
    static inline engine::OwnedEvent<MapEvents, bool> OnMapShown;
    static void MapShown(bool shown) { OnMapShown.Raise(shown); }

    // The confirmation screen (its opener and closer live with the screen openers).
    static constexpr const char* CONFIRMATION = "_MapConfirmation";
    // A confirmation was asked for and not yet closed; cleared by the map locations.
    static inline bool isConfirmationOpen = false;
    // A switch between the interior and the exterior map is under way.
    static inline bool isLoading = false;
    // Destination and picture of the confirmation asked for last.
    static inline std::string _sceneName;
    static inline engine::TextureRef _background;
    // The overlay's unload has been started and it may still be in.
    static inline bool _closing = false;

    // Remembers the destination and loads the confirmation screen, which is then
    // shown; a screen still up from before shows the new destination at once.
    static void OpenConfirmation(const std::string& sceneName, const engine::TextureRef& background);
    static void ShowConfirmation();
    // Unloads the confirmation screen (calling the OnHideConfirmation handlers if it
    // was loaded), clears isConfirmationOpen and hides the interface in every case.
    static void HideConfirmation();
    // The story that asked is gone (a save loaded over it, a new game begun):
    // the screen goes and the places take presses again; the interface is left
    // to the story now shown.
    static void DropConfirmation();
};

}  // namespace Larkspur::Moonhollow
