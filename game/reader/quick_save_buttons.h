#pragma once
// The sidebar's quick save and quick load buttons: the same as F5 and F9. They
// sit in the sidebar's column of reader buttons and show and hide with it.
#include "reader/reader_buttons.h"

namespace Larkspur::Moonhollow {

class QuickSaveButton : public SidebarFoldButton {
public:
    // False: quick save; true: quick load.
    bool load = false;

    void OnClick();

protected:
    void OnCreate() override;
};

}  // namespace Larkspur::Moonhollow
