#pragma once
// Base of the one-instance components, reached anywhere through T::Instance().
//
//   class SceneController : public Larkspur::Utils::Singleton<SceneController> { ... };
//   SceneController* sc = SceneController::Instance();
//
// Instance() finds the live instance, else the first live, active T in the loaded
// scenes, else makes an object named after T with a new T on it. Once the
// application quits or any T is destroyed, Instance() is null (with a warning) for
// the rest of the run: late callers during teardown must not revive it.
// Duplicates are not policed: the T created last is the instance.
//
// Register a T's scene fields with the base's included:
//   Singleton<T>::RegisterFields(engine::RegisterComponent<T>("T").Field(...));
#include "engine/component.h"
#include "engine/fields.h"
#include "engine/handle.h"

#include <string>
#include <typeinfo>

namespace Larkspur::Utils {

namespace detail {
// "Larkspur.Moonhollow.Game" and "Game" for Larkspur::Moonhollow::Game.
std::string QualifiedTypeName(const std::type_info& type);
std::string ShortTypeName(const std::type_info& type);
void WarnAlreadyDestroyed(const std::type_info& type);
void ReportSeverelyWrong(const std::type_info& type);
// A new empty object at the root of the active scene; null when no game runs.
engine::GameObject* CreateSingletonObject(const std::type_info& type);
// The first live, active component that `matches` accepts, in the loaded scenes.
engine::Component* FindFirstActive(bool (*matches)(const engine::Component&));
void KeepAcrossUnloads(engine::GameObject& object);
// Adds a type's reset to those ResetSingletonsForNewRun runs (once per type).
void RegisterSingletonReset(void (*reset)());
}  // namespace detail

// Forgets the class-wide state of every singleton type, as if a new run began.
// Tests start many runs in one process; the game itself never calls this.
void ResetSingletonsForNewRun();

template <class T>
class Singleton : public engine::Component {
public:
    // Survive the unloading of the scene this instance was created in. Set in scene files.
    bool _persist = false;

    static T* Instance() {
        EnsureResettable();
        if (_shuttingDown) {
            detail::WarnAlreadyDestroyed(typeid(T));
            return nullptr;
        }
        if (!_instance)
            _instance = static_cast<T*>(detail::FindFirstActive([](const engine::Component& c) { return c.IsA<T>(); }));
        if (!_instance) {
            if (engine::GameObject* object = detail::CreateSingletonObject(typeid(T))) {
                object->AddComponent<T>();  // its creation step stores it
                _instance = object->GetComponent<T>();
            }
            if (!_instance) detail::ReportSeverelyWrong(typeid(T));
        }
        return _instance.Get();
    }

    template <class Builder>
    static Builder& RegisterFields(Builder& builder) {
        return builder.template Field<bool>("_persist", &Singleton::_persist);
    }
    template <class Builder>
    static Builder RegisterFields(Builder&& builder) {
        builder.template Field<bool>("_persist", &Singleton::_persist);
        return builder;
    }

protected:
    // Derived types that extend the creation step run this first.
    void OnCreate() override {
        EnsureResettable();
        _instance = static_cast<T*>(this);
        if (_persist) detail::KeepAcrossUnloads(Object());
    }
    // A type whose scene may be unloaded and loaded again during a run (a minigame
    // played twice) says so here: its instance is then reachable again once its scene
    // is back. Quitting still ends every type for good.
    virtual bool ReachableAfterUnload() const { return false; }

    void OnQuit() final { _shuttingDown = true; }
    void OnDestroy() final {
        if (!ReachableAfterUnload())
            _shuttingDown = true;
        else if (_instance.Get() == this)
            _instance = nullptr;
    }

private:
    static void EnsureResettable() {
        static const bool registered = (detail::RegisterSingletonReset([] {
                                            _instance = nullptr;
                                            _shuttingDown = false;
                                        }),
                                        true);
        (void)registered;
    }

    static inline engine::Handle<T> _instance;
    static inline bool _shuttingDown = false;
};

}  // namespace Larkspur::Utils
