/*
 * Runs the rows of the settings screen: font size, resolution, full screen, text delay and
 * volumes, plus a component that sets the frame rate. Each row shows its stored value in OnStart,
 * and a change goes through the preference store, which is then saved. The toggle and the sliders
 * set their first value without notifying and subscribe afterwards, so opening the screen isn't
 * taken for a change. The resolution row differs: its OnStart also applies and stores the size it
 * selects.
 */
#include "settings/settings_controls.h"

#include "engine/fields.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/runtime.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "events/audio_events.h"
#include "events/display_events.h"
#include "settings/display_preferences.h"

#include <algorithm>
#include <fmt/format.h>

namespace Larkspur::Moonhollow::Settings {

using Data::PlayerPrefKeys;
using Events::AudioEvents;
using Events::DisplayEvents;

namespace {

// Registers the two inherited buttons for any control type. The cast to a member pointer of T is
// needed because &T::UpButton has the type of the base class that declares it.
template <class T>
engine::ComponentTypeBuilder<T> ButtonFields(engine::ComponentTypeBuilder<T> r) {
    using ButtonField = engine::Handle<engine::Button> T::*;
    return r.Field("UpButton", static_cast<ButtonField>(&T::UpButton))
        .Field("DownButton", static_cast<ButtonField>(&T::DownButton));
}

template <class T>
engine::ComponentTypeBuilder<T> SliderFields(engine::ComponentTypeBuilder<T> r) {
    return ButtonFields(r).Field("slider", static_cast<engine::Handle<engine::Slider> T::*>(&T::slider));
}

const auto FONT_SIZE = ButtonFields(engine::RegisterComponent<FontSizeControl>("FontSizeControl"))
                           .Field("Label", &FontSizeControl::Label)
                           .Field("items", &FontSizeControl::items);
const auto RESOLUTION = ButtonFields(engine::RegisterComponent<ResolutionControl>("ResolutionControl"))
                            .Field("CurrentResolution", &ResolutionControl::CurrentResolution);
const auto FULL_SCREEN =
    engine::RegisterComponent<FullScreenToggle>("FullScreenToggle").Field("toggle", &FullScreenToggle::toggle);
const auto TEXT_DELAY = SliderFields(engine::RegisterComponent<TextDelaySlider>("TextDelaySlider"));
// The preference key is exposed as text: reading gives its name, and writing parses the name back
// into the enum. An unknown name throws, so a misspelt key is reported instead of leaving the
// slider on its former key.
const auto VOLUME =
    SliderFields(engine::RegisterComponent<VolumeSlider>("VolumeSlider"))
        .Property<std::string>(
            "VolumePreference", [](const VolumeSlider& c) { return std::string(Data::Name(c.VolumePreference)); },
            [](VolumeSlider& c, std::string name) {
                const auto key = Data::ParseName<PlayerPrefKeys>(Data::PLAYER_PREF_KEY_NAMES, name);
                if (!key) throw engine::FieldValueError("\"" + name + "\" is no preference key");
                c.VolumePreference = *key;
            });
const auto FRAME_RATE = engine::RegisterComponent<Utils::FrameRate>("FrameRate");

engine::PreferenceStore& Store() { return engine::PreferenceStore::Current(); }

}  // namespace

// UpDownButtons

UpDownButtons::UpDownButtons() {
    Subscribe(&UpButton, &engine::Button::OnClick, this, &UpDownButtons::PressUp);
    Subscribe(&DownButton, &engine::Button::OnClick, this, &UpDownButtons::PressDown);
}

// FontSizeControl

void FontSizeControl::OnStart() {
    const int stored = DisplayPreferences::FontSize();
    auto it = std::find(items.begin(), items.end(), stored);
    // A size stored by hand or by an older list is shown as it is, until a step picks an offered one.
    index = it == items.end() ? -1 : int(it - items.begin());
    UpdateLabel();
}

void FontSizeControl::Up() {
    if (index < 0) {
        // Off the list: the smallest offered size above the stored one, else the largest.
        const int stored = DisplayPreferences::FontSize();
        // Relies on items being in ascending order. With 16, 20, 24 and a stored 18, the first
        // larger size is 20, so index becomes 1.
        auto it = std::find_if(items.begin(), items.end(), [stored](int size) { return size > stored; });
        // For an empty list this gives -1, so the index stays off the list.
        index = it == items.end() ? int(items.size()) - 1 : int(it - items.begin());
    } else if (index < int(items.size()) - 1) {
        ++index;
    }
    StoreSize();
    UpdateLabel();
    AudioEvents::Click();
}

void FontSizeControl::Down() {
    if (index < 0) {
        // Off the list: the largest offered size below the stored one, else the smallest.
        const int stored = DisplayPreferences::FontSize();
        auto it = std::find_if(items.rbegin(), items.rend(), [stored](int size) { return size < stored; });
        // Converts the reverse position to a forward index. With 16, 20, 24 and a stored 22, the
        // search stops at 20, two places before rend, and 2 - 1 gives index 1.
        index = it == items.rend() ? 0 : int(items.rend() - it) - 1;
    } else if (index > 0) {
        --index;
    }
    StoreSize();
    UpdateLabel();
    AudioEvents::Click();
}

void FontSizeControl::StoreSize() {
    // With nothing to offer, the stored size is left alone, and UpdateLabel goes on showing it.
    if (items.empty()) return;
    const int at = index >= 0 && index < int(items.size()) ? index : 0;
    DisplayPreferences::SetFontSize(items[std::size_t(at)]);
    // Kept at once, not only at exit: a crash must not undo the player's choice.
    Store().Save();
}

void FontSizeControl::UpdateLabel() {
    if (!Label) return;
    // Off the list, the label shows the stored size itself, so 18 reads "18pt" even if 18 isn't
    // offered.
    const int size =
        index >= 0 && index < int(items.size()) ? items[std::size_t(index)] : DisplayPreferences::FontSize();
    Label->SetText(fmt::format("{}pt", size));
}

// ResolutionControl

void ResolutionControl::OnStart() {
    auto& display = GetRuntime().GetDisplay();
    if (display.IsMobile()) Object().SetActive(false);
    // One entry per size: the display lists a size once per refresh rate.
    resolutions.clear();
    // The first entry of each size is kept and the display's order is preserved, so Up and Down
    // walk the sizes in that order. 1920x1080 listed at 60 and 144 Hz becomes one step.
    for (const auto& r : display.SupportedResolutions())
        if (std::none_of(resolutions.begin(), resolutions.end(), [&r](const engine::Resolution& seen) {
                return seen.Width == r.Width && seen.Height == r.Height;
            }))
            resolutions.push_back(r);
    const int width = DisplayPreferences::Width(), height = DisplayPreferences::Height();
    // The exact size is tried first, then the first entry of the same width, then the last entry.
    // A stored 1920x1200 therefore selects 1920x1080 if that is the one size of that width. With
    // an empty list index becomes -1, which Apply and UpdateLabel take as the display's current
    // size.
    auto it = std::find_if(resolutions.begin(), resolutions.end(),
                           [&](const engine::Resolution& r) { return r.Width == width && r.Height == height; });
    if (it == resolutions.end())
        it = std::find_if(resolutions.begin(), resolutions.end(),
                          [&](const engine::Resolution& r) { return r.Width == width; });
    index = it == resolutions.end() ? int(resolutions.size()) - 1 : int(it - resolutions.begin());
    Apply();
}

// Sets the window to the selected size and stores that size. The full-screen preference is passed
// along, so changing the size follows the stored window mode.
void ResolutionControl::Apply() {
    auto& display = GetRuntime().GetDisplay();
    engine::Resolution r = display.CurrentResolution();
    if (index >= 0 && index < int(resolutions.size())) r = resolutions[std::size_t(index)];
    display.SetResolution(r.Width, r.Height, DisplayPreferences::FullScreen() == 1);
    // The next start opens at this size too.
    DisplayPreferences::SetWidth(r.Width);
    DisplayPreferences::SetHeight(r.Height);
    Store().Save();
    UpdateLabel();
}

void ResolutionControl::UpdateLabel() {
    if (!CurrentResolution) return;
    engine::Resolution r = GetRuntime().GetDisplay().CurrentResolution();
    if (index >= 0 && index < int(resolutions.size())) r = resolutions[std::size_t(index)];
    CurrentResolution->SetText(fmt::format("{}x{}", r.Width, r.Height));
}

void ResolutionControl::Up() {
    // At the last entry nothing is applied, saved or clicked, unlike the font size row, which
    // stores and clicks even at its ends. An empty list stops here too, as -1 is not below -1.
    if (index >= int(resolutions.size()) - 1) return;
    ++index;
    Apply();
    AudioEvents::Click();
}

void ResolutionControl::Down() {
    // Covers the first entry as well as the -1 of an empty list.
    if (index <= 0) return;
    --index;
    Apply();
    AudioEvents::Click();
}

// FullScreenToggle

void FullScreenToggle::OnStart() {
    if (GetRuntime().GetDisplay().IsMobile()) Object().SetActive(false);
    // The same "above 0" test that SetFullScreen uses, so the box and the display read a stored
    // value alike.
    if (toggle) toggle->SetIsOnWithoutNotify(DisplayPreferences::FullScreen() > 0);
    // Listening starts after the stored state is shown, so showing it saves nothing.
    Subscribe(&toggle, &engine::Toggle::OnValueChanged, this, &FullScreenToggle::Changed);
}

void FullScreenToggle::Changed(bool on) {
    // Switches the display as well as setting the preference; the Save below writes it out.
    DisplayPreferences::SetFullScreen(on ? 1 : 0);
    AudioEvents::Click();
    Store().Save();
}

// Slider

void Slider::StartListening() {
    // The flag makes repeated calls harmless: a second subscription would run Moved twice for one
    // change.
    if (listening_) return;
    listening_ = true;
    Subscribe(&slider, &engine::Slider::OnValueChanged, this, &Slider::Moved);
}

// Moves in the slider's own units, not in those of the stored preference, and stops at its bounds:
// with a maximum of 10, a step of 1 from 9.5 gives 10.
void Slider::Step(float by) {
    if (slider) slider->SetValue(std::clamp(slider->Value() + by, slider->MinValue, slider->MaxValue));
}

void Slider::Up() {
    Step(1.0f);
    ValueChanged();
    AudioEvents::Click();
}

void Slider::Down() {
    Step(-1.0f);
    ValueChanged();
    AudioEvents::Click();
}

// TextDelaySlider

void TextDelaySlider::OnStart() {
    // Multiplied by SCALE_FACTOR here and divided by it in UpdateTextDelay; the two must stay
    // matched, or the setting would drift each time the screen is opened and changed.
    if (slider) slider->SetValueWithoutNotify(DisplayPreferences::TextDelay() * SCALE_FACTOR);
    StartListening();
}

void TextDelaySlider::UpdateTextDelay() {
    if (!slider) return;
    // Stored before the event is raised, so a listener that reads TextDelay gets the new value.
    DisplayPreferences::SetTextDelay(slider->Value() / SCALE_FACTOR);
    DisplayEvents::UpdateTextDelay();
    Store().Save();
}

// VolumeSlider

void VolumeSlider::OnStart() {
    engine::log::Info("Setting initial value for {}", Object().Name());
    // The key comes from VolumePreference, so one class serves several volume rows, each with its
    // own stored value and the same default.
    const float volume = Store().GetFloat(Data::Name(VolumePreference), DEFAULT_VOLUME);
    engine::log::Info("Initial value is {}", volume * SCALE_FACTOR);
    if (slider) slider->SetValueWithoutNotify(volume * SCALE_FACTOR);
    StartListening();
}

void VolumeSlider::UpdateVolume() {
    if (!slider) return;
    const float volume = slider->Value() / SCALE_FACTOR;
    // Must come before AudioEvents::UpdateVolume, which is given the key and not the volume:
    // whoever handles it has to find the new value in the store.
    Store().SetFloat(Data::Name(VolumePreference), volume);
    engine::log::Info("Updating the volume of {} to {}", Data::Name(VolumePreference), volume);
    AudioEvents::UpdateVolume(VolumePreference);
    Store().Save();
}

}  // namespace Larkspur::Moonhollow::Settings

namespace Larkspur::Utils {

void FrameRate::OnCreate() {
    auto& display = GetRuntime().GetDisplay();
    // Sets a target rate only where vertical sync doesn't already pace the frames, and leaves
    // mobile displays as they are. This is decided once, at creation, so turning vertical sync on
    // or off later doesn't bring it back here.
    if (!display.VSync() && !display.IsMobile()) display.SetTargetFrameRate(UNSYNCED_FRAME_RATE);
}

}  // namespace Larkspur::Utils
