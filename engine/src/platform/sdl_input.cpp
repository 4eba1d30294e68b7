#include "engine/platform/sdl_input.h"

#include "engine/log.h"

#include <SDL.h>

#include <cmath>

namespace engine {

namespace {

// Letters, digits and function keys run in the same order in both sets of codes.
struct KeyRun {
    Key First, Last;
    SDL_Keycode SdlFirst;
};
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

Key MapKey(SDL_Keycode k) {
    for (const auto& run : KEY_RUNS) {
        const int last = run.SdlFirst + (static_cast<int>(run.Last) - static_cast<int>(run.First));
        if (k >= run.SdlFirst && k <= last) return static_cast<Key>(static_cast<int>(run.First) + (k - run.SdlFirst));
    }
    for (const auto& n : NAMED_KEYS)
        if (n.Sdl == k) return n.Engine;
    return Key::Unknown;
}

Vec2 FingerPosition(const SDL_TouchFingerEvent& f) {
    SDL_Window* w = SDL_GetWindowFromID(f.windowID);
    if (!w) w = SDL_GetKeyboardFocus();
    int ww = 1, wh = 1;
    if (w) SDL_GetWindowSize(w, &ww, &wh);
    return {f.x * static_cast<float>(ww), f.y * static_cast<float>(wh)};
}

}  // namespace

std::int32_t SdlKeycodeFor(Key key) {
    for (const auto& run : KEY_RUNS)
        if (key >= run.First && key <= run.Last)
            return run.SdlFirst + (static_cast<int>(key) - static_cast<int>(run.First));
    for (const auto& n : NAMED_KEYS)
        if (n.Engine == key) return n.Sdl;
    return SDLK_UNKNOWN;
}

bool PushSdlEvent(const InputEvent& event, std::uint32_t windowId) {
    SDL_Event e{};
    const int x = static_cast<int>(std::lround(event.Position.X));
    const int y = static_cast<int>(std::lround(event.Position.Y));
    switch (event.Type) {
    case InputEvent::Kind::KeyDown:
    case InputEvent::Kind::KeyUp:
        if (event.KeyCode == Key::MouseMiddle) {
            e.type = event.Type == InputEvent::Kind::KeyDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            e.button.windowID = windowId;
            e.button.button = SDL_BUTTON_MIDDLE;
            e.button.state = event.Type == InputEvent::Kind::KeyDown ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
            break;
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
        e.button.button = SDL_BUTTON_LEFT;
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
            SDL_PushEvent(&close);
        }
        e.type = SDL_QUIT;
        break;
    }
    e.common.timestamp = SDL_GetTicks();
    if (SDL_PushEvent(&e) < 0) {
        log::Warning("Cannot queue an input event: {}", SDL_GetError());
        return false;
    }
    return true;
}

SdlInput::SdlInput() {
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) log::Error("Cannot start SDL events: {}", SDL_GetError());
    // Touches are handled as touches; no synthetic mouse on top of them.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
}

SdlInput::~SdlInput() { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

void SdlInput::Poll(std::vector<InputEvent>& out) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) windowClosed_ = true;
            break;
        case SDL_QUIT:
            // After the last window's close event it is the player's; without one, a signal's.
            out.push_back({InputEvent::Kind::Quit, Key::Unknown, {}, windowClosed_});
            windowClosed_ = false;
            break;
        case SDL_KEYDOWN:
            if (!e.key.repeat) out.push_back({InputEvent::Kind::KeyDown, MapKey(e.key.keysym.sym)});
            break;
        case SDL_KEYUP:
            out.push_back({InputEvent::Kind::KeyUp, MapKey(e.key.keysym.sym)});
            break;
        case SDL_MOUSEMOTION:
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
            if (e.button.button != SDL_BUTTON_LEFT) break;
            out.push_back({e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp,
                           Key::Unknown,
                           {static_cast<float>(e.button.x), static_cast<float>(e.button.y)}});
            break;
        case SDL_FINGERDOWN:
            if (finger_ >= 0) break;  // only the first finger is the pointer
            finger_ = e.tfinger.fingerId;
            out.push_back({InputEvent::Kind::PointerMove, Key::Unknown, FingerPosition(e.tfinger)});
            out.push_back({InputEvent::Kind::PointerDown, Key::Unknown, FingerPosition(e.tfinger)});
            break;
        case SDL_FINGERMOTION:
            if (e.tfinger.fingerId == finger_)
                out.push_back({InputEvent::Kind::PointerMove, Key::Unknown, FingerPosition(e.tfinger)});
            break;
        case SDL_FINGERUP:
            if (e.tfinger.fingerId != finger_) break;
            finger_ = -1;
            out.push_back({InputEvent::Kind::PointerUp, Key::Unknown, FingerPosition(e.tfinger)});
            break;
        default:
            break;
        }
    }
}

}  // namespace engine
