#pragma once
// The protagonist's portrait beside the player's speech bubble.
#include "engine/event.h"

#include <string>

namespace Larkspur::Events {

class TalkerEvents {
public:
    TalkerEvents() = delete;

    using TalkerHandler = void(const std::string& name, const std::string& mood);

    // Plain handler lists.
    static inline engine::Event<const std::string&, const std::string&> OnTalkerShow;
    static inline engine::Event<> OnTalkerHide;

    static void Show(const std::string& talkerName, const std::string& mood) { OnTalkerShow.Raise(talkerName, mood); }
    static void Hide() { OnTalkerHide.Raise(); }
};

}  // namespace Larkspur::Events
