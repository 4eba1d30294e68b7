/*
 * Turns a frame's input events into state that can be queried: what went down, is held or came up,
 * how far the pointer moved, and whether a quit arrived. BeginFrame clears the one-frame flags and
 * then applies the events in order. Pad buttons and the left stick also press the keys bound to
 * them, so code that reads keys works with a pad too. ScriptedInput supplies events from a queue
 * of frames, one frame per Poll.
 */
#include "engine/input.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {

std::string_view KeyName(Key key) {
    // Indexed by the enum value, so the order must match Key exactly. An extra entry fails to
    // compile, but a missing one only leaves an empty name at the end, and one out of place shifts
    // the names after it.
    static constexpr std::array<std::string_view, std::size_t(Key::Count)> NAMES = {
        "Unknown",   "Return",     "KeypadEnter", "Space",
        "Escape",    "Tab",        "Backspace",   "Delete",
        "Up",        "Down",       "Left",        "Right",
        "PageUp",    "PageDown",   "Home",        "End",
        "0",         "1",          "2",           "3",
        "4",         "5",          "6",           "7",
        "8",         "9",          "A",           "B",
        "C",         "D",          "E",           "F",
        "G",         "H",          "I",           "J",
        "K",         "L",          "M",           "N",
        "O",         "P",          "Q",           "R",
        "S",         "T",          "U",           "V",
        "W",         "X",          "Y",           "Z",
        "F1",        "F2",         "F3",          "F4",
        "F5",        "F6",         "F7",          "F8",
        "F9",        "F10",        "F11",         "F12",
        "LeftShift", "RightShift", "LeftControl", "RightControl",
        "LeftAlt",   "RightAlt",   "MouseMiddle"};
    auto i = std::size_t(key);
    return i < NAMES.size() ? NAMES[i] : "Unknown";
}

Key KeyFromName(std::string_view name) {
    // Starts at 1 because 0 is Unknown, the result for no match. The comparison is exact, so
    // "escape" is not found.
    for (std::size_t i = 1; i < std::size_t(Key::Count); ++i)
        if (KeyName(Key(i)) == name) return Key(i);
    return Key::Unknown;
}

std::string_view PadButtonName(PadButton button) {
    static constexpr std::array<std::string_view, std::size_t(PadButton::Count)> NAMES = {"Unknown",
                                                                                          "A",
                                                                                          "B",
                                                                                          "X",
                                                                                          "Y",
                                                                                          "Back",
                                                                                          "Guide",
                                                                                          "Start",
                                                                                          "LeftStick",
                                                                                          "RightStick",
                                                                                          "LeftShoulder",
                                                                                          "RightShoulder",
                                                                                          "DPadUp",
                                                                                          "DPadDown",
                                                                                          "DPadLeft",
                                                                                          "DPadRight",
                                                                                          "StickUp",
                                                                                          "StickDown",
                                                                                          "StickLeft",
                                                                                          "StickRight"};
    auto i = std::size_t(button);
    return i < NAMES.size() ? NAMES[i] : "Unknown";
}

Input::Input() {
    BindPadButton(PadButton::A, Key::Return);
    BindPadButton(PadButton::B, Key::Escape);
    BindPadButton(PadButton::Start, Key::Escape);
    BindPadButton(PadButton::DPadUp, Key::Up);
    BindPadButton(PadButton::DPadDown, Key::Down);
    BindPadButton(PadButton::DPadLeft, Key::Left);
    BindPadButton(PadButton::DPadRight, Key::Right);
    BindPadButton(PadButton::StickUp, Key::Up);
    BindPadButton(PadButton::StickDown, Key::Down);
    BindPadButton(PadButton::StickLeft, Key::Left);
    BindPadButton(PadButton::StickRight, Key::Right);
}

void Input::PressKey(Key key) {
    // Key repeat from the platform is not a new press.
    if (!held_[Index(key)]) down_[Index(key)] = true;
    held_[Index(key)] = true;
}

// down_ is left alone, so a key tapped within one frame ends it with down_ and up_ set and held_
// clear.
void Input::ReleaseKey(Key key) {
    up_[Index(key)] = true;
    held_[Index(key)] = false;
}

void Input::PressPad(PadButton b) {
    // MoveStick calls this for each motion event beyond the threshold, so a button already held
    // must not count as pressed again.
    if (b == PadButton::Unknown || padHeld_[PadIndex(b)]) return;
    padDown_[PadIndex(b)] = padHeld_[PadIndex(b)] = true;
    PressKey(bindings_[PadIndex(b)]);
}

void Input::ReleasePad(PadButton b) {
    // MoveStick also calls this whenever a stick moves near the centre; without the check each
    // small motion would release the bound key, even one held on the keyboard.
    if (b == PadButton::Unknown || !padHeld_[PadIndex(b)]) return;
    padHeld_[PadIndex(b)] = false;
    padUp_[PadIndex(b)] = true;
    ReleaseKey(bindings_[PadIndex(b)]);
}

void Input::MoveStick(PadButton negative, PadButton positive, float value) {
    // Pressed past half the travel, released only well back from there, so a
    // stick held near the edge of the threshold does not flicker.
    for (auto [button, sign] : {std::pair{negative, -1.0f}, std::pair{positive, 1.0f}}) {
        // With value -0.8, along is 0.8 for the negative button and -0.8 for the positive one, so
        // pushing one way releases the other. Between the two thresholds neither branch runs and
        // the button keeps its state.
        const float along = value * sign;
        if (along >= STICK_PRESS)
            PressPad(button);
        else if (along < STICK_RELEASE)
            ReleasePad(button);
    }
}

void Input::BeginFrame(const std::vector<InputEvent>& events) {
    down_.reset();
    up_.reset();
    padDown_.reset();
    padUp_.reset();
    pointerDown_ = pointerUp_ = quitArrived_ = false;
    scroll_ = {};
    // Movement is normally measured from where the last frame ended. With the pointer at (100,
    // 100), a press at (400, 300) and a move to (410, 300) give (10, 0), not (310, 200).
    Vec2 before = pointerPosition_;
    for (const InputEvent& e : events) {
        switch (e.Type) {
        case InputEvent::Kind::KeyDown:
            PressKey(e.KeyCode);
            break;
        case InputEvent::Kind::KeyUp:
            ReleaseKey(e.KeyCode);
            break;
        case InputEvent::Kind::Scroll:
            scroll_ = scroll_ + e.Position;
            break;
        case InputEvent::Kind::PadButtonDown:
            PressPad(e.Button);
            break;
        case InputEvent::Kind::PadButtonUp:
            ReleasePad(e.Button);
            break;
        case InputEvent::Kind::PadAxisMotion: {
            const auto axis = std::size_t(e.Axis);
            if (axis >= axes_.size()) break;
            axes_[axis] = std::clamp(e.Value, -1.0f, 1.0f);
            if (e.Axis == PadAxis::LeftX) MoveStick(PadButton::StickLeft, PadButton::StickRight, axes_[axis]);
            // Up is the negative direction on this axis. Axes other than these two are stored but
            // press no buttons.
            if (e.Axis == PadAxis::LeftY) MoveStick(PadButton::StickUp, PadButton::StickDown, axes_[axis]);
            break;
        }
        case InputEvent::Kind::PadConnected:
            ++pads_;
            break;
        case InputEvent::Kind::PadDisconnected:
            pads_ = std::max(0, pads_ - 1);
            // A pad pulled out while a button was held must not leave it, or its key, held.
            if (pads_ == 0) {
                // Held state is shared by all pads, so it is cleared only when the last one goes.
                // Going through ReleasePad sets padUp_ and lets go of the bound keys as a normal
                // release would.
                for (std::size_t b = 1; b < PAD_COUNT; ++b) ReleasePad(PadButton(b));
                axes_ = {};
            }
            break;
        case InputEvent::Kind::PointerDown:
            // A touch lands anywhere: movement is measured from where the press began.
            pointerPosition_ = before = e.Position;
            // A second press while one is held moves the position but is not a new press.
            if (!pointerHeld_) pointerDown_ = true;
            pointerHeld_ = true;
            break;
        case InputEvent::Kind::PointerUp:
            pointerPosition_ = e.Position;
            pointerUp_ = true;
            pointerHeld_ = false;
            break;
        case InputEvent::Kind::PointerMove:
            pointerPosition_ = e.Position;
            break;
        case InputEvent::Kind::Quit:
            // quit_ stays set in later frames, while quitArrived_ is cleared at the start of each
            // and marks only quits with ByPlayer set.
            quit_ = true;
            if (e.ByPlayer) quitArrived_ = true;
            break;
        }
    }
    // During the loop Unknown is pressed and released like a real key; clearing it here keeps it
    // from reading as active once the frame's events are applied.
    held_[Index(Key::Unknown)] = down_[Index(Key::Unknown)] = up_[Index(Key::Unknown)] = false;
    padHeld_[0] = padDown_[0] = padUp_[0] = false;
    pointerDelta_ = pointerPosition_ - before;
}

float Input::GetAxis(std::string_view name) const {
    if (name == "Mouse X") return pointerDelta_.X * POINTER_AXIS_SCALE;
    if (name == "Mouse Y") return -pointerDelta_.Y * POINTER_AXIS_SCALE;
    return 0;
}

// Events join the last frame in the queue. The first frame is created on demand, so events queued
// on an empty script arrive at the next Poll.
void ScriptedInput::Queue(InputEvent e) {
    if (frames_.empty()) frames_.emplace_back();
    frames_.back().push_back(e);
}

// Appends to out and leaves what is already there; with no frames left it adds nothing.
void ScriptedInput::Poll(std::vector<InputEvent>& out) {
    if (frames_.empty()) return;
    for (auto& e : frames_.front()) out.push_back(e);
    frames_.pop_front();
}

}  // namespace engine
