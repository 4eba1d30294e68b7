#pragma once
// The reading aids' page, opened from the settings screen by its "Reading
// aids" button and drawn over it: text size, high contrast, the dyslexia
// font and self-voicing. Back, Escape or Backspace give the settings back.
#include "engine/handle.h"
#include "views/view.h"

namespace engine {
class Button;
}

namespace Larkspur::Moonhollow::Settings {

class ReadingAidsScreen : public View {
public:
    static constexpr const char* SCENE = "_ReadingAids";
    engine::Handle<engine::Button> back;

    ReadingAidsScreen();
    static void Open();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void Close();
    bool closing_ = false;
};

// The settings screen's button that opens the page.
class ReadingAidsButton : public engine::Component {
public:
    engine::Handle<engine::Button> button;

    ReadingAidsButton();

private:
    void Pressed() { ReadingAidsScreen::Open(); }
};

}  // namespace Larkspur::Moonhollow::Settings
