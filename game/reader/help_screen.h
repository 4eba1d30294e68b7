#pragma once
// The controls, listed for keyboard, mouse, touch and gamepad. F1 opens and
// closes it anywhere (the title or a story, which waits under it); Back,
// Escape or Backspace close it too.
#include "engine/handle.h"
#include "engine/input.h"
#include "events/singleton.h"
#include "views/view.h"

namespace engine {
class Button;
}

namespace Larkspur::Moonhollow {

class Help : public Utils::Singleton<Help> {
public:
    static constexpr const char* SCENE = "_Help";
    engine::Key key = engine::Key::F1;

    bool Open();
    void Close();
    bool IsOpen() const { return open_; }

protected:
    void OnUpdate() override;

private:
    bool open_ = false;
    bool pausedStory_ = false;  // the story was paused by the help screen, to go on when it closes
};

// The screen itself.
class HelpScreen : public View {
public:
    engine::Handle<engine::Button> back;

    HelpScreen();

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void Close();
};

}  // namespace Larkspur::Moonhollow
