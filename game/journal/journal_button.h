#pragma once
// The sidebar's journal button: opens the journal at the character sheet,
// pausing the story until the journal's Back. It hides with the sidebar.
#include "views/view.h"

namespace Larkspur::Moonhollow {

class JournalButton : public View {
public:
    JournalButton();
    // Pauses the story and opens the character sheet.
    void ShowJournal();
    void OnClick() { ShowJournal(); }

protected:
    void OnCreate() override;
};

}  // namespace Larkspur::Moonhollow
