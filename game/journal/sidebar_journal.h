#pragma once
// The journal's button on the sidebar goes away while the journal (or
// anything else that hides the sidebar) is up, so it can't open the journal twice.
#include "engine/input.h"
#include "views/view.h"

namespace Larkspur::Moonhollow {

class HidesWithSidebar : public View {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Larkspur::Moonhollow

namespace Larkspur::Moonhollow {

// A key that opens the journal, as the sidebar's button does, while that
// button is on screen: a story runs, nothing has hidden the sidebar.
class JournalHotkey : public engine::Component {
public:
    engine::Key key = engine::Key::J;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void SidebarShown() { sidebarShown_ = true; }
    void SidebarHidden() { sidebarShown_ = false; }
    bool sidebarShown_ = false;
};

}  // namespace Larkspur::Moonhollow
