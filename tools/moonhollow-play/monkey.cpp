/*
 * Runs a soak: one loop owns a game at a time and, each step, delivers the input due, lets the
 * probe or a new random gesture plan more, advances one frame, then looks at the scene, the log
 * and the clock. Gestures never touch the input layer themselves; they queue entries that a later
 * step hands over. Screen digests feed the stillness watch, and a long still spell turns the loop
 * from gestures to probing. Every game shares one random generator, one set of tallies and one
 * temporary home, which outlives them all.
 */
#include "monkey.h"

#include "monkey_guide.h"
#include "play_backend.h"
#include "record.h"
#include "stillness_watch.h"

#include "app/launch.h"
#include "engine/graphics.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "events/singleton.h"
#include "menus/choose_character.h"
#include "reader/self_voicing.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace Larkspur::Moonhollow::Play {

using json = nlohmann::ordered_json;
using engine::Key;

namespace {

// Steps between two progress lines.
constexpr long long PROGRESS_EVERY = 50000;
// How often the screen is looked at, in frames.
constexpr int SAMPLE_EVERY = 6;
// A probe waits this long after each thing it tries before looking.
constexpr int PROBE_WAIT = 40;
// A step starts a gesture this often; the rest of the time the player watches.
constexpr double ACT_CHANCE = 0.4;
// Keys the game answers, tried first and most often; any key may come.
constexpr Key GAME_KEYS[] = {Key::Space,     Key::Return, Key::KeypadEnter, Key::Escape, Key::Up,       Key::Down,
                             Key::Left,      Key::Right,  Key::Tab,         Key::PageUp, Key::PageDown, Key::Home,
                             Key::End,       Key::Digit1, Key::Digit2,      Key::Digit3, Key::Digit4,   Key::Digit5,
                             Key::Backspace, Key::Delete, Key::H,           Key::J,      Key::L,        Key::R,
                             Key::F1,        Key::F5,     Key::F9};
// Tried in this order, after the controls on screen. With 3 controls there are 3 + 12 = 15 tries,
// and at PROBE_WAIT steps each they run out at probe step 15 * 40 = 600.
constexpr Key PROBE_KEYS[] = {Key::Space, Key::Return, Key::Escape, Key::Tab,    Key::Down,      Key::Up,
                              Key::Right, Key::Left,   Key::Digit1, Key::Digit2, Key::Backspace, Key::PageDown};

// A home of its own under the temporary folder: the game's user folders point
// into it while it lives, and it is removed with everything in it after.
class TemporaryHome {
public:
    // An empty TMPDIR counts as unset. mkdtemp fills in the XXXXXX inside the string itself, so
    // pattern holds the real folder name only after the call succeeds.
    TemporaryHome() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/moonhollow-monkey-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary home in " + pattern);
        root_ = pattern;
        for (const auto& [variable, folder] : VARIABLES) {
            const char* old = std::getenv(variable);
            // The old value is kept before it is overwritten, and nullopt keeps "was not set"
            // apart from "was set to nothing", so that the destructor can put back either one.
            saved_.emplace_back(variable, old ? std::optional<std::string>(old) : std::nullopt);
            std::filesystem::create_directories(root_ / folder);
            setenv(variable, (root_ / folder).c_str(), 1);
        }
        engine::paths::OverrideConfigDirectory(std::nullopt);
        engine::paths::OverrideDataDirectory(std::nullopt);
    }
    // The variables go back first, so nothing is pointed at the folder while it is being removed.
    // The error_code form of remove_all reports a failed removal there instead of throwing out of
    // a destructor.
    ~TemporaryHome() {
        for (const auto& [variable, value] : saved_)
            if (value)
                setenv(variable, value->c_str(), 1);
            else
                unsetenv(variable);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    // A copy would restore the environment and remove the folder a second time, while the other
    // object still relied on both.
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;
    const std::filesystem::path& Root() const { return root_; }

private:
    // Folders are relative to root_. The XDG ones lie inside "home" where those variables default
    // to, so code that reads only HOME and code that reads the XDG variables arrive at the same
    // places.
    static constexpr std::pair<const char*, const char*> VARIABLES[] = {{"HOME", "home"},
                                                                        {"XDG_CONFIG_HOME", "home/.config"},
                                                                        {"XDG_DATA_HOME", "home/.local/share"},
                                                                        {"XDG_CACHE_HOME", "home/.cache"},
                                                                        {"XDG_STATE_HOME", "home/.local/state"}};
    std::filesystem::path root_;
    // The names are string literals from VARIABLES, so the bare pointers stay valid.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// Every warning and error logged, from any thread, by message.
class LogTally {
public:
    // Count grows with every repeat, while FirstStep and Scene stay as they were at the first one:
    // the step and scene last given to At().
    struct Entry {
        int Count = 0;
        long long FirstStep = 0;
        std::string Scene;
    };
    LogTally() {
        // The sink holds this and can run on whichever thread logs, hence the lock around the
        // tables, the step and the scene.
        sink_ = engine::log::AddSink([this](const engine::LogRecord& r) {
            if (r.level == engine::LogLevel::Info) return;
            std::lock_guard lock(mutex_);
            auto& table = r.level == engine::LogLevel::Error ? errors_ : warnings_;
            // The whole message text is the key. The same error three times gives one entry with
            // Count 3 and a single entry in fresh_; two messages that differ only in a number are
            // two entries.
            auto [it, inserted] = table.try_emplace(r.message);
            if (inserted) {
                it->second.FirstStep = step_;
                it->second.Scene = scene_;
                fresh_.push_back({r.level, r.message});
            }
            ++it->second.Count;
        });
    }
    // The sink has to go before the members it writes to are destroyed.
    ~LogTally() { engine::log::RemoveSink(sink_); }
    LogTally(const LogTally&) = delete;
    LogTally& operator=(const LogTally&) = delete;

    void At(long long step, const std::string& scene) {
        std::lock_guard lock(mutex_);
        step_ = step;
        scene_ = scene;
    }
    // Messages seen for the first time since the last call.
    std::vector<engine::LogRecord> TakeFresh() {
        std::lock_guard lock(mutex_);
        return std::exchange(fresh_, {});
    }
    // Any level other than Error gives the warnings. The map keeps the list sorted by message, not
    // by when each one came.
    json Summary(engine::LogLevel level) {
        std::lock_guard lock(mutex_);
        json list = json::array();
        for (const auto& [message, e] : level == engine::LogLevel::Error ? errors_ : warnings_)
            list.push_back({{"message", message}, {"count", e.Count}, {"first_step", e.FirstStep}, {"scene", e.Scene}});
        return list;
    }
    int Distinct(engine::LogLevel level) {
        std::lock_guard lock(mutex_);
        return int((level == engine::LogLevel::Error ? errors_ : warnings_).size());
    }

private:
    std::mutex mutex_;
    std::map<std::string, Entry> errors_, warnings_;
    std::vector<engine::LogRecord> fresh_;
    long long step_ = 0;
    std::string scene_;
    int sink_ = 0;
};

// An input that lands some steps from now.
struct Planned {
    // An absolute step, not a delay: the entry is due once step_ has reached it.
    long long Step;
    // TraceInput indexes its names by these values, so a kind added or moved here must be added or
    // moved there too.
    enum class Kind { Press, Release, Move, PointerDown, PointerUp, TouchDown, TouchMove, TouchUp, Wheel, Resize } What;
    Key KeyCode = Key::Unknown;
    // What it means depends on the kind: a point for the pointer and touches, the scroll amounts
    // for Wheel, the new width and height for Resize. Key entries leave it at zero.
    engine::Vec2 At{};
};

class Monkey {
public:
    Monkey(const MonkeyOptions& options, std::FILE* out)
        : options_(options),
          out_(out),
          random_(options.Seed),
          watch_(options.StillSeconds),
          guide_(options.Protagonist) {}

    // The order inside a step matters: tally_ gets the step and scene before anything can log,
    // input is handed over before the frame runs, and the scene and log are read after it. Once
    // EndGame has run there is no backend to ask, so those branches go straight to the next step,
    // where a new game starts.
    MonkeyReport Run() {
        MonkeyReport report;
        StartGame();
        for (step_ = 0; step_ < options_.Steps; ++step_) {
            if (!backend_) {
                // SDL cannot open a second window in one process once the first
                // closed its video (it falls back to drawing nowhere): in a window
                // the soak ends with the first game.
                if (options_.Window) break;
                StartGame();
            }
            tally_.At(step_, scene_);
            // Loaded screens and the day are looked at every tenth step only, so an overlay that
            // opens and closes between two looks is not counted.
            if (step_ % 10 == 0) {
                LockProtagonist();
                NoteScreens();
                daysSeen_.insert(StoryDay());
            }
            // Comes before Act, so whatever Act plans in this step is handed over in the next one
            // at the earliest.
            Deliver();
            if (probing_)
                Probe();
            else if (planned_.empty() && Chance(ACT_CHANCE))
                Act();
            // The watch sees one frame in six, so a change that comes and goes between two samples
            // goes unnoticed.
            if (step_ % SAMPLE_EVERY == 0) Sample();
            backend_->Step();
            ++framesInGame_;
            WatchScene();
            ReportFreshLog();
            if (backend_->Runtime().QuitRequested()) {
                Emit(json{{"quit", scene_}});
                EndGame();
                continue;
            }
            if (options_.GameSteps > 0 && framesInGame_ >= options_.GameSteps) {
                Emit(json{{"next_game", scene_}});
                EndGame();
                continue;
            }
            if (!probing_ && watch_.Still(Now())) BeginProbe();
            // A long soak says how far it is, so a run cut short still has its figures.
            if ((step_ + 1) % PROGRESS_EVERY == 0)
                Emit(json{{"progress", step_ + 1},
                          {"games", games_},
                          {"errors", tally_.Distinct(engine::LogLevel::Error)},
                          {"soft_locks", softLocks_}});
        }
        // If the loop was left early, this is the number of steps taken and not the number asked
        // for.
        report.Steps = step_;
        // Built while the last game is still there: Now() adds its running time to totalSeconds_,
        // which holds only the games already ended.
        json summary = {{"seed", options_.Seed},
                        {"steps", step_},
                        {"protagonist", options_.Protagonist},
                        {"starts", StartNames()},
                        {"games_from", startsReached_},
                        {"drift", options_.Drift},
                        {"games", games_},
                        {"game_seconds", totalSeconds_ + (backend_ ? Now() : 0.0)},
                        {"scenes", scenesSeen_},
                        {"screens", screensSeen_},
                        {"missed", Missed()},
                        {"days", daysSeen_},
                        {"resizes", resizes_},
                        {"gestures", gestures_},
                        {"guided", guided_},
                        {"probes", probes_},
                        {"soft_locks", softLocks_},
                        {"errors", tally_.Summary(engine::LogLevel::Error)},
                        {"warnings", tally_.Summary(engine::LogLevel::Warning)}};
        report.Errors = tally_.Distinct(engine::LogLevel::Error);
        report.SoftLocks = softLocks_;
        Emit(json{{"summary", summary}});
        EndGame();
        return report;
    }

private:
    // Needs a live backend. This is the current game's own clock, which is why EndGame adds it to
    // a total.
    double Now() const { return backend_->Runtime().GetTime().GameTime(); }
    // All choices draw from the one generator, so one draw more or less shifts every later gesture
    // of the same seed. The standard leaves the distributions' results to the library, so a seed
    // repeats only with the same standard library.
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }
    // Gives 0 to n - 1. For n of 1 or less it returns 0 without drawing, since a distribution from
    // 0 to -1 is not allowed.
    int Below(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(random_); }

    // Puts the step first, then the body's fields in their own order; a "step" in the body would
    // replace it. Flushing each line keeps what is written so far if the process dies.
    void Emit(const json& body) {
        json line = {{"step", step_}};
        line.update(body);
        std::fprintf(out_, "%s\n", Record(line).c_str());
        std::fflush(out_);
    }

    void StartGame() {
        BackendOptions bo;
        bo.AssetsRoot = options_.AssetsRoot;
        bo.Window = options_.Window;
        bo.Draw = true;  // the screen is what the stillness watch looks at
        backend_ = std::make_unique<PlayBackend>(bo);
        // games_ is still the count of earlier games here: with seed 7 the first game gets 7 and
        // the second 8. The increment below comes before the start point is chosen, which is why
        // that index uses games_ - 1.
        backend_->Runtime().GetRandom().SetSeed(options_.Seed + std::uint64_t(games_));
        ++games_;
        // Input planned for the last game must not land in this one. Emptying scene_ and loaded_
        // makes the first scene count and be reported again even when it has the same name as the
        // last one seen.
        planned_.clear();
        probing_ = false;
        scene_.clear();
        heldKeys_.clear();
        loaded_.clear();
        pointerHeld_ = false;
        framesInGame_ = 0;
        // The starts take turns: with three of them, games 1, 2, 3 and 4 use entries 0, 1, 2 and
        // 0.
        if (!options_.Starts.empty())
            TravelToStart(options_.Starts[std::size_t(games_ - 1) % options_.Starts.size()]);
        else
            backend_->Runtime().Scenes().LoadNow(App::START_SCENE);
        // Nobody listens: self-voicing, turned on by a key or a preference, must not start the speech service.
        if (auto* voicing = SelfVoicing::Instance()) voicing->UseVoice(std::make_unique<engine::SilentVoice>());
        // Comes last, so that game time spent on the route is not taken for stillness.
        watch_.Reset(Now());
    }

    // The scripted route to the start point; a route that does not get there is a
    // finding like any other error, and the soak goes on from where it stopped.
    void TravelToStart(const StartPoint& point) {
        std::string why;
        const bool there =
            TravelTo(point, options_.Protagonist, options_.AssetsRoot, *backend_, options_.Trace ? out_ : nullptr, why);
        // Going through the engine's log puts the failure in tally_, and so in the summary and in
        // the count of errors.
        if (!there) engine::log::Error("The start point {} was not reached: {}", point.Name, why);
        // Counts games sent to this point, whether or not the route arrived.
        ++startsReached_[point.Name];
        auto* active = backend_->Runtime().Scenes().ActiveScene();
        Emit(json{{"start", point.Name},
                  {"reached", there},
                  {"scene", active ? active->Name() : std::string()},
                  {"t", std::round(Now() * 100) / 100}});
        ReportFreshLog();
    }

    json StartNames() const {
        json names = json::array();
        for (const auto& p : options_.Starts) names.push_back(p.Name);
        if (names.empty()) names.push_back("start scene");
        return names;
    }

    // The scenes and screens the game has that the soak never brought up.
    json Missed() const {
        // Compares the names of the scene files with the scenes noted as loaded. A folder that
        // cannot be opened gives an empty list, because the error goes to ec. The sort is needed
        // because directory order is unspecified.
        std::vector<std::string> missed;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(options_.AssetsRoot / "scenes", ec)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            const std::string name = entry.path().stem().string();
            if (!screensSeen_.count(name)) missed.push_back(name);
        }
        std::sort(missed.begin(), missed.end());
        return missed;
    }

    // Does nothing when no game is running, so Run can call it at the end in any case. The clock
    // is read before the backend goes, and the singletons are reset only after it is gone.
    void EndGame() {
        if (!backend_) return;
        totalSeconds_ += Now();
        backend_.reset();
        // The next game starts as a fresh process would.
        Utils::ResetSingletonsForNewRun();
    }

    // Whichever option the player picks on the selection, the game is played as the one asked for.
    void LockProtagonist() {
        // Repeated every tenth step while the selection is loaded, so options that appear later
        // are covered too. Any name other than "Ozenne" means Pimsy.
        if (!backend_->Runtime().Scenes().IsLoaded("_ChooseYourCharacter")) return;
        const auto wanted = options_.Protagonist == "Ozenne" ? Data::Protagonist::Ozenne : Data::Protagonist::Pimsy;
        for (auto* option : backend_->Runtime().Scenes().FindAllActive<CharacterOption>()) option->character = wanted;
    }

    // Every scene loaded, overlays too, counted once per time it comes up.
    void NoteScreens() {
        // Compares what is loaded now with the look before: an overlay that stays for 30 steps
        // counts once, and counts again only after a look that found it gone.
        std::set<std::string> now;
        backend_->Runtime().Scenes().ForEachScene([&](engine::Scene& scene) { now.insert(scene.Name()); });
        for (const auto& name : now)
            if (!loaded_.count(name)) ++screensSeen_[name];
        loaded_ = std::move(now);
    }

    // Follows the active scene alone, every frame. Most reports take their scene name from scene_,
    // and Probe reads a change in it as a sign of life.
    void WatchScene() {
        auto* active = backend_->Runtime().Scenes().ActiveScene();
        std::string name = active ? active->Name() : std::string();
        if (name == scene_) return;
        scene_ = name;
        ++scenesSeen_[name];
        if (name == "_GameOver") guide_.SawTheEnd();
        Emit(json{{"scene", name}, {"t", std::round(Now() * 100) / 100}});
    }

    // Taking the fresh messages empties the list for warnings as well; they are not written here
    // and show up only in the summary.
    void ReportFreshLog() {
        for (const auto& r : tally_.TakeFresh())
            if (r.level == engine::LogLevel::Error) Emit(json{{"error", r.message}, {"scene", scene_}});
    }

    engine::Vec2 ScreenSize() {
        auto* g = backend_->Graphics();
        return g ? backend_->ToInput(g->ScreenSize()) : engine::Vec2{1280, 720};
    }
    // Braced initialisers are evaluated left to right, so X is drawn before Y. As plain function
    // arguments the order would be open, and a seed could give other points with another compiler.
    engine::Vec2 RandomPoint() {
        const auto size = ScreenSize();
        return {std::uniform_real_distribution<float>(0, size.X)(random_),
                std::uniform_real_distribution<float>(0, size.Y)(random_)};
    }

    // The centre, in window coordinates, of every control that takes input now.
    std::vector<engine::Vec2> OfferedControls() {
        std::vector<engine::Vec2> points;
        const auto size = ScreenSize();
        for (auto* s : engine::AllSelectables(backend_->Runtime())) {
            if (!s->IsInteractable()) continue;
            auto* rect = s->Object().GetComponent<engine::RectTransform>();
            if (!rect) continue;
            // The layout is brought up to date before the rectangle is read, or the centre could
            // be that of an older arrangement.
            if (auto* canvas = rect->RootCanvas())
                if (auto* root = canvas->GetComponent<engine::RectTransform>()) engine::RebuildLayout(*root);
            const engine::Rect r = rect->ScreenRect();
            const engine::Vec2 c = backend_->ToInput({r.X + r.W / 2, r.Y + r.H / 2});
            // Only the centre has to lie in the window: a control partly off the edge stays if its
            // middle can be clicked, and one with no area is left out.
            if (r.W > 0 && r.H > 0 && c.X >= 0 && c.Y >= 0 && c.X < size.X && c.Y < size.Y) points.push_back(c);
        }
        return points;
    }

    // Act runs after Deliver, so delays 0 and 1 land together: planned at step 100, a move due at
    // 100 and a press due at 101 are both handed over at step 101. Their order then comes from the
    // order of the Plan calls, so plan the move first.
    void Plan(long long after, Planned::Kind kind, Key key = Key::Unknown, engine::Vec2 at = {}) {
        planned_.push_back({step_ + after, kind, key, at});
    }

    // One gesture, begun now and perhaps carried on over the next frames.
    void Act() {
        ++gestures_;
        // With Drift at 0 no number is drawn, so the random gestures of a seed are unaffected by
        // the guide. When the guide has no step to offer, a random gesture follows as usual.
        if (options_.Drift > 0 && Chance(options_.Drift))
            if (auto step = guide_.Next(backend_->Runtime(), *backend_, random_)) return Guided(*step);
        // The limits below add up, so each branch's share is the gap to the one before: keys 30
        // and 5, clicks 23 and 14, drags 8, wheel 6, touches 9, resizes 1 and pointer moves 4 in a
        // hundred.
        const int roll = Below(100);
        if (roll < 30) {  // a key the game answers, sometimes held
            const Key k = GAME_KEYS[Below(int(std::size(GAME_KEYS)))];
            Plan(0, Planned::Kind::Press, k);
            // One press in ten is held, with a release 1 to 90 steps on. No other gesture starts
            // until then, because Run waits for planned_ to be empty.
            Plan(Chance(0.1) ? 1 + Below(90) : 0, Planned::Kind::Release, k);
        } else if (roll < 35) {  // any key at all
            // Gives 1 to Count - 1, leaving out the value 0 and Count itself.
            const Key k = Key(1 + Below(int(Key::Count) - 1));
            Plan(0, Planned::Kind::Press, k);
            Plan(Below(3), Planned::Kind::Release, k);
        } else if (roll < 58) {  // a click on something that offers itself
            auto controls = OfferedControls();
            const engine::Vec2 at = controls.empty() ? RandomPoint() : controls[Below(int(controls.size()))];
            Click(at);
        } else if (roll < 72) {  // a click anywhere
            Click(RandomPoint());
        } else if (roll < 80) {  // a drag
            const auto from = RandomPoint(), to = RandomPoint();
            // From 2 to 31 moves in equal parts. With 4, the points lie at 1/4, 1/2, 3/4 and the
            // end, with delays 2 to 5, and the release follows at 6, so the button comes up
            // exactly where the last move ended.
            const int frames = 2 + Below(30);
            Plan(0, Planned::Kind::Move, Key::Unknown, from);
            Plan(1, Planned::Kind::PointerDown, Key::Unknown, from);
            for (int f = 1; f <= frames; ++f)
                Plan(1 + f, Planned::Kind::Move, Key::Unknown, from + (to - from) * (float(f) / float(frames)));
            Plan(2 + frames, Planned::Kind::PointerUp, Key::Unknown, to);
        } else if (roll < 86) {  // the wheel
            // Gives -3 to 3, and a 0 becomes 1 so that the wheel always turns; 1 is therefore
            // twice as likely as any other amount.
            const float steps = float(Below(7) - 3);
            Plan(0, Planned::Kind::Move, Key::Unknown, RandomPoint());
            Plan(1, Planned::Kind::Wheel, Key::Unknown, {0, steps == 0 ? 1.0f : steps});
        } else if (roll < 95) {  // a finger: a tap or a swipe
            const auto from = RandomPoint();
            // For a tap both ends are the same, so the moves in between all repeat one point and
            // the finger simply rests there for 1 to 20 frames.
            const auto to = Chance(0.5) ? from : RandomPoint();
            const int frames = 1 + Below(20);
            Plan(0, Planned::Kind::TouchDown, Key::Unknown, from);
            for (int f = 1; f <= frames; ++f)
                Plan(f, Planned::Kind::TouchMove, Key::Unknown, from + (to - from) * (float(f) / float(frames)));
            Plan(frames + 1, Planned::Kind::TouchUp, Key::Unknown, to);
        } else if (roll < 96) {  // the window changes size
            // Widths run from 320 to 2219 and heights from 240 to 1339.
            Plan(0, Planned::Kind::Resize, Key::Unknown, {float(320 + Below(1900)), float(240 + Below(1100))});
        } else {  // a pause with the pointer moving
            Plan(0, Planned::Kind::Move, Key::Unknown, RandomPoint());
        }
    }

    void Guided(const GuideStep& step) {
        ++guided_;
        if (options_.Trace) Emit(json{{"guide", step.Why}});
        // A point wins over a key: KeyCode is used only when the step has no point.
        if (step.At) {
            Click(*step.At);
        } else {
            Plan(0, Planned::Kind::Press, step.KeyCode);
            Plan(0, Planned::Kind::Release, step.KeyCode);
        }
    }

    void Click(engine::Vec2 at) {
        Plan(0, Planned::Kind::Move, Key::Unknown, at);
        Plan(1, Planned::Kind::PointerDown, Key::Unknown, at);
        // Seven clicks in ten let go in the same step as the press; the others hold the button 1
        // to 40 steps longer.
        Plan(1 + (Chance(0.7) ? 0 : 1 + Below(40)), Planned::Kind::PointerUp, Key::Unknown, at);
    }

    // Hands over what is due this step, in the order planned.
    void Deliver() {
        auto& input = backend_->Input();
        // Entries not yet due are moved to the front in their old order. kept never passes i, so
        // no entry is overwritten before it has been read, and the final resize only cuts off the
        // tail.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < planned_.size(); ++i) {
            const Planned& p = planned_[i];
            if (p.Step > step_) {
                planned_[kept++] = p;
                continue;
            }
            if (options_.Trace) TraceInput(p);
            switch (p.What) {
            case Planned::Kind::Press:
                input.Press(p.KeyCode);
                heldKeys_.insert(p.KeyCode);
                break;
            case Planned::Kind::Release:
                input.Release(p.KeyCode);
                heldKeys_.erase(p.KeyCode);
                break;
            case Planned::Kind::Move:
                input.MovePointer(p.At);
                pointer_ = p.At;
                break;
            case Planned::Kind::PointerDown:
                input.PointerPress(p.At);
                pointerHeld_ = true;
                break;
            case Planned::Kind::PointerUp:
                input.PointerRelease(p.At);
                pointerHeld_ = false;
                break;
            case Planned::Kind::TouchDown:
            case Planned::Kind::TouchMove:
            case Planned::Kind::TouchUp: {
                using Phase = PlayBackend::TouchPhase;
                const Phase phase = p.What == Planned::Kind::TouchDown ? Phase::Down
                                    : p.What == Planned::Kind::TouchUp ? Phase::Up
                                                                       : Phase::Move;
                backend_->Touch(phase, p.At);
                // A finger counts as the pointer here, so the resting point and the held state
                // follow touches as well as the mouse.
                pointer_ = p.At;
                pointerHeld_ = phase != Phase::Up;
                break;
            }
            case Planned::Kind::Wheel:
                backend_->Wheel(p.At);
                break;
            case Planned::Kind::Resize:
                if (backend_->Resize(int(p.At.X), int(p.At.Y))) ++resizes_;
                break;
            }
        }
        planned_.resize(kept);
    }

    void TraceInput(const Planned& p) {
        // In the order of Planned::Kind, whose value is the index.
        static constexpr const char* KINDS[] = {"press",      "release",    "move",     "down",  "up",
                                                "touch-down", "touch-move", "touch-up", "wheel", "resize"};
        json body = {{"input", KINDS[int(p.What)]}};
        if (p.What == Planned::Kind::Press || p.What == Planned::Kind::Release)
            body["key"] = std::string(engine::KeyName(p.KeyCode));
        else
            body["at"] = {std::round(p.At.X), std::round(p.At.Y)};
        Emit(body);
    }

    void Sample() {
        backend_->RequestScreenDigest([this](std::uint64_t digest) {
            // probing_ is checked when the digest arrives, not when it is asked for. A picture
            // brought up by the probe must not enter the watch, or Probe would later take it for
            // one already known.
            if (!probing_) watch_.Saw(Now(), digest, scene_);
        });
    }

    // The screen has shown nothing new for a while: try each thing it offers in turn.
    void BeginProbe() {
        ++probes_;
        probing_ = true;
        probeStep_ = 0;
        probeScene_ = scene_;
        // The pointer's place during the still spell; Probe returns to it after each click.
        probeRest_ = pointer_;
        probeTries_.clear();
        // Key::Unknown marks a try that is a click at the point; the key tries below leave the
        // point at zero.
        for (const auto& c : OfferedControls()) probeTries_.push_back({Key::Unknown, c});
        for (Key k : PROBE_KEYS) probeTries_.push_back({k, {}});
        // Let go of whatever is held first: a held key or button can hold a screen back.
        for (Key k : heldKeys_) backend_->Input().Release(k);
        heldKeys_.clear();
        if (pointerHeld_) backend_->Input().PointerRelease(pointer_);
        pointerHeld_ = false;
        // What is left of a gesture would land among the tries and blur what the screen is
        // answering.
        planned_.clear();
        Emit(json{
            {"still", scene_}, {"since", std::round(watch_.StillSince() * 100) / 100}, {"tries", probeTries_.size()}});
    }

    void Probe() {
        // Each try owns PROBE_WAIT steps: probe step 80 gives index 2 and within 0, which makes
        // the third try, and step 85 gives index 2 and within 5, which just waits.
        const std::size_t index = std::size_t(probeStep_ / PROBE_WAIT);
        const int within = probeStep_ % PROBE_WAIT;
        ++probeStep_;
        if (scene_ != probeScene_) return EndProbe(true);
        if (within == PROBE_WAIT - 1 && index > 0) {
            // The previous try has had its time, the pointer back where it rested:
            // a picture not shown in the still while means the screen answered.
            backend_->RequestScreenDigest([this](std::uint64_t digest) {
                // The probe may have ended by the time the digest comes, for instance through a
                // change of scene, so probing_ is checked again.
                if (probing_ && !watch_.Knows(Now(), digest)) EndProbe(true);
            });
            return;
        }
        if (within != 0) return;
        if (index >= probeTries_.size()) return EndProbe(false);
        auto& input = backend_->Input();
        const auto& [key, at] = probeTries_[index];
        if (key != Key::Unknown) {
            input.Tap(key);
        } else {
            // NextFrame puts the hover, the click and the way back in separate input frames.
            // Returning to the resting point keeps a highlight under the pointer from passing for
            // a new picture.
            input.MovePointer(at);
            input.NextFrame();
            input.Click(at);
            input.NextFrame();
            input.MovePointer(probeRest_);
        }
    }

    void EndProbe(bool alive) {
        probing_ = false;
        if (alive) {
            // The screen answered, so a new still spell has to run its full length before the next
            // probe.
            watch_.Reset(Now());
            return;
        }
        ++softLocks_;
        Emit(json{{"soft_lock", scene_},
                  {"t", std::round(Now() * 100) / 100},
                  {"still_since", std::round(watch_.StillSince() * 100) / 100},
                  {"tried", probeTries_.size()}});
        EndGame();  // a new game, to look for more
    }

    MonkeyOptions options_;
    std::FILE* out_;
    std::mt19937_64 random_;
    // Declared before tally_ and backend_, and so made before them and destroyed after them: the
    // variables point into the temporary folder for as long as a game can read or write there.
    TemporaryHome home_;
    LogTally tally_;
    // Null between two games; Run starts the next one when it finds it so.
    std::unique_ptr<PlayBackend> backend_;
    StillnessWatch watch_;
    long long step_ = 0;
    // Counts the steps of Run's loop since this game began, without the frames of the scripted
    // route.
    long long framesInGame_ = 0;
    std::string scene_;
    std::vector<Planned> planned_;
    std::set<Key> heldKeys_;
    engine::Vec2 pointer_{};
    bool pointerHeld_ = false;
    // The probe.
    bool probing_ = false;
    long long probeStep_ = 0;
    std::string probeScene_;
    engine::Vec2 probeRest_{};
    std::vector<std::pair<Key, engine::Vec2>> probeTries_;
    // Tallies.
    int games_ = 0;
    double totalSeconds_ = 0;
    // scenesSeen_ counts changes of the active scene, watched every frame; screensSeen_ counts
    // every loaded scene, overlays too, looked at every tenth step.
    std::map<std::string, int> scenesSeen_, screensSeen_;
    std::set<std::string> loaded_;
    long long gestures_ = 0;
    long long guided_ = 0;
    std::map<std::string, int> startsReached_;
    std::set<int> daysSeen_;
    StoryGuide guide_;
    int probes_ = 0;
    int softLocks_ = 0;
    int resizes_ = 0;
};

}  // namespace

// The process's environment is changed while the Monkey lives and put back when it goes, also when
// Run throws. Two runs at once in one process would overwrite each other's folders. The caller
// keeps ownership of out, which is flushed but not closed.
MonkeyReport RunMonkey(const MonkeyOptions& options, std::FILE* out) {
    Monkey monkey(options, out);
    return monkey.Run();
}

}  // namespace Larkspur::Moonhollow::Play
