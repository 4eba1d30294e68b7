#pragma once
// A running compiled ink story: load the compiled JSON, step it line by line, choose,
// read and write its variables, and save or restore its state.

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ink/value.h"

namespace ink {

struct LoadError : std::runtime_error {
    using runtime_error::runtime_error;
};  // bad compiled file: what and where
struct StoryError : std::runtime_error {
    using runtime_error::runtime_error;
};  // runtime story error (missing path, div by zero, ...)
struct StateError : std::runtime_error {
    using runtime_error::runtime_error;
};  // a state text that cannot be loaded

// Bounds on the work of one Continue, so that an authoring slip (a function that
// calls itself for ever, a loop that prints nothing) ends in a StoryError instead
// of running until memory or patience runs out. No real story comes near them:
// the shipped stories need a few thousand steps for their longest line and a call
// depth of about ten.
inline constexpr int MAX_CALL_DEPTH = 10000;  // frames (functions, tunnels) or threads in flight
inline constexpr long long MAX_STEPS_PER_LINE = 5'000'000;
inline constexpr size_t MAX_EVALUATION_STACK = 100000;

struct Choice {
    std::string Text;
    int Index = 0;
    std::vector<std::string> Tags;
    std::string PathStringOnChoice;
};

class StoryImpl;

class Story {
public:
    explicit Story(std::string_view compiledJson);  // throws LoadError; a leading UTF-8 BOM is skipped
    ~Story();
    Story(Story&&) noexcept;
    Story& operator=(Story&&) noexcept;
    Story(const Story&) = delete;
    Story& operator=(const Story&) = delete;

    bool CanContinue() const;
    std::string Continue();  // one line, with its trailing newline as the reference gives it
    std::string ContinueMaximally();
    const std::string& CurrentText() const;
    const std::vector<std::string>& CurrentTags() const;
    const std::vector<Choice>& CurrentChoices() const;
    void ChooseChoiceIndex(int index);  // throws StoryError when out of range
    void ChoosePathString(std::string_view path, bool resetCallstack = true,
                          std::vector<Value> args = {});  // StoryError for a missing path
    std::vector<std::string> GlobalTags();
    std::vector<std::string> TagsForContentAtPath(std::string_view path);

    // Globals: none for a missing name.
    std::optional<Value> GetVariable(std::string_view name) const;
    void SetVariable(std::string_view name, Value value);  // StoryError for an undeclared name
    bool HasVariable(std::string_view name) const;
    std::vector<std::string> GlobalVariableNames() const;

    // Observers run with the name and new value before the step or write that changed it returns.
    using Observer = std::function<void(const std::string& name, const Value& value)>;
    int ObserveVariable(std::string_view name, Observer observer);  // returns an id
    void RemoveVariableObserver(int id);

    bool ListContains(std::string_view variableName,
                      std::string_view itemName) const;  // false when not a list / missing

    using ExternalFunction = std::function<Value(std::span<const Value> args)>;  // Value::Null() for void
    void BindExternalFunction(std::string_view name, ExternalFunction fn, bool lookaheadSafe = true);
    void UnbindExternalFunction(std::string_view name);
    // Runs an ink function to completion; its printed text goes to *textOutput when given.
    Value EvaluateFunction(std::string_view name, std::vector<Value> args = {}, std::string* textOutput = nullptr);
    bool HasFunction(std::string_view name) const;

    std::string StateToJson() const;            // the running state as JSON text
    void LoadStateJson(std::string_view json);  // throws StateError; on failure the story state is unchanged
    void ResetState();
    void SetRandomSeed(int seed);

    const std::vector<std::string>& CurrentErrors() const;
    const std::vector<std::string>& CurrentWarnings() const;
    bool HasError() const { return !CurrentErrors().empty(); }
    bool HasWarning() const { return !CurrentWarnings().empty(); }
    std::string CurrentPathString() const;  // empty when not at content
    // Whether the story ran into an END: no thread keeps the place it stopped
    // at, as it does after a DONE.
    bool RanIntoEnd() const;
    int VisitCountAtPath(std::string_view path) const;
    int CurrentTurnIndex() const;

private:
    std::unique_ptr<StoryImpl> impl_;
};

}  // namespace ink
