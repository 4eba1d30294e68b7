/*
 * While enabled, listens for reported minigame results and copies each into the story variable of
 * the same name.
 */
#include "story/minigame_results.h"

#include "engine/fields.h"
#include "engine/log.h"

#include <variant>

namespace Larkspur::Moonhollow {

using Events::MinigameEvents;

namespace {
const auto REGISTERED =
    engine::RegisterComponent<MinigameResults>("MinigameResults").Field("_script", &MinigameResults::_script);
}

void MinigameResults::OnEnable() { MinigameEvents::OnReportResult.Add(this, &MinigameResults::Write); }
void MinigameResults::OnDisable() { MinigameEvents::OnReportResult.Remove(this, &MinigameResults::Write); }

void MinigameResults::Write(const std::string& variable, const MinigameEvents::Result& value) {
    // A result that arrives with no story loaded is dropped without a log line.
    if (!_script || !_script->IsLoaded()) return;
    // The kind is kept, so 7 stays an integer; a result that isn't an int is read as text.
    const ink::Value v = std::holds_alternative<int>(value) ? ink::Value::Int(std::get<int>(value))
                                                            : ink::Value::String(std::get<std::string>(value));
    if (_script->SetDeclaredVar(variable, v)) engine::log::Info("The story's {} is now {}.", variable, v.ToString());
}

}  // namespace Larkspur::Moonhollow
