#pragma once
// The journal's key: J opens the journal, as the sidebar's journal button does.
#include "engine/component.h"
#include "engine/input.h"

namespace Larkspur::Moonhollow {

// A key that opens the journal, as the sidebar's button does, while that
// button is on screen: a story runs, nothing has hidden the sidebar.
class JournalHotkey : public engine::Component {
public:
    engine::Key key = engine::Key::J;

    JournalHotkey();

protected:
    void OnUpdate() override;

private:
    void SidebarShown() { sidebarShown_ = true; }
    void SidebarHidden() { sidebarShown_ = false; }
    bool sidebarShown_ = false;
};

}  // namespace Larkspur::Moonhollow
