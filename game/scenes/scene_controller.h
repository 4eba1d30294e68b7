#pragma once
// The one component that decides which scenes are loaded: exactly one content
// scene (title, room, map, minigame, game over) is active at a time, with the
// user-interface scenes added on top. Every switch of the content scene fades
// out and in, optionally behind the loading screen, and tells the rest of the
// game where it stands through three static events.
#include "engine/event.h"
#include "engine/handle.h"
#include "engine/scene.h"
#include "engine/task.h"
#include "events/singleton.h"
#include "scenes/scene_config.h"
#include "scenes/scene_fader.h"

#include <ink/story.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Larkspur::SceneControl {

class ISceneController {
public:
    using Callback = std::function<void()>;
    virtual ~ISceneController() = default;
    virtual void SwitchScene(const std::string& sceneName, bool showLoadingScreen) = 0;
    virtual engine::TaskHandle SwitchSceneSync(const std::string& sceneName) = 0;
    virtual void ToTitle() = 0;
    virtual void ToGameOver() = 0;
    virtual void LoadUIScene(const std::string& sceneName, Callback callback) = 0;
    virtual void HideUIScreen(const std::string& sceneName, Callback callback) = 0;
};

class SceneController : public Utils::Singleton<SceneController>, public ISceneController {
public:
    static constexpr const char* TITLE_MUSIC = "MoonhollowTheme";
    static constexpr const char* TITLE_CONFIRMATION = "_TitleConfirmation";

    SceneConfig config;
    engine::Handle<SceneFader> Fader;

    static inline engine::OwnedEvent<SceneController> BeforeSceneUnload;
    static inline engine::OwnedEvent<SceneController> BeforeSceneLoad;
    static inline engine::OwnedEvent<SceneController> AfterSceneLoad;

    // Starts a switch unless a fade runs, another switch is under way, or the scene is active.
    void SwitchScene(const std::string& sceneName, bool showLoadingScreen) override;
    // A switch behind the loading screen, without the guards of SwitchScene; await the handle.
    engine::TaskHandle SwitchSceneSync(const std::string& sceneName) override;
    bool IsActiveScene(std::string_view sceneName) const;
    // A switch has been started (it may still wait for another): AfterSceneLoad will follow.
    bool IsSceneLoadAhead() const { return pendingSwitches_ > 0; }
    void ToTitle() override;
    void ToGameOver() override;
    void LoadTitlePrompt();
    void UnloadTitlePrompt();
    void UnloadMapConfirmation();
    void LoadQuiz(const std::string& line, const std::vector<ink::Choice>& choices);
    void LoadUIScene(Moonhollow::JournalSections section);
    void HideJournal();
    void LoadUIScene(const std::string& sceneName, Callback callback) override;
    void HideUIScreen(const std::string& sceneName, Callback callback) override;

    engine::Task ShowQuiz(std::string line, std::vector<ink::Choice> choices);
    engine::Task UnloadUIScene(std::string sceneName);
    engine::Task LoadUISceneAsync(std::string sceneName, Callback callback);

    // A switch of the content scene is between its first and last step.
    bool IsSwitching() const { return switching_ > 0; }
    // A scene is loaded, or its load has been asked for and is under way.
    bool IsLoadedOrLoading(std::string_view sceneName) const;

protected:
    void OnStart() override;

private:
    engine::Task StartUp();
    engine::Task LoadMainMenu();
    engine::Task FadeAndSwitchScenes(std::string sceneName, bool showLoadingScreen);
    engine::Task SwitchToScene(std::string sceneName, bool showLoadingScreen);
    engine::Task SwitchToScene(int oldSceneIndex, std::string sceneName, bool isActive, bool showLoadingScreen);
    engine::Task SwitchToScene(std::string oldScene, std::string newScene, bool isActive, bool showLoadingScreen);
    engine::Task LoadSceneAndSetActive(std::string scenePath, bool showLoadingScreen);
    engine::Task LoadUI();
    engine::Task UnloadUI();
    engine::Task ToMenuScreen(std::string sceneName);
    engine::Task FadeOut();
    engine::Task FadeIn();
    // Waits until a load of `sceneName` that is under way has ended.
    engine::Task AwaitLoad(std::string sceneName);
    // Loads a scene unless it is in or on its way; a frame passes when it is already in.
    engine::Task EnsureLoaded(std::string sceneName);
    engine::Task HideWhenLoaded(std::string sceneName, Callback callback);
    engine::Task AwaitOtherSwitches();
    // A loaded scene that a switch may unload: anything but the start scene.
    bool IsContentScene(const std::string& sceneName) const;

    engine::SceneManager& Scenes() const;

    int switching_ = 0;
    int pendingSwitches_ = 0;  // switches started and not yet through AfterSceneLoad
};

}  // namespace Larkspur::SceneControl
