/*
 * Shows or hides a view once, when it starts, by comparing the current player's name with a fixed
 * one.
 */
#include "protagonist_only.h"

#include "engine/fields.h"
#include "story/game.h"

#include <string_view>

namespace Larkspur::Moonhollow {

namespace {
const auto PIMSY = engine::RegisterComponent<PimsyOnly>("PimsyOnly");
const auto OZENNE = engine::RegisterComponent<OzenneOnly>("OzenneOnly");

void ShowFor(View& view, std::string_view protagonist) {
    // With no game running the view hides, just as for another protagonist.
    auto* game = Game::Instance();
    if (game && game->Player() == protagonist)
        view.Show();
    else
        view.Hide();
}
}  // namespace

void PimsyOnly::OnStart() { ShowFor(*this, "Pimsy"); }
void OzenneOnly::OnStart() { ShowFor(*this, "Ozenne"); }

}  // namespace Larkspur::Moonhollow
