#pragma once
// One-instance components, reached anywhere through T::Instance().
//
// Derive as `class Game : public Singleton<Game>` and name the class once:
//   static constexpr std::string_view QUALIFIED_NAME = "Larkspur.Moonhollow.Game";
// Instance() finds the live instance, looks for one in the loaded scenes, or makes
// an object named after the class with a new one. Once the application quits or
// any instance of T is destroyed, T is shutting down for the rest of the run and
// Instance() answers none with a warning.
#include "engine/component.h"
#include "engine/fields.h"
#include "engine/handle.h"
#include "engine/log.h"
#include "engine/runtime.h"

#include <string>
#include <string_view>

namespace Larkspur::Utils {

namespace detail {
// Registers a per-type reset so a test can start a fresh run in the same process.
void RegisterSingletonReset(void (*reset)());
}  // namespace detail

// Forgets every singleton's instance and shutting-down flag: a new run begins.
// For tests, which start many runs in one process.
void ResetSingletonsForNewRun();

template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance();

    // When true, the instance's object survives the unloading of its scene.
    bool _persist = false;

protected:
    // The creation step; types that extend it call this first.
    void OnCreate() override;
    void OnDestroy() override { shuttingDown_ = true; }
    void OnQuit() override { shuttingDown_ = true; }

private:
    static std::string_view ShortName() {
        std::string_view q = T::QUALIFIED_NAME;
        auto dot = q.rfind('.');
        return dot == std::string_view::npos ? q : q.substr(dot + 1);
    }
    static void Reset() {
        instance_ = nullptr;
        shuttingDown_ = false;
    }
    static void EnsureRegistered() {
        static const bool registered = (detail::RegisterSingletonReset(&Reset), true);
        (void)registered;
    }

    static inline engine::Handle<T> instance_;
    static inline bool shuttingDown_ = false;
};

template <class T>
T* Singleton<T>::Instance() {
    EnsureRegistered();
    if (shuttingDown_) {
        engine::log::Warning("[Singleton] Instance '{}' already destroyed. Returning null.", T::QUALIFIED_NAME);
        return nullptr;
    }
    auto* runtime = engine::Runtime::Current();
    if (!instance_ && runtime) instance_ = runtime->Scenes().template FindFirstActive<T>();
    if (!instance_ && runtime) {
        auto& object = runtime->CreateObject(std::string(ShortName()));
        object.template AddComponent<T>();  // its creation step stores it
        instance_ = object.template GetComponent<T>();
    }
    if (!instance_)
        engine::log::Error(
            "Something is severely wrong when trying to use {} as a singleton. Please check the class for what might be wrong.",
            T::QUALIFIED_NAME);
    return instance_.Get();
}

template <class T>
void Singleton<T>::OnCreate() {
    EnsureRegistered();
    instance_ = static_cast<T*>(this);
    if (_persist) GetRuntime().Scenes().KeepAcrossUnloads(Object());
}

// Registers a singleton component type for scene files, with its "_persist" field.
template <class T>
engine::ComponentTypeBuilder<T> RegisterSingleton(std::string name) {
    auto builder = engine::RegisterComponent<T>(std::move(name));
    builder.template Property<bool>(
        "_persist", [](const T& c) { return c._persist; }, [](T& c, bool persist) { c._persist = persist; });
    return builder;
}

}  // namespace Larkspur::Utils
