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

// A sidebar button under the menu's fold: it shows and hides with the sidebar,
// and steps aside while the in-game menu is unfolded, whose buttons take its place.
class SidebarFoldButton : public View {
public:
    SidebarFoldButton();

private:
    void SidebarShown();
    void SidebarHidden();
    void MenuUnfolded() { Hide(); }
    void MenuFolded() {
        if (sidebarShown_) Show();
    }
    bool sidebarShown_ = true;
};

// Turns auto-forward on and off; its label says which.
class AutoForwardButton : public SidebarFoldButton {
public:
    void OnClick();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void Changed(bool on);
};

// One line back (the reader's steps back and forward).
class RollbackButton : public SidebarFoldButton {
public:
    void OnClick();

protected:
    void OnCreate() override;
};

}  // namespace Larkspur::Moonhollow
