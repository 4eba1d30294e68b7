// Temporary skeleton so dependants can build against the API while the runtime lands.
#include "ink/story.h"

namespace ink {

// Backs the accessors that return references, which need storage that outlives the call. Nothing
// here writes to these fields, so they stay empty.
class StoryImpl {
public:
    std::string text;
    std::vector<std::string> tags, errors, warnings;
    std::vector<Choice> choices;
};

Story::Story(std::string_view compiledJson) : impl_(std::make_unique<StoryImpl>()) {
    // Only emptiness is checked; other text is accepted and dropped unparsed. Throwing here still
    // frees impl_, which is already constructed.
    if (compiledJson.empty()) throw LoadError("empty compiled story");
}
Story::~Story() = default;
Story::Story(Story&&) noexcept = default;
Story& Story::operator=(Story&&) noexcept = default;
// Being false at all times, this ends a "while CanContinue, Continue" loop before it reaches the
// throw in Continue.
bool Story::CanContinue() const { return false; }
std::string Story::Continue() { throw StoryError("Can't continue"); }
// Gives what such a loop would gather from no text, so it returns empty instead of throwing.
std::string Story::ContinueMaximally() { return {}; }
const std::string& Story::CurrentText() const { return impl_->text; }
const std::vector<std::string>& Story::CurrentTags() const { return impl_->tags; }
const std::vector<Choice>& Story::CurrentChoices() const { return impl_->choices; }
// The choice list is always empty, so every index is out of range, 0 included.
void Story::ChooseChoiceIndex(int) { throw StoryError("choice out of range"); }
void Story::ChoosePathString(std::string_view path, bool, std::vector<Value>) { throw StoryError("missing path " + std::string(path)); }
std::vector<std::string> Story::GlobalTags() { return {}; }
std::vector<std::string> Story::TagsForContentAtPath(std::string_view) { return {}; }
std::optional<Value> Story::GetVariable(std::string_view) const { return std::nullopt; }
// Throws for every name, in step with GetVariable and HasVariable, which report every name as
// absent.
void Story::SetVariable(std::string_view name, Value) { throw StoryError("undeclared " + std::string(name)); }
bool Story::HasVariable(std::string_view) const { return false; }
std::vector<std::string> Story::GlobalVariableNames() const { return {}; }
// The observer is dropped and never called, and every caller gets the same id.
int Story::ObserveVariable(std::string_view, Observer) { return 0; }
void Story::RemoveVariableObserver(int) {}
bool Story::ListContains(std::string_view, std::string_view) const { return false; }
void Story::BindExternalFunction(std::string_view, ExternalFunction, bool) {}
void Story::UnbindExternalFunction(std::string_view) {}
Value Story::EvaluateFunction(std::string_view name, std::vector<Value>, std::string*) { throw StoryError("missing function " + std::string(name)); }
bool Story::HasFunction(std::string_view) const { return false; }
// A valid empty JSON object, though LoadStateJson refuses all input, this included.
std::string Story::StateToJson() const { return "{}"; }
void Story::LoadStateJson(std::string_view) { throw StateError("not supported yet"); }
void Story::ResetState() {}
void Story::SetRandomSeed(int) {}
const std::vector<std::string>& Story::CurrentErrors() const { return impl_->errors; }
const std::vector<std::string>& Story::CurrentWarnings() const { return impl_->warnings; }
std::string Story::CurrentPathString() const { return {}; }
int Story::VisitCountAtPath(std::string_view) const { return 0; }
int Story::CurrentTurnIndex() const { return -1; }

}  // namespace ink
