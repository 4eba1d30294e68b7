// Gamepads through SDL's game controller layer: a pad plugged in while the game
// runs is opened and plays, its buttons and stick arrive as the engine's, and
// pulling it out lets go of what it held. The pad is SDL's own virtual one, so
// its events take the path a real pad's take.
#include "engine/platform/sdl_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

class SdlGamepadTest : public ::testing::Test {
protected:
    std::vector<InputEvent> Read() {
        std::vector<InputEvent> out;
        input_.Poll(out);
        return out;
    }
    void SetUp() override { Read(); }

    // Plugs in a virtual pad with every button and axis of a game controller.
    int PlugIn() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Test pad";
        return SDL_JoystickAttachVirtualEx(&desc);
    }
    // The virtual pad as a joystick, to move its controls.
    SDL_Joystick* Stick(int index) {
        SDL_Joystick* j = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        return j;
    }

    SdlInput input_;
};

int Count(const std::vector<InputEvent>& events, InputEvent::Kind kind) {
    int n = 0;
    for (const auto& e : events) n += e.Type == kind;
    return n;
}

TEST_F(SdlGamepadTest, APadPluggedInPlaysAndPulledOutLetsGo) {
    const int index = PlugIn();
    ASSERT_GE(index, 0) << SDL_GetError();
    auto events = Read();
    ASSERT_EQ(Count(events, InputEvent::Kind::PadConnected), 1) << "opened when plugged in";
    SDL_Joystick* pad = Stick(index);
    ASSERT_NE(pad, nullptr);

    Input layer;
    layer.BeginFrame(events);
    EXPECT_EQ(layer.PadsConnected(), 1);

    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 32767);
    SDL_JoystickUpdate();
    events = Read();
    layer.BeginFrame(events);
    EXPECT_TRUE(layer.GetPadButtonDown(PadButton::A));
    EXPECT_TRUE(layer.GetKeyDown(Key::Return));
    EXPECT_TRUE(layer.GetKeyDown(Key::Down)) << "the stick pushed down";
    EXPECT_FLOAT_EQ(layer.GetPadAxis(PadAxis::LeftY), 1.0f);

    ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0) << SDL_GetError();
    events = Read();
    EXPECT_EQ(Count(events, InputEvent::Kind::PadDisconnected), 1);
    layer.BeginFrame(events);
    EXPECT_EQ(layer.PadsConnected(), 0);
    EXPECT_FALSE(layer.GetKey(Key::Return)) << "a pad pulled out holds nothing down";
    EXPECT_FALSE(layer.GetKey(Key::Down));

    const int again = PlugIn();
    ASSERT_GE(again, 0);
    EXPECT_EQ(Count(Read(), InputEvent::Kind::PadConnected), 1) << "and plugged in again";
    SDL_JoystickDetachVirtual(again);
    Read();
}

// The game reads an open pad itself: each frame's poll, and while it waits for
// input on a still screen, where a press must end the wait.
TEST_F(SdlGamepadTest, AnOpenPadIsReadEveryFrameAndWhileTheGameWaits) {
    const int index = PlugIn();
    ASSERT_GE(index, 0) << SDL_GetError();
    Read();
    SDL_Joystick* pad = Stick(index);
    ASSERT_NE(pad, nullptr);

    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
    Input layer;
    layer.BeginFrame(Read());
    EXPECT_TRUE(layer.GetPadButtonDown(PadButton::B)) << "read by the frame's poll";

    using Clock = std::chrono::steady_clock;
    std::thread press([pad] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    });
    const auto start = Clock::now();
    input_.WaitForInput(3.0);
    const double waited = std::chrono::duration<double>(Clock::now() - start).count();
    press.join();
    EXPECT_LT(waited, 1.0) << "the press ends the wait";
    layer.BeginFrame(Read());
    EXPECT_TRUE(layer.GetPadButtonDown(PadButton::A)) << "and is there for the next frame";

    SDL_JoystickDetachVirtual(index);
    Read();
}

// The path moonhollow-play takes: controller events put on SDL's queue come
// back as the same buttons and axis positions.
TEST_F(SdlGamepadTest, ControllerEventsOnTheQueueComeBackAsThemselves) {
    for (int b = static_cast<int>(PadButton::A); b <= static_cast<int>(PadButton::DPadRight); ++b) {
        const PadButton button = static_cast<PadButton>(b);
        SCOPED_TRACE(std::string(PadButtonName(button)));
        ASSERT_TRUE(PushSdlEvent({InputEvent::Kind::PadButtonDown, Key::Unknown, {}, button}));
        ASSERT_TRUE(PushSdlEvent({InputEvent::Kind::PadButtonUp, Key::Unknown, {}, button}));
        auto events = Read();
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[0].Type, InputEvent::Kind::PadButtonDown);
        EXPECT_EQ(events[0].Button, button);
        EXPECT_EQ(events[1].Type, InputEvent::Kind::PadButtonUp);
        EXPECT_EQ(events[1].Button, button);
    }
    EXPECT_FALSE(PushSdlEvent({InputEvent::Kind::PadButtonDown, Key::Unknown, {}, PadButton::StickUp}))
        << "the stick's directions are not buttons of a pad";
    for (float v : {-1.0f, -0.5f, 0.0f, 0.75f, 1.0f}) {
        ASSERT_TRUE(PushSdlEvent(
            {InputEvent::Kind::PadAxisMotion, Key::Unknown, {}, PadButton::Unknown, PadAxis::RightTrigger, v}));
        auto events = Read();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].Axis, PadAxis::RightTrigger);
        EXPECT_NEAR(events[0].Value, v, 1e-4f);
    }
}

TEST_F(SdlGamepadTest, TheWheelComesBackInItsDirection) {
    ASSERT_TRUE(PushSdlEvent({InputEvent::Kind::Scroll, Key::Unknown, {0, -2.5f}}));
    auto events = Read();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Type, InputEvent::Kind::Scroll);
    EXPECT_FLOAT_EQ(events[0].Position.Y, -2.5f);
}

}  // namespace
}  // namespace engine
