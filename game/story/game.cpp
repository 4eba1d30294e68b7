#include "story/game.h"

#include "data/listings.h"
#include "engine/fields.h"
#include "engine/input.h"
#include "engine/log.h"
#include "events/audio_events.h"
#include "events/conversation_events.h"
#include "events/entity_events.h"
#include "map/map_events.h"
#include "events/story_events.h"
#include "events/ui_events.h"
#include "scenes/scene_controller.h"
#include "scenes/screen_openers.h"
#include "journal/journal_events.h"
#include "story/parser.h"
#include "util/text.h"

namespace Larkspur::Moonhollow {

using Events::AudioEvents;
using Events::ConversationEvents;
using Events::JournalEvents;
using Events::StoryEvents;
using Events::UIEvents;
using SceneControl::SceneController;
using Utils::Parser;
namespace Text = Utils::Text;

namespace {

const auto REGISTERED = Utils::Singleton<Game>::RegisterFields(engine::RegisterComponent<Game>("Game"))
                            .Field("_repeatChoice", &Game::repeatChoice)
                            .Field("_script", &Game::_script);

// Ends a skip however the skip ends, so an error in the story can't leave the driver skipping.
struct SkipMark {
    explicit SkipMark(bool& flag) : flag_(flag) { flag_ = true; }
    ~SkipMark() { flag_ = false; }
    SkipMark(const SkipMark&) = delete;
    SkipMark& operator=(const SkipMark&) = delete;
    bool& flag_;
};

}  // namespace

State::GameState* Game::State() {
    auto* game = Instance();
    return game ? game->state_.get() : nullptr;
}

std::string Game::Player() const {
    auto* s = script();
    return s ? s->currentPlayer() : std::string();
}

GameScript* Game::LoadedScript() const {
    auto* s = script();
    return s && s->IsLoaded() ? s : nullptr;
}

std::string Game::CurrentRoom() const {
    if (state_ && state_->CurrentScene) return state_->CurrentScene->Name;
    auto* s = LoadedScript();
    return s ? s->currentSceneName() : std::string();
}

void Game::OnEnable() {
    SceneController::BeforeSceneUnload.Add(this, &Game::HideStory);
    SceneController::AfterSceneLoad.Add(this, &Game::ShowStory);
    StoryEvents::OnContinue.Add(this, &Game::AdvanceStory);
    StoryEvents::OnPause.Add(this, &Game::Pause);
    StoryEvents::OnUnPause.Add(this, &Game::UnPause);
    StoryEvents::OnRestart.Add(this, &Game::RestartStory);
    StoryEvents::OnSkip.Add(this, &Game::SkipToNextChoice);
    StoryEvents::OnChooseChoice.Add(this, &Game::ChooseChoiceIndex);
}

void Game::OnDisable() {
    SceneController::BeforeSceneUnload.Remove(this, &Game::HideStory);
    SceneController::AfterSceneLoad.Remove(this, &Game::ShowStory);
    StoryEvents::OnContinue.Remove(this, &Game::AdvanceStory);
    StoryEvents::OnPause.Remove(this, &Game::Pause);
    StoryEvents::OnUnPause.Remove(this, &Game::UnPause);
    StoryEvents::OnRestart.Remove(this, &Game::RestartStory);
    StoryEvents::OnSkip.Remove(this, &Game::SkipToNextChoice);
    StoryEvents::OnChooseChoice.Remove(this, &Game::ChooseChoiceIndex);
}

void Game::OnUpdate() {
    if (!LoadedScript() || isFinished_ || paused_) return;
    const auto& input = GetInput();
    if (input.GetKeyUp(engine::Key::Return) || input.GetKeyUp(engine::Key::KeypadEnter) ||
        input.GetKeyUp(engine::Key::Space))
        ConversationEvents::Continue();
}

void Game::LoadStory(Data::Protagonist player) {
    auto* s = script();
    if (!s) {
        engine::log::Error("The story driver has no game script to load a story into.");
        return;
    }
    s->LoadStory(player);
}

std::string Game::Save() {
    auto* s = script();
    return s ? s->Save() : std::string();
}

void Game::Load(const std::string& saveJson) {
    auto* s = LoadedScript();
    if (!s) {
        engine::log::Error("Can't load a saved game: no story is loaded.");
        return;
    }
    storyStarted_ = true;
    auto previous = std::move(state_);
    state_ = std::make_unique<State::GameState>();
    try {
        s->Load(saveJson);
    } catch (const ink::StateError& e) {
        engine::log::Error("Can't load the saved game: {}", e.what());
        state_ = std::move(previous);
        return;
    }
    // A loaded game is playing again, also after the story had reached its end.
    isFinished_ = false;
    isQuiz_ = quizOpen_ = false;  // a quiz that was up belongs to the story being left
    state_->Import(*s);
    StartTask(LoadGame(state_->CurrentScene->Name));
}

engine::Task Game::LoadGame(std::string room) {
    if (auto* controller = SceneController::Instance()) co_await controller->SwitchSceneSync(room);
    auto* s = LoadedScript();
    if (!s) co_return;
    UIEvents::ShowSidebar();
    PlayBackgroundMusic();
    s->ToggleNPC(s->IsNPCSpeaking());
    s->ToggleJournal();
    if (state_ && state_->MapOpen()) HideStory();
}

void Game::BeginOrRestart() {
    isFinished_ = false;
    isQuiz_ = quizOpen_ = false;
    UIEvents::ShowSidebar();
    if (storyStarted_) {
        RestartStory();
    } else {
        storyStarted_ = true;
        BeginStory(script());
    }
}

void Game::BeginStory(GameScript* script) {
    state_ = std::make_unique<State::GameState>();
    _script = script;
    if (!script) {
        engine::log::Error("The story driver has no game script to begin.");
        return;
    }
    state_->Import(*script);
    StartTask(BeginFirstScene());
}

engine::Task Game::BeginFirstScene() {
    std::string room = CurrentRoom();
    if (auto* controller = SceneController::Instance()) co_await controller->SwitchSceneSync(room);
    HideStory();
    co_await engine::WaitSeconds(FIRST_LINE_DELAY);
    PlayBackgroundMusic();
    AdvanceStory();
}

void Game::RestartStory() {
    isFinished_ = false;
    isQuiz_ = quizOpen_ = false;
    if (auto* s = LoadedScript()) s->Restart();
    StartTask(RestartTask());
}

engine::Task Game::RestartTask() {
    std::string room = CurrentRoom();
    if (auto* controller = SceneController::Instance()) co_await controller->SwitchSceneSync(room);
    AdvanceStory();
}

void Game::ChangeScene(const std::string& sceneName, bool showLoadingScreen) {
    auto* controller = SceneController::Instance();
    if (!controller) return;
    controller->HideUIScreen(controller->config.quiz, nullptr);
    controller->SwitchScene(sceneName, showLoadingScreen);
}

void Game::HideMap() {
    if (auto* s = LoadedScript()) {
        s->SetHideMap();
        s->SetHideMapConfirmation();
    }
}

void Game::Pause() {
    UIEvents::Hide();
    paused_ = true;
}

void Game::UnPause() {
    UIEvents::Show();
    paused_ = false;
}

bool Game::IsJournalOpen() const {
    auto* s = script();
    return s && s->IsJournalOpen();
}

bool Game::IsJournalDetailOpen() const {
    auto* s = script();
    return s && s->IsJournalDetailOpen();
}

std::string Game::GetJournalDetailCharacter() const {
    auto* s = script();
    return s ? s->GetJournalDetailCharacter() : std::string();
}

int Game::GetReputation(const std::string& actorName) {
    auto* game = Instance();
    auto* s = game ? game->script() : nullptr;
    return s ? s->GetReputation(actorName) : 0;
}

int Game::GetStat(Data::Attribute stat) const {
    auto* s = script();
    return s ? s->GetStat(stat) : 0;
}

int Game::GetEvent(const std::string& characterName) const {
    auto* s = script();
    return s ? s->GetEvent(characterName) : 0;
}

void Game::PlayBackgroundMusic() {
    if (auto* s = LoadedScript()) AudioEvents::PlayMusic(s->GetBackgroundMusic());
}

void Game::AdvanceStory() {
    if (paused_ || isSkipping_) return;
    if (!isQuiz_) UIEvents::Hide();
    auto* s = LoadedScript();
    if (!s) {
        engine::log::Warning("The story driver was asked to continue, but no story is loaded.");
        return;
    }
    // An empty step that leaves nothing more to continue (a story that ends, or
    // reaches its choices, without another line) goes straight on to what follows.
    bool stepped = false;
    if (s->canContinue()) {
        s->Continue();
        stepped = !s->currentText().empty() || s->canContinue();
    }
    if (stepped) {
        if (!s->IsMap()) {
            ShowSpeech();
        } else {
            std::string line = s->currentText();
            if (Parser::IsDirective(line))
                HandleDirective(line);
            else if (s->IsMapConfirmation())
                ShowChoices();
            // Any other line is passed over while the map is up.
        }
    } else if (s->hasChoices()) {
        ShowChoices();
    } else if (!s->IsMap() && !isFinished_) {
        // Once: a story that ends on a scene change meets its end again when the
        // new room shows the (directive) line it stopped on.
        isFinished_ = true;
        if (auto* controller = SceneController::Instance()) controller->ToGameOver();
    }
    // With the map open and nothing left, the story waits for the map.
    PlayBackgroundMusic();
}

void Game::ShowSpeech() {
    auto* s = LoadedScript();
    if (!s) return;
    std::string line = s->currentText();
    if (Parser::IsDirective(line)) {
        HandleDirective(line);
        return;
    }
    if (line.empty()) return;
    // A quiz that is up keeps the screen: showing the story again (after a room
    // load) must not bring the sidebar or the skip button back over it.
    if (quizOpen_) return;
    std::string speaker = Text::Trim(Parser::Speaker(line));
    const bool quiz = Parser::IsQuiz(speaker);
    // The quiz view hides the skip button when it opens a frame later; raising
    // it here first would draw it over the quiz for that frame.
    if (state_ && state_->Map == MapStatus::Closed && !quiz) {
        UIEvents::ShowSidebar();
        UIEvents::ShowSkipButton();
    }
    if (quiz) {
        isQuiz_ = true;
        quizOpen_ = true;
        std::string question = Text::Trim(Parser::Speech(line));
        if (s->canContinue()) s->Continue();  // the prompt's answers come after it
        ShowQuiz(question, s->currentChoices());
        return;
    }
    std::string speech = Text::Trim(Parser::Speech(line));
    std::vector<std::string> tags = s->currentTags();
    ShowSpeech(speaker, speech, tags);
    isQuiz_ = false;
}

void Game::ShowSpeech(const std::string& speaker, const std::string& speech, const std::vector<std::string>& tags) {
    auto* s = LoadedScript();
    if (speaker.empty() || Parser::IsNarrator(speaker))
        ConversationEvents::NarratorSpeech(speech, tags);
    else if (Parser::IsProtagonist(speaker))
        ConversationEvents::PlayerSpeech(speaker, speech, tags);
    else if (s && (s->IsJournalOpen() || s->IsJournalDetailOpen()))
        ConversationEvents::Interrupt(speech);
    else
        ConversationEvents::NPCSpeech(speech, speaker, tags);
    UIEvents::Show();
}

void Game::ShowQuiz(const std::string& line, const std::vector<ink::Choice>& choices) {
    if (auto* controller = SceneController::Instance()) controller->LoadQuiz(line, choices);
}

void Game::ShowChoices() {
    if (isQuiz_) return;
    if (auto* s = LoadedScript()) ConversationEvents::ShowChoices(s->currentChoices());
}

void Game::HandleDirective(const std::string& content) {
    auto* s = LoadedScript();
    if (!s) return;
    if (Parser::IsChangeSceneDirective(content)) {
        // The target is always the room of "currentRoom"; the number only asks for the loading screen.
        ChangeScene(CurrentRoom(), Parser::GetSceneDelay(content) > 0);
        if (s->canContinue()) {
            s->Continue();  // shown once the new scene has loaded
            return;
        }
        AdvanceStory();
    } else if (Parser::IsShowJournalDirective(content)) {
        JournalEvents::ShowJournal();
    } else if (Parser::IsShowActorDirective(content)) {
        s->ShowSpeaker();
        AdvanceStory();
    } else if (Parser::IsHideActorDirective(content)) {
        EntityEvents::HideActor(Parser::GetSpeakerName(content));
        AdvanceStory();
    } else if (Parser::IsPlaySoundDirective(content)) {
        AudioEvents::PlaySound(Parser::GetSoundClipName(content));
        AdvanceStory();
    } else if (Parser::IsShowPropDirective(content)) {
        EntityEvents::ShowProp(Parser::GetPropName(content));
        AdvanceStory();
    } else if (Parser::IsHidePropDirective(content)) {
        EntityEvents::HideProp(Parser::GetPropName(content));
        AdvanceStory();
    } else if (Parser::IsMinigameDirective(content)) {
        ShowMinigame(Parser::GetMinigameName(content));
    } else {
        AdvanceStory();  // a directive nothing here knows
    }
}

void Game::ShowMinigame(const std::string& gameName) {
    UIEvents::HideSidebar();
    for (auto minigame : Data::Minigames::GetAll()) {
        if (Text::ToLower(Data::Name(minigame)) == gameName) {
            if (auto* controller = SceneController::Instance())
                controller->SwitchScene(std::string(Data::Name(minigame)), false);
            return;
        }
    }
}

void Game::ShowStory() {
    auto* s = LoadedScript();
    if (!s) return;
    if (s->IsMap())
        JournalEvents::Hide();
    else
        ShowSpeech();
}

void Game::HideStory() {
    EntityEvents::HideAll();
    UIEvents::Hide();
    JournalEvents::Hide();
}

void Game::ChooseChoiceIndex(int choiceIndex) {
    auto* s = LoadedScript();
    if (!s) return;
    quizOpen_ = false;  // an answer closes the quiz
    s->ChooseChoiceIndex(choiceIndex);
    if (s->canContinue() && !repeatChoice) s->Continue();  // the chosen option's own text
    if (state_ && state_->Map == MapStatus::Confirmation) MapEvents::HideConfirmation();
    AdvanceStory();
}

void Game::SkipToNextChoice() {
    auto* s = LoadedScript();
    if (!s) return;
    SkipMark skipping(isSkipping_);
    while (s->canContinue()) {
        UIEvents::Hide();
        s->Continue();
        std::string content = s->currentText();
        if (Parser::IsDirective(content) && Parser::IsChangeSceneDirective(content)) {
            HandleDirective(content);  // its own advance does nothing while skipping
            return;
        }
        if (Parser::IsDirective(content) && Parser::IsShowJournalDirective(content)) {
            // The skip ends where the story opens the journal, so the page
            // shows and its Back goes on with the story.
            isSkipping_ = false;
            JournalEvents::ShowJournal();
            return;
        }
        std::string speech = Text::Trim(Parser::Speech(content));
        if (speech == Parser::QUIZ_SPEAKER) {
            if (s->canContinue()) s->Continue();
            ShowQuiz(speech, s->currentChoices());
        } else {
            ConversationEvents::Continue();  // lets the conversation finish the previous line
            ShowSpeech();
        }
    }
    if (s->hasChoices()) {
        ShowChoices();
    } else {
        UIEvents::Hide();
        if (!(state_ && state_->MapOpen()))
            if (auto* controller = SceneController::Instance()) controller->ToGameOver();
    }
    if (state_ && state_->MapOpen()) HideStory();
}

}  // namespace Larkspur::Moonhollow
