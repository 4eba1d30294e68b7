#pragma once
// The scene flow with the preferences in a fresh folder, and the few steps the
// menu and settings tests share: pressing a control by its path, starting a
// game on the fixture story, waiting for an overlay screen to fade in.
#include "../../support/temp_dir.h"
#include "engine/audio/audio_source.h"
#include "engine/paths.h"
#include "engine/prefs.h"
#include "engine/ui/selectable.h"
#include "events/audio_events.h"
#include "support/flow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace moonhollow_test {

class MenuFlow : public ::testing::Test {
protected:
    MenuFlow() {
        engine::paths::OverrideConfigDirectory(home.Path() / "config");
        engine::paths::OverrideDataDirectory(home.Path() / "data");
        engine::PreferenceStore::Reopen();
        audio = engine::AudioSystem::Recording(flow.Run().GetRuntime());
        Larkspur::Events::AudioEvents::OnClick.Add(this, 1, [this] { ++clicks; });
    }
    ~MenuFlow() override {
        // The game ends while the temporary folders are still its own: what it
        // writes on the way out (an auto-save, the lines read) lands there.
        flow.Run().GetRuntime().Shutdown();
        Larkspur::Events::AudioEvents::OnClick.Remove(this, 1);
        engine::PreferenceStore::Reopen();
        engine::paths::OverrideConfigDirectory(std::nullopt);
        engine::paths::OverrideDataDirectory(std::nullopt);
    }

    template <class T = engine::Button>
    T& Control(const std::string& path) {
        auto* object = flow.Run().Find(path);
        if (!object) ADD_FAILURE() << path << " is not loaded";
        auto* control = object ? object->GetComponent<T>() : nullptr;
        if (!control) throw std::runtime_error(path + " has no such control");
        return *control;
    }
    // A click on a button, then the frames until what it asked for has happened.
    void Press(const std::string& path) {
        Control(path).Press();
        flow.Settle();
    }
    // Boots to the title and plays the fixture story to its first line.
    void StartGame() {
        flow.Boot();
        flow.LoadStory("pimsy");
        flow.Driver().BeginOrRestart();
        flow.Settle();
        flow.Seconds(Larkspur::Moonhollow::Game::FIRST_LINE_DELAY + 0.5);
    }
    // An overlay screen is in and has faded in.
    void AwaitScreen(const char* scene) {
        flow.Settle();
        flow.Seconds(0.6);
        ASSERT_TRUE(flow.IsLoaded(scene)) << scene;
    }

    TempDir home;
    Flow flow;
    std::unique_ptr<engine::AudioSystem> audio;
    int clicks = 0;
};

}  // namespace moonhollow_test
