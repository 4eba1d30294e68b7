#pragma once
// The controls of the settings screen. Each reads its preference when the
// screen starts and writes it on every change, so the game follows at once:
// the font size on the lines on screen, the text delay on the line typing,
// the resolution and full screen on the window, a volume on what is playing.
#include "data/enums.h"
#include "engine/component.h"
#include "engine/display.h"
#include "engine/handle.h"

#include <vector>

namespace engine {
class Button;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace Larkspur::Moonhollow::Settings {

class IUpDownControl {
public:
    virtual ~IUpDownControl() = default;
    virtual void Up() = 0;
    virtual void Down() = 0;
};

// A control whose Up and Down are bound to two buttons of the screen.
class UpDownButtons : public engine::Component, public IUpDownControl {
public:
    engine::Handle<engine::Button> UpButton;
    engine::Handle<engine::Button> DownButton;

    UpDownButtons();

private:
    void PressUp() { Up(); }
    void PressDown() { Down(); }
};

class FontSizeControl : public UpDownButtons {
public:
    engine::Handle<engine::Text> Label;
    // The sizes offered, in points, smallest first.
    std::vector<int> items{20, 24};
    // Position in items; -1 while the stored size is none of them.
    int index = 0;

    void Up() override;
    void Down() override;
    void UpdateLabel();

protected:
    void OnStart() override;

private:
    void StoreSize();
};

class ResolutionControl : public UpDownButtons {
public:
    engine::Handle<engine::Text> CurrentResolution;
    std::vector<engine::Resolution> resolutions;
    int index = 0;

    void Up() override;
    void Down() override;
    // Sets the display to the entry at index (stored as the preferred size) and shows it.
    void Apply();
    void UpdateLabel();

protected:
    void OnStart() override;
};

class FullScreenToggle : public engine::Component {
public:
    engine::Handle<engine::Toggle> toggle;

protected:
    void OnStart() override;

private:
    void Changed(bool on);
};

// A slider stepped by whole units with two buttons. Dragging it, or moving it
// with the arrow keys, changes the setting too.
class Slider : public UpDownButtons {
public:
    engine::Handle<engine::Slider> slider;

    // One unit up or down, then the update and the click sound. (Through the
    // slider's listener the update runs twice when the value moved.)
    void Up() override;
    void Down() override;

protected:
    void Step(float by);
    // After the first value is shown: from now on a change of the slider runs ValueChanged.
    void StartListening();
    virtual void ValueChanged() = 0;

private:
    void Moved(float) { ValueChanged(); }
    bool listening_ = false;
};

class TextDelaySlider : public Slider {
public:
    static constexpr float SCALE_FACTOR = 10.0f;

    // Stores the slider's value as the text delay and tells the typing line.
    void UpdateTextDelay();

protected:
    void OnStart() override;
    void ValueChanged() override { UpdateTextDelay(); }
};

class VolumeSlider : public Slider {
public:
    static constexpr float SCALE_FACTOR = 5.0f;
    static constexpr float DEFAULT_VOLUME = 0.75f;

    Data::PlayerPrefKeys VolumePreference = Data::PlayerPrefKeys::Volume;

    // Stores the slider's value as the volume and tells the players.
    void UpdateVolume();

protected:
    void OnStart() override;
    void ValueChanged() override { UpdateVolume(); }
};

}  // namespace Larkspur::Moonhollow::Settings

namespace Larkspur::Utils {

// On a desktop without vertical sync, the game aims at 30 frames a second
// rather than running flat out.
class FrameRate : public engine::Component {
public:
    static constexpr int UNSYNCED_FRAME_RATE = 30;

protected:
    void OnCreate() override;
};

}  // namespace Larkspur::Utils
