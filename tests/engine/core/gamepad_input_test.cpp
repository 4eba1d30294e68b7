// A gamepad in the input layer: its buttons stand for keys, the stick's
// directions press and release with some slack, and a pad pulled out leaves
// nothing held.
#include "engine/input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Pad events carry no key, so any key press seen below must come from the bindings inside Input.
InputEvent PadDown(PadButton b) { return {InputEvent::Kind::PadButtonDown, Key::Unknown, {}, b}; }
InputEvent PadUp(PadButton b) { return {InputEvent::Kind::PadButtonUp, Key::Unknown, {}, b}; }
// The value is the stick's position, not a change since the last event.
InputEvent Stick(PadAxis axis, float v) {
    return {InputEvent::Kind::PadAxisMotion, Key::Unknown, {}, PadButton::Unknown, axis, v};
}

TEST(GamepadInput, ButtonsPressAndReleaseTheKeysTheyStandFor) {
    struct Case {
        PadButton button;
        Key key;
    };
    // The engine's own: confirm, cancel and move through menus.
    const Case cases[] = {{PadButton::A, Key::Return},       {PadButton::B, Key::Escape},
                          {PadButton::Start, Key::Escape},   {PadButton::DPadUp, Key::Up},
                          {PadButton::DPadDown, Key::Down},  {PadButton::DPadLeft, Key::Left},
                          {PadButton::DPadRight, Key::Right}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(PadButtonName(c.button)));
        // A new Input for each case keeps a held key from leaking into the next one, which matters
        // because B and Start both stand for Escape.
        Input input;
        input.BeginFrame({PadDown(c.button)});
        EXPECT_TRUE(input.GetPadButtonDown(c.button));
        EXPECT_TRUE(input.GetKeyDown(c.key));
        EXPECT_TRUE(input.GetKey(c.key));
        // A frame without events clears the "down" edge but keeps the button and its key held
        // until a release arrives.
        input.BeginFrame({});
        EXPECT_FALSE(input.GetKeyDown(c.key)) << "a held button is one press";
        EXPECT_TRUE(input.GetKey(c.key));
        input.BeginFrame({PadUp(c.button)});
        EXPECT_TRUE(input.GetPadButtonUp(c.button));
        EXPECT_TRUE(input.GetKeyUp(c.key));
        EXPECT_FALSE(input.GetKey(c.key));
    }
}

TEST(GamepadInput, ABindingCanBeChangedAndRemoved) {
    Input input;
    // Press and release may arrive in one frame, and the release is still seen.
    input.BeginFrame({PadDown(PadButton::LeftShoulder), PadUp(PadButton::LeftShoulder)});
    EXPECT_TRUE(input.GetPadButtonUp(PadButton::LeftShoulder));
    EXPECT_FALSE(input.AnyKeyDown()) << "unbound, a button presses no key";

    input.BindPadButton(PadButton::LeftShoulder, Key::PageUp);
    input.BeginFrame({PadDown(PadButton::LeftShoulder)});
    EXPECT_TRUE(input.GetKeyDown(Key::PageUp));
    input.BeginFrame({PadUp(PadButton::LeftShoulder)});
    // Binding a button to Unknown removes its key. The button itself can still be read, as the
    // last check shows.
    input.BindPadButton(PadButton::A, Key::Unknown);
    input.BeginFrame({PadDown(PadButton::A)});
    EXPECT_FALSE(input.GetKeyDown(Key::Return));
    EXPECT_TRUE(input.GetPadButton(PadButton::A));
}

TEST(GamepadInput, TheStickPressesPastHalfwayAndReleasesOnlyWellBack) {
    Input input;
    struct Step {
        float y;
        bool downPressed, downHeld, upHeld;
    };
    // The steps share one Input and depend on their order: 0.45 holds Down only because 0.6
    // pressed it before. They place the press point between 0.3 and 0.6 and the release point
    // between 0.2 and 0.45, so a stick trembling around halfway does not press again and again.
    // Positive Y is down.
    const Step steps[] = {
        {0.3f, false, false, false},                               // resting slack
        {0.6f, true, true, false},                                 // past halfway: Down
        {0.45f, false, true, false},                               // a little back: still held, no second press
        {0.7f, false, true, false},  {0.2f, false, false, false},  // well back: released
        {-0.8f, false, false, true},                               // the other way: Up
        {0.0f, false, false, false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.y);
        input.BeginFrame({Stick(PadAxis::LeftY, s.y)});
        EXPECT_FLOAT_EQ(input.GetPadAxis(PadAxis::LeftY), s.y);
        EXPECT_EQ(input.GetKeyDown(Key::Down), s.downPressed);
        EXPECT_EQ(input.GetKey(Key::Down), s.downHeld);
        EXPECT_EQ(input.GetKey(Key::Up), s.upHeld);
    }
    // Both go to their full value, so it is the choice of axis and not the distance that keeps the
    // keys up.
    input.BeginFrame({Stick(PadAxis::RightX, 1.0f), Stick(PadAxis::LeftTrigger, 1.0f)});
    EXPECT_FALSE(input.GetKey(Key::Right)) << "only the left stick moves through menus";
    EXPECT_FALSE(input.AnyKeyDown());
}

TEST(GamepadInput, APadPulledOutLeavesNoButtonOrKeyHeld) {
    Input input;
    // The events do not say which pad they come from: Input keeps a count of pads and one shared
    // state for their buttons and axes.
    input.BeginFrame({{InputEvent::Kind::PadConnected}, {InputEvent::Kind::PadConnected}});
    EXPECT_EQ(input.PadsConnected(), 2);
    input.BeginFrame({PadDown(PadButton::A), Stick(PadAxis::LeftX, -1.0f)});
    ASSERT_TRUE(input.GetKey(Key::Return));
    ASSERT_TRUE(input.GetKey(Key::Left));
    input.BeginFrame({{InputEvent::Kind::PadDisconnected}});
    EXPECT_TRUE(input.GetKey(Key::Return)) << "another pad is still in";
    // Taking out the last pad lets go of what was held. No button-up event was sent, yet the key
    // shows a proper release in this frame, so code waiting for GetKeyUp is not left hanging, and
    // the axis returns to zero.
    input.BeginFrame({{InputEvent::Kind::PadDisconnected}});
    EXPECT_EQ(input.PadsConnected(), 0);
    EXPECT_TRUE(input.GetKeyUp(Key::Return));
    EXPECT_FALSE(input.GetKey(Key::Return));
    EXPECT_FALSE(input.GetKey(Key::Left));
    EXPECT_FALSE(input.GetPadButton(PadButton::A));
    EXPECT_FLOAT_EQ(input.GetPadAxis(PadAxis::LeftX), 0.0f);
    // One disconnect more than there were connects must leave the count at zero.
    input.BeginFrame({{InputEvent::Kind::PadDisconnected}});
    EXPECT_EQ(input.PadsConnected(), 0) << "never below none";
}

}  // namespace
}  // namespace engine
