/*
 * Receives minigame results between enabling and disabling, and writes them to the loaded story
 * without moving the story on.
 */
#include "story/minigame_return.h"

#include "engine/fields.h"
#include "engine/log.h"
#include "events/audio_events.h"
#include "events/story_events.h"

#include <variant>

namespace Larkspur::Moonhollow {

using Events::MinigameEvents;

namespace {
const auto REGISTERED =
    engine::RegisterComponent<MinigameReturn>("MinigameReturn").Field("_script", &MinigameReturn::_script);
}

void MinigameReturn::OnEnable() {
    MinigameEvents::OnReportResult.Add(this, &MinigameReturn::Write);
}

void MinigameReturn::OnDisable() {
    // Removes the same object and method pair that OnEnable added, so the two calls must change
    // together.
    MinigameEvents::OnReportResult.Remove(this, &MinigameReturn::Write);
}

void MinigameReturn::Write(const std::string& variable, const MinigameEvents::Result& value) {
    if (!_script || !_script->IsLoaded()) return;
    const ink::Value v = std::holds_alternative<int>(value) ? ink::Value::Int(std::get<int>(value))
                                                            : ink::Value::String(std::get<std::string>(value));
    // The log line appears only when SetDeclaredVar reports success, so its absence after a
    // minigame means the variable was not set.
    if (_script->SetDeclaredVar(variable, v)) engine::log::Info("The story's {} is now {}.", variable, v.ToString());
}

}  // namespace Larkspur::Moonhollow
