#pragma once
// The component that owns the running story: picks the compiled story for a
// protagonist, steps it, offers its choices and tags, follows a choice or a
// named path, saves and restores its state, and reads and writes variables.
#include "data/enums.h"
#include "engine/component.h"
#include "story/text_asset.h"

#include <ink/story.h>

#include <memory>
#include <string>
#include <vector>

namespace Larkspur::Moonhollow {

// The story operations, in the order the game relies on them.
class IScript {
public:
    virtual ~IScript() = default;
    virtual std::unique_ptr<ink::Story> GetStory(Data::Protagonist player) = 0;
    virtual std::string Continue() = 0;
    virtual void ChooseChoiceIndex(int choiceIdx) = 0;
    virtual std::string Save() = 0;
    virtual void Load(const std::string& savedJson) = 0;
    virtual void Restart() = 0;
    virtual void ChoosePathString(const std::string& knotName) = 0;
};

class Script : public engine::Component, public IScript {
public:
    Script();
    // The compiled stories (the compiler's JSON), one per protagonist.
    TextAsset pimsyScript;
    TextAsset ozenneScript;

    // A new story from the asset of `player` (Ozenne's for anything but Pimsy).
    // Raises ink::LoadError for a broken asset. Does not keep the story.
    std::unique_ptr<ink::Story> GetStory(Data::Protagonist player) override;
    // Steps one line and returns it trimmed.
    std::string Continue() override;
    void ChooseChoiceIndex(int choiceIdx) override;
    std::string Save() override;
    // Raises ink::StateError for a text that is not a saved state; the story is then unchanged.
    void Load(const std::string& savedJson) override;
    void Restart() override;
    // A missing path is logged, not raised.
    void ChoosePathString(const std::string& knotName) override;

    bool canContinue() const;
    bool isAssigned() const { return story_ != nullptr; }
    const std::vector<ink::Choice>& currentChoices() const;
    bool hasChoices() const { return !currentChoices().empty(); }
    const std::vector<std::string>& currentTags() const;
    std::string currentText() const;

    void SetIntVar(const std::string& varName, int newValue);
    // Writes a variable only when the story declares it with a value of the same
    // kind (text or number); true when it was written.
    bool SetDeclaredVar(const std::string& varName, const ink::Value& value);
    // Missing variables read as 0 or "" with a warning; a non-integer text raises FormatError.
    int GetIntVar(const std::string& varName) const;
    std::string GetVar(const std::string& varName) const;
    // Whether the story declares the variable (read without a warning either way).
    bool Declares(const std::string& varName) const { return story_ && story_->GetVariable(varName).has_value(); }

protected:
    // Replaces the running story; the previous one (and its observers) is dropped.
    void SetStory(std::unique_ptr<ink::Story> story) { story_ = std::move(story); }
    ink::Story* story() const { return story_.get(); }
    // The running story, or a logged error and null for an operation that needs one.
    ink::Story* RequireStory(const char* operation) const;
    // The variable's value; none (with the warning or error logged) when it can't be read.
    std::optional<ink::Value> ReadVar(const std::string& varName) const;

private:
    std::unique_ptr<ink::Story> story_;
};

}  // namespace Larkspur::Moonhollow
