#pragma once
// Input as the game reads it: per-frame key, pointer, wheel and gamepad state,
// fed by an InputSource. Touches are the pointer: the first finger down is the
// primary button. Pointer positions are in window pixels, origin top left, y down.
// A gamepad button may stand for a key (BindPadButton): its press and release
// are then that key's too, so every screen that answers keys answers the pad.
#include "engine/math.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

namespace engine {

enum class Key : std::uint8_t {
    Unknown,
    Return,
    KeypadEnter,
    Space,
    Escape,
    Tab,
    Backspace,
    Delete,
    Up,
    Down,
    Left,
    Right,
    PageUp,
    PageDown,
    Home,
    End,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    MouseMiddle,  // the middle mouse button (or wheel press), read like a key
    Count
};

// "Return", "Space", "1", "A", "F11", ...; KeyFromName is its inverse (Unknown when none).
std::string_view KeyName(Key key);
Key KeyFromName(std::string_view name);

// Gamepad buttons by where they sit (A is the lower face button, B the right one).
// The left stick's four directions read as buttons too, pressed past half its travel.
enum class PadButton : std::uint8_t {
    Unknown,
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    StickUp,
    StickDown,
    StickLeft,
    StickRight,
    Count
};
// Stick axes run from -1 to 1 (y down), the triggers from 0 to 1.
enum class PadAxis : std::uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// "A", "LeftShoulder", "DPadUp", ...
std::string_view PadButtonName(PadButton button);

struct InputEvent {
    enum class Kind : std::uint8_t {
        KeyDown,
        KeyUp,
        PointerDown,
        PointerUp,
        PointerMove,
        Quit,
        Scroll,  // Position holds the wheel's movement, y up
        PadButtonDown,
        PadButtonUp,
        PadAxisMotion,
        PadConnected,
        PadDisconnected
    };
    Kind Type;
    Key KeyCode = Key::Unknown;
    Vec2 Position{};  // pointer events; the wheel's movement
    PadButton Button = PadButton::Unknown;
    PadAxis Axis = PadAxis::LeftX;
    float Value = 0;  // an axis's position
    // A quit asked for by the player closing the window (rather than by a
    // signal such as SIGTERM): the game may ask first (Runtime::SetQuitGuard).
    bool ByPlayer = false;
};

// Where input comes from: the SDL backend, or scripted input in tests. Poll is called
// once at the start of every frame and appends what happened since the last frame.
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void Poll(std::vector<InputEvent>& out) = 0;
};

class Input {
public:
    // "Mouse X" is the horizontal pointer movement since the last frame times this.
    static constexpr float POINTER_AXIS_SCALE = 0.1f;

    bool GetKey(Key key) const { return held_[Index(key)]; }
    bool GetKeyDown(Key key) const { return down_[Index(key)]; }
    bool GetKeyUp(Key key) const { return up_[Index(key)]; }
    bool AnyKeyDown() const { return down_.any(); }

    // Primary pointer button (left mouse button or first touch).
    bool PointerDown() const { return pointerDown_; }
    bool PointerHeld() const { return pointerHeld_; }
    bool PointerUp() const { return pointerUp_; }
    Vec2 PointerPosition() const { return pointerPosition_; }
    Vec2 PointerDelta() const { return pointerDelta_; }
    // Named axes: "Mouse X" and "Mouse Y" (pointer movement this frame, scaled; y up).
    // Unknown names read 0.
    float GetAxis(std::string_view name) const;

    // Mouse wheel movement this frame (y up).
    Vec2 ScrollDelta() const { return scroll_; }

    // Gamepad buttons, from any connected pad.
    bool GetPadButton(PadButton b) const { return padHeld_[PadIndex(b)]; }
    bool GetPadButtonDown(PadButton b) const { return padDown_[PadIndex(b)]; }
    bool GetPadButtonUp(PadButton b) const { return padUp_[PadIndex(b)]; }
    float GetPadAxis(PadAxis axis) const { return axes_[std::size_t(axis)]; }
    int PadsConnected() const { return pads_; }

    // From now on `button` also presses and releases `key` (Unknown: nothing).
    // By default A is Return, B and Start are Escape, and the d-pad and the left
    // stick are the arrows: the keys that confirm, cancel and move through menus.
    void BindPadButton(PadButton button, Key key) { bindings_[PadIndex(button)] = key; }
    Key PadBinding(PadButton button) const { return bindings_[PadIndex(button)]; }

    Input();
    // Applies one frame's events: clears the per-frame flags first.
    void BeginFrame(const std::vector<InputEvent>& events);
    bool QuitRequested() const { return quit_; }
    // A quit the player asked for this frame (the window's close button).
    bool QuitArrived() const { return quitArrived_; }
    // Drops the quit asked for (the game asked the player, who stays).
    void ForgetQuit() { quit_ = quitArrived_ = false; }

    // How far the stick goes before a direction is pressed, and back before it is released.
    static constexpr float STICK_PRESS = 0.5f, STICK_RELEASE = 0.35f;

private:
    static std::size_t Index(Key key) { return std::size_t(key); }
    static std::size_t PadIndex(PadButton b) { return std::size_t(b); }
    static constexpr std::size_t KEY_COUNT = std::size_t(Key::Count);
    static constexpr std::size_t PAD_COUNT = std::size_t(PadButton::Count);
    void PressKey(Key key);
    void ReleaseKey(Key key);
    void PressPad(PadButton b);
    void ReleasePad(PadButton b);
    void MoveStick(PadButton negative, PadButton positive, float value);

    std::bitset<KEY_COUNT> held_, down_, up_;
    std::bitset<PAD_COUNT> padHeld_, padDown_, padUp_;
    std::array<Key, PAD_COUNT> bindings_{};
    std::array<float, std::size_t(PadAxis::Count)> axes_{};
    int pads_ = 0;
    Vec2 scroll_{};
    bool pointerDown_ = false, pointerHeld_ = false, pointerUp_ = false;
    Vec2 pointerPosition_{}, pointerDelta_{};
    bool quit_ = false;
    bool quitArrived_ = false;
};

// Input scripted by tests: what is queued now happens in the next frame.
//   input.Release(Key::Space);  runner.AdvanceFrames(1);  // Space released this frame
class ScriptedInput : public InputSource {
public:
    void Poll(std::vector<InputEvent>& out) override;

    void Press(Key key) { Queue({InputEvent::Kind::KeyDown, key}); }
    void Release(Key key) { Queue({InputEvent::Kind::KeyUp, key}); }
    // Press and release within the same frame.
    void Tap(Key key) {
        Press(key);
        Release(key);
    }
    void MovePointer(Vec2 position) { Queue({InputEvent::Kind::PointerMove, Key::Unknown, position}); }
    void PointerPress(Vec2 position) { Queue({InputEvent::Kind::PointerDown, Key::Unknown, position}); }
    void PointerRelease(Vec2 position) { Queue({InputEvent::Kind::PointerUp, Key::Unknown, position}); }
    // Press and release at `position` within the same frame.
    void Click(Vec2 position) {
        PointerPress(position);
        PointerRelease(position);
    }
    // The window's close button (true), or a signal to end.
    void Quit(bool byPlayer = true) {
        InputEvent quit{InputEvent::Kind::Quit};
        quit.ByPlayer = byPlayer;
        Queue(quit);
    }
    void Scroll(Vec2 delta) { Queue({InputEvent::Kind::Scroll, Key::Unknown, delta}); }
    void PressPad(PadButton b) { Queue({InputEvent::Kind::PadButtonDown, Key::Unknown, {}, b}); }
    void ReleasePad(PadButton b) { Queue({InputEvent::Kind::PadButtonUp, Key::Unknown, {}, b}); }
    void TapPad(PadButton b) {
        PressPad(b);
        ReleasePad(b);
    }
    void MovePadAxis(PadAxis axis, float value) {
        Queue({InputEvent::Kind::PadAxisMotion, Key::Unknown, {}, PadButton::Unknown, axis, value});
    }
    // Starts a new frame's worth of events: what is queued after this waits one more frame.
    void NextFrame() { frames_.emplace_back(); }
    // Any event as it is (one read from another source, for one).
    void Queue(InputEvent e);

private:
    std::deque<std::vector<InputEvent>> frames_;
};

}  // namespace engine
