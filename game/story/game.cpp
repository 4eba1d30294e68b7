#include "story/game.h"

#include "data/listings.h"
#include "engine/fields.h"
#include "engine/input.h"
#include "engine/log.h"
#include "events/audio_events.h"
#include "events/conversation_events.h"
#include "events/entity_events.h"
#include "events/minigame_events.h"
#include "map/map_events.h"
#include "events/story_events.h"
#include "events/ui_events.h"
#include "scenes/scene_controller.h"
#include "scenes/screen_openers.h"
#include "journal/journal_events.h"
#include "story/parser.h"
#include "util/errors.h"
#include "util/text.h"

#include <functional>
#include <variant>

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

// Ends a skip however the skip ends, so an error in the story can't leave the driver
// skipping; the status follows both ends.
struct SkipMark {
    SkipMark(bool& flag, std::function<void()> publish) : flag_(flag), publish_(std::move(publish)) {
        flag_ = true;
        publish_();
    }
    ~SkipMark() {
        flag_ = false;
        publish_();
    }
    SkipMark(const SkipMark&) = delete;
    SkipMark& operator=(const SkipMark&) = delete;
    bool& flag_;
    std::function<void()> publish_;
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

Game::Game() {
    Subscribe(SceneController::BeforeSceneUnload, this, &Game::HideStory);
    Subscribe(SceneController::AfterSceneLoad, this, &Game::ShowStory);
    Subscribe(StoryEvents::OnContinue, this, &Game::AdvanceStory);
    Subscribe(StoryEvents::OnPause, this, &Game::Pause);
    Subscribe(StoryEvents::OnUnPause, this, &Game::UnPause);
    Subscribe(StoryEvents::OnRestart, this, &Game::RestartStory);
    Subscribe(StoryEvents::OnSkip, this, &Game::SkipToNextChoice);
    Subscribe(StoryEvents::OnChooseChoice, this, &Game::ChooseChoiceIndex);
    // What takes the line off the screen: the bubbles hiding, or a room load clearing
    // the stage with the characters' bubbles (the narrator's and the player's stay).
    Subscribe(UIEvents::OnHide, this, &Game::LineTakenOff);
    Subscribe(SceneController::BeforeSceneLoad, this, &Game::StageCleared);
    Subscribe(Events::MinigameEvents::OnReportResult, this, &Game::WriteMinigameResult);
    Subscribe(Events::MinigameEvents::OnReturnToStory, this, &Game::ReturnFromMinigame);
}

void Game::LineTakenOff() { lineOnScreen_ = false; }

void Game::StageCleared() {
    if (line_.Kind == Data::LineKind::CharacterSpeech) lineOnScreen_ = false;
}

// A driver that is gone (disabled, unloaded) leaves the neutral status behind.
void Game::OnDisable() { StoryStatus::published_ = StoryStatus{}; }

void Game::Publish() {
    if (!IsActiveAndEnabled()) return;  // only the live driver speaks for the story
    StoryStatus status;
    auto* s = LoadedScript();
    status.Skipping = isSkipping_;
    status.Paused = paused_;
    status.Map = state_ ? state_->Map : MapStatus::Closed;
    if (s) {
        status.Loaded = true;
        status.Player = player_;
        status.JournalOpen = s->IsJournalOpen();
        status.JournalDetailOpen = s->IsJournalDetailOpen();
        status.ChoiceCount = s->currentChoices().size();
        engine::Handle<Game> self(this);
        status.Reputation = [self](const std::string& name) {
            auto* game = self.Get();
            auto* script = game ? game->LoadedScript() : nullptr;
            return script ? script->GetReputation(name) : 0;
        };
        status.HasMet = [self](const std::string& name) {
            auto* game = self.Get();
            auto* script = game ? game->LoadedScript() : nullptr;
            return script && script->HasMet(name);
        };
    }
    StoryStatus::published_ = std::move(status);
}

void Game::PublishStatus() {
    if (auto* game = Instance()) game->Publish();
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
    // A story loaded afresh has not begun: the next BeginOrRestart begins it from a
    // new state rather than restarting into the previous game's rooms and stats.
    storyStarted_ = false;
    player_ = s->currentPlayer();
    ReadCurrentLine(*s);  // the new story stands before its first line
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
        ReadCurrentLine(*s);
    } catch (const ink::StateError& e) {
        engine::log::Error("Can't load the saved game: {}", e.what());
        state_ = std::move(previous);
        return;
    }
    // A loaded game is playing again, also after the story had reached its end,
    // and also when a screen that paused the story was up: the switch to the
    // saved room closes it without a word to the story.
    isFinished_ = false;
    paused_ = false;
    isQuiz_ = quizOpen_ = false;  // a quiz that was up belongs to the story being left
    if (auto* controller = SceneController::Instance()) controller->HideUIScreen(controller->config.quiz, nullptr);
    MapEvents::DropConfirmation();  // and so does a travel question, which would keep every place shut
    failed_ = false;
    state_->Import(*s);
    player_ = s->currentPlayer();
    Publish();
    OnStoryBegun.Raise();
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
    paused_ = false;
    isQuiz_ = quizOpen_ = false;
    MapEvents::DropConfirmation();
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
    failed_ = false;
    OnStoryBegun.Raise();
    _script = script;
    if (!script) {
        engine::log::Error("The story driver has no game script to begin.");
        return;
    }
    state_->Import(*script);
    if (script->IsLoaded()) {
        player_ = script->currentPlayer();
        ReadCurrentLine(*script);
    }
    Publish();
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
    failed_ = false;
    OnStoryBegun.Raise();
    if (auto* s = LoadedScript()) {
        s->Restart();
        ReadCurrentLine(*s);
    }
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
    Publish();
}

void Game::UnPause() {
    UIEvents::Show();
    paused_ = false;
    Publish();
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

const Data::StoryLine& Game::Step(GameScript& s) {
    s.Continue();
    lineOnScreen_ = false;
    return ReadCurrentLine(s);
}

const Data::StoryLine& Game::ReadCurrentLine(GameScript& s) {
    line_ = Parser::Read(s.currentText(), s.currentTags());
    Publish();
    return line_;
}

void Game::Guard(const std::function<void()>& step) {
    try {
        step();
    } catch (const ink::StoryError& e) {
        Fail(e.what());
    } catch (const Utils::ArgumentError& e) {  // a malformed directive
        Fail(e.what());
    } catch (const Utils::FormatError& e) {  // a variable the game reads holds the wrong text
        Fail(e.what());
    } catch (const Utils::InvalidCastError& e) { Fail(e.what()); }
}

void Game::Fail(const std::string& message) {
    engine::log::Error("The story stopped with an error at '{}': {}", line_.Text, message);
    failed_ = true;
    UIEvents::Hide();
    Publish();
    OnStoryError.Raise(message);
}

bool Game::Rewind(const std::string& storyState) {
    auto* s = LoadedScript();
    if (!s) return false;
    try {
        s->Load(storyState);
    } catch (const ink::StateError& e) {
        engine::log::Error("Can't step back to that line: {}", e.what());
        return false;
    }
    failed_ = isFinished_ = false;
    isQuiz_ = quizOpen_ = false;
    if (auto* controller = SceneController::Instance()) controller->HideUIScreen(controller->config.quiz, nullptr);
    if (state_) state_->Import(*s);
    ReadCurrentLine(*s);
    UIEvents::Hide();
    lineOnScreen_ = false;
    lineHeld_ = true;
    return true;
}

void Game::ShowRewoundLine() {
    lineHeld_ = false;
    auto* s = LoadedScript();
    if (!s) return;
    s->ToggleJournal();
    ShowSpeech();
    PlayBackgroundMusic();
}

void Game::AdvanceStory() {
    Guard([this] { Advance(); });
}

void Game::Advance() {
    if (paused_ || isSkipping_ || failed_) return;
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
        const auto& line = Step(*s);
        stepped = !line.Text.empty() || s->canContinue();
    }
    if (stepped) {
        if (!s->IsMap()) {
            ShowSpeech();
        } else if (line_.IsDirective()) {
            HandleDirective(line_);
        } else if (s->IsMapConfirmation()) {
            ShowChoices();
        }
        // Any other line is passed over while the map is up.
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
    if (!LoadedScript()) return;
    const Data::StoryLine line = line_;  // a directive below may step on
    if (line.IsDirective()) {
        HandleDirective(line);
        return;
    }
    if (line.Kind == Data::LineKind::Empty) return;
    // A quiz that is up keeps the screen: showing the story again (after a room
    // load) must not bring the sidebar or the skip button back over it.
    if (quizOpen_) return;
    const bool quiz = line.Kind == Data::LineKind::Quiz;
    // The quiz view hides the skip button when it opens a frame later; raising
    // it here first would draw it over the quiz for that frame.
    if (state_ && state_->Map == MapStatus::Closed && !quiz) {
        UIEvents::ShowSidebar();
        UIEvents::ShowSkipButton();
    }
    if (quiz) {
        OpenQuiz(line.Speech);
        return;
    }
    ShowSpeech(line);
    isQuiz_ = false;
}

void Game::OpenQuiz(const std::string& question) {
    auto* s = LoadedScript();
    if (!s) return;
    isQuiz_ = true;
    quizOpen_ = true;
    if (s->canContinue()) Step(*s);  // the prompt's answers come after it
    ShowQuiz(question, s->currentChoices());
}

void Game::ShowSpeech(const std::string& speaker, const std::string& speech, const std::vector<std::string>& tags) {
    Data::StoryLine line;
    line.Kind = Parser::KindOfSpeaker(speaker);
    line.Speaker = speaker;
    line.Speech = speech;
    line.Tags = tags;
    ShowSpeech(line);
}

void Game::ShowSpeech(const Data::StoryLine& line) {
    auto* s = LoadedScript();
    switch (line.Kind) {
    case Data::LineKind::PlayerSpeech:
        ConversationEvents::PlayerSpeech(line.Speaker, line.Speech, line.Tags);
        break;
    case Data::LineKind::CharacterSpeech:
        if (s && (s->IsJournalOpen() || s->IsJournalDetailOpen()))
            ConversationEvents::Interrupt(line.Speech);
        else
            ConversationEvents::NPCSpeech(line.Speech, line.Speaker, line.Tags);
        break;
    default:
        ConversationEvents::NarratorSpeech(line.Speech, line.Tags);
        break;
    }
    UIEvents::Show();
    lineOnScreen_ = true;
}

void Game::ShowQuiz(const std::string& line, const std::vector<ink::Choice>& choices) {
    if (auto* controller = SceneController::Instance()) controller->LoadQuiz(line, choices);
}

void Game::ShowChoices() {
    Publish();
    if (isQuiz_) return;
    if (auto* s = LoadedScript()) ConversationEvents::ShowChoices(s->currentChoices());
}

void Game::HandleDirective(const std::string& content) { HandleDirective(Parser::Read(content)); }

void Game::HandleDirective(const Data::StoryLine& line) {
    using Data::DirectiveVerb;
    const Data::StoryLine directive = line;  // the steps below read the next line over line_
    auto* s = LoadedScript();
    if (!s) return;
    switch (directive.Verb) {
    case DirectiveVerb::ChangeScene:
        ChangeRoom(Text::ParseInt(directive.RequireArgument()) > 0);
        break;
    case DirectiveVerb::ShowJournal:
        JournalEvents::ShowJournal();
        break;
    case DirectiveVerb::ShowActor:
        s->ShowSpeaker();  // the story's "speaker" and "speakerMood", whatever the argument says
        AdvanceStory();
        break;
    case DirectiveVerb::HideActor:
        EntityEvents::HideActor(directive.RequireArgument());
        AdvanceStory();
        break;
    case DirectiveVerb::PlaySound:
        AudioEvents::PlaySound(directive.RequireArgument());
        AdvanceStory();
        break;
    case DirectiveVerb::ShowProp:
        EntityEvents::ShowProp(directive.RequireArgument());
        AdvanceStory();
        break;
    case DirectiveVerb::HideProp:
        EntityEvents::HideProp(directive.RequireArgument());
        AdvanceStory();
        break;
    case DirectiveVerb::PlayMinigame:
        ShowMinigame(directive.RequireArgument());
        break;
    case DirectiveVerb::Unknown:
        AdvanceStory();  // a directive nothing here knows
        break;
    }
}

void Game::ChangeRoom(bool showLoadingScreen) {
    auto* s = LoadedScript();
    if (!s) return;
    // The target is always the room of "currentRoom"; the number only asks for the loading screen.
    ChangeScene(CurrentRoom(), showLoadingScreen);
    if (!s->canContinue()) {
        AdvanceStory();
        return;
    }
    Step(*s);
    // The new line is shown once the new room has loaded. A switch that was
    // refused (the room is already shown, or a fade of its own is running)
    // loads nothing, so the line is shown now or it would be stepped past.
    auto* controller = SceneController::Instance();
    if (!(controller && controller->IsSceneLoadAhead())) ShowSpeech();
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

void Game::WriteMinigameResult(const std::string& variable, const Events::MinigameEvents::Result& value) {
    auto* s = LoadedScript();
    if (!s) return;
    const ink::Value v = std::holds_alternative<int>(value) ? ink::Value::Int(std::get<int>(value))
                                                            : ink::Value::String(std::get<std::string>(value));
    if (s->SetDeclaredVar(variable, v)) engine::log::Info("The story's {} is now {}.", variable, v.ToString());
}

// The minigame's end hands play back: the story steps off the minigame directive
// here, where its lines are read, and the room shows the new line once it has
// loaded (the same path as a scene change).
void Game::ReturnFromMinigame() {
    Guard([this] { ReturnToStory(); });
}

void Game::ReturnToStory() {
    auto* s = LoadedScript();
    if (!s || paused_ || failed_) return;
    if (!s->canContinue()) {
        line_ = Data::StoryLine{};  // the directive is behind us: the room has nothing more to show
        AdvanceStory();             // choices, or the end
        return;
    }
    Step(*s);
    PlayBackgroundMusic();
    // Without a room on its way (a refused switch) nothing would show the line later.
    auto* controller = SceneController::Instance();
    if (!(controller && controller->IsSceneLoadAhead())) ShowSpeech();
}

void Game::ShowStory() {
    auto* s = LoadedScript();
    if (!s) return;
    if (s->IsMap())
        JournalEvents::Hide();
    else if (!lineOnScreen_ && !lineHeld_)  // a line still up through a switch without the loading screen stays
        ShowSpeech();
}

void Game::HideStory() {
    EntityEvents::HideAll();
    UIEvents::Hide();
    JournalEvents::Hide();
}

void Game::ChooseChoiceIndex(int choiceIndex) {
    Guard([this, choiceIndex] { Choose(choiceIndex); });
}

void Game::Choose(int choiceIndex) {
    auto* s = LoadedScript();
    if (!s || failed_) return;
    // Options can outlast their offer on screen (a second click as they go):
    // a pick of one the story no longer offers is no pick at all.
    if (choiceIndex < 0 || choiceIndex >= int(s->currentChoices().size())) {
        engine::log::Info("Option {} is not on offer ({} options); nothing is picked.", choiceIndex,
                          s->currentChoices().size());
        return;
    }
    quizOpen_ = false;  // an answer closes the quiz
    s->ChooseChoiceIndex(choiceIndex);
    if (s->canContinue() && !repeatChoice) Step(*s);  // the chosen option's own text
    if (state_ && state_->Map == MapStatus::Confirmation) MapEvents::HideConfirmation();
    AdvanceStory();
}

void Game::SkipToNextChoice() {
    Guard([this] { Skip(); });
}

void Game::Skip() {
    auto* s = LoadedScript();
    if (!s || failed_) return;
    SkipMark skipping(isSkipping_, [this] { Publish(); });
    while (s->canContinue()) {
        UIEvents::Hide();
        const auto line = Step(*s);
        if (line.Verb == Data::DirectiveVerb::ChangeScene) {
            HandleDirective(line);  // its own advance does nothing while skipping
            return;
        }
        if (line.Verb == Data::DirectiveVerb::ShowJournal) {
            // The skip ends where the story opens the journal, so the page
            // shows and its Back goes on with the story.
            isSkipping_ = false;
            Publish();
            JournalEvents::ShowJournal();
            return;
        }
        if (line.Speech == Parser::QUIZ_SPEAKER) {
            if (s->canContinue()) Step(*s);
            ShowQuiz(line.Speech, s->currentChoices());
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
