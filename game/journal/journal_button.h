#pragma once
// The sidebar's journal button: opens the journal at the character sheet,
// pausing the story until the journal's Back.
#include "engine/component.h"

namespace Larkspur::Moonhollow {

class JournalButton : public engine::Component {
public:
    void OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Larkspur::Moonhollow
