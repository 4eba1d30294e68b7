// Events put on SDL's queue come back out of SdlInput as the same input: the
// path a tool takes to play the game in a real window as a person would.
#include "engine/platform/sdl_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class SdlInputTest : public ::testing::Test {
protected:
    std::vector<InputEvent> Read() {
        std::vector<InputEvent> out;
        input_.Poll(out);
        return out;
    }
    void SetUp() override { Read(); }  // nothing left over from another test

    SdlInput input_;
};

TEST_F(SdlInputTest, EveryKeyComesBackAsItself) {
    for (int k = static_cast<int>(Key::Unknown) + 1; k < static_cast<int>(Key::Count); ++k) {
        const Key key = static_cast<Key>(k);
        SCOPED_TRACE(std::string(KeyName(key)));
        ASSERT_TRUE(PushSdlEvent({InputEvent::Kind::KeyDown, key}));
        ASSERT_TRUE(PushSdlEvent({InputEvent::Kind::KeyUp, key}));
        auto events = Read();
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[0].Type, InputEvent::Kind::KeyDown);
        EXPECT_EQ(events[0].KeyCode, key);
        EXPECT_EQ(events[1].Type, InputEvent::Kind::KeyUp);
        EXPECT_EQ(events[1].KeyCode, key);
    }
}

// The window's close button (its close event, then the quit) is the player's
// quit, which the game may ask about; a quit alone (SIGTERM) is not.
TEST_F(SdlInputTest, AQuitAfterTheWindowClosesIsThePlayersAndABareOneIsNot) {
    InputEvent quit{InputEvent::Kind::Quit};
    quit.ByPlayer = true;
    ASSERT_TRUE(PushSdlEvent(quit));
    SDL_Event bare{};
    bare.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&bare), 1);
    auto events = Read();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Type, InputEvent::Kind::Quit);
    EXPECT_TRUE(events[0].ByPlayer);
    EXPECT_EQ(events[1].Type, InputEvent::Kind::Quit);
    EXPECT_FALSE(events[1].ByPlayer);
}

TEST(SdlKeycodeTest, KeysMatchTheKeyboardsCodes) {
    struct Case {
        Key Engine;
        SDL_Keycode Sdl;
    };
    const Case cases[] = {
        {Key::A, SDLK_a},
        {Key::Z, SDLK_z},
        {Key::Digit0, SDLK_0},
        {Key::Digit1, SDLK_1},
        {Key::Digit9, SDLK_9},
        {Key::F1, SDLK_F1},
        {Key::F12, SDLK_F12},
        {Key::Return, SDLK_RETURN},
        {Key::KeypadEnter, SDLK_KP_ENTER},
        {Key::Space, SDLK_SPACE},
        {Key::Down, SDLK_DOWN},
        {Key::RightAlt, SDLK_RALT},
        {Key::Unknown, SDLK_UNKNOWN},
    };
    for (const auto& c : cases) EXPECT_EQ(SdlKeycodeFor(c.Engine), c.Sdl) << KeyName(c.Engine);
}

TEST_F(SdlInputTest, PointerAndQuitEventsComeBackInOrderAtTheirPlace) {
    const InputEvent sent[] = {
        {InputEvent::Kind::PointerMove, Key::Unknown, {640, 520}},
        {InputEvent::Kind::PointerDown, Key::Unknown, {640, 520}},
        {InputEvent::Kind::PointerUp, Key::Unknown, {12.6f, 700.2f}},  // whole window pixels
        {InputEvent::Kind::PointerMove, Key::Unknown, {0, 0}},
        {InputEvent::Kind::Quit},
    };
    const Vec2 expected[] = {{640, 520}, {640, 520}, {13, 700}, {0, 0}, {0, 0}};
    for (const auto& e : sent) ASSERT_TRUE(PushSdlEvent(e));
    auto events = Read();
    ASSERT_EQ(events.size(), std::size(sent));
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].Type, sent[i].Type);
        EXPECT_EQ(events[i].Position.X, expected[i].X);
        EXPECT_EQ(events[i].Position.Y, expected[i].Y);
    }
}

}  // namespace
}  // namespace engine
