// The in-game menu's Save, asked for through the hub and carried out by the save store.
#include "saves/save_load.h"
#include "saves/save_load_events.h"

namespace Larkspur::Events {

void SaveLoadEvents::SaveGame() { Utils::SaveLoad::Save(); }

}  // namespace Larkspur::Events
