#include "engine/platform/sdl_input.h"

#include "engine/log.h"

#include <SDL.h>

namespace engine {

namespace {

Key MapKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Digit0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_RETURN: return Key::Return;
        case SDLK_KP_ENTER: return Key::KeypadEnter;
        case SDLK_SPACE: return Key::Space;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_PAGEUP: return Key::PageUp;
        case SDLK_PAGEDOWN: return Key::PageDown;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_RCTRL: return Key::RightControl;
        case SDLK_LALT: return Key::LeftAlt;
        case SDLK_RALT: return Key::RightAlt;
        default: return Key::Unknown;
    }
}

Vec2 FingerPosition(const SDL_TouchFingerEvent& f) {
    SDL_Window* w = SDL_GetWindowFromID(f.windowID);
    if (!w) w = SDL_GetKeyboardFocus();
    int ww = 1, wh = 1;
    if (w) SDL_GetWindowSize(w, &ww, &wh);
    return {f.x * static_cast<float>(ww), f.y * static_cast<float>(wh)};
}

}  // namespace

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
            case SDL_QUIT: out.push_back({InputEvent::Kind::Quit}); break;
            case SDL_KEYDOWN:
                if (!e.key.repeat) out.push_back({InputEvent::Kind::KeyDown, MapKey(e.key.keysym.sym)});
                break;
            case SDL_KEYUP: out.push_back({InputEvent::Kind::KeyUp, MapKey(e.key.keysym.sym)}); break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                out.push_back({InputEvent::Kind::PointerMove, Key::Unknown,
                               {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) break;
                out.push_back({e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown : InputEvent::Kind::PointerUp,
                               Key::Unknown, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)}});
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
            default: break;
        }
    }
}

}  // namespace engine
