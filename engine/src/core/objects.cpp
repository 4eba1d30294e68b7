// Game objects, components and the lifecycle rules that tie them to the frame loop.
#include "internal.h"

#include "engine/log.h"
#include "engine/watched.h"

#include <algorithm>
#include <atomic>
#include <cxxabi.h>

namespace engine {

namespace {
// Process-wide: scenes of every runtime (tests run several) share the one count.
std::atomic<std::uint64_t> hierarchyVersion{1};
// Relaxed order is enough: the count only tells that something changed and publishes no other
// data.
void HierarchyChanged() { hierarchyVersion.fetch_add(1, std::memory_order_relaxed); }
}  // namespace

std::uint64_t GameObject::HierarchyVersion() { return hierarchyVersion.load(std::memory_order_relaxed); }

// ---- GameObject ----------------------------------------------------------------

GameObject::GameObject(Scene& scene, std::string name) : name_(std::move(name)), scene_(&scene) {}

GameObject::~GameObject() {
    HierarchyChanged();
    // Children and components go first while this object is still whole.
    children_.clear();
    components_.clear();
}

Runtime& GameObject::GetRuntime() const { return scene_->GetRuntime(); }

// Changes only this object's own flag; RefreshTree works out the effective state of the subtree
// and runs the callbacks. Setting the same value again runs none.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    detail::Lifecycle::RefreshTree(*this);
}

// Descends one name at a time from this object. Empty parts and "." are skipped, so "arm//./hand"
// finds the same child as "arm/hand", and an empty path gives the object itself. Among children of
// equal name the first wins; inactive ones are found too.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty() && at) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        const GameObject* next = nullptr;
        for (auto& c : at->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        at = next;
    }
    return const_cast<GameObject*>(at);
}

GameObject& GameObject::CreateChild(std::string name) {
    auto child = detail::Lifecycle::MakeObject(*scene_, std::move(name));
    GameObject& ref = *child;
    child->parent_ = this;
    children_.push_back(std::move(child));
    // The child must be linked to its parent by now, because its effective active flag is derived
    // from the parent's.
    detail::Lifecycle::RefreshTree(ref);
    return ref;
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

// Moves the object with its subtree, to the roots of its current scene when parent is null.
// Without keepWorld the local values are left as they are, so the world placement follows the new
// parent.
void GameObject::SetParent(GameObject* parent, bool keepWorld) {
    if (parent == parent_) return;
    if (parent && (parent == this || parent->IsDescendantOf(*this))) {
        log::Error("Cannot move '{}' under '{}': it would become its own ancestor.", Path(), parent->Path());
        return;
    }
    // World values depend on the old parent, so they are read before Detach clears it.
    Vec3 position = transform_.Position();
    float rotation = transform_.Rotation();
    Vec2 scale = transform_.LossyScale();

    auto self = detail::Lifecycle::Detach(*this);
    Scene& target = parent ? *parent->scene_ : *scene_;
    parent_ = parent;
    if (parent)
        parent->children_.push_back(std::move(self));
    else
        detail::Lifecycle::Roots(target).push_back(std::move(self));
    if (&target != scene_) detail::Lifecycle::SetSceneTree(*this, target);

    if (keepWorld) {
        transform_.SetPosition(position);
        transform_.SetRotation(rotation);
        // Local scale is world scale over the parent's: 6 under a parent of 2 becomes 3. An axis
        // where the parent's scale is 0 cannot be divided and takes the world value as is.
        Vec2 parentScale = parent ? parent->transform_.LossyScale() : Vec2{1, 1};
        transform_.SetLocalScale({parentScale.X != 0 ? scale.X / parentScale.X : scale.X,
                                  parentScale.Y != 0 ? scale.Y / parentScale.Y : scale.Y});
    }
    // Runs last, so callbacks already see the new parent, scene and placement.
    detail::Lifecycle::RefreshTree(*this);
}

std::string GameObject::Path() const {
    std::string path = name_;
    for (const GameObject* p = parent_; p; p = p->parent_) path = p->name_ + "/" + path;
    return path;
}

// Takes ownership and links the component before Refresh, which reads object_. On a live object
// OnCreate, and OnEnable if it is enabled, run before this returns; OnStart waits for RunStarts.
Component& GameObject::Attach(std::unique_ptr<Component> component, const detail::ComponentKind& kind, bool hasUpdate,
                              bool hasLateUpdate) {
    Component& c = *component;
    c.object_ = this;
    c.kind_ = &kind;
    HierarchyChanged();
    c.hasUpdate_ = hasUpdate;
    c.hasLateUpdate_ = hasLateUpdate;
    if (!c.type_) c.type_ = ComponentRegistry::Global().Find(std::type_index(typeid(c)));
    components_.push_back(std::move(component));
    detail::Lifecycle::Refresh(c);
    return c;
}

// Only queues the object: RunDestructions tears it down and frees it at the end of the step, so
// references held by running callbacks stay valid until then. The flag keeps a second call from
// queuing it twice.
void GameObject::Destroy() {
    if (destroying_) return;
    destroying_ = true;
    detail::Lifecycle::Frame(GetRuntime()).destroyObjects.emplace_back(this);
}

// ---- Component -----------------------------------------------------------------

Transform& Component::GetTransform() const { return object_->GetTransform(); }
Runtime& Component::GetRuntime() const { return object_->GetRuntime(); }
const Time& Component::GetTime() const { return GetRuntime().GetTime(); }
const Input& Component::GetInput() const { return GetRuntime().GetInput(); }

std::string Component::TypeName() const {
    if (type_) return type_->Name();
    return detail::CppTypeName(typeid(*this));
}

// Records the component's own switch; whether it goes live also depends on its object and scene,
// which Refresh checks.
void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (SwitchReachesLayoutOrHits()) InterfaceChanged();  // what the interface lays out and hit-tests may have changed
    detail::Lifecycle::Refresh(*this);
}

void Component::Destroy() {
    if (destroying_) return;
    destroying_ = true;
    detail::Lifecycle::Frame(GetRuntime()).destroyComponents.emplace_back(this);
}

TaskHandle Component::StartTask(Task task) {
    return detail::Lifecycle::Tasks(GetRuntime()).Start(*this, std::move(task));
}

void Component::StopAllTasks() {
    // The count spares a component without tasks the trip to the scheduler.
    if (taskCount_ > 0) detail::Lifecycle::Tasks(GetRuntime()).StopFor(*this);
}

// The call is registered under this component, so CancelAllScheduled and teardown can drop it.
ScheduledCallId Component::ScheduleRepeating(std::function<void()> fn, float firstDelay, float interval) {
    Runtime& rt = GetRuntime();
    return detail::Lifecycle::Scheduled(rt).Add(*this, std::move(fn), rt.GetTime().GameTime(), firstDelay, interval);
}

void Component::CancelScheduled(ScheduledCallId id) { detail::Lifecycle::Scheduled(GetRuntime()).Cancel(id); }
void Component::CancelAllScheduled() { detail::Lifecycle::Scheduled(GetRuntime()).CancelFor(*this); }
bool Component::HasScheduled() const { return detail::Lifecycle::Scheduled(GetRuntime()).HasFor(*this); }

// ---- Lifecycle -----------------------------------------------------------------

namespace detail {

std::string CppTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. If
    // demangling fails, the raw type name is returned.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::unique_ptr<GameObject> Lifecycle::MakeObject(Scene& scene, std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(scene, std::move(name)));
}

// Gives the list that owns the object: the parent's children, or the scene's roots when it has no
// parent.
std::vector<std::unique_ptr<GameObject>>& Lifecycle::Siblings(GameObject& o) {
    return o.parent_ ? o.parent_->children_ : o.scene_->roots_;
}

// Hands ownership to the caller; dropping the result destroys the object and its subtree. The
// object must be in its owning list, as the search result is used directly. scene_ is left alone,
// which SetParent relies on when it moves an object to the roots.
std::unique_ptr<GameObject> Lifecycle::Detach(GameObject& o) {
    auto& list = Siblings(o);
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &o; });
    // Moved out first, since erasing a slot that still owned the object would destroy it.
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    o.parent_ = nullptr;
    HierarchyChanged();
    return self;
}

void Lifecycle::SetSceneTree(GameObject& o, Scene& scene) {
    HierarchyChanged();
    o.scene_ = &scene;
    for (auto& c : o.children_) SetSceneTree(*c, scene);
}

// Marks the whole subtree, so a descendant that a callback moves elsewhere during teardown still
// carries the mark.
void Lifecycle::SetDormantTree(GameObject& o, bool dormant) {
    o.dormant_ = dormant;
    for (auto& c : o.children_) SetDormantTree(*c, dormant);
}

bool Lifecycle::DormantInHierarchy(const GameObject& o) {
    // Something made or moved under an object that is being torn down must not go live.
    for (const GameObject* p = &o; p; p = p->parent_)
        if (p->dormant_) return true;
    return false;
}

// Live needs all three: active flags up the chain, a live scene, and no ancestor being torn down.
// The component's own enabled flag is added in ShouldBeLive.
bool Lifecycle::InLiveHierarchy(const GameObject& o) {
    return o.activeInHierarchy_ && o.scene_->live_ && !DormantInHierarchy(o);
}

bool Lifecycle::ShouldBeLive(const Component& c) { return c.enabled_ && InLiveHierarchy(*c.object_); }

std::string ErrorText(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) { return e.what(); } catch (...) {
        return "unknown error";
    }
}

void Lifecycle::ReportFailure(const Component& c, const char* stepName, std::exception_ptr error) {
    log::Error("{} of {} on '{}' failed: {}", stepName, c.TypeName(), c.object_->Path(), ErrorText(error));
}

// Runs one callback and logs whatever it throws, so a failing component does not stop the others
// or the frame.
void Lifecycle::Call(Component& c, void (Component::*step)(), const char* stepName) {
    try {
        (c.*step)();
    } catch (...) { ReportFailure(c, stepName, std::current_exception()); }
}

// A negative slot means the component is not in that list. The check makes a repeated call
// harmless, and the stored index lets RemoveFromLists work without a search.
void Lifecycle::AddToLists(FrameLists& f, Component& c) {
    if (c.hasUpdate_ && c.updateSlot_ < 0) {
        c.updateSlot_ = std::int32_t(f.updaters.size());
        f.updaters.push_back(&c);
    }
    if (c.hasLateUpdate_ && c.lateSlot_ < 0) {
        c.lateSlot_ = std::int32_t(f.lateUpdaters.size());
        f.lateUpdaters.push_back(&c);
    }
}

// Empties the slot instead of erasing it, because RunStep may be walking the list by index:
// dropping b from [a, b, c] gives [a, null, c], and c keeps slot 2. Compact closes the holes
// later.
void Lifecycle::RemoveFromLists(FrameLists& f, Component& c) {
    if (c.updateSlot_ >= 0) {
        f.updaters[std::size_t(c.updateSlot_)] = nullptr;
        c.updateSlot_ = -1;
        ++f.holes;
    }
    if (c.lateSlot_ >= 0) {
        f.lateUpdaters[std::size_t(c.lateSlot_)] = nullptr;
        c.lateSlot_ = -1;
        ++f.holes;
    }
}

// Compares what the component should be with what it is and runs the callbacks for the difference.
// With no difference no callback runs, so it can be called after any change.
void Lifecycle::Refresh(Component& c) {
    GameObject& o = *c.object_;
    if (!c.created_) {
        if (!InLiveHierarchy(o)) return;
        // Set before the call, so a Refresh triggered from inside OnCreate does not create it
        // again. A disabled component on a live object is created too, but not enabled.
        c.created_ = true;
        Call(c, &Component::OnCreate, "OnCreate");
    }
    // Worked out after OnCreate, which may have disabled the component or deactivated its object.
    bool should = ShouldBeLive(c);
    if (should && !c.live_) {
        c.live_ = true;
        FrameLists& f = Frame(o.GetRuntime());
        // A component that has had its OnStart returns straight to the update lists; a new one
        // waits in pendingStart, so OnUpdate does not come before OnStart.
        if (c.started_)
            AddToLists(f, c);
        else
            f.pendingStart.emplace_back(&c);
        JoinLiveLists(f, c);
        // Connected before OnEnable and, in Deactivate, disconnected after OnDisable, so both
        // callbacks run with subscriptions in place.
        if (c.subscriptions_) c.subscriptions_->Connect();
        Call(c, &Component::OnEnable, "OnEnable");
    } else if (!should && c.live_) {
        Deactivate(c);
    } else if (!should && c.taskCount_ > 0 && !InLiveHierarchy(o)) {
        c.StopAllTasks();  // a disabled component's tasks still end when its object goes inactive
    }
}

void Lifecycle::Deactivate(Component& c) {
    if (!c.live_) return;
    // Cleared before OnDisable runs, so a nested call returns at once and OnDisable is not
    // repeated.
    c.live_ = false;
    Runtime& rt = c.object_->GetRuntime();
    // Leaving the lists before the callback means the rest of a running update pass already skips
    // this component.
    RemoveFromLists(Frame(rt), c);
    LeaveLiveLists(Frame(rt), c);
    // Tasks end when their object leaves the active hierarchy; disabling alone keeps them.
    const GameObject& o = *c.object_;
    if (!InLiveHierarchy(o)) c.StopAllTasks();
    Call(c, &Component::OnDisable, "OnDisable");
    if (c.subscriptions_) c.subscriptions_->Disconnect();
}

// Brings a subtree in line after its active state, parent or scene changed. Flags above root must
// already be right, since root's own flag is derived from its parent.
void Lifecycle::RefreshTree(GameObject& root) {
    HierarchyChanged();
    // First settle every flag below, so callbacks see a consistent tree.
    struct Walk {
        static void Flags(GameObject& o) {
            // Parents are settled before children, as each child reads its parent's result: an
            // object with activeSelf_ true under an inactive parent ends up inactive.
            o.activeInHierarchy_ = o.activeSelf_ && (!o.parent_ || o.parent_->activeInHierarchy_);
            for (auto& c : o.children_) Flags(*c);
        }
        static void Components(GameObject& o) {
            Handle<GameObject> alive(&o);
            // Walked by index with the size read again each turn, because a callback may attach
            // components and make the vector reallocate.
            for (std::size_t i = 0; i < o.components_.size() && alive; ++i) Refresh(*o.components_[i]);
            for (std::size_t i = 0; alive && i < o.children_.size(); ++i) Components(*o.children_[i]);
        }
    };
    Walk::Flags(root);
    Walk::Components(root);
}

// Ends a component for good but does not free it; RunDestructions or the owning object does that.
void Lifecycle::TearDownComponent(Component& c) {
    Deactivate(c);
    // Needed besides Deactivate, which returns early for a component that is not live and keeps
    // the tasks when the object itself stays active.
    c.StopAllTasks();
    c.CancelAllScheduled();
    // OnDestroy pairs with OnCreate: a component whose object was never live gets neither.
    if (c.created_) {
        c.created_ = false;
        Call(c, &Component::OnDestroy, "OnDestroy");
    }
    // Anything the callbacks started on it ends with it too.
    c.StopAllTasks();
    c.CancelAllScheduled();
    // A callback may have put it back in the update lists, which hold raw pointers and must not
    // keep one to a component about to be freed.
    RemoveFromLists(Frame(c.object_->GetRuntime()), c);
}

void Lifecycle::TearDown(GameObject& root) {
    HierarchyChanged();
    // Comes first, so InLiveHierarchy is false for the whole subtree: Deactivate then ends tasks
    // as well, and callbacks cannot bring a component back to life.
    SetDormantTree(root, true);
    struct Walk {
        static void Disable(GameObject& o) {
            for (std::size_t i = 0; i < o.components_.size(); ++i) Deactivate(*o.components_[i]);
            for (std::size_t i = 0; i < o.children_.size(); ++i) Disable(*o.children_[i]);
        }
        static void Destroy(GameObject& o) {
            for (std::size_t i = 0; i < o.components_.size(); ++i) TearDownComponent(*o.components_[i]);
            for (std::size_t i = 0; i < o.children_.size(); ++i) Destroy(*o.children_[i]);
        }
    };
    // Two full passes, so every component in the subtree has been disabled before the first
    // OnDestroy runs.
    Walk::Disable(root);
    Walk::Destroy(root);
}

void Lifecycle::SendQuit(GameObject& o) {
    // Components that never had OnCreate are passed over; an object's own components hear of the
    // quit before its children's.
    for (std::size_t i = 0; i < o.components_.size(); ++i)
        if (o.components_[i]->created_) Call(*o.components_[i], &Component::OnQuit, "OnQuit");
    for (std::size_t i = 0; i < o.children_.size(); ++i) SendQuit(*o.children_[i]);
}

void Lifecycle::RunStarts(Runtime& rt) {
    FrameLists& f = Frame(rt);
    if (f.pendingStart.empty()) return;
    // Starts may enable more components; those start next frame.
    std::vector<Handle<Component>> batch;
    batch.swap(f.pendingStart);
    for (auto& h : batch) {
        Component* c = h.Get();
        // A component disabled and enabled again before its start is queued twice; the first entry
        // starts it and the second is skipped here.
        if (!c || c->started_) continue;
        if (!c->live_) continue;  // it is queued again when it is enabled
        c->started_ = true;
        Call(*c, &Component::OnStart, "OnStart");
        // If OnStart disabled it, Refresh adds it to the lists on the next enable, because
        // started_ is now set.
        if (c->live_) AddToLists(f, *c);
    }
}

namespace {
// Slots are read afresh each turn, since an earlier component may have emptied a later one. A
// component disabled and enabled again before its turn moves to a slot past n and misses this
// pass.
void RunStep(std::vector<Component*>& list, void (Component::*step)(), const char* stepName) {
    const std::size_t n = list.size();  // components added now step from the next frame
    for (std::size_t i = 0; i < n; ++i)
        if (Component* c = list[i]) Lifecycle::Call(*c, step, stepName);
}
}  // namespace

void Lifecycle::RunUpdates(Runtime& rt) { RunStep(Frame(rt).updaters, &Component::OnUpdate, "OnUpdate"); }

void Lifecycle::RunLateUpdates(Runtime& rt) {
    RunStep(Frame(rt).lateUpdaters, &Component::OnLateUpdate, "OnLateUpdate");
}

// Carries out the queued Destroy calls, components before objects in each round. After 16 rounds
// what is left stays queued for the next step, so callbacks that keep destroying new objects
// cannot hang the frame.
void Lifecycle::RunDestructions(Runtime& rt) {
    FrameLists& f = Frame(rt);
    // Destruction callbacks may ask for more; keep going until the lists stay empty.
    for (int round = 0; round < 16 && (!f.destroyComponents.empty() || !f.destroyObjects.empty()); ++round) {
        std::vector<Handle<Component>> components;
        // Swapped out because callbacks may append to the queue while the batch is walked.
        components.swap(f.destroyComponents);
        for (auto& h : components) {
            Component* c = h.Get();
            // Its object may have been freed in an earlier round, taking the component with it.
            if (!c) continue;
            GameObject& o = *c->object_;
            TearDownComponent(*c);
            // Looked up only after the callbacks, which may have changed the component list;
            // erasing the entry frees the component.
            auto it = std::find_if(o.components_.begin(), o.components_.end(), [&](auto& p) { return p.get() == c; });
            if (it != o.components_.end()) o.components_.erase(it);
            HierarchyChanged();
        }
        std::vector<Handle<GameObject>> objects;
        objects.swap(f.destroyObjects);
        for (auto& h : objects) {
            GameObject* o = h.Get();
            // With a parent and its child both queued, freeing the parent first leaves the child's
            // handle empty.
            if (!o) continue;
            TearDown(*o);
            if (h) Detach(*o);  // frees it
        }
    }
}

// Closes the holes in place and keeps the update order: [a, null, c] becomes [a, c] and c's slot
// drops from 2 to 1. Must not run while RunStep walks a list, as it moves entries.
void Lifecycle::Compact(FrameLists& f) {
    if (f.holes == 0) return;
    auto squeeze = [](std::vector<Component*>& list, bool late) {
        std::size_t out = 0;
        for (Component* c : list) {
            if (!c) continue;
            (late ? c->lateSlot_ : c->updateSlot_) = std::int32_t(out);
            list[out++] = c;
        }
        list.resize(out);
    };
    squeeze(f.updaters, false);
    squeeze(f.lateUpdaters, true);
    f.holes = 0;
}

}  // namespace detail
}  // namespace engine
