/*
 * Drives one ink story on behalf of the game. GetStory builds a story but leaves it with the
 * caller, and the operations work on whatever SetStory last installed. Stepping, choosing, saving,
 * loading and restarting pass through RequireStory, so without a story they log an error and
 * return an empty result or do nothing. Variable access has its own null checks, with ReadVar as
 * the shared path for the plain getters.
 */
#include "story/script.h"

#include "engine/log.h"
#include "events/story_events.h"
#include "util/text.h"

namespace Larkspur::Moonhollow {

using Events::StoryEvents;
namespace Text = Utils::Text;

std::unique_ptr<ink::Story> Script::GetStory(Data::Protagonist player) {
    const TextAsset& asset = player == Data::Protagonist::Pimsy ? pimsyScript : ozenneScript;
    return std::make_unique<ink::Story>(asset.Text);
}

// The operation text completes the logged sentence, so callers pass a bare verb phrase such as
// "save". The pointer stays owned by story_ and dangles once SetStory replaces it.
ink::Story* Script::RequireStory(const char* operation) const {
    if (!story_) engine::log::Error("No story is loaded in the game script; can't {}.", operation);
    return story_.get();
}

// Does not test canContinue itself; that check belongs to the caller.
std::string Script::Continue() {
    auto* s = RequireStory("continue");
    return s ? Text::Trim(s->Continue()) : std::string();
}

void Script::ChooseChoiceIndex(int choiceIdx) {
    if (auto* s = RequireStory("choose a choice")) s->ChooseChoiceIndex(choiceIdx);
}

// An empty string here means that no story was loaded.
std::string Script::Save() {
    auto* s = RequireStory("save");
    return s ? s->StateToJson() : std::string();
}

void Script::Load(const std::string& savedJson) {
    if (auto* s = RequireStory("load a saved state")) s->LoadStateJson(savedJson);
}

void Script::Restart() {
    if (auto* s = RequireStory("restart")) s->ResetState();
}

void Script::ChoosePathString(const std::string& knotName) {
    auto* s = RequireStory("choose a path");
    if (!s) return;
    try {
        // The knot name may come from an event, so an unknown one is logged here instead of
        // unwinding through whoever raised it.
        s->ChoosePathString(knotName, true, {});
    } catch (const ink::StoryError& e) {
        engine::log::Error("No knot found for the path '{}'. Please check the story script.", knotName);
        engine::log::Error(e.what());
    }
}

bool Script::canContinue() const { return story_ && story_->CanContinue(); }

const std::vector<ink::Choice>& Script::currentChoices() const {
    // The function returns a reference, so the empty list must be static to outlive the call.
    static const std::vector<ink::Choice> NONE;
    if (!story_) {
        engine::log::Error("No story has been defined in the game script.");
        return NONE;
    }
    return story_->CurrentChoices();
}

// Stays silent without a story, whereas currentChoices, and hasChoices through it, logs an error.
const std::vector<std::string>& Script::currentTags() const {
    static const std::vector<std::string> NONE;
    return story_ ? story_->CurrentTags() : NONE;
}

std::string Script::currentText() const { return story_ ? Text::Trim(story_->CurrentText()) : std::string(); }

void Script::SetIntVar(const std::string& varName, int newValue) {
    if (auto* s = RequireStory("write a variable")) s->SetVariable(varName, ink::Value::Int(newValue));
}

bool Script::SetDeclaredVar(const std::string& varName, const ink::Value& value) {
    if (!story_ || !story_->HasVariable(varName)) return false;
    auto current = story_->GetVariable(varName);
    // Kinds must match, not contents: a variable holding the text "3" refuses the number 3, which
    // keeps its type stable for the story.
    const bool sameKind = current && (current->IsString() ? value.IsString() : current->IsNumber() && value.IsNumber());
    if (!sameKind) {
        engine::log::Warning("The story's variable {} holds {}, not a value like {}; left as it is.", varName,
                             current ? current->ToString() : std::string(), value.ToString());
        return false;
    }
    story_->SetVariable(varName, value);
    return true;
}

std::optional<ink::Value> Script::ReadVar(const std::string& varName) const {
    if (!story_) {
        engine::log::Error("A story is needed to check for variables (asked for '{}').", varName);
        return std::nullopt;
    }
    auto value = story_->GetVariable(varName);
    if (!value) engine::log::Warning("Can't find a variable named {}", varName);
    return value;
}

int Script::GetIntVar(const std::string& varName) const {
    auto value = ReadVar(varName);
    // A missing variable and a stored 0 look alike to the caller; Declares tells them apart.
    if (!value) return 0;
    // Booleans read as 0 and 1; everything else by its text, which must be a decimal integer.
    if (value->IsBool() || value->IsInt()) return value->AsInt();
    return Text::ParseInt(value->ToString());
}

std::string Script::GetVar(const std::string& varName) const {
    auto value = ReadVar(varName);
    return value ? value->ToString() : std::string();
}

Script::Script() { Subscribe(StoryEvents::OnChoosePath, this, &Script::ChoosePathString); }

}  // namespace Larkspur::Moonhollow
