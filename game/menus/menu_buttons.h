#pragma once
// Small buttons that do one thing each, answering the Button on their own
// object: straight to the title (no question asked), or open a web page in
// the player's browser.
#include "engine/component.h"

#include <string>

namespace Larkspur::Moonhollow {

// Answers the click of the Button on its own object while enabled.
class ClickAction : public engine::Component {
public:
    virtual void OnClick() = 0;

protected:
    void OnCreate() override;
};

class TitleButton : public ClickAction {
public:
    void OnClick() override;
};

class LinkButton : public ClickAction {
public:
    // Only http and https addresses are opened; anything else is refused with a warning.
    std::string url;
    void OnClick() override;
};

}  // namespace Larkspur::Moonhollow
