#pragma once
// The sidebar's reader buttons. Each shows and hides with the sidebar.
#include "views/view.h"

namespace Larkspur::Moonhollow {

// A reader button of the sidebar's column: it shows and hides with the sidebar,
// and steps aside while the in-game menu is unfolded, whose buttons take its place,
// and while a map is up, whose places lie under the column.
class SidebarFoldButton : public View {
public:
    SidebarFoldButton();

private:
    void SidebarShown();
    void SidebarHidden();
    void MenuUnfolded();
    void MenuFolded();
    void MapShown(bool shown);
    void Refresh();

    bool sidebarShown_ = true;
    bool menuUnfolded_ = false;
    int mapsUp_ = 0;  // the old map may go after the new one came, on a switch
};

// Opens the log of the lines shown so far.
class HistoryButton : public SidebarFoldButton {
public:
    void OnClick();

protected:
    void OnCreate() override;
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

// One line back (the reader's steps back and forward); greyed while there is
// no line before the one on screen.
class RollbackButton : public SidebarFoldButton {
public:
    void OnClick();

protected:
    void OnCreate() override;
    void OnUpdate() override;
};

}  // namespace Larkspur::Moonhollow
