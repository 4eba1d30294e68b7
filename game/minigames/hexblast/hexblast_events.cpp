/*
 * Raises the cast event, after logging it, only when at least one handler is subscribed.
 */
#include "minigames/hexblast/hexblast_events.h"

#include "engine/log.h"

namespace Larkspur::Moonhollow::Minigames::Hexblast {

void HexblastEvents::CastSpell() {
    if (!OnCastSpell.HasHandlers()) return;
    engine::log::Info("On Cast Spell event.");
    OnCastSpell.Raise();
}

}  // namespace Larkspur::Moonhollow::Minigames::Hexblast
