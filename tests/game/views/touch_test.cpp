// Touches as SDL delivers them: finger events on SDL's queue, read by the SDL
// backend, go through the input layer to the options and to the protagonist
// selection in a window whose picture is letterboxed (1280x960, the 16:9 picture
// between bars), so a finger's place must be scaled to the window and mapped
// through the bars to land on what it touches.
#include "support/flow.h"

#include "../../support/temp_dir.h"
#include "app/game_window.h"
#include "engine/graphics.h"
#include "engine/paths.h"
#include "engine/platform/sdl_input.h"
#include "engine/prefs.h"
#include "engine/ui/rect_transform.h"
#include "events/story_events.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace moonhollow_test {
namespace {

using Larkspur::Events::StoryEvents;
using Larkspur::Moonhollow::Game;
using ::testing::ElementsAre;

constexpr int WINDOW_WIDTH = 1280, WINDOW_HEIGHT = 960;

class TouchTest : public ::testing::Test {
protected:
    TouchTest() {
        // A real SDL window with no display: SDL's offscreen driver, drawn in software.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        engine::paths::OverrideConfigDirectory(home.Path() / "config");
        engine::paths::OverrideDataDirectory(home.Path() / "data");
        engine::PreferenceStore::Reopen();
        Larkspur::Moonhollow::App::WindowRequest request;
        request.Width = WINDOW_WIDTH;
        request.Height = WINDOW_HEIGHT;
        request.VSync = false;
        graphics = Larkspur::Moonhollow::App::OpenGameWindow(flow.Run().GetRuntime(), request);
        StoryEvents::OnChooseChoice.Add(this, 1, [this](int i) { chosen.push_back(i); });
    }
    ~TouchTest() override {
        StoryEvents::OnChooseChoice.Remove(this, 1);
        graphics.reset();
        // The video driver loaded libraries that keep what they hold until SDL ends.
        SDL_Quit();
        engine::PreferenceStore::Reopen();
        engine::paths::OverrideConfigDirectory(std::nullopt);
        engine::paths::OverrideDataDirectory(std::nullopt);
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_RENDER_DRIVER");
    }

    // Where an element's centre is, as a fraction of the window (a finger's coordinates).
    engine::Vec2 FingerAt(const std::string& path) {
        auto* object = flow.Run().Find(path);
        if (!object) throw std::runtime_error(path + " is not loaded");
        const engine::Rect r = object->GetComponent<engine::RectTransform>()->ScreenRect();
        const engine::Vec2 window = graphics->PixelsToInput({r.X + r.W / 2, r.Y + r.H / 2});
        return {window.X / WINDOW_WIDTH, window.Y / WINDOW_HEIGHT};
    }
    void Finger(Uint32 type, SDL_FingerID finger, engine::Vec2 at) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = finger;
        e.tfinger.x = at.X;
        e.tfinger.y = at.Y;
        e.tfinger.pressure = 1;
        e.tfinger.windowID = SDL_GetWindowID(graphics->GetRenderer().Window());
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // The mouse events SDL makes of a touch where the platform is left to (they
    // carry the touch's mouse id): they must not make a second click.
    void TouchMouse(Uint32 type, engine::Vec2 at) {
        SDL_Event e{};
        e.type = type;
        e.button.which = SDL_TOUCH_MOUSEID;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = static_cast<int>(at.X * WINDOW_WIDTH);
        e.button.y = static_cast<int>(at.Y * WINDOW_HEIGHT);
        e.button.windowID = SDL_GetWindowID(graphics->GetRenderer().Window());
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // What SDL has queued goes through the backend into the next frame.
    void Deliver() {
        std::vector<engine::InputEvent> events;
        sdl.Poll(events);
        for (const auto& e : events) {
            presses += e.Type == engine::InputEvent::Kind::PointerDown;
            flow.Run().Input().Queue(e);
        }
        flow.Frames(1);
    }
    // A finger down and up at one place, with the mouse events a platform may add.
    void Tap(engine::Vec2 at) {
        Finger(SDL_FINGERDOWN, 7, at);
        TouchMouse(SDL_MOUSEBUTTONDOWN, at);
        Deliver();
        Finger(SDL_FINGERUP, 7, at);
        TouchMouse(SDL_MOUSEBUTTONUP, at);
        Deliver();
    }

#if defined(__SANITIZE_ADDRESS__)
    // The video driver's libraries, loaded at run time, keep a few allocations to
    // the end of the process (as in the window tests); our own code is checked
    // for leaks by every headless test.
    __lsan::ScopedDisabler systemLibraries;
#endif
    TempDir home;
    Flow flow;
    engine::SdlInput sdl;
    std::unique_ptr<engine::Graphics> graphics;
    std::vector<int> chosen;
    int presses = 0;
};

TEST_F(TouchTest, ATapPicksTheOptionUnderItOnce) {
    ASSERT_EQ(graphics->GetRenderer().Height(), 720) << "the picture keeps 16:9 inside the taller window";
    flow.Boot();
    flow.LoadStory("driver");
    flow.Driver().BeginOrRestart();
    flow.Settle();
    flow.Seconds(Game::FIRST_LINE_DELAY + 0.1);
    flow.Script().ChoosePathString("choices");
    flow.ClearRecords();
    for (int i = 0; i < 6 && flow.Only({"Choices|"}).empty(); ++i) {
        StoryEvents::Continue();
        flow.Settle();
    }
    ASSERT_FALSE(flow.Only({"Choices|"}).empty()) << "the story offers its options";
    flow.Seconds(0.5);

    Tap(FingerAt("Choices/Panel/List/Choice2"));
    flow.Frames(2);
    EXPECT_THAT(chosen, ElementsAre(1)) << "the second option, once";
    EXPECT_EQ(presses, 1) << "the touch's own mouse events are no second press";
}

TEST_F(TouchTest, ASecondFingerDoesNotTakeOverTheProtagonistSelection) {
    flow.Boot();
    Tap(FingerAt("Title/Menu/New"));
    flow.Settle();
    flow.Seconds(0.6);
    ASSERT_TRUE(flow.IsLoaded("_ChooseYourCharacter")) << "a tap on New";

    const auto ozenne = FingerAt("Choose/Options/Ozenne"), pimsy = FingerAt("Choose/Options/Pimsy");
    Finger(SDL_FINGERDOWN, 1, ozenne);
    Deliver();
    // A second finger lands on the other protagonist, drags and lifts while the first is down.
    Finger(SDL_FINGERDOWN, 2, pimsy);
    Deliver();
    Finger(SDL_FINGERMOTION, 2, {pimsy.X + 0.01f, pimsy.Y});
    Deliver();
    Finger(SDL_FINGERUP, 2, pimsy);
    Deliver();
    Finger(SDL_FINGERUP, 1, ozenne);
    Deliver();
    flow.Settle();
    flow.Seconds(2.0);
    EXPECT_TRUE(flow.Driver().storyStarted());
    EXPECT_EQ(flow.Driver().Player(), "Ozenne") << "the first finger chose";
}

}  // namespace
}  // namespace moonhollow_test
