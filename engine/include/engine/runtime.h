#pragma once
// The runtime: owns the scenes, the clock, input, the frame loop and the backend
// (display and input source). Components reach it through their object; code outside
// any component (static event hubs, singletons) uses Runtime::Current().
//
// One frame, in order:
//   1. the clock advances; input is polled
//   2. pending scene loads and unloads move on
//   3. BeforeUpdate hooks
//   4. OnStart for components that have not started, then OnUpdate
//   5. scheduled calls that are due, then tasks whose wait is over; then the fixed
//      physics steps that are due, with their contact notifications (physics.h)
//   6. OnLateUpdate
//   7. Render hooks (drawing)
//   8. objects and components whose destruction was asked for are destroyed
#include "engine/assets.h"
#include "engine/display.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/template.h"
#include "engine/time.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

namespace detail {
struct Lifecycle;
struct TaskScheduler;
struct FrameLists;
struct Scheduler;
}  // namespace detail
class Physics2D;

struct RuntimeOptions {
    std::filesystem::path AssetsRoot = "assets";
    // Fixed frame duration in seconds (tests, recording); unset: measured by the clock.
    std::optional<float> FixedFrameDuration;
    // A measured frame is never longer than this (a stall must not jump the game ahead).
    float MaxFrameDuration = 0.1f;
};

enum class FramePhase { BeforeUpdate, Render };

using FrameHookId = int;

class Runtime {
public:
    Runtime(RuntimeOptions options, std::unique_ptr<Display> display, std::unique_ptr<InputSource> input);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The running instance, or null when none exists.
    static Runtime* Current();

    SceneManager& Scenes() { return *scenes_; }
    const Time& GetTime() const { return time_; }
    const Input& GetInput() const { return input_; }
    // For what sets the input up (which key a gamepad button stands for).
    Input& GetInput() { return input_; }
    Display& GetDisplay() { return *display_; }
    InputSource& GetInputSource() { return *inputSource_; }
    Assets& GetAssets() { return assets_; }
    // The game's random numbers; tests seed it for repeatable draws.
    Random& GetRandom() { return random_; }
    // The 2D physics world, made on first use (a runtime without bodies never steps one).
    Physics2D& Physics();
    const RuntimeOptions& Options() const { return options_; }

    // Runs one frame of `frameDuration` seconds.
    void Step(float frameDuration);
    // Runs frames until quit is asked for (input, display or RequestQuit). Frame
    // durations come from the clock unless fixed; frames are paced to the display's
    // target frame rate when it has one and vsync is off.
    void Run();
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const;
    // Asked in the frame a quit comes in from the input (the window's close
    // button): false keeps the game running, so it can ask the player first and
    // call RequestQuit itself. RequestQuit is never asked; an empty guard clears it.
    void SetQuitGuard(std::function<bool()> guard) { quitGuard_ = std::move(guard); }
    // Tells every component the application is quitting (OnQuit), then unloads every
    // scene. Runs once; the destructor calls it if nobody did.
    void Shutdown();

    // The live components of type T (enabled, on an object active in a live scene) in
    // hierarchy order: scenes in load order with the persistent holder last, then depth
    // first. Kept as components are enabled and disabled, and ordered again only after
    // the hierarchy changed; the first call for a type starts its list. Each entry is a T.
    template <class T>
    const std::vector<Component*>& LiveComponents() {
        return LiveList(detail::QueryIdOf<T>(), [](const Component& c) { return c.template IsA<T>(); });
    }

    // Extension points: called every frame at that phase, in the order added.
    FrameHookId AddFrameHook(FramePhase phase, std::function<void()> hook);
    void RemoveFrameHook(FrameHookId id);

    // A new empty object at the root of the active scene (an empty scene is made if none).
    GameObject& CreateObject(std::string name);
    // assets/scenes/templates/<name>.json, cached. Empty (and logged) when it cannot load.
    Template LoadTemplate(const std::string& name);
    // Copies a template under `parent` (null: the active scene's root). Its root keeps the
    // template's position, rotation and scale as values relative to the parent. Null when
    // a value in it is bad (logged).
    GameObject* Instantiate(const Template& tpl, GameObject* parent = nullptr);
    // Copies a live object with its children and the registered fields of its components.
    // References inside the copied tree point into the copy; others stay as they were.
    // Components of unregistered types are not copied (a warning names them).
    GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);

private:
    friend struct detail::Lifecycle;
    friend struct detail::TaskScheduler;
    friend class Component;
    friend class SceneManager;

    RuntimeOptions options_;
    std::unique_ptr<Display> display_;
    std::unique_ptr<InputSource> inputSource_;
    Time time_;
    Input input_;
    Assets assets_;
    Random random_;
    std::vector<InputEvent> events_;
    // Before the scenes, so that bodies torn down with them still find their world.
    std::unique_ptr<Physics2D> physics_;
    std::unique_ptr<detail::FrameLists> frame_;
    std::unique_ptr<detail::TaskScheduler> tasks_;
    std::unique_ptr<detail::Scheduler> scheduled_;
    std::unique_ptr<SceneManager> scenes_;
    std::map<std::string, Template, std::less<>> templates_;
    struct Hook {
        FrameHookId Id;
        FramePhase Phase;
        std::function<void()> Fn;
        bool Removed = false;
    };
    void RunHooks(FramePhase phase);
    const std::vector<Component*>& LiveList(std::uint32_t query, bool (*matches)(const Component&));
    // Shared so that a hook may add or remove hooks while it runs.
    std::vector<std::shared_ptr<Hook>> hooks_;
    FrameHookId nextHookId_ = 1;
    bool quitRequested_ = false;
    bool shutDown_ = false;
    std::function<bool()> quitGuard_;
};

}  // namespace engine
