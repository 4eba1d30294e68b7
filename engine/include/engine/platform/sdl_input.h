#pragma once
// Input from SDL's event queue: keys, the left mouse button, pointer motion,
// and the first finger on a touch screen as the pointer. Positions are window
// coordinates (Graphics::InputToPixels turns them into drawing pixels).
#include "engine/input.h"

#include <cstdint>

namespace engine {

class SdlInput : public InputSource {
public:
    SdlInput();
    ~SdlInput() override;
    void Poll(std::vector<InputEvent>& out) override;

private:
    long long finger_ = -1;      // the finger acting as the pointer, or -1
    bool windowClosed_ = false;  // a close event came before the quit
};

// The SDL key code that SdlInput reads as `key`; SDLK_UNKNOWN (0) for keys it has none for.
std::int32_t SdlKeycodeFor(Key key);

// Puts `event` on SDL's event queue as the keyboard, the left mouse button or the
// window manager would (positions in window coordinates), so that SdlInput reads
// it back as the same event: for tools that play the game as a person at the
// keyboard would. False (logged) when SDL refuses it.
bool PushSdlEvent(const InputEvent& event, std::uint32_t windowId = 0);

}  // namespace engine
