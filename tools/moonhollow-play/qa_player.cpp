/*
 * Plays the whole game from the title through simulated input and writes what happens as JSON
 * lines stamped with game time. Run loads the start scene, may swap in another story, then repeats
 * one cycle: step the backend, note scene and audio changes, let Act make its move, check the
 * limits. Story events arrive through subscriptions that leave lineWaiting_ or choicesWaiting_
 * set, and Act answers those flags. Emit also refreshes lastProgress_, the clock behind the stuck
 * checks.
 */
#include "qa_player.h"
#include "record.h"

#include "app/launch.h"
#include "engine/audio/audio_source.h"
#include "engine/data_file.h"
#include "engine/display.h"
#include "engine/graphics.h"
#include "engine/log.h"
#include "engine/render/texture.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "events/conversation_events.h"
#include "events/story_events.h"
#include "reader/self_voicing.h"
#include "scenes/scene_controller.h"
#include "story/game.h"
#include "story/game_script.h"
#include "views/choices.h"
#include "views/conversation.h"

#include <SDL.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Larkspur::Moonhollow::Play {

using Events::ConversationEvents;
using Events::StoryEvents;
using json = nlohmann::ordered_json;

namespace {
// Nothing on screen changes for this long: the game is stuck.
constexpr double STUCK_SECONDS = 120.0;
// The map is open and nothing else is offered for this long.
constexpr double MAP_SECONDS = 10.0;
// A person takes a moment before acting on an option list.
constexpr double CHOICE_PAUSE = 0.6;

// Indexed by option number from 0, so option 2 is Digit3. TakeChoice reaches later options with
// the Down key.
constexpr engine::Key DIGITS[] = {engine::Key::Digit1, engine::Key::Digit2, engine::Key::Digit3, engine::Key::Digit4};

std::string FirstTag(const std::vector<std::string>& tags) { return tags.empty() ? std::string() : tags.front(); }

// Starting from json::array() makes an empty option list print as [] instead of null.
json Texts(const std::vector<ink::Choice>& choices) {
    json list = json::array();
    for (const auto& c : choices) list.push_back(c.Text);
    return list;
}
}  // namespace

namespace {
// Drawing is requested only when screenshots are wanted.
std::unique_ptr<PlayBackend> BackendFor(const PlayOptions& options) {
    BackendOptions bo;
    bo.AssetsRoot = options.AssetsRoot;
    bo.Width = options.Width;
    bo.Height = options.Height;
    bo.Window = options.Window;
    bo.Draw = options.Shots.has_value();
    return std::make_unique<PlayBackend>(bo);
}
}  // namespace

// The options are copied here, not moved: BackendFor reads the same object in the same argument
// list, and the order in which arguments are evaluated is not fixed.
QaPlayer::QaPlayer(PlayOptions options, std::FILE* out) : QaPlayer(options, out, BackendFor(options), nullptr) {}

// The backend is only borrowed, so the caller has to keep it alive longer than this player.
QaPlayer::QaPlayer(PlayOptions options, std::FILE* out, PlayBackend& backend)
    : QaPlayer(std::move(options), out, nullptr, &backend) {}

// Both public constructors end here with exactly one backend source set. The pointer is taken from
// ownBackend_ because own has been moved from by then; this needs ownBackend_ declared before
// backend_, as members are initialised in declaration order.
QaPlayer::QaPlayer(PlayOptions options, std::FILE* out, std::unique_ptr<PlayBackend> own, PlayBackend* borrowed)
    : options_(std::move(options)),
      out_(out),
      ownBackend_(std::move(own)),
      backend_(ownBackend_ ? ownBackend_.get() : borrowed) {
    input_ = &backend_->Input();
    tour_ = std::make_unique<JournalTour>(options_.JournalAt,
                                          JournalTour::Hooks{[this](const std::string& body) { Emit(body); },
                                                             [this](const char* path) { return ClickObject(path); },
                                                             [this](const std::string& what) { Shot(what); }});

    // These hooks are shared by the settings and menu tours. They pass on where along an object's
    // width to press, which the journal tour's hooks do not.
    const TourHooks hooks{[this](const std::string& body) { Emit(body); },
                          [this](const std::string& path, float across) { return ClickObject(path.c_str(), across); },
                          [this](const std::string& what) { Shot(what); }};
    // Tours that were not asked for stay null, so later uses test the pointer first.
    if (!options_.Settings.empty()) settingsTour_ = std::make_unique<SettingsTour>(options_.Settings, hooks);
    if (options_.MenuAt > 0) menuTour_ = std::make_unique<MenuTour>(options_.MenuAt, hooks);
    if (options_.BackAt > 0)
        backTour_ = std::make_unique<BackTour>(options_.BackAt, options_.BackSteps,
                                               BackTour::Hooks{[this](const std::string& body) { Emit(body); },
                                                               [this](const std::string& what) { Shot(what); }});

    subscriptions_.Add(ConversationEvents::OnNarratorSpeech, this, 1,
                       [this](const std::string& line, const ConversationEvents::Tags&) {
                           LineShown(Record(json{{"narrator", line}}));
                       });
    subscriptions_.Add(
        ConversationEvents::OnPlayerSpeech, this, 2,
        [this](const std::string& speaker, const std::string& line, const ConversationEvents::Tags& tags) {
            LineShown(Record(json{{"player", {{"speaker", speaker}, {"text", line}, {"mood", FirstTag(tags)}}}}));
        });
    subscriptions_.Add(
        ConversationEvents::OnNPCSpeech, this, 3,
        [this](const std::string& line, const std::string& speaker, const ConversationEvents::Tags& tags) {
            LineShown(Record(json{{"npc", {{"speaker", speaker}, {"text", line}, {"expression", FirstTag(tags)}}}}));
        });
    // An option list replaces the waiting line, so Space is no longer due. The count is kept for
    // the range check in TakeChoice, and waitingSince_ starts the pause before choosing.
    subscriptions_.Add(ConversationEvents::OnShowChoices, this, 4, [this](const ConversationEvents::Choices& choices) {
        Emit(Record(json{{"choices", Texts(choices)}}));
        lineWaiting_ = false;
        choicesWaiting_ = int(choices.size());
        shotTaken_ = false;
        waitingSince_ = Now();
    });
    subscriptions_.Add(ConversationEvents::OnShowQuiz, this, 5,
                       [this](const std::string& line, const ConversationEvents::Choices& choices) {
                           Emit(Record(json{{"quiz", {{"question", line}, {"answers", Texts(choices)}}}}));
                           lineWaiting_ = false;
                           choicesWaiting_ = int(choices.size());
                           shotTaken_ = false;
                           // Quizzes are answered just like choices; this flag only selects the
                           // name of the screenshot.
                           quizWaiting_ = true;
                           waitingSince_ = Now();
                       });
    traveller_ = std::make_unique<MapTraveller>(
        options_.Places, [this](const std::string& path) { return ClickObject(path.c_str()); },
        [this](const std::string& body) {
            Emit(body);
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test: a map record gets a picture, a place record does not.
            if (body.rfind("{\"map\"", 0) == 0) Shot("map");
        });
    duel_ = std::make_unique<DuelPlayer>(
        options_.Duel, [this](const std::string& path) { return ClickObject(path.c_str()); },
        [this](const std::string& body) { Emit(body); }, [this](const std::string& what) { Shot(what); });
    hexblast_ = std::make_unique<HexblastPlayer>([this](const std::string& path) { return ClickObject(path.c_str()); },
                                                 [this](const std::string& body) { Emit(body); },
                                                 [this](const std::string& what) { Shot(what); });
    // A character speaking while the story keeps a journal page open.
    subscriptions_.Add(ConversationEvents::OnInterrupt, this, 7, [this](const std::string& line) {
        LineShown(Record(json{{"interrupt", line}}));
    });
    // The options stop waiting when the story reports the choice, not when the keys are sent.
    // Until then Act keeps coming back to them.
    subscriptions_.Add(StoryEvents::OnChooseChoice, this, 6, [this](int i) {
        Emit(Record(json{{"chose", i}}));
        choicesWaiting_ = 0;
        quizWaiting_ = false;
    });
    subscriptions_.Connect();
}

QaPlayer::~QaPlayer() {
    // The handlers capture this and read the clock through the backend, so they must be gone
    // before it is. A borrowed backend is left alone by the reset below.
    subscriptions_.Disconnect();  // before the runtime goes
    ownBackend_.reset();
}

// Game time, not wall time: the pauses, the stuck checks and the time limit all count in it.
double QaPlayer::Now() const { return backend_->Runtime().GetTime().GameTime(); }

// The body must be a JSON object with at least one key, because its opening brace is skipped and
// the time is put in front. At 12.34567 the body {"scene":"A"} becomes {"t":12.346,"scene":"A"}.
// Progress is noted even when there is no output to write to.
void QaPlayer::Emit(const std::string& body) {
    // Every record carries the game time first.
    lastProgress_ = Now();
    if (!out_) return;
    std::string t = json(std::round(Now() * 1000.0) / 1000.0).dump();
    std::fprintf(out_, "{\"t\":%s,%s\n", t.c_str(), body.c_str() + 1);
    // Flushing after each record lets a reader follow the run live and keeps the records written
    // so far if the process dies.
    std::fflush(out_);
}

// The count of lines is what the tours and their starting points go by, so lines seen again while
// stepping back must not raise it.
void QaPlayer::LineShown(const std::string& body) {
    if (SteppingBack()) return;  // the tour writes its own record of each line it returns to
    Emit(body);
    ++linesShown_;
    lineWaiting_ = true;
    shotTaken_ = false;
}

void QaPlayer::Shot(const std::string& what) {
    auto* graphics = backend_->Graphics();
    // Leaving before the counter is raised keeps the picture numbers free of gaps for requests
    // that were not made.
    if (!graphics || !options_.Shots) return;
    // The frame after the next one shows the new line or options.
    const int number = ++shotCount_;
    // The name is fixed at the time of the request, for example 0007-line.png, and the callback
    // holds its own copy because this call may have returned before the frame is delivered.
    auto file = *options_.Shots / fmt::format("{:04}-{}.png", number, what);
    graphics->GetRenderer().RequestFrame([file](SDL_Surface* pixels) {
        if (!pixels || !engine::SavePng(pixels, file))
            engine::log::Warning("Cannot write the screenshot {}", file.string());
    });
}

// Returns true once per screen, and the caller must then leave without acting so that the picture
// shows the state before the action. On the next frame shotTaken_ is set, the result is false and
// the action goes ahead. Without screenshots it returns false at once and costs no frame.
bool QaPlayer::ShotFirst(const char* what) {
    if (!options_.Shots || shotTaken_) return false;
    Shot(what);  // drawn at the end of this frame, before the action lands
    shotTaken_ = true;
    return true;
}

void QaPlayer::WatchScenes() {
    auto* active = Runtime().Scenes().ActiveScene();
    std::string name = active ? active->Name() : std::string();
    if (name == scene_) return;
    // The name is stored before the stepping back test, so a scene passed during the tour is not
    // reported late once the tour ends.
    scene_ = name;
    if (SteppingBack()) return;  // the rooms stepped through, and back
    Emit(Record(json{{"scene", name}}));
    // Reaching a minigame counts as a finished run here, since Done makes Run leave its loop with
    // Finished set.
    if (options_.UntilMinigame && (name == "Fizzlepop" || name == "Hexblast")) {
        Emit(Record(json{{"minigame", name}}));
        phase_ = Phase::Done;
        return;
    }
    auto* controller = SceneControl::SceneController::Instance();
    if (controller && name == controller->config.gameOverScreen) {
        // From here on Act presses nothing more in the story and waits for the title to return. A
        // line still marked as waiting would have no one to answer it, so it is dropped.
        sawGameOver_ = true;
        lineWaiting_ = false;
        Emit(Record(json{{"gameover", true}}));
        // The shipped stories name the ending they reached in "ending".
        auto* game = Game::Instance();
        auto* script = game ? game->script() : nullptr;
        if (script && script->Declares("ending") && !script->GetVar("ending").empty())
            Emit(Record(json{{"ending", script->GetVar("ending")}}));
    }
}

// The device's list of recorded events is read from audioSeen_ onwards, so each event is handled
// once however often this runs. A device that keeps no list gives null, and no sound or music is
// recorded.
void QaPlayer::WatchAudio() {
    const auto* events = backend_->Audio().Device().Recorded();
    if (!events) return;
    for (; audioSeen_ < events->size(); ++audioSeen_) {
        const auto& e = (*events)[audioSeen_];
        if (SteppingBack()) {  // the music of the lines stepped through, back where it was at the end
            // music_ follows along silently, so the track that is playing when the tour ends is
            // not written as a change.
            if (e.Kind == engine::AudioEventKind::Play && e.Loop) music_ = e.Clip;
            continue;
        }
        if (e.Kind == engine::AudioEventKind::OneShot) {
            Emit(Record(json{{"sound", e.Clip}}));
        } else if (e.Kind == engine::AudioEventKind::Play && e.Loop && e.Clip != music_) {
            music_ = e.Clip;
            Emit(Record(json{{"music", e.Clip}}));
        }
    }
}

// Presses the object at a path and returns false, with no input sent, when it is missing, inactive
// or has no rectangle. The first scene that has the path decides, even if its object is inactive.
// The across value is a fraction of the width: 0.25 on a rectangle at x 100 and 200 wide presses
// at x 150.
bool QaPlayer::ClickObject(const char* path, float across) {
    engine::GameObject* target = nullptr;
    Runtime().Scenes().ForEachScene([&](engine::Scene& scene) {
        if (!target) target = scene.Find(path);
    });
    auto* rect = target && target->ActiveInHierarchy() ? target->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return false;
    // Layouts are applied before drawing; headless nothing draws, so apply them here.
    if (auto* canvas = rect->RootCanvas())
        if (auto* root = canvas->GetComponent<engine::RectTransform>()) engine::RebuildLayout(*root);
    const engine::Rect r = rect->ScreenRect();
    // The rectangle is in screen units, so the point is converted to input coordinates before use.
    const engine::Vec2 centre = backend_->ToInput({r.X + r.W * across, r.Y + r.H / 2});
    input_->MovePointer(centre);
    // The move gets an input frame of its own, so the pointer is already over the object when the
    // click comes.
    input_->NextFrame();
    input_->Click(centre);
    return true;
}

// Takes the next number from the scripted list, counted from 0. When the list has run out it takes
// option 0; a number outside the offer also becomes 0, with a warning, so with 3 options a
// scripted 3 is refused.
void QaPlayer::TakeChoice(int count) {
    int i = nextChoice_ < options_.Choices.size() ? options_.Choices[nextChoice_] : 0;
    ++nextChoice_;
    if (i < 0 || i >= count) {
        engine::log::Warning("Option {} is not on offer ({} options); taking option 0.", i, count);
        i = 0;
    }
    if (i < int(std::size(DIGITS))) {
        input_->Tap(DIGITS[i]);
    } else {
        // Past the digit keys: move the highlight down to it and confirm.
        for (int k = 0; k <= i; ++k) {
            input_->Tap(engine::Key::Down);
            input_->NextFrame();
        }
        input_->Tap(engine::Key::Return);
    }
    waitingSince_ = Now();  // try again later if the keys were not taken
}

// Makes at most one move per frame and returns; a wait is simply a return that is tried again on
// the next frame. The phases run from the title, through either character selection or loading a
// save, to playing and done.
void QaPlayer::Act() {
    auto& scenes = Runtime().Scenes();
    auto* controller = SceneControl::SceneController::Instance();
    switch (phase_) {
    case Phase::WaitTitle:
        // Once under way, the settings tour goes on over the covered title.
        if (settingsTour_ && settingsTour_->Started() && !settingsTour_->Done()) {
            settingsTour_->Act(Runtime());
            return;
        }
        if (!App::TitleIsInteractive(Runtime())) return;
        // This branch can run on many frames while the picture and the settings tour take their
        // turns, so titleSeen_ keeps the record to one.
        if (!titleSeen_) Emit(Record(json{{"title", true}}));
        titleSeen_ = true;
        if (ShotFirst("title")) return;
        if (settingsTour_ && !settingsTour_->Done()) {
            settingsTour_->Act(Runtime());
            return;
        }
        shotTaken_ = false;
        if (options_.LoadLatest) {
            OpenLoadScreen();
            return;
        }
        // The phase moves on only if the button could be pressed; otherwise the next frame tries
        // again.
        if (ClickObject("Title/Menu/New")) phase_ = Phase::WaitSelection;
        return;
    case Phase::WaitLoadScreen:
        LoadNewest();
        return;
    case Phase::WaitLoaded:
        WatchLoaded();
        return;
    case Phase::WaitSelection: {
        auto* group = scenes.FindFirstActive<Moonhollow::ChoiceGroup>();
        auto* view = scenes.FindLoaded("_ChooseYourCharacter");
        if (!group || !view) return;
        // The page is left alone until its fade is over, even though the options already exist.
        if (auto* page = scenes.FindFirstActive<Moonhollow::View>(); page && page->isFading) return;
        const std::string option = "Choose/Options/" + options_.Protagonist;
        if (ClickObject(option.c_str())) {
            phase_ = Phase::Playing;
            // A click writes no record, so the stuck clock is started by hand when play begins.
            lastProgress_ = Now();
        }
        return;
    }
    case Phase::Playing: {
        // The order of the checks below is their priority: a tour or minigame in charge of the
        // screen must come before the code that answers lines and options, or both would send
        // input at once.
        if (SteppingBack()) {
            backTour_->Act(Runtime(), *input_, Now());
            lastProgress_ = Now();
            return;
        }
        if (controller && controller->IsSwitching()) return;
        // The minigame may go a long time without a record, so its frames count as progress. Only
        // the overall time limit bounds it.
        if (hexblast_->Act(Runtime(), *input_, Now())) {
            lastProgress_ = Now();
            return;
        }
        if (auto* game = Game::Instance(); tour_->TakeOver(Runtime(), game && game->paused(), Now())) {
            lastProgress_ = Now();
            return;
        }
        if (menuTour_ && menuTour_->Active()) {
            menuTour_->Act(Runtime(), linesShown_);
            lastProgress_ = Now();
            return;
        }
        // Unlike the branches above, this one does not refresh lastProgress_, so a duel counts as
        // alive only through the records it emits.
        if (duel_->Act(Runtime(), Now())) return;
        if (sawGameOver_) {
            if (App::TitleIsInteractive(Runtime())) {
                Emit(Record(json{{"title", true}}));
                phase_ = Phase::Done;
            }
            return;
        }
        if (choicesWaiting_ > 0) {
            // The pause is tested first, so the picture is taken after it has passed, one frame
            // before the choice.
            if (Now() - waitingSince_ < CHOICE_PAUSE || ShotFirst(quizWaiting_ ? "quiz" : "choices")) return;
            TakeChoice(choicesWaiting_);
            return;
        }
        if (lineWaiting_) {
            auto* conversation = scenes.FindFirstActive<Moonhollow::Conversation>();
            // Space is sent only once the text has finished typing and the conversation's debounce
            // time has passed.
            if (conversation && !conversation->IsTyping() &&
                Moonhollow::Conversation::timer >= Moonhollow::Conversation::INPUT_DEBOUNCE) {
                if (ShotFirst("line")) return;
                // Everything due at this line goes before Space, since Space moves the story on. A
                // step that returns true uses up the frame and leaves lineWaiting_ set, so the
                // same line is looked at again until nothing more is due.
                if (backTour_ && backTour_->Begin(linesShown_, *input_, Now())) return;
                if (tour_ && tour_->Act(Runtime(), linesShown_, true, Now())) return;
                if (SaveIfDue()) return;
                if (menuTour_ && menuTour_->Act(Runtime(), linesShown_)) return;
                input_->Release(engine::Key::Space);
                lineWaiting_ = false;
            }
            return;
        }
        // Reached only when no line or options wait. The journal is tried first, and the map is
        // left for a later frame if it was closed.
        if (!traveller_->CloseStoryJournal(Runtime(), Now())) traveller_->Act(Runtime(), Now());
        return;
    }
    case Phase::Done:
        return;
    }
}

// Finished is set only when the loop ends through Phase::Done; each early return fills in Reason
// instead.
PlayResult QaPlayer::Run() {
    PlayResult result;
    try {
        Runtime().Scenes().LoadNow(App::START_SCENE);
        // Nobody listens: self-voicing, turned on by a key or a preference, must not start the speech service.
        if (auto* voicing = SelfVoicing::Instance()) voicing->UseVoice(std::make_unique<engine::SilentVoice>());
    } catch (const std::exception& e) {
        result.Reason = std::string("the start scene does not load: ") + e.what();
        return result;
    }
    if (options_.Story) {
        std::string error;
        auto text = engine::data_file::Read(*options_.Story, error);
        if (!text) {
            result.Reason = "cannot read the story " + options_.Story->string() + ": it " + error;
            return result;
        }
        // The script belongs to the start scene, so the story can be replaced only after that
        // scene has loaded, and it is done before the first step. Both script fields get the same
        // text, whichever of the two is played.
        auto* game = Game::Instance();
        GameScript* script = game ? game->script() : nullptr;
        if (!script) {
            result.Reason = "the start scene has no story script";
            return result;
        }
        auto asset = TextAsset{options_.Story->string(), std::move(*text)};
        script->pimsyScript = asset;
        script->ozenneScript = asset;
    }

    // The limit is in game seconds: 5 minutes give 300.
    const double limit = options_.MaxMinutes * 60.0;
    while (phase_ != Phase::Done) {
        backend_->Step();
        // The watchers run between the step and Act, so Act decides on the scene and flags as they
        // are after this frame, and the records of what happened come before those of the reply.
        WatchScenes();
        WatchAudio();
        if (Runtime().QuitRequested()) {
            result.Reason = "the game quit";
            return result;
        }
        Act();
        // Tours that do not exist give a null entry, which the test below skips. An empty text
        // means no failure so far.
        for (const std::string* failure :
             {settingsTour_ ? &settingsTour_->Failure() : nullptr, menuTour_ ? &menuTour_->Failure() : nullptr,
              backTour_ ? &backTour_->Failure() : nullptr})
            if (failure && !failure->empty()) {
                result.Reason = *failure;
                return result;
            }
        if (tour_ && !tour_->Failure().empty()) {
            result.Reason = tour_->Failure();
            return result;
        }
        // The time limit is still checked after this, so if both come true in the same frame the
        // run ends with the time limit as its reason.
        if (options_.StopWhen && options_.StopWhen(Runtime())) phase_ = Phase::Done;
        if (Now() > limit) {
            result.Reason =
                fmt::format("the time limit of {} minutes ran out in scene {}", options_.MaxMinutes, scene_);
            return result;
        }
        if (phase_ == Phase::Playing) {
            auto* state = Game::State();
            // An open map with nothing to choose is given up after MAP_SECONDS, well before the
            // general limit. Options shown over a map are excluded, because answering them is
            // still possible.
            const bool onMap = state && state->MapOpen() && choicesWaiting_ == 0;
            if (onMap && Now() - lastProgress_ > MAP_SECONDS) {
                result.Reason = "the story waits on the map in scene " + scene_;
                return result;
            }
            // The stuck checks apply only while playing; the title, selection and loading phases
            // are bounded by the overall time limit.
            if (Now() - lastProgress_ > STUCK_SECONDS) {
                result.Reason = fmt::format("nothing happened for {} s in scene {}", STUCK_SECONDS, scene_);
                return result;
            }
        }
    }
    result.Finished = true;
    return result;
}

}  // namespace Larkspur::Moonhollow::Play
