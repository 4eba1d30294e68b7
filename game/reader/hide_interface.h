#pragma once
// H or a middle click hides the interface to show the room alone; the next key, click or tap
// brings it back, and does nothing else (it neither continues nor chooses).
#include "engine/handle.h"
#include "engine/input.h"
#include "events/singleton.h"

#include <cstdint>
#include <vector>

namespace Larkspur::Moonhollow {

class View;

class HideInterface : public Utils::Singleton<HideInterface> {
public:
    engine::Key key = engine::Key::H;

    HideInterface();
    bool IsHidden() const { return hidden_; }
    // Hides while a story is read and nothing else holds it; false otherwise.
    bool Hide();

protected:
    void OnUpdate() override;

private:
    void SidebarShown() { sidebarShown_ = true; }
    void SidebarHidden() { sidebarShown_ = false; }
    bool AnyInputEnded() const;
    // The line's bubbles and the skip button go with the pause; they are noted
    // here and shown again as they were, without showing the line anew.
    void NoteShownViews();
    void ShowNotedViews();

    bool sidebarShown_ = false;
    bool hidden_ = false;
    bool showNextFrame_ = false;
    std::int64_t hiddenAt_ = -1;
    std::vector<engine::Handle<View>> shownViews_;
    bool skipShown_ = false;
};

}  // namespace Larkspur::Moonhollow
