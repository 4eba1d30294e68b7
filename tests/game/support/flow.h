#pragma once
// A headless run of the game's scene flow for tests: the start scene loaded as
// the platform loads it, and one ordered record of what happened: the events of
// the hubs and the scene controller, scenes loaded and unloaded, the active
// scene, and the fader turning opaque or clear.
#include "engine/headless.h"
#include "scenes/loading_screen.h"
#include "scenes/scene_controller.h"
#include "scenes/scene_fader.h"
#include "story/game.h"

#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace moonhollow_test {

// The compiled fixture story `name` (tests/game/stories/<name>.ink).
std::string FixtureStory(const std::string& name);

class Flow {
public:
    Flow();
    ~Flow();
    Flow(const Flow&) = delete;
    Flow& operator=(const Flow&) = delete;

    engine::HeadlessRunner& Run() { return run_; }
    engine::LogCapture& Log() { return run_.Log(); }
    engine::SceneManager& Scenes() { return run_.Scenes(); }
    Larkspur::SceneControl::SceneController& Controller();
    Larkspur::SceneControl::SceneFader& Fader();
    Larkspur::LoadingScene::LoadingScreen& Loading();
    Larkspur::Moonhollow::Game& Driver();
    Larkspur::Moonhollow::GameScript& Script();

    // Loads the start scene and runs until the title is up and the fader idle.
    void Boot();
    // Gives the driver's script the fixture stories (Pimsy's and Ozenne's) and loads one.
    void LoadStory(const std::string& pimsyFixture, const std::string& ozenneFixture = "ozenne",
                   Larkspur::Moonhollow::Data::Protagonist player = Larkspur::Moonhollow::Data::Protagonist::Pimsy);
    // Stands in for the conversation view: a request to continue from the keys
    // becomes a request to the story, as the conversation passes it on.
    void ForwardContinueToStory();

    // Runs until no switch is under way, the fader idle and no load pending.
    void Settle(int maxFrames = 2000);
    void Seconds(double s) { run_.AdvanceSeconds(s); }
    void Frames(int n) { run_.AdvanceFrames(n); }
    void Release(engine::Key key);
    // Presses a key as a player does: after the conversation's pause, and again
    // when the first press only finished the typing, until the story is asked
    // to continue (a few tries at most).
    void Press(engine::Key key = engine::Key::Space);
    // How often the story has been asked to continue.
    int StoryContinues() const { return storyContinues_; }

    std::string ActiveScene();
    bool IsLoaded(std::string_view scene) { return Scenes().IsLoaded(scene); }

    // Every record, in order.
    const std::vector<std::string>& Records() const { return records_; }
    // The records that start with one of the prefixes, in order.
    std::vector<std::string> Only(std::initializer_list<std::string_view> prefixes) const;
    int Count(std::string_view record) const;
    void ClearRecords() { records_.clear(); }
    void Note(std::string record);

private:
    void SyncScenes();
    void Subscribe();
    void Unsubscribe();

    engine::HeadlessRunner run_;
    std::vector<std::string> records_;
    std::set<std::string> loaded_;
    std::string active_;
    int faderState_ = -1;  // 0 clear, 1 opaque, -1 unknown
    engine::FrameHookId hook_ = 0;
    bool forwarding_ = false;
    int storyContinues_ = 0;
};

}  // namespace moonhollow_test
