#pragma once
// The story driver: steps the story on request and turns every line into the
// events the views show, carries out directives, and begins, restarts, skips,
// pauses, saves and loads the story.
#include "data/enums.h"
#include "data/story_line.h"
#include "events/story_status.h"
#include "engine/component.h"
#include "engine/event.h"
#include "events/minigame_events.h"
#include "events/singleton.h"
#include "story/game_script.h"
#include "story/game_state.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Larkspur::Moonhollow {

class IGame {
public:
    virtual ~IGame() = default;
    virtual void LoadStory(Data::Protagonist player) = 0;
    virtual std::string Save() = 0;
    virtual void Load(const std::string& saveJson) = 0;
    virtual void BeginOrRestart() = 0;
    virtual void ChangeScene(const std::string& sceneName, bool showLoadingScreen) = 0;
    virtual void ChooseChoiceIndex(int index) = 0;
    virtual void SkipToNextChoice() = 0;
};

class Game : public Utils::Singleton<Game>, public IGame {
public:
    Game();
    static constexpr float FIRST_LINE_DELAY = 1.5f;

    // The current game state of the driver; none before a story is begun or loaded.
    static State::GameState* State();

    // Configuration: when false, the line a story produces for a chosen option is stepped over.
    bool repeatChoice = false;

    // The story script component (wired with the scene, set again by BeginStory).
    engine::Handle<GameScript> _script;
    GameScript* script() const { return _script.Get(); }
    std::string Player() const;
    // The line the story stands on, as it was read.
    const Data::StoryLine& currentLine() const { return line_; }

    bool paused() const { return paused_; }
    bool isSkipping() const { return isSkipping_; }
    bool isQuiz() const { return isQuiz_; }
    bool isFinished() const { return isFinished_; }
    bool storyStarted() const { return storyStarted_; }

    void LoadStory(Data::Protagonist player) override;
    std::string Save() override;
    // A text that is no saved state is logged and changes nothing.
    void Load(const std::string& saveJson) override;
    void BeginOrRestart() override;
    void ChangeScene(const std::string& sceneName, bool showLoadingScreen) override;
    void ChooseChoiceIndex(int choiceIndex) override;
    void SkipToNextChoice() override;

    void HideMap();
    void Pause();
    void UnPause();
    bool IsJournalOpen() const;
    bool IsJournalDetailOpen() const;
    std::string GetJournalDetailCharacter() const;
    static int GetReputation(const std::string& actorName);
    // Publishes the status again after a story variable the status follows has changed.
    static void PublishStatus();
    // The player's overall standing among the characters met (defined with the cast registry).
    static int GetRespect();
    int GetStat(Data::Attribute stat) const;
    int GetEvent(const std::string& characterName) const;

    // Raised when a story begins afresh (a new game, a restart, a loaded save):
    // what the run kept of earlier lines belongs to another game.
    engine::Event<> OnStoryBegun;
    // Raised with the whole message when the story fails while it runs. The
    // driver stands still from then on, until the story is put back at a good
    // line (Rewind) or begun again.
    engine::Event<const std::string&> OnStoryError;
    bool hasFailed() const { return failed_; }

    // Puts the story back at a line it stood on earlier in this run. The line
    // waits for ShowRewoundLine, also through a room load, so that the stage can
    // be set first. False (logged) when the state does not load; the story is
    // then as it was.
    bool Rewind(const std::string& storyState);
    void ShowRewoundLine();

    void AdvanceStory();
    void ShowStory();
    void HideStory();
    void ShowSpeech();
    void ShowSpeech(const std::string& speaker, const std::string& speech, const std::vector<std::string>& tags);
    void ShowSpeech(const Data::StoryLine& line);
    // Classifies the text, then carries it out as below.
    void HandleDirective(const std::string& content);
    void HandleDirective(const Data::StoryLine& directive);
    void ShowMinigame(const std::string& gameName);
    // A minigame's result goes into the story variable of that name, if the story
    // declares it with a value of the same kind; otherwise the story is left as it was.
    void WriteMinigameResult(const std::string& variable, const Events::MinigameEvents::Result& value);
    // A minigame has handed play back: the story steps off its directive, and the
    // room shows the line after it once it has loaded (choices or the end at once).
    void ReturnFromMinigame();
    void ShowChoices();
    void ShowQuiz(const std::string& line, const std::vector<ink::Choice>& choices);
    void BeginStory(GameScript* script);
    void RestartStory();

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    // The steps behind AdvanceStory, ChooseChoiceIndex, SkipToNextChoice and
    // ReturnFromMinigame, which run them through Guard.
    void Advance();
    void Choose(int choiceIndex);
    void Skip();
    void ReturnToStory();
    // Runs a step of the story; an error of the story ends it in Fail.
    void Guard(const std::function<void()>& step);
    void Fail(const std::string& message);

    engine::Task BeginFirstScene();
    engine::Task RestartTask();
    engine::Task LoadGame(std::string room);
    void PlayBackgroundMusic();
    // Publishes where the story stands (StoryStatus) for the parts below the driver.
    void Publish();
    // Steps the script by one line and reads that line once; the reading is kept as line_.
    const Data::StoryLine& Step(GameScript& s);
    const Data::StoryLine& ReadCurrentLine(GameScript& s);
    void OpenQuiz(const std::string& question);
    // "changescene:": switches to the room of "currentRoom" and steps to the line after.
    void ChangeRoom(bool showLoadingScreen);
    // Script with a loaded story, or null.
    GameScript* LoadedScript() const;

    // Where to go next after a scene change or a directive that hands over.
    std::string CurrentRoom() const;

    std::unique_ptr<State::GameState> state_;
    Data::StoryLine line_;
    bool lineOnScreen_ = false;  // line_ has been shown and nothing has taken it off since
    void LineTakenOff();
    void StageCleared();  // the line the script stands on, as read when it was stepped to
    bool isQuiz_ = false;
    bool quizOpen_ = false;  // its answers are up and none chosen yet
    bool isFinished_ = false;
    bool isSkipping_ = false;
    bool paused_ = false;
    bool storyStarted_ = false;
    bool failed_ = false;    // the story raised an error and waits to be put back
    bool lineHeld_ = false;  // a rewound line waits for ShowRewoundLine
    std::string player_;     // the loaded story's "PLAYER", read once per story
};

}  // namespace Larkspur::Moonhollow
