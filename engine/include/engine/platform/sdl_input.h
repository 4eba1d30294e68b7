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
    void WaitForInput(double seconds) override;

private:
    // With no pad open, a pad plugged in is looked for this often: sooner than a
    // person plugging one in would notice, and no device scan every frame.
    static constexpr std::uint64_t LOOK_FOR_PADS_EVERY_MS = 250;
    // How often an open pad is read while the game waits for input: as often as
    // frames at 30 a second read it, so a press is no later for the screen being still.
    static constexpr std::uint64_t READ_PADS_WHILE_WAITING_MS = 33;

    // Updates SDL's pads, which puts their events on the queue: every call while one
    // is open, else at most every LOOK_FOR_PADS_EVERY_MS. False when it did not.
    bool UpdatePads();
    void Read(const SDL_Event& e, std::vector<InputEvent>& out);
    void OpenPad(int deviceIndex, std::vector<InputEvent>& out);
    void ClosePad(std::int32_t instanceId, std::vector<InputEvent>& out);

    struct Pad {
        std::int32_t InstanceId;
        _SDL_GameController* Controller;
    };
    bool pads_ = false;  // the game controller layer started
    std::vector<Pad> open_;
    std::uint64_t nextPadScan_ = 0;  // SDL ticks
    long long finger_ = -1;          // the finger acting as the pointer, or -1
    bool windowClosed_ = false;      // a close event came before the quit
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
