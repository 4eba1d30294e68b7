/*
 * Gives Story its public behaviour by handing calls to the StoryImpl it owns through impl_.
 * Arguments taken by value are moved on, and results and exceptions come straight back from the
 * runtime. Two methods add a little logic of their own: ContinueMaximally loops over CanContinue
 * and Continue, and ListContains searches a fetched variable.
 */
#include "ink/story.h"

#include "runtime.h"

namespace ink {

Story::Story(std::string_view compiledJson) : impl_(std::make_unique<StoryImpl>(compiledJson)) {}
// Defaulted here because destroying impl_ needs the complete StoryImpl type.
Story::~Story() = default;
// Moving empties the source's impl_, so a moved-from Story may only be destroyed or assigned to;
// other calls would go through a null pointer.
Story::Story(Story&&) noexcept = default;
Story& Story::operator=(Story&&) noexcept = default;

bool Story::CanContinue() const { return impl_->CanContinue(); }
std::string Story::Continue() { return impl_->Continue(); }
// Returns an empty string when nothing can continue. If Continue throws partway, the text gathered
// so far is lost with the local string.
std::string Story::ContinueMaximally() {
    std::string all;
    while (CanContinue()) all += Continue();
    return all;
}
const std::string& Story::CurrentText() const { return impl_->CurrentText(); }
const std::vector<std::string>& Story::CurrentTags() const { return impl_->CurrentTags(); }
const std::vector<Choice>& Story::CurrentChoices() const { return impl_->CurrentChoices(); }
void Story::ChooseChoiceIndex(int index) { impl_->ChooseChoiceIndex(index); }
void Story::ChoosePathString(std::string_view path, bool resetCallstack, std::vector<Value> args) {
    impl_->ChoosePathString(path, resetCallstack, std::move(args));
}
// Uses the same lookup as TagsForContentAtPath, with a fixed path.
std::vector<std::string> Story::GlobalTags() { return impl_->TagsAtStartOf(""); }
std::vector<std::string> Story::TagsForContentAtPath(std::string_view path) { return impl_->TagsAtStartOf(path); }

std::optional<Value> Story::GetVariable(std::string_view name) const { return impl_->GetGlobal(name); }
void Story::SetVariable(std::string_view name, Value value) { impl_->SetGlobalFromHost(name, std::move(value)); }
bool Story::HasVariable(std::string_view name) const { return impl_->GetGlobal(name).has_value(); }
std::vector<std::string> Story::GlobalVariableNames() const { return impl_->GlobalNames(); }
// The returned id is what RemoveVariableObserver takes, so keep it if the observer must be removed
// later.
int Story::ObserveVariable(std::string_view name, Observer observer) {
    return impl_->Observe(name, std::move(observer));
}
void Story::RemoveVariableObserver(int id) { impl_->RemoveObserver(id); }

bool Story::ListContains(std::string_view variableName, std::string_view itemName) const {
    std::optional<Value> v = impl_->GetGlobal(variableName);
    // An absent variable or a non-list value gives false. The local v keeps the list alive while
    // AsList's reference is searched.
    return v && v->IsList() && v->AsList().Contains(itemName);
}

void Story::BindExternalFunction(std::string_view name, ExternalFunction fn, bool lookaheadSafe) {
    impl_->BindExternal(name, std::move(fn), lookaheadSafe);
}
void Story::UnbindExternalFunction(std::string_view name) { impl_->UnbindExternal(name); }
// textOutput is passed on unchanged, null included.
Value Story::EvaluateFunction(std::string_view name, std::vector<Value> args, std::string* textOutput) {
    return impl_->EvaluateFunction(name, std::move(args), textOutput);
}
bool Story::HasFunction(std::string_view name) const { return impl_->HasFunction(name); }

std::string Story::StateToJson() const { return impl_->SaveState(); }
void Story::LoadStateJson(std::string_view json) { impl_->LoadState(json); }
void Story::ResetState() { impl_->ResetState(); }
void Story::SetRandomSeed(int seed) { impl_->SetSeed(seed); }

const std::vector<std::string>& Story::CurrentErrors() const { return impl_->Errors(); }
const std::vector<std::string>& Story::CurrentWarnings() const { return impl_->Warnings(); }
std::string Story::CurrentPathString() const { return impl_->CurrentPathString(); }
bool Story::RanIntoEnd() const { return impl_->RanIntoEnd(); }
int Story::VisitCountAtPath(std::string_view path) const { return impl_->VisitCountAtPath(path); }
int Story::CurrentTurnIndex() const { return impl_->TurnIndex(); }

}  // namespace ink
