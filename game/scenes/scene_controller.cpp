#include "scenes/scene_controller.h"

#include "engine/fields.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "events/audio_events.h"
#include "events/conversation_events.h"
#include "events/story_status.h"
#include "map/map_events.h"
#include "events/ui_events.h"
#include "scenes/loading_screen.h"

namespace Larkspur::SceneControl {

using Events::AudioEvents;
using Events::ConversationEvents;
using Events::UIEvents;
using Moonhollow::MapEvents;

namespace {

const auto REGISTERED =
    Utils::Singleton<SceneController>::RegisterFields(engine::RegisterComponent<SceneController>("SceneController"))
        .Field("Fader", &SceneController::Fader)
        // The scene configuration asset, by path ("SceneConfig").
        .Property<std::string>(
            "config", [](const SceneController&) { return std::string(SceneConfig::ASSET_PATH); },
            [](SceneController& c, std::string path) {
                if (auto* runtime = engine::Runtime::Current())
                    c.config = SceneConfig::Load(runtime->GetAssets(), path);
            });

// Counts a switch as under way for as long as the task that made it lives.
struct SwitchMark {
    explicit SwitchMark(int& counter) : counter_(counter) { ++counter_; }
    ~SwitchMark() { --counter_; }
    SwitchMark(const SwitchMark&) = delete;
    SwitchMark& operator=(const SwitchMark&) = delete;
    int& counter_;
};

}  // namespace

engine::SceneManager& SceneController::Scenes() const { return GetRuntime().Scenes(); }

bool SceneController::IsLoadedOrLoading(std::string_view sceneName) const {
    return Scenes().IsLoaded(sceneName) || Scenes().IsLoading(sceneName);
}

bool SceneController::IsContentScene(const std::string& sceneName) const {
    // The start scene holds the scene flow itself: it is never unloaded.
    return !sceneName.empty() && sceneName != config.startSceneName && Scenes().IsLoaded(sceneName);
}

bool SceneController::IsActiveScene(std::string_view sceneName) const {
    auto* active = Scenes().ActiveScene();
    return active && active->Name() == sceneName;
}

void SceneController::OnStart() { StartTask(StartUp()); }

engine::Task SceneController::StartUp() {
    if (IsActiveScene(config.startSceneName)) co_await LoadMainMenu();
    co_await FadeIn();
}

engine::Task SceneController::LoadMainMenu() {
    co_await FadeOut();
    co_await LoadSceneAndSetActive(config.titleScreen, true);
    UIEvents::Hide();
    AudioEvents::PlayMusic(TITLE_MUSIC);
    co_await FadeIn();
}

void SceneController::SwitchScene(const std::string& sceneName, bool showLoadingScreen) {
    if ((Fader && Fader->isFading()) || IsActiveScene(sceneName)) return;
    // The start scene holds the scene flow itself: loaded again it would start a
    // second flow, which goes to the title as if the game had just begun.
    if (sceneName == config.startSceneName) {
        engine::log::Warning("The start scene holds the scene flow; can't switch to {}.", sceneName);
        return;
    }
    // Between the two fades of another switch the fader is idle; a second switch
    // then would unload the scene the first one is loading. Refuse it.
    if (IsSwitching()) {
        engine::log::Info("A scene switch is already under way; can't switch to {}.", sceneName);
        return;
    }
    StartTask(FadeAndSwitchScenes(sceneName, showLoadingScreen));
}

engine::TaskHandle SceneController::SwitchSceneSync(const std::string& sceneName) {
    return StartTask(FadeAndSwitchScenes(sceneName, true));
}

void SceneController::ToTitle() {
    StartTask(UnloadUI());
    StartTask(ToMenuScreen(config.titleScreen));
}

void SceneController::ToGameOver() { StartTask(ToMenuScreen(config.gameOverScreen)); }

void SceneController::LoadTitlePrompt() { LoadUIScene(TITLE_CONFIRMATION, nullptr); }
void SceneController::UnloadTitlePrompt() { StartTask(UnloadUIScene(TITLE_CONFIRMATION)); }
void SceneController::UnloadMapConfirmation() { StartTask(UnloadUIScene(MapEvents::CONFIRMATION)); }

void SceneController::LoadQuiz(const std::string& line, const std::vector<ink::Choice>& choices) {
    StartTask(ShowQuiz(line, choices));
}

void SceneController::LoadUIScene(Moonhollow::JournalSections section) {
    // No journal section opens while the story driver skips to the next choice.
    if (Moonhollow::StoryStatus::Current().Skipping) return;
    LoadUIScene(config.GetJournalSection(section), nullptr);
}

void SceneController::HideJournal() {
    using Moonhollow::JournalSections;
    for (auto section : {JournalSections::CharacterSheet, JournalSections::StudentIndex, JournalSections::TeacherIndex,
                         JournalSections::Notes})
        HideUIScreen(config.GetJournalSection(section), nullptr);
}

void SceneController::LoadUIScene(const std::string& sceneName, Callback callback) {
    // A load already under way counts as loaded: asking twice loads once.
    if (IsLoadedOrLoading(sceneName)) return;
    StartTask(LoadUISceneAsync(sceneName, std::move(callback)));
}

void SceneController::HideUIScreen(const std::string& sceneName, Callback callback) {
    if (Scenes().IsLoaded(sceneName)) {
        Scenes().UnloadAsync(sceneName);
        if (callback) callback();
    } else if (Scenes().IsLoading(sceneName)) {
        // Closed before it finished opening: close it as soon as it is in, or it
        // would stay up after being closed.
        StartTask(HideWhenLoaded(sceneName, std::move(callback)));
    }
}

engine::Task SceneController::HideWhenLoaded(std::string sceneName, Callback callback) {
    co_await AwaitLoad(sceneName);
    if (!Scenes().IsLoaded(sceneName)) co_return;
    Scenes().UnloadAsync(sceneName);
    if (callback) callback();
}

engine::Task SceneController::UnloadUIScene(std::string sceneName) {
    if (Scenes().IsLoaded(sceneName)) co_await Scenes().UnloadAsync(sceneName);
}

engine::Task SceneController::LoadUISceneAsync(std::string sceneName, Callback callback) {
    co_await Scenes().LoadAsync(sceneName);
    if (callback) callback();
}

engine::Task SceneController::AwaitLoad(std::string sceneName) {
    while (Scenes().IsLoading(sceneName)) co_await engine::NextFrame();
}

engine::Task SceneController::EnsureLoaded(std::string sceneName) {
    if (Scenes().IsLoaded(sceneName))
        co_await engine::NextFrame();
    else if (Scenes().IsLoading(sceneName))
        co_await AwaitLoad(sceneName);  // asked for a moment ago and still loading
    else
        co_await Scenes().LoadAsync(sceneName);
}

engine::Task SceneController::ShowQuiz(std::string line, std::vector<ink::Choice> choices) {
    co_await EnsureLoaded(config.quiz);
    ConversationEvents::ShowQuiz(line, choices);
}

engine::Task SceneController::AwaitOtherSwitches() {
    // Two switches side by side would each unload "the active scene", the second
    // one the scene the first has just loaded (or the start scene). They go one
    // after the other instead.
    while (switching_ > 0) co_await engine::NextFrame();
}

engine::Task SceneController::FadeAndSwitchScenes(std::string sceneName, bool showLoadingScreen) {
    SwitchMark pending(pendingSwitches_);
    co_await AwaitOtherSwitches();
    SwitchMark mark(switching_);
    if (showLoadingScreen) BeforeSceneUnload.Raise();
    co_await FadeOut();
    co_await LoadUI();
    co_await SwitchToScene(sceneName, showLoadingScreen);
    BeforeSceneLoad.Raise();
    co_await FadeIn();
    AfterSceneLoad.Raise();
}

engine::Task SceneController::SwitchToScene(std::string sceneName, bool showLoadingScreen) {
    auto* active = Scenes().ActiveScene();
    int oldSceneIndex = active ? active->BuildIndex() : -1;
    bool isActive = IsActiveScene(sceneName);
    co_await SwitchToScene(oldSceneIndex, std::move(sceneName), isActive, showLoadingScreen);
}

engine::Task SceneController::SwitchToScene(int oldSceneIndex, std::string sceneName, bool isActive,
                                            bool showLoadingScreen) {
    co_await SwitchToScene(Scenes().NameAtBuildIndex(oldSceneIndex), std::move(sceneName), isActive, showLoadingScreen);
}

engine::Task SceneController::SwitchToScene(std::string oldScene, std::string newScene, bool isActive,
                                            bool showLoadingScreen) {
    if (isActive || !Scenes().CanLoad(newScene)) {
        engine::log::Info("This is the active scene; can't switch scenes.");
        co_return;
    }
    if (IsContentScene(oldScene)) co_await Scenes().UnloadAsync(oldScene);
    co_await LoadSceneAndSetActive(std::move(newScene), showLoadingScreen);
}

engine::Task SceneController::LoadSceneAndSetActive(std::string scenePath, bool showLoadingScreen) {
    StartTask(UnloadUIScene(config.quiz));
    StartTask(UnloadUIScene(MapEvents::CONFIRMATION));
    auto load = Scenes().LoadAsync(scenePath);
    if (showLoadingScreen) {
        if (auto* loading = LoadingScene::LoadingScreen::Instance()) loading->Show(load);
    }
    co_await load;
    // The scene just loaded becomes the active one; a failed load (already logged)
    // leaves the active scene as it is.
    if (auto* scene = load.GetScene()) Scenes().SetActiveScene(*scene);
}

engine::Task SceneController::LoadUI() {
    for (const auto& name : config.userInterfaceSceneNames) co_await EnsureLoaded(name);
}

engine::Task SceneController::UnloadUI() {
    UnloadTitlePrompt();
    MapEvents::HideConfirmation();
    for (const auto& name : config.userInterfaceSceneNames) {
        if (Scenes().IsLoaded(name))
            co_await Scenes().UnloadAsync(name);
        else
            co_await engine::NextFrame();
    }
}

engine::Task SceneController::ToMenuScreen(std::string sceneName) {
    co_await AwaitOtherSwitches();
    SwitchMark mark(switching_);
    BeforeSceneUnload.Raise();
    co_await FadeOut();
    if (auto* active = Scenes().ActiveScene()) {
        std::string old = Scenes().NameAtBuildIndex(active->BuildIndex());
        if (IsContentScene(old)) co_await Scenes().UnloadAsync(old);
    }
    co_await LoadSceneAndSetActive(sceneName, true);
    bool title = sceneName == config.titleScreen;
    if (title) AudioEvents::PlayMusic(TITLE_MUSIC);
    co_await FadeIn();
    if (title) AudioEvents::Resume();
}

engine::Task SceneController::FadeOut() {
    if (Fader) co_await Fader->FadeOut();
}

engine::Task SceneController::FadeIn() {
    if (Fader) co_await Fader->FadeIn();
}

}  // namespace Larkspur::SceneControl
