#pragma once
// The sidebar's reader buttons. Each shows and hides with the sidebar.
#include "views/view.h"

namespace Larkspur::Moonhollow {

// Opens the log of the lines shown so far.
class HistoryButton : public View {
public:
    HistoryButton();
    void OnClick();

protected:
    void OnCreate() override;
};

// Turns auto-forward on and off; its label says which. It steps aside while
// the in-game menu is unfolded, whose buttons take its place.
class AutoForwardButton : public View {
public:
    AutoForwardButton();
    void OnClick();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void SidebarShown();
    void SidebarHidden();
    void MenuUnfolded() { Hide(); }
    void MenuFolded() {
        if (sidebarShown_) Show();
    }
    void Changed(bool on);
    bool sidebarShown_ = true;
};

}  // namespace Larkspur::Moonhollow
