/*
 * Does the type-independent work of the singleton base: naming types, searching the loaded scenes,
 * creating objects and resetting class-wide state. The template's Instance() tries FindFirstActive
 * first and turns to CreateSingletonObject only when that finds nothing. Both return null when no
 * runtime exists, in which case Instance() logs an error and returns null too.
 */
#include "events/singleton.h"

#include "engine/log.h"
#include "engine/runtime.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace Larkspur::Utils::detail {

namespace {

std::string Demangled(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it must be released with free, not
    // delete. If demangling fails, the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace

std::string QualifiedTypeName(const std::type_info& type) {
    std::string name = Demangled(type);
    for (std::size_t at; (at = name.find("::")) != std::string::npos;) name.replace(at, 2, ".");
    return name;
}

std::string ShortTypeName(const std::type_info& type) {
    std::string name = Demangled(type);
    // The last segment outside any template argument list.
    int depth = 0;
    // Moves only past a "::" at depth 0: for A::B<C::D> it stops at 3, giving B<C::D> and not D>.
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<')
            ++depth;
        else if (name[i] == '>')
            --depth;
        else if (depth == 0 && name.compare(i, 2, "::") == 0)
            start = i + 2;
    }
    return name.substr(start);
}

void WarnAlreadyDestroyed(const std::type_info& type) {
    engine::log::Warning("[Singleton] Instance '{}' already destroyed. Returning null.", QualifiedTypeName(type));
}

void ReportSeverelyWrong(const std::type_info& type) {
    engine::log::Error(
        "Something is severely wrong when trying to use {} as a singleton. Please check the class for what might be "
        "wrong.",
        QualifiedTypeName(type));
}

engine::GameObject* CreateSingletonObject(const std::type_info& type) {
    auto* runtime = engine::Runtime::Current();
    if (!runtime) return nullptr;
    return &runtime->CreateObject(ShortTypeName(type));
}

engine::Component* FindFirstActive(bool (*matches)(const engine::Component&)) {
    auto* runtime = engine::Runtime::Current();
    if (!runtime) return nullptr;
    engine::Component* found = nullptr;
    runtime->Scenes().ForEachScene([&](engine::Scene& scene) {
        if (found) return;
        scene.ForEachObject([&](engine::GameObject& object) {
            // The walk is not cut short after a match, so the test of found keeps a later object
            // from replacing the first.
            if (found || !object.ActiveInHierarchy() || object.IsDestroying()) return;
            for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
                engine::Component& c = object.ComponentAt(i);
                if (!c.IsDestroying() && matches(c)) {
                    found = &c;
                    return;
                }
            }
        });
    });
    return found;
}

void KeepAcrossUnloads(engine::GameObject& object) { object.GetRuntime().Scenes().KeepAcrossUnloads(object); }

namespace {
std::vector<void (*)()>& Resets() {
    // Local to the function so that the list exists on first use, even if a registration comes
    // from another file's static initialiser.
    static std::vector<void (*)()> resets;
    return resets;
}
}  // namespace

void RegisterSingletonReset(void (*reset)()) { Resets().push_back(reset); }

}  // namespace Larkspur::Utils::detail

namespace Larkspur::Utils {

void ResetSingletonsForNewRun() {
    // The list is kept after the run, because a type registers its reset only once per process.
    for (auto reset : detail::Resets()) reset();
}

}  // namespace Larkspur::Utils
