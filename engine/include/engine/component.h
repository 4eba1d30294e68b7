#pragma once
// Components: behaviour attached to a GameObject.
//
// Lifecycle, in order (each step is a virtual you may override; all default to nothing):
//   OnCreate      once, when the component first sits in an active hierarchy of a live
//                 scene (at once when added to an active object, else on first activation)
//   OnEnable      each time it becomes enabled and active in the hierarchy, including when
//                 an ancestor is activated
//   OnStart       once, before its first OnUpdate (at the start of the next frame step)
//   OnUpdate      every frame while enabled and active
//   OnLateUpdate  every frame after all OnUpdate calls and tasks
//   OnDisable     each time it stops being enabled and active (also before destruction)
//   OnDestroy     once, when destroyed with its object or scene (only if OnCreate ran)
//   OnQuit        when the application is about to quit
// Components that do not override OnUpdate / OnLateUpdate cost nothing per frame.
// Event subscriptions are listed once with Subscribe (see subscriptions.h): they are
// added just before OnEnable and removed just after OnDisable.
// An exception escaping any of these is logged as an error; the frame goes on.
#include "engine/component_kind.h"
#include "engine/handle.h"
#include "engine/subscriptions.h"
#include "engine/task.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class GameObject;
class Transform;
class Runtime;
class Time;
class Input;
class ComponentType;
namespace detail {
struct Lifecycle;
}

// Id of one scheduled call, for cancelling it alone.
using ScheduledCallId = std::uint64_t;

class Component : public Trackable {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& Object() const { return *object_; }
    Transform& GetTransform() const;
    Runtime& GetRuntime() const;
    const Time& GetTime() const;
    const Input& GetInput() const;

    // The name the component type was registered under, or its C++ name.
    std::string TypeName() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy of a live scene, and not being destroyed.
    bool IsActiveAndEnabled() const { return live_; }
    // True once Destroy was requested (the component goes at the end of the frame).
    bool IsDestroying() const { return destroying_; }
    // Removes this component at the end of the frame.
    void Destroy();

    template <class T>
    T* GetComponent() const;

    // Whether this component is a T (or derives from one; T may also be an interface it
    // implements), from its kind's table.
    template <class T>
    bool IsA() const;

    // Starts a frame-stepped task on this component. It runs at once up to its first
    // wait. It ends when it returns, throws (the error is logged), is stopped, or when
    // this component is destroyed or its object is deactivated. Starting a task on a
    // component that is not active in the hierarchy logs a warning and returns an
    // empty handle.
    TaskHandle StartTask(Task task);
    void StopAllTasks();

    // Calls `fn` after `firstDelay` seconds and then every `interval` seconds
    // (interval <= 0: once), for as long as this component lives or until cancelled.
    ScheduledCallId ScheduleRepeating(std::function<void()> fn, float firstDelay, float interval);
    ScheduledCallId ScheduleOnce(std::function<void()> fn, float delay) {
        return ScheduleRepeating(std::move(fn), delay, 0);
    }
    void CancelScheduled(ScheduledCallId id);
    // Cancels every scheduled call made on this component.
    void CancelAllScheduled();
    bool HasScheduled() const;

protected:
    // Lists an event subscription of this component (the forms of Subscriptions::Add).
    // Live from the next enable on, or at once while the component is live.
    template <class E, class T>
    void Subscribe(E& event, T* target, typename E::template Method<T> method) {
        Listed().Add(event, target, method);
    }
    template <class E>
    void Subscribe(E& event, const void* target, std::uintptr_t key, typename E::Handler fn) {
        Listed().Add(event, target, key, std::move(fn));
    }
    template <class C, class E, class T>
    void Subscribe(const Handle<C>* owner, E C::*event, T* target, typename E::template Method<T> method) {
        Listed().Add(owner, event, target, method);
    }
    template <class C, class E, class T>
    void Subscribe(Handle<C> owner, E C::*event, T* target, typename E::template Method<T> method) {
        Listed().Add(owner, event, target, method);
    }
    template <class C, class E>
    void Subscribe(Handle<C> owner, E C::*event, const void* target, std::uintptr_t key, typename E::Handler fn) {
        Listed().Add(owner, event, target, key, std::move(fn));
    }
    // An event of the sibling component of type C on this object, as it is when listed
    // (so list it from OnCreate on); nothing when the object has none.
    template <class C, class E, class T>
    void SubscribeSibling(E C::*event, T* target, typename E::template Method<T> method) {
        Subscribe(Handle<C>(GetComponent<C>()), event, target, method);
    }

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnQuit() {}

    // Whether switching this component on or off can change the interface's layout
    // or what the pointer hits; when it can, the interface's count moves. Drawing
    // reads the switch as it goes and needs no count.
    virtual bool SwitchReachesLayoutOrHits() const { return true; }

private:
    friend struct detail::Lifecycle;

    // The subscription list, made on first use; connected as the component is live.
    Subscriptions& Listed() {
        if (!subscriptions_) subscriptions_ = std::make_unique<Subscriptions>();
        if (live_) subscriptions_->Connect();
        return *subscriptions_;
    }
    friend class GameObject;

    GameObject* object_ = nullptr;
    std::unique_ptr<Subscriptions> subscriptions_;
    const ComponentType* type_ = nullptr;
    const detail::ComponentKind* kind_ = nullptr;  // of its C++ type, set when attached
    bool enabled_ = true;
    bool created_ = false;  // OnCreate ran
    bool live_ = false;     // OnEnable ran and OnDisable has not
    bool started_ = false;  // OnStart ran
    bool destroying_ = false;
    bool hasUpdate_ = false;
    bool hasLateUpdate_ = false;
    std::int32_t updateSlot_ = -1;
    std::int32_t lateSlot_ = -1;
    std::int32_t taskCount_ = 0;
};

namespace detail {
// Whether T overrides the per-frame steps, so the runtime can skip the rest. The probe
// derives from T so that protected overrides are visible to it.
template <class T>
struct StepProbe : T {
    static constexpr bool UPDATE = !std::is_same_v<decltype(&StepProbe::OnUpdate), void (Component::*)()>;
    static constexpr bool LATE_UPDATE = !std::is_same_v<decltype(&StepProbe::OnLateUpdate), void (Component::*)()>;
};
}  // namespace detail

template <class T>
bool Component::IsA() const {
    using U = std::remove_cv_t<T>;
    static_assert(std::is_polymorphic_v<U>, "only classes with virtual functions can be asked about");
    if constexpr (std::is_same_v<U, Component>) {
        return true;
    } else {
        const std::uint32_t query = detail::QueryIdOf<U>();
        if (!kind_ || query >= detail::ComponentKind::MAX_QUERIES) return dynamic_cast<const U*>(this) != nullptr;
        std::uint8_t answer = kind_->Answer(query);
        if (answer == detail::ComponentKind::Unknown) {
            bool yes = dynamic_cast<const U*>(this) != nullptr;
            kind_->Learn(query, yes);
            return yes;
        }
        return answer == detail::ComponentKind::Yes;
    }
}

}  // namespace engine

// Components are always used with their objects.
#include "engine/game_object.h"
