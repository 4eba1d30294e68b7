/*
 * Records the story and talker events raised while a test drives the interface, so the test can
 * check them in order. The constructor moves the preference store to the test folder and attaches
 * four handlers; LoadInterface then brings the scene up, and Get reaches its components by path.
 * The destructor shuts the runtime down, then detaches the handlers and clears the folder
 * override, since events, store and override outlast a single test.
 */
#pragma once
// The shipped in-game interface scene, loaded headless with the preference
// store in a fresh folder, and a record of what the views ask of the story
// and of the portrait beside the player's bubble.
#include "../../support/temp_dir.h"
#include "engine/headless.h"
#include "engine/paths.h"
#include "engine/prefs.h"
#include "events/story_events.h"
#include "events/talker_events.h"
#include "events/ui_events.h"
#include "settings/display_preferences.h"
#include "views/conversation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace moonhollow_test {

class ViewsFixture : public ::testing::Test {
protected:
    ViewsFixture() {
        engine::paths::OverrideConfigDirectory(prefs.Path());
        engine::PreferenceStore::Reopen();
        // Static, so a value left by an earlier test in the same process would carry over.
        Larkspur::Moonhollow::Conversation::timer = 0;
        using Larkspur::Events::StoryEvents;
        using Larkspur::Events::TalkerEvents;
        StoryEvents::OnContinue.Add(this, CONTINUE, [this] { ++continues; });
        StoryEvents::OnChooseChoice.Add(this, CHOOSE, [this](int i) { chosen.push_back(i); });
        TalkerEvents::OnTalkerShow.Add(this, TALKER_SHOW, [this](const std::string& name, const std::string& mood) {
            talker.push_back(name + ":" + mood);
        });
        TalkerEvents::OnTalkerHide.Add(this, TALKER_HIDE, [this] { talker.push_back("hidden"); });
    }
    ~ViewsFixture() override {
        using Larkspur::Events::StoryEvents;
        using Larkspur::Events::TalkerEvents;
        // Goes first, while the handlers and the test folder are still in place for whatever
        // shutting down sets off.
        run.GetRuntime().Shutdown();
        StoryEvents::OnContinue.Remove(this, CONTINUE);
        StoryEvents::OnChooseChoice.Remove(this, CHOOSE);
        TalkerEvents::OnTalkerShow.Remove(this, TALKER_SHOW);
        TalkerEvents::OnTalkerHide.Remove(this, TALKER_HIDE);
        engine::PreferenceStore::Reopen();
        engine::paths::OverrideConfigDirectory(std::nullopt);
    }

    // The interface scene, started and shown as the story shows it.
    void LoadInterface() {
        run.Scenes().LoadNow("_UserInterface");
        run.AdvanceFrames(1);
        Larkspur::Events::UIEvents::Show();
    }

    template <class T>
    T& Get(const std::string& path) {
        engine::GameObject* o = run.Find(path);
        EXPECT_NE(o, nullptr) << path;
        T* c = o ? o->GetComponent<T>() : nullptr;
        EXPECT_NE(c, nullptr) << path;
        return *c;
    }

    // Each number pairs with this to key one handler, so Remove must get the same pair as Add.
    static constexpr std::uintptr_t CONTINUE = 1, CHOOSE = 2, TALKER_SHOW = 3, TALKER_HIDE = 4;

    // Declared before run, so it is destroyed after it.
    TempDir prefs;
    engine::HeadlessRunner run{{.AssetsRoot = MOONHOLLOW_ASSETS_DIR}};
    int continues = 0;
    std::vector<int> chosen;
    std::vector<std::string> talker;
};

}  // namespace moonhollow_test
