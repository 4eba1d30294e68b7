/*
 * Turns SDL events into the engine's InputEvents and, the other way, queues engine events in SDL
 * as if a device had sent them. Poll drains the queue through Read, then updates the gamepads and
 * reads what that added; WaitForInput sleeps until something is queued and leaves it for Poll. The
 * same tables serve both directions, so a key or pad button they list comes back as the same one.
 * Some state lasts between events: the open pads, the finger acting as pointer and whether a
 * window close has been seen.
 */
#include "engine/platform/sdl_input.h"

#include "engine/log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace engine {

namespace {

// Letters, digits and function keys run in the same order in both sets of codes.
struct KeyRun {
    Key First, Last;
    SDL_Keycode SdlFirst;
};
// Key's values must stay in this order without gaps inside a run, or the offsets in MapKey and
// SdlKeycodeFor point at wrong keys. Both ends belong to the run.
constexpr KeyRun KEY_RUNS[] = {
    {Key::A, Key::Z, SDLK_a}, {Key::Digit0, Key::Digit9, SDLK_0}, {Key::F1, Key::F12, SDLK_F1}};

struct NamedKey {
    SDL_Keycode Sdl;
    Key Engine;
};
constexpr NamedKey NAMED_KEYS[] = {
    {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::KeypadEnter},
    {SDLK_SPACE, Key::Space},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LCTRL, Key::LeftControl},
    {SDLK_RCTRL, Key::RightControl},
    {SDLK_LALT, Key::LeftAlt},
    {SDLK_RALT, Key::RightAlt},
};

// Keeps the distance from the start of the run: SDLK_c is 2 past SDLK_a, so it becomes the key 2
// past Key::A. Keys outside the runs are looked up one by one, and the rest become Key::Unknown.
Key MapKey(SDL_Keycode k) {
    for (const auto& run : KEY_RUNS) {
        const int last = run.SdlFirst + (static_cast<int>(run.Last) - static_cast<int>(run.First));
        if (k >= run.SdlFirst && k <= last) return static_cast<Key>(static_cast<int>(run.First) + (k - run.SdlFirst));
    }
    for (const auto& n : NAMED_KEYS)
        if (n.Sdl == k) return n.Engine;
    return Key::Unknown;
}

// Read from left to right for incoming events and from right to left for pushed ones, so each
// button must appear once.
constexpr std::pair<SDL_GameControllerButton, PadButton> PAD_BUTTONS[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::A},
    {SDL_CONTROLLER_BUTTON_B, PadButton::B},
    {SDL_CONTROLLER_BUTTON_X, PadButton::X},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::Y},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
    {SDL_CONTROLLER_BUTTON_GUIDE, PadButton::Guide},
    {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadButton::LeftStick},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadButton::RightStick},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::DPadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::DPadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DPadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::DPadRight},
};

constexpr std::pair<SDL_GameControllerAxis, PadAxis> PAD_AXES[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, PadAxis::LeftX},
    {SDL_CONTROLLER_AXIS_LEFTY, PadAxis::LeftY},
    {SDL_CONTROLLER_AXIS_RIGHTX, PadAxis::RightX},
    {SDL_CONTROLLER_AXIS_RIGHTY, PadAxis::RightY},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, PadAxis::LeftTrigger},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, PadAxis::RightTrigger},
};

PadButton MapPadButton(int b) {
    for (auto [sdl, pad] : PAD_BUTTONS)
        if (sdl == b) return pad;
    return PadButton::Unknown;
}

// An unlisted axis gives nothing and Read drops it, whereas an unlisted button is still reported
// as PadButton::Unknown.
std::optional<PadAxis> MapPadAxis(int a) {
    for (auto [sdl, pad] : PAD_AXES)
        if (sdl == a) return pad;
    return std::nullopt;
}

// Sint16 reaches from -32768 to 32767, so the lowest value would come out just below -1 without
// the bound; 32767 gives exactly 1.
float AxisValue(Sint16 v) { return std::max(-1.0f, static_cast<float>(v) / 32767.0f); }

// A finger's place in window coordinates. SDL reports it as a fraction of the
// window, except that a window with a renderer has it as a fraction of the
// renderer's viewport (the picture inside a letterbox's bars) instead: that
// is undone here, so a touch lands where a mouse click at the same place would.
Vec2 FingerPosition(const SDL_TouchFingerEvent& f) {
    SDL_Window* w = SDL_GetWindowFromID(f.windowID);
    // The event may name no window that still exists; the one with the keyboard stands in.
    if (!w) w = SDL_GetKeyboardFocus();
    // Without a window the size stays 1 by 1 and the plain fraction is returned.
    int ww = 1, wh = 1;
    if (w) SDL_GetWindowSize(w, &ww, &wh);
    SDL_Renderer* r = w ? SDL_GetRenderer(w) : nullptr;
    int ow = 0, oh = 0;
    if (r && SDL_GetRendererOutputSize(r, &ow, &oh) == 0 && ow > 0 && oh > 0) {
        SDL_Rect v{};
        SDL_RenderGetViewport(r, &v);
        // Output pixels are scaled to window units, which differ on high-density screens. With a
        // window 800 wide, an output 1600 wide and a viewport from 200 with width 1200, an f.x of
        // 0.5 gives (200 + 600) * 800 / 1600 = 400.
        if (v.w > 0 && v.h > 0)
            return {(v.x + f.x * v.w) * static_cast<float>(ww) / static_cast<float>(ow),
                    (v.y + f.y * v.h) * static_cast<float>(wh) / static_cast<float>(oh)};
    }
    return {f.x * static_cast<float>(ww), f.y * static_cast<float>(wh)};
}

}  // namespace

// The reverse of MapKey: Key::Digit3 gives SDLK_0 + 3. Keys in neither table, Key::MouseMiddle
// among them, give SDLK_UNKNOWN.
std::int32_t SdlKeycodeFor(Key key) {
    for (const auto& run : KEY_RUNS)
        if (key >= run.First && key <= run.Last)
            return run.SdlFirst + (static_cast<int>(key) - static_cast<int>(run.First));
    for (const auto& n : NAMED_KEYS)
        if (n.Engine == key) return n.Sdl;
    return SDLK_UNKNOWN;
}

namespace {
// The pointer's events press `mouseButton`.
bool PushWithButton(const InputEvent& event, std::uint32_t windowId, std::uint8_t mouseButton);
}  // namespace

// Pointer events use the left button, the one Read takes as the pointer.
bool PushSdlEvent(const InputEvent& event, std::uint32_t windowId) {
    return PushWithButton(event, windowId, SDL_BUTTON_LEFT);
}

namespace {
// Builds the SDL event that Read would turn back into this one and queues it; false means it was
// not queued. Fields left at zero matter too: Read takes them as a real mouse, an unflipped wheel
// and a key press that is no repeat.
bool PushWithButton(const InputEvent& event, std::uint32_t windowId, std::uint8_t mouseButton) {
    SDL_Event e{};
    const int x = static_cast<int>(std::lround(event.Position.X));
    const int y = static_cast<int>(std::lround(event.Position.Y));
    switch (event.Type) {
    case InputEvent::Kind::KeyDown:
    case InputEvent::Kind::KeyUp:
        if (event.KeyCode == Key::MouseMiddle) {
            // The middle button reads as a key but is pressed as a button.
            InputEvent button = event;
            // Calls itself once only: the copy is a pointer event and so takes the branch below.
            button.Type =
                event.Type == InputEvent::Kind::KeyDown ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp;
            return PushWithButton(button, windowId, SDL_BUTTON_MIDDLE);
        }
        e.type = event.Type == InputEvent::Kind::KeyDown ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.windowID = windowId;
        e.key.state = event.Type == InputEvent::Kind::KeyDown ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = SdlKeycodeFor(event.KeyCode);
        e.key.keysym.scancode = SDL_GetScancodeFromKey(e.key.keysym.sym);
        break;
    case InputEvent::Kind::PointerDown:
    case InputEvent::Kind::PointerUp:
        e.type = event.Type == InputEvent::Kind::PointerDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = windowId;
        e.button.button = mouseButton;
        e.button.state = event.Type == InputEvent::Kind::PointerDown ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
        break;
    case InputEvent::Kind::PointerMove:
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = windowId;
        e.motion.x = x;
        e.motion.y = y;
        break;
    case InputEvent::Kind::Quit:
        if (event.ByPlayer) {
            // As the window's close button does: its close event, then the quit.
            SDL_Event close{};
            close.type = SDL_WINDOWEVENT;
            close.window.windowID = windowId;
            close.window.event = SDL_WINDOWEVENT_CLOSE;
            close.common.timestamp = SDL_GetTicks();
            // Must be queued before the quit: Read marks a quit as the player's only after it has
            // seen a close.
            SDL_PushEvent(&close);
        }
        e.type = SDL_QUIT;
        break;
    case InputEvent::Kind::Scroll:
        e.type = SDL_MOUSEWHEEL;
        e.wheel.windowID = windowId;
        // Read uses the precise values, so a scroll of 0.4 survives although the whole-step fields
        // round to 0.
        e.wheel.preciseX = event.Position.X;
        e.wheel.preciseY = event.Position.Y;
        e.wheel.x = static_cast<Sint32>(std::lround(event.Position.X));
        e.wheel.y = static_cast<Sint32>(std::lround(event.Position.Y));
        break;
    case InputEvent::Kind::PadButtonDown:
    case InputEvent::Kind::PadButtonUp: {
        e.type = event.Type == InputEvent::Kind::PadButtonDown ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.state = event.Type == InputEvent::Kind::PadButtonDown ? SDL_PRESSED : SDL_RELEASED;
        // The constant is -1 and turns into 255 in this Uint8 field, hence the same cast in the
        // check below.
        e.cbutton.button = SDL_CONTROLLER_BUTTON_INVALID;
        for (auto [sdl, pad] : PAD_BUTTONS)
            if (pad == event.Button) e.cbutton.button = static_cast<Uint8>(sdl);
        if (e.cbutton.button == static_cast<Uint8>(SDL_CONTROLLER_BUTTON_INVALID)) {
            log::Warning("A gamepad has no button {} to press", PadButtonName(event.Button));
            return false;
        }
        break;
    }
    case InputEvent::Kind::PadAxisMotion:
        e.type = SDL_CONTROLLERAXISMOTION;
        for (auto [sdl, pad] : PAD_AXES)
            if (pad == event.Axis) e.caxis.axis = static_cast<Uint8>(sdl);
        // Matches AxisValue: -1 becomes -32767 and 1 becomes 32767, which read back exactly.
        // Values outside are clamped so they cannot overflow Sint16.
        e.caxis.value = static_cast<Sint16>(std::lround(std::clamp(event.Value, -1.0f, 1.0f) * 32767.0f));
        break;
    case InputEvent::Kind::PadConnected:
    case InputEvent::Kind::PadDisconnected:
        // A pad cannot be faked this way: Read opens a real device when one is announced.
        return false;
    }
    e.common.timestamp = SDL_GetTicks();
    if (SDL_PushEvent(&e) < 0) {
        log::Warning("Cannot queue an input event: {}", SDL_GetError());
        return false;
    }
    return true;
}
}  // namespace

SdlInput::SdlInput() {
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) log::Error("Cannot start SDL events: {}", SDL_GetError());
    // Touches are handled as touches; no synthetic mouse on top of them.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The pads are read here (UpdatePads), not by SDL on every look at the queue: SDL
    // would scan for new devices every frame, and while a pad is connected it turns
    // every wait for input into polling each millisecond.
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
    // Pads already plugged in are announced on the queue like those plugged in later.
    pads_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    // Not fatal: with pads_ false, UpdatePads does nothing and the other devices still work.
    if (!pads_) log::Warning("No gamepads: {}", SDL_GetError());
}

SdlInput::~SdlInput() {
    // The controllers must be closed before their subsystem shuts down.
    for (auto& pad : open_) SDL_GameControllerClose(pad.Controller);
    if (pads_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// deviceIndex is only the pad's present place in SDL's list, so the pad is stored under its
// instance id, which stays the same while it is connected and comes with its removal.
void SdlInput::OpenPad(int deviceIndex, std::vector<InputEvent>& out) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    for (auto& pad : open_)
        if (pad.InstanceId == id) return;  // announced twice
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        log::Warning("Cannot open the gamepad just connected: {}", SDL_GetError());
        return;
    }
    const char* name = SDL_GameControllerName(controller);
    log::Info("Gamepad connected: {}", name ? name : "(no name)");
    open_.push_back({id, controller});
    out.push_back({InputEvent::Kind::PadConnected});
}

void SdlInput::ClosePad(std::int32_t instanceId, std::vector<InputEvent>& out) {
    for (auto it = open_.begin(); it != open_.end(); ++it) {
        if (it->InstanceId != instanceId) continue;
        // The name belongs to the controller, so it is logged before the close.
        const char* name = SDL_GameControllerName(it->Controller);
        log::Info("Gamepad disconnected: {}", name ? name : "(no name)");
        SDL_GameControllerClose(it->Controller);
        open_.erase(it);
        out.push_back({InputEvent::Kind::PadDisconnected});
        // The erase has made the iterator invalid, so the loop must not go on.
        return;
    }
}

void SdlInput::Poll(std::vector<InputEvent>& out) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Read(e, out);
    // The pads' events after the window's, in the order SDL's own update gave them.
    // Taken off the queue without looking at the window system again.
    if (!UpdatePads()) return;
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) Read(e, out);
}

// True means the pads were updated and may have queued events. With no pad open, SDL is asked at
// most once per LOOK_FOR_PADS_EVERY_MS, as that call also searches for new devices; with one open,
// each call updates, so its input is not held back.
bool SdlInput::UpdatePads() {
    if (!pads_) return false;
    const std::uint64_t now = SDL_GetTicks64();
    if (open_.empty() && now < nextPadScan_) return false;
    nextPadScan_ = now + LOOK_FOR_PADS_EVERY_MS;
    SDL_JoystickUpdate();  // the open pads' buttons and sticks, and pads plugged in or pulled out
    return true;
}

void SdlInput::WaitForInput(double seconds) {
    // Zero, negative and NaN times all return at once.
    if (!(seconds > 0)) return;
    constexpr double LONGEST_MS = 24.0 * 3600.0 * 1000.0;  // fits the int SDL waits in; far past any rest
    const std::uint64_t start = SDL_GetTicks64();
    const auto ms = static_cast<std::uint64_t>(std::min(seconds * 1000.0, LONGEST_MS));
    // SDL's wait wakes for the window system only: the pads are read between slices.
    for (std::uint64_t waited = 0; waited < ms; waited = SDL_GetTicks64() - start) {
        // Elapsed time is measured from the start, so slices that run short or long do not add up
        // to an error. The loop's condition keeps this from wrapping below zero.
        std::uint64_t slice = ms - waited;
        // The slice depends on what must be checked in between: open pads, the search for new
        // ones, or nothing, when it is the whole remaining time.
        if (pads_) slice = std::min(slice, open_.empty() ? LOOK_FOR_PADS_EVERY_MS : READ_PADS_WHILE_WAITING_MS);
        if (SDL_WaitEventTimeout(nullptr, static_cast<int>(slice))) return;  // leaves the event queued
        // The update itself may have queued a pad event, which Poll will read.
        if (UpdatePads() && SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
    }
}

void SdlInput::Read(const SDL_Event& e, std::vector<InputEvent>& out) {
    switch (e.type) {
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) windowClosed_ = true;
        break;
    case SDL_QUIT: {
        // After the last window's close event it is the player's; without one, a signal's.
        InputEvent quit{InputEvent::Kind::Quit};
        quit.ByPlayer = windowClosed_;
        // Cleared so that a later quit by signal is not taken for the player's.
        windowClosed_ = false;
        out.push_back(quit);
        break;
    }
    case SDL_KEYDOWN:
        // Key repeats are left out: holding a key down gives one KeyDown.
        if (!e.key.repeat) out.push_back({InputEvent::Kind::KeyDown, MapKey(e.key.keysym.sym)});
        break;
    case SDL_KEYUP:
        out.push_back({InputEvent::Kind::KeyUp, MapKey(e.key.keysym.sym)});
        break;
    case SDL_MOUSEMOTION:
        // Touches arrive as finger events as well; this keeps them from counting twice.
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        out.push_back({InputEvent::Kind::PointerMove,
                       Key::Unknown,
                       {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        if (e.button.button == SDL_BUTTON_MIDDLE) {
            out.push_back({e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp,
                           Key::MouseMiddle});
            break;
        }
        // Right and side buttons are not passed on.
        if (e.button.button != SDL_BUTTON_LEFT) break;
        out.push_back({e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp,
                       Key::Unknown,
                       {static_cast<float>(e.button.x), static_cast<float>(e.button.y)}});
        break;
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        float dx = e.wheel.preciseX, dy = e.wheel.preciseY;
        // A flipped wheel reports opposite signs; negating them gives the same meaning as a normal
        // wheel.
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
            dx = -dx;
            dy = -dy;
        }
        out.push_back({InputEvent::Kind::Scroll, Key::Unknown, {dx, dy}});
        break;
    }
    case SDL_CONTROLLERDEVICEADDED:
        // The which field is a device index here but an instance id when a pad is removed.
        OpenPad(e.cdevice.which, out);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        ClosePad(e.cdevice.which, out);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        // From any pad: two players' pads, or one the player switches to, all play.
        out.push_back(
            {e.type == SDL_CONTROLLERBUTTONDOWN ? InputEvent::Kind::PadButtonDown : InputEvent::Kind::PadButtonUp,
             Key::Unknown,
             {},
             MapPadButton(e.cbutton.button)});
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (auto axis = MapPadAxis(e.caxis.axis))
            out.push_back({InputEvent::Kind::PadAxisMotion,
                           Key::Unknown,
                           {},
                           PadButton::Unknown,
                           *axis,
                           AxisValue(e.caxis.value)});
        break;
    case SDL_FINGERDOWN:
        if (finger_ >= 0) break;  // only the first finger is the pointer
        finger_ = e.tfinger.fingerId;
        // Moved first, so the pointer is already at the finger's place when the press arrives; a
        // finger sends no motion before it touches.
        out.push_back({InputEvent::Kind::PointerMove, Key::Unknown, FingerPosition(e.tfinger)});
        out.push_back({InputEvent::Kind::PointerDown, Key::Unknown, FingerPosition(e.tfinger)});
        break;
    case SDL_FINGERMOTION:
        if (e.tfinger.fingerId == finger_)
            out.push_back({InputEvent::Kind::PointerMove, Key::Unknown, FingerPosition(e.tfinger)});
        break;
    case SDL_FINGERUP:
        if (e.tfinger.fingerId != finger_) break;
        // The next finger to come down becomes the pointer; one already resting on the screen does
        // not take over.
        finger_ = -1;
        out.push_back({InputEvent::Kind::PointerUp, Key::Unknown, FingerPosition(e.tfinger)});
        break;
    default:
        break;
    }
}

}  // namespace engine
