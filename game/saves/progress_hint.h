#pragma once
// The line under a question about leaving the game: whether anything played
// since the last save would be left to the auto-saves.
#include "engine/component.h"

#include <string>

namespace Larkspur::Moonhollow {

class ProgressHint : public engine::Component {
public:
    std::string Saved = "Everything you played is saved.";
    std::string Unsaved = "You have played on since your last save. An auto-save keeps your place.";

protected:
    void OnStart() override;
};

}  // namespace Larkspur::Moonhollow
