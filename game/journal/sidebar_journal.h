#pragma once
// The journal's button on the sidebar goes away while the journal (or
// anything else that hides the sidebar) is up, so it can't open the journal twice.
#include "views/view.h"

namespace Larkspur::Moonhollow {

class HidesWithSidebar : public View {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Larkspur::Moonhollow
