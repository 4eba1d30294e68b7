#pragma once
// Full-screen menu pages (the protagonist selection; later the load and
// settings screens): each refreshes and fades in when it starts, and the
// cancel input on any of its elements goes back.
#include "engine/component.h"
#include "engine/ui/ui_events.h"
#include "views/view.h"

namespace Larkspur::Moonhollow {

class MenuView : public View {
public:
    virtual void Refresh() = 0;
    virtual void Back() = 0;
    // Puts an InGameMenuClose on the object of every selectable element under the page.
    void InitCancel();

protected:
    void OnStart() override;
};

// Cancel (Escape) while its element is selected: the first active menu page goes back.
class InGameMenuClose : public engine::Component, public engine::CancelHandler {
public:
    void OnCancel(engine::BaseEventData& e) override;
};

}  // namespace Larkspur::Moonhollow
