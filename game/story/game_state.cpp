#include "story/game_state.h"

#include "data/listings.h"
#include "story/game_script.h"

namespace Larkspur::State {

using Moonhollow::DayTime;
using Moonhollow::MapStatus;

void GameTime::SetTime(std::string_view time) {
    if (auto parsed = Moonhollow::Data::ParseName<DayTime>(Moonhollow::DAY_TIME_NAMES, time)) Time = *parsed;
}

void GameState::Import(const Moonhollow::GameScript& script) {
    std::string room = script.currentSceneName();
    CurrentScene.emplace(room, script.GetRoomDisplayName(room));
    Map = script.IsMap() ? MapStatus::Open : MapStatus::Closed;
    if (script.IsMapConfirmation()) Map = MapStatus::Confirmation;
    Time = GameTime(script.GetDay(), script.Time());
    Stats.clear();
    // The driver imports from the script it drives, so reading the stats from
    // the script given here is reading them from the driver.
    for (auto attribute : Moonhollow::Data::Attributes::GetAll()) Stats[attribute] = script.GetStat(attribute);
}

}  // namespace Larkspur::State
