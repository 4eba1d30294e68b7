#pragma once
// A player that plays the whole game through the input layer, as a person at
// the keyboard and mouse would, and writes what it sees as one JSON object per
// line: scenes, lines, choices, quizzes, music and sounds.
#include "back_tour.h"
#include "engine/subscriptions.h"
#include "journal_tour.h"
#include "menu_tours.h"
#include "play_backend.h"
#include "qa_duel.h"
#include "qa_hexblast.h"
#include "qa_map.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Larkspur::Moonhollow::Play {

struct PlayOptions {
    std::filesystem::path AssetsRoot = "assets";
    std::string Protagonist = "Pimsy";
    std::optional<std::filesystem::path> Story;  // a compiled story in place of the shipped one
    std::vector<int> Choices;                    // taken in order, then 0
    double MaxMinutes = 240;                     // of game time
    std::optional<std::filesystem::path> Shots;  // a PNG per line and choice shown
    bool Window = false;                         // a real window and SDL's input, not headless
    std::vector<std::string> Places;             // map places to press in order, then the first open one
    bool UntilMinigame = false;                  // stop (done) when a minigame's scene comes up
    int Width = 1280, Height = 720;
    int JournalAt = 0;                    // open the journal after this many lines; 0: never
    DuelPolicy Duel = DuelPolicy::First;  // how the card duel is played
    int SaveAt = 0;                       // save through the in-game menu after this line (0: never)
    bool LoadLatest = false;              // start by loading the newest save from the title's Load screen
    SettingList Settings;                 // set through the settings screen before New
    int MenuAt = 0;                       // unfold the in-game menu after this many lines; 0: never
    int BackAt = 0, BackSteps = 0;        // step back BackSteps lines after line BackAt, then forward; 0: never
    // Checked every frame: once it holds, the play ends there as done (the monkey's way to a start point).
    std::function<bool(engine::Runtime&)> StopWhen;
};

struct PlayResult {
    bool Finished = false;  // back at the title after the end screen
    std::string Reason;     // why not
};

class QaPlayer {
public:
    // Throws std::runtime_error when a window is asked for and none can be opened.
    QaPlayer(PlayOptions options, std::FILE* out);
    // Plays on a backend that outlives it (the game goes on after the play ends);
    // `out` may be null to write nothing.
    QaPlayer(PlayOptions options, std::FILE* out, PlayBackend& backend);
    ~QaPlayer();
    PlayResult Run();

private:
    QaPlayer(PlayOptions options, std::FILE* out, std::unique_ptr<PlayBackend> own, PlayBackend* borrowed);

    enum class Phase { WaitTitle, WaitSelection, WaitLoadScreen, WaitLoaded, Playing, Done };

    void Emit(const std::string& jsonBody);
    // A line is on screen, waiting for a continue.
    void LineShown(const std::string& jsonBody);
    void WatchScenes();
    void WatchAudio();
    void Act();
    // Saving and loading (save_steps.cpp). True while they hold the player back.
    bool SaveIfDue();
    void OpenLoadScreen();
    void LoadNewest();
    void WatchLoaded();
    bool ClickObject(const char* path, float across = 0.5f);
    void TakeChoice(int count);
    void Shot(const std::string& what);
    // Asks for a screenshot once per thing shown; true when it asked just now.
    bool ShotFirst(const char* what);
    engine::Runtime& Runtime() { return backend_->Runtime(); }
    double Now() const;

    PlayOptions options_;
    std::FILE* out_;
    std::unique_ptr<PlayBackend> ownBackend_;  // null when playing on a borrowed one
    PlayBackend* backend_ = nullptr;
    engine::Subscriptions subscriptions_;  // the hub events it records, for as long as it lives
    engine::ScriptedInput* input_ = nullptr;
    Phase phase_ = Phase::WaitTitle;
    std::string scene_;
    std::size_t audioSeen_ = 0;
    std::string music_;
    bool sawGameOver_ = false;
    bool titleSeen_ = false;
    bool lineWaiting_ = false;
    int choicesWaiting_ = 0;  // options on screen still to be taken
    bool quizWaiting_ = false;
    double waitingSince_ = 0;
    double lastProgress_ = 0;
    std::size_t nextChoice_ = 0;
    int shotCount_ = 0;
    bool shotTaken_ = false;
    int linesShown_ = 0;
    std::unique_ptr<JournalTour> tour_;
    std::unique_ptr<SettingsTour> settingsTour_;
    std::unique_ptr<MenuTour> menuTour_;
    std::unique_ptr<BackTour> backTour_;
    // The steps back and forward are on: what they show again is not recorded.
    bool SteppingBack() const { return backTour_ && backTour_->Active(); }
    std::unique_ptr<MapTraveller> traveller_;
    std::unique_ptr<DuelPlayer> duel_;
    std::unique_ptr<HexblastPlayer> hexblast_;
    enum class SaveStep { Waiting, Unfolding, Saving, Capturing, Done };
    SaveStep saveStep_ = SaveStep::Waiting;
    double saveStepSince_ = 0;
    std::size_t savesBefore_ = 0;
    std::string loadedFile_;
};

}  // namespace Larkspur::Moonhollow::Play
