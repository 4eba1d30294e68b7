#pragma once
// Engine-internal pieces shared by the core's source files.
#include "engine/component.h"
#include "engine/fields.h"
#include "engine/game_object.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/task.h"

#include <nlohmann/json.hpp>

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace engine::detail {

// The message of a caught exception, or "unknown error" when it is not a std::exception.
std::string ErrorText(std::exception_ptr error);

// Lists the frame loop walks, and deferred destruction.
// The live components of one kind, for Runtime::LiveComponents.
struct LiveList {
    std::uint32_t query = 0;
    bool (*matches)(const Component&) = nullptr;
    std::vector<Component*> items;
    std::uint64_t orderedAt = 0;  // the hierarchy version the order was worked out at
    bool ordered = false;
};

struct FrameLists {
    std::vector<LiveList> live;
    std::vector<Component*> updaters;
    std::vector<Component*> lateUpdaters;
    std::size_t holes = 0;
    std::vector<Handle<Component>> pendingStart;
    std::vector<Handle<GameObject>> destroyObjects;
    std::vector<Handle<Component>> destroyComponents;
};

// Everything that calls lifecycle steps or changes what is live goes through here.
struct Lifecycle {
    // Brings one component's state in line with where it sits (create, enable, disable).
    static void Refresh(Component& c);
    // Recomputes active-in-hierarchy below `o` (inclusive), then refreshes every component.
    static void RefreshTree(GameObject& o);
    static void SetDormantTree(GameObject& o, bool dormant);
    static void SetSceneTree(GameObject& o, Scene& scene);
    // Tears down a subtree now: OnDisable, OnDestroy, tasks and scheduled calls ended.
    // The caller frees the objects afterwards.
    static void TearDown(GameObject& o);
    static void TearDownComponent(Component& c);
    static void Deactivate(Component& c);
    static void RunStarts(Runtime& rt);
    static void RunUpdates(Runtime& rt);
    static void RunLateUpdates(Runtime& rt);
    static void RunDestructions(Runtime& rt);
    static void Compact(FrameLists& f);
    static void SendQuit(GameObject& o);
    // Calls one step of a component, logging whatever escapes it.
    static void Call(Component& c, void (Component::*step)(), const char* stepName);
    static void ReportFailure(const Component& c, const char* stepName, std::exception_ptr error);
    // Active in the hierarchy of a live scene, and not being torn down.
    static bool InLiveHierarchy(const GameObject& o);
    static bool ShouldBeLive(const Component& c);
    static bool DormantInHierarchy(const GameObject& o);
    static std::unique_ptr<GameObject> MakeObject(Scene& scene, std::string name);
    static std::vector<std::unique_ptr<GameObject>>& Siblings(GameObject& o);
    static std::unique_ptr<GameObject> Detach(GameObject& o);
    static void SetComponentType(Component& c, const ComponentType* type) { c.type_ = type; }
    static bool& Dormant(GameObject& o) { return o.dormant_; }
    static std::vector<std::unique_ptr<GameObject>>& Roots(Scene& s) { return s.roots_; }
    static std::vector<std::unique_ptr<GameObject>>& Children(GameObject& o) { return o.children_; }
    static bool& Live(Scene& s) { return s.live_; }
    static FrameLists& Frame(Runtime& rt) { return *rt.frame_; }
    static TaskScheduler& Tasks(Runtime& rt) { return *rt.tasks_; }
    static Scheduler& Scheduled(Runtime& rt) { return *rt.scheduled_; }
    static Time& Clock(Runtime& rt) { return rt.time_; }
    static auto& Templates(Runtime& rt) { return rt.templates_; }
    static void Adopt(GameObject& parent, std::unique_ptr<GameObject> child) {
        child->parent_ = &parent;
        parent.children_.push_back(std::move(child));
    }
    static void ReserveChildren(GameObject& o, std::size_t more) { o.children_.reserve(o.children_.size() + more); }
    static void ReserveComponents(GameObject& o, std::size_t more) {
        o.components_.reserve(o.components_.size() + more);
    }
    static Component& AttachComponent(GameObject& o, std::unique_ptr<Component> c, const ComponentType& type,
                                      bool enabled) {
        c->type_ = &type;
        c->enabled_ = enabled;
        return o.Attach(std::move(c), type.Kind(), type.HasUpdate(), type.HasLateUpdate());
    }
    static void SetActiveSelfRaw(GameObject& o, bool active) { o.activeSelf_ = active; }
    static const ComponentType* TypeOf(const Component& c) { return c.type_; }
    static std::int32_t& TaskCount(Component& c) { return c.taskCount_; }
    static void AddToLists(FrameLists& f, Component& c);
    static void JoinLiveLists(FrameLists& f, Component& c);
    static void LeaveLiveLists(FrameLists& f, Component& c);
    static void OrderLiveList(Runtime& rt, LiveList& list);
    static void RemoveFromLists(FrameLists& f, Component& c);
    // How long the frame loop may rest before something is due: 0 while anything
    // waits on frames (tasks, starts, loads, destruction, physics), else the time to
    // the next scheduled call or timed task wait (infinity: none).
    static double SecondsOfRest(Runtime& rt);
};

struct TaskRecord {
    enum class Wait : std::uint8_t { None, Frame, Time, Operation, Task, Condition };

    TaskScheduler* scheduler = nullptr;
    std::weak_ptr<TaskRecord> self;
    Component* owner = nullptr;
    std::weak_ptr<const char> ownerToken;
    Task::Handle root;
    Task::Handle leaf;
    Wait wait = Wait::None;
    std::int64_t untilFrame = 0;
    double untilTime = 0;
    std::shared_ptr<SceneOperationState> operation;
    std::weak_ptr<TaskRecord> other;
    std::function<bool()> condition;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
    std::vector<std::weak_ptr<TaskRecord>> waiters;
};

struct TaskScheduler {
    explicit TaskScheduler(Runtime& rt) : runtime(rt) {}
    ~TaskScheduler();

    TaskHandle Start(Component& owner, Task task);
    void RunPass();
    void StopFor(Component& owner);
    // Ends a task: now, or as soon as it suspends when it is the one running.
    void Stop(TaskRecord& r);
    void StopAll();
    void Resume(const std::shared_ptr<TaskRecord>& r);
    void Finish(const std::shared_ptr<TaskRecord>& r);
    bool Ready(TaskRecord& r);

    Runtime& runtime;
    std::vector<std::shared_ptr<TaskRecord>> records;
};

// Scheduled (optionally repeating) calls on components.
struct Scheduler {
    struct Call {
        ScheduledCallId id;
        const Component* owner;
        std::weak_ptr<const char> ownerToken;
        std::function<void()> fn;
        double next;
        double interval;
        bool cancelled = false;
    };
    ScheduledCallId Add(const Component& owner, std::function<void()> fn, double now, float firstDelay, float interval);
    void Cancel(ScheduledCallId id);
    void CancelFor(const Component& owner);
    bool HasFor(const Component& owner) const;
    void RunDue(Runtime& rt);

    std::vector<Call> calls;
    ScheduledCallId nextId = 1;
};

struct SceneOperationState {
    enum class Kind : std::uint8_t { Load, Unload };
    Kind kind = Kind::Load;
    std::string name;
    bool allowActivation = true;
    bool done = false;
    bool failed = false;
    float progress = 0;
    std::int64_t requestFrame = 0;
    Handle<Scene> scene;              // the loaded scene, or the scene to unload
    std::shared_ptr<SceneDesc> desc;  // a load's parsed file, ready for activation
};

// ---- scene and template descriptions --------------------------------------------

struct ObjectDesc;

struct FieldValueDesc {
    const FieldInfo* field = nullptr;
    nlohmann::json value;
    const ObjectDesc* scope = nullptr;        // paths in the value start here (null: scene roots)
    std::shared_ptr<const std::string> file;  // where the value was written, shared by the file's values
};

struct ComponentDesc {
    const ComponentType* type = nullptr;
    bool enabled = true;
    std::vector<FieldValueDesc> fields;
};

struct ObjectDesc {
    std::string name;
    std::string tag = "Untagged";
    bool active = true;
    Vec3 position{};
    float rotation = 0;
    Vec2 scale{1, 1};
    std::vector<ComponentDesc> components;
    std::vector<std::unique_ptr<ObjectDesc>> children;
};

struct SceneDesc {
    std::string file;
    std::vector<std::unique_ptr<ObjectDesc>> roots;
};

struct DescAccess {
    static const ObjectDesc* Get(const Template& t) { return t.desc_.get(); }
    static std::shared_ptr<const ObjectDesc> Shared(const Template& t) { return t.desc_; }
    static Template Make(std::string name, std::shared_ptr<const ObjectDesc> desc) {
        return Template(std::move(name), std::move(desc));
    }
};

// Parses scene and template files. Throws SceneLoadError.
std::shared_ptr<SceneDesc> ParseSceneFile(Runtime& rt, const std::filesystem::path& file);
std::shared_ptr<const ObjectDesc> ParseTemplateFile(Runtime& rt, const std::string& name,
                                                    std::vector<std::string>& includeStack);
// A template by name, read once and then taken from the runtime's cache. Throws SceneLoadError.
Template ReadTemplate(Runtime& rt, const std::string& name);
std::filesystem::path TemplatePath(Runtime& rt, std::string_view name);
// The values of the picture fields in a scene, each once, in file order.
std::vector<std::string> PicturesNamed(const SceneDesc& desc);

// Builds objects from descriptions into `scene`, under `parent` (null: scene roots).
// Nothing is added when a value is bad: SceneLoadError is thrown instead.
void BuildScene(const SceneDesc& desc, Scene& scene);
GameObject& BuildObject(const ObjectDesc& desc, Scene& scene, GameObject* parent,
                        const std::vector<Handle<GameObject>>* externals);
// Describes a live object tree (for copying). External references go to `externals`.
std::unique_ptr<ObjectDesc> DescribeObject(const GameObject& root, std::vector<Handle<GameObject>>& externals);

}  // namespace engine::detail
