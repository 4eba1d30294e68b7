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

}  // namespace Larkspur::Moonhollow
