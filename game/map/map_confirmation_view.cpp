// The overlay that shows the chosen place while the story asks whether to go.
#include "engine/fields.h"
#include "engine/render/texture.h"
#include "events/story_events.h"
#include "map/map.h"
#include "map/map_events.h"
#include "story/game.h"
#include "util/text.h"

#include <algorithm>

namespace Larkspur::Moonhollow {

namespace {
const auto REGISTERED = engine::RegisterComponent<MapConfirmation>("MapConfirmation")
                            .Field("label", &MapConfirmation::label)
                            .Field("background", &MapConfirmation::background);
constexpr int SHOW_KEY = 1;

// "TowerGarden" reads "Tower Garden" when the story gives no display name.
std::string Spaced(const std::string& name) {
    // A space goes only between a lower-case letter and a capital, so "RecRoom" gives "Rec Room"
    // but "ABCRoom" stays whole. The casts matter because isupper and islower are undefined for
    // negative char values.
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (i > 0 && std::isupper(static_cast<unsigned char>(name[i])) &&
            std::islower(static_cast<unsigned char>(name[i - 1])))
            out += ' ';
        out += name[i];
    }
    return out;
}
}  // namespace

MapConfirmation::MapConfirmation() {
    Subscribe(MapEvents::OnShowConfirmation, this, SHOW_KEY,
              [this](const std::string& d, const engine::TextureRef& t) { Show(d, t); });
}

void MapConfirmation::Show(const std::string& place, const engine::TextureRef& backgroundTexture) {
    if (background && backgroundTexture) background->SetSprite(backgroundTexture->Name());
    // Spaces are dropped before any lookup: "Tower Garden" becomes "TowerGarden", which is used
    // for the display name, gives the destination "towergarden" and the story path
    // "TowerGardenMap".
    std::string compact = place;
    compact.erase(std::remove(compact.begin(), compact.end(), ' '), compact.end());
    destination = Utils::Text::ToLower(compact);
    auto* game = Game::Instance();
    GameScript* script = game && game->script() && game->script()->IsLoaded() ? game->script() : nullptr;
    if (label) {
        std::string shown = script ? script->GetRoomDisplayName(compact) : std::string();
        label->Content = shown.empty() ? Spaced(compact) : shown;
    }
    // The script is told of the confirmation before the path is chosen and the story continues, so
    // keep this order. Without a loaded script the story steps are skipped, yet the overlay still
    // appears, labelled by Spaced.
    if (script) script->SetShowMapConfirmation();
    if (script) {
        Events::StoryEvents::ChoosePath(compact + "Map");
        Events::StoryEvents::Continue();
    }
    View::Show();
    FadeIn();
}

}  // namespace Larkspur::Moonhollow
