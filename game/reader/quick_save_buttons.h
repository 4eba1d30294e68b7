#pragma once
// The sidebar's quick save and quick load buttons: the same as F5 and F9.
// They show and hide with the sidebar and step aside while the in-game menu
// is unfolded, whose buttons take their place.
#include "views/view.h"

namespace Larkspur::Moonhollow {

class QuickSaveButton : public View {
public:
    // False: quick save; true: quick load.
    bool load = false;

    QuickSaveButton();
    void OnClick();

protected:
    void OnCreate() override;

private:
    void SidebarShown() {
        sidebarShown_ = true;
        Show();
    }
    void SidebarHidden() {
        sidebarShown_ = false;
        Hide();
    }
    void MenuUnfolded() { Hide(); }
    void MenuFolded() {
        if (sidebarShown_) Show();
    }
    bool sidebarShown_ = true;
};

}  // namespace Larkspur::Moonhollow
