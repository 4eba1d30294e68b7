/*
 * Owns one run of the engine and drives it frame by frame. Run measures time and calls Step until
 * something asks to quit, then shuts down; a caller may also call Step directly. Each step takes
 * in input, settles scene operations, then runs starts, updates, scheduled calls, tasks, physics
 * and late updates, and only after the render hooks frees what was destroyed. The same class
 * creates objects and copies templates into scenes.
 */
#include "internal.h"

#include "engine/log.h"
#include "engine/physics.h"
#include "engine/scene_format.h"

#include <chrono>
#include <thread>

namespace engine {

namespace {
// The runtime created last. Destroying an older one leaves it alone; destroying the newest sets it
// to null, not back to the older one.
Runtime* current = nullptr;
}  // namespace

Runtime::Runtime(RuntimeOptions options, std::unique_ptr<Display> display, std::unique_ptr<InputSource> input)
    : options_(std::move(options)),
      display_(display ? std::move(display) : std::make_unique<HeadlessDisplay>()),
      inputSource_(input ? std::move(input) : std::make_unique<ScriptedInput>()),
      assets_(options_.AssetsRoot),
      frame_(std::make_unique<detail::FrameLists>()),
      tasks_(std::make_unique<detail::TaskScheduler>(*this)),
      scheduled_(std::make_unique<detail::Scheduler>()),
      scenes_(std::make_unique<SceneManager>(*this)) {
    if (current) log::Warning("A second runtime was created; Runtime::Current() now names the new one.");
    current = this;
}

// Scenes go before the task scheduler, because tearing down components can call StopAllTasks
// through it. Current() still names this runtime while those callbacks run.
Runtime::~Runtime() {
    Shutdown();
    scenes_.reset();
    tasks_.reset();
    if (current == this) current = nullptr;
}

Runtime* Runtime::Current() { return current; }

bool Runtime::QuitRequested() const { return quitRequested_ || display_->QuitRequested() || input_.QuitRequested(); }

// Run calls this at its end and the destructor calls it again; the flag makes the second call do
// nothing.
void Runtime::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    // Every scene hears OnQuit before UnloadAll starts, so a quitting component can still reach
    // objects in other scenes.
    scenes_->ForEachScene([](Scene& s) {
        for (std::size_t i = 0; i < s.RootCount(); ++i) detail::Lifecycle::SendQuit(s.Root(i));
    });
    scenes_->UnloadAll();
    tasks_->StopAll();
    scheduled_->calls.clear();
}

void Runtime::Step(float frameDuration) {
    time_.BeginFrame(frameDuration);
    events_.clear();
    inputSource_->Poll(events_);
    input_.BeginFrame(events_);
    if (input_.QuitArrived() && quitGuard_) {
        // Stays true if the guard throws a standard exception, so a broken guard does not block
        // quitting.
        bool quit = true;
        try {
            quit = quitGuard_();
        } catch (const std::exception& e) { log::Error("The quit guard failed: {}", e.what()); }
        if (!quit) input_.ForgetQuit();
    }

    // Done before RunStarts, so components that go live here can start and update in this same
    // step.
    scenes_->ProcessOperations();
    RunHooks(FramePhase::BeforeUpdate);

    detail::Lifecycle::RunStarts(*this);
    detail::Lifecycle::RunUpdates(*this);
    scheduled_->RunDue(*this);
    tasks_->RunPass();
    // Physics exists only once Physics() has been called; until then the step skips it. Late
    // updates come after it and see its results.
    if (physics_) physics_->Advance(frameDuration);
    detail::Lifecycle::RunLateUpdates(*this);

    RunHooks(FramePhase::Render);

    // After rendering, so an object destroyed during updates is still there for this frame's
    // render hooks. Compact follows when no update list is being walked.
    detail::Lifecycle::RunDestructions(*this);
    detail::Lifecycle::Compact(*frame_);
}

Physics2D& Runtime::Physics() {
    if (!physics_) physics_ = std::make_unique<Physics2D>();
    return *physics_;
}

void Runtime::Run() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!QuitRequested()) {
        auto frameStart = Clock::now();
        // A fixed duration replaces the measured one but passes through the same limits below.
        float dt = options_.FixedFrameDuration.value_or(std::chrono::duration<float>(frameStart - last).count());
        last = frameStart;
        if (dt > options_.MaxFrameDuration) dt = options_.MaxFrameDuration;
        // The first measured frame can be close to zero, as last was taken just before the loop;
        // Step is given a positive duration.
        if (dt <= 0) dt = 1e-4f;
        Step(dt);
        int fps = display_->TargetFrameRate();
        if (fps > 0 && !display_->VSync()) {
            // Counted from the frame's start, so the work is included: at 50 fps the target is 20
            // ms, and a 5 ms step sleeps about 15.
            auto target =
                frameStart + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
            std::this_thread::sleep_until(target);
        }
    }
    Shutdown();
}

void Runtime::RunHooks(FramePhase phase) {
    const std::size_t n = hooks_.size();  // hooks added now run from the next frame
    bool removed = false;
    for (std::size_t i = 0; i < n; ++i) {
        // This copy keeps the hook alive while it runs, even if it adds hooks and the vector
        // reallocates.
        std::shared_ptr<Hook> hook = hooks_[i];
        if (hook->Removed) {
            removed = true;
            continue;
        }
        if (hook->Phase != phase) continue;
        try {
            hook->Fn();
        } catch (const std::exception& e) { log::Error("A frame hook failed: {}", e.what()); } catch (...) {
            log::Error("A frame hook failed with an unknown error.");
        }
    }
    if (removed) std::erase_if(hooks_, [](const std::shared_ptr<Hook>& h) { return h->Removed; });
}

FrameHookId Runtime::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    FrameHookId id = nextHookId_++;
    hooks_.push_back(std::make_shared<Hook>(Hook{id, phase, std::move(hook)}));
    return id;
}

void Runtime::RemoveFrameHook(FrameHookId id) {
    // Marked now, erased by the next pass: a hook may remove itself while it runs.
    for (auto& h : hooks_)
        if (h->Id == id) h->Removed = true;
}

GameObject& Runtime::CreateObject(std::string name) {
    Scene* scene = scenes_->ActiveScene();
    if (!scene) scene = &scenes_->CreateScene("Untitled");
    return scene->CreateObject(std::move(name));
}

// A failed load is logged and gives an empty template, which Instantiate refuses with null.
Template Runtime::LoadTemplate(const std::string& name) {
    try {
        return detail::ReadTemplate(*this, name);
    } catch (const SceneLoadError& e) {
        log::Error("Template '{}' failed to load: {}", name, e.what());
        return {};
    }
}

GameObject* Runtime::Instantiate(const Template& tpl, GameObject* parent) {
    const detail::ObjectDesc* desc = detail::DescAccess::Get(tpl);
    if (!desc) {
        log::Error("Cannot copy an empty template.");
        return nullptr;
    }
    // The copy goes to the parent's scene, else the active one, else a new scene made for it.
    Scene* scene = parent ? &parent->GetScene() : scenes_->ActiveScene();
    if (!scene) scene = &scenes_->CreateScene("Untitled");
    try {
        return &detail::BuildObject(*desc, *scene, parent, nullptr);
    } catch (const SceneLoadError& e) {
        log::Error("Template '{}' could not be copied: {}", tpl.Name(), e.what());
        return nullptr;
    }
}

GameObject* Runtime::Instantiate(const GameObject& original, GameObject* parent) {
    std::vector<Handle<GameObject>> externals;
    auto desc = detail::DescribeObject(original, externals);
    Scene* scene = parent ? &parent->GetScene() : scenes_->ActiveScene();
    // Unlike a template, the original already has a scene to fall back on, so none is created.
    if (!scene) scene = &original.GetScene();
    try {
        return &detail::BuildObject(*desc, *scene, parent, &externals);
    } catch (const SceneLoadError& e) {
        log::Error("'{}' could not be copied: {}", original.Path(), e.what());
        return nullptr;
    }
}

}  // namespace engine
