#pragma once
// The settings rows of the reading aids: the text scale stepped with two
// buttons, and a switch each for high contrast, the dyslexia-friendly font and
// self-voicing. Each change is stored at once and the game follows it; the
// ReadingLook component gives the stored look to the graphics at start.
#include "engine/component.h"
#include "engine/handle.h"
#include "settings/settings_controls.h"

#include <string>

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace Larkspur::Moonhollow::Settings {

class TextScaleControl : public UpDownButtons {
public:
    engine::Handle<engine::Text> Label;

    void Up() override;
    void Down() override;
    void UpdateLabel();

protected:
    void OnStart() override;

private:
    void Step(int by);
};

// A switch bound to one reading aid's preference ("HighContrast",
// "DyslexiaFont" or "SelfVoicing"). Its Note says why a switch has no effect
// (the font is not installed).
class ReadingAidToggle : public engine::Component {
public:
    engine::Handle<engine::Toggle> toggle;
    engine::Handle<engine::Text> Note;
    std::string Preference;

protected:
    void OnStart() override;

private:
    void Changed(bool on);
    void UpdateNote();
};

// Gives the stored look to the graphics when the game starts.
class ReadingLook : public engine::Component {
protected:
    void OnCreate() override;
};

}  // namespace Larkspur::Moonhollow::Settings
