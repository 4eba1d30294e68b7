#include "engine/input.h"

#include <array>

namespace engine {

std::string_view KeyName(Key key) {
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
    for (std::size_t i = 1; i < std::size_t(Key::Count); ++i)
        if (KeyName(Key(i)) == name) return Key(i);
    return Key::Unknown;
}

void Input::BeginFrame(const std::vector<InputEvent>& events) {
    down_.reset();
    up_.reset();
    pointerDown_ = pointerUp_ = quitArrived_ = false;
    Vec2 before = pointerPosition_;
    for (const InputEvent& e : events) {
        switch (e.Type) {
        case InputEvent::Kind::KeyDown:
            // Key repeat from the platform is not a new press.
            if (!held_[Index(e.KeyCode)]) down_[Index(e.KeyCode)] = true;
            held_[Index(e.KeyCode)] = true;
            break;
        case InputEvent::Kind::KeyUp:
            up_[Index(e.KeyCode)] = true;
            held_[Index(e.KeyCode)] = false;
            break;
        case InputEvent::Kind::PointerDown:
            // A touch lands anywhere: movement is measured from where the press began.
            pointerPosition_ = before = e.Position;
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
            quit_ = true;
            if (e.ByPlayer) quitArrived_ = true;
            break;
        }
    }
    held_[Index(Key::Unknown)] = down_[Index(Key::Unknown)] = up_[Index(Key::Unknown)] = false;
    pointerDelta_ = pointerPosition_ - before;
}

float Input::GetAxis(std::string_view name) const {
    if (name == "Mouse X") return pointerDelta_.X * POINTER_AXIS_SCALE;
    if (name == "Mouse Y") return -pointerDelta_.Y * POINTER_AXIS_SCALE;
    return 0;
}

void ScriptedInput::Queue(InputEvent e) {
    if (frames_.empty()) frames_.emplace_back();
    frames_.back().push_back(e);
}

void ScriptedInput::Poll(std::vector<InputEvent>& out) {
    if (frames_.empty()) return;
    for (auto& e : frames_.front()) out.push_back(e);
    frames_.pop_front();
}

}  // namespace engine
