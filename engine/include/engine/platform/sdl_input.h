#pragma once
// Input from SDL's event queue: keys, the left mouse button, pointer motion,
// the wheel, the first finger on a touch screen as the pointer, and gamepads
// through SDL's game controller layer (opened as they are plugged in, closed
// as they are pulled out). Positions are window coordinates
// (Graphics::InputToPixels turns them into drawing pixels).
#include "engine/input.h"

#include <cstdint>
#include <vector>

struct _SDL_GameController;
union SDL_Event;

namespace engine {

class SdlInput : public InputSource {
public:
    SdlInput();
    ~SdlInput() override;
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;
    void Poll(std::vector<InputEvent>& out) override;

private:
    void Read(const SDL_Event& e, std::vector<InputEvent>& out);
    void OpenPad(int deviceIndex, std::vector<InputEvent>& out);
    void ClosePad(std::int32_t instanceId, std::vector<InputEvent>& out);

    struct Pad {
        std::int32_t InstanceId;
        _SDL_GameController* Controller;
    };
    bool pads_ = false;  // the game controller layer started
    std::vector<Pad> open_;
    long long finger_ = -1;      // the finger acting as the pointer, or -1
    bool windowClosed_ = false;  // a close event came before the quit
};

// The SDL key code that SdlInput reads as `key`; SDLK_UNKNOWN (0) for keys it has none for.
std::int32_t SdlKeycodeFor(Key key);

// Puts `event` on SDL's event queue as the keyboard, the left mouse button, the
// wheel, a gamepad or the window manager would (positions in window coordinates),
// so that SdlInput reads it back as the same event: for tools that play the game
// as a person would. A pad's connection is not put on the queue: SDL announces
// real ones itself. False (logged) when SDL refuses it.
bool PushSdlEvent(const InputEvent& event, std::uint32_t windowId = 0);

}  // namespace engine
