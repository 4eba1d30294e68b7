#pragma once
// Scenes and the scene manager.
//
// Scenes are data files, assets/scenes/<Name>.json (see scene_format.h for the format).
// They are always loaded additively and asynchronously: LoadAsync returns an operation
// that completes in a later frame. An operation whose activation is held back
// (SetAllowSceneActivation(false)) prepares the scene but neither adds it nor reports
// completion until activation is allowed again.
//
// The build is the list of scene names that can be loaded: the lines of
// assets/scenes/build-list.txt if that file exists ('#' starts a comment), otherwise
// every assets/scenes/*.json sorted by name. A scene's build index is its position there.
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/task.h"

#include <coroutine>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Runtime;
class SceneManager;
namespace detail {
struct SceneOperationState;
struct Lifecycle;
struct SceneDesc;
}  // namespace detail

class Scene : public Trackable {
public:
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return name_; }
    // Position in the build list, or -1 for scenes not from the build (made in code).
    int BuildIndex() const { return buildIndex_; }
    // Live: its components get their lifecycle calls. False while being built or torn down.
    bool IsLoaded() const { return live_; }
    Runtime& GetRuntime() const { return *runtime_; }

    std::size_t RootCount() const { return roots_.size(); }
    GameObject& Root(std::size_t index) const { return *roots_[index]; }
    GameObject& CreateObject(std::string name);
    // Finds an object by path from the roots: "Canvas/Panel/Button".
    GameObject* Find(std::string_view path) const;

    // Visits every object depth first (parents before children).
    void ForEachObject(const std::function<void(GameObject&)>& visit) const;

private:
    friend class SceneManager;
    friend class GameObject;
    friend struct detail::Lifecycle;
    Scene(Runtime& runtime, std::string name, int buildIndex);

    std::string name_;
    int buildIndex_;
    bool live_ = false;
    Runtime* runtime_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

// One asynchronous load or unload. Copies share the same operation.
class SceneOperation {
public:
    SceneOperation() = default;

    bool IsDone() const;
    // True when done but it went wrong (unknown scene, bad file, not loaded): logged already.
    bool Failed() const;
    // 0 at the start, 0.9 while prepared and held back, 1 when done.
    float Progress() const;
    bool AllowSceneActivation() const;
    void SetAllowSceneActivation(bool allow);
    const std::string& SceneName() const;
    // The loaded scene once a load is done (null for unloads, failures, or once unloaded).
    Scene* GetScene() const;
    explicit operator bool() const { return bool(state_); }

    struct Awaiter {
        std::shared_ptr<detail::SceneOperationState> state;
        bool await_ready() const noexcept;
        void await_suspend(Task::Handle h) const noexcept;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const { return Awaiter{state_}; }

private:
    friend class SceneManager;
    explicit SceneOperation(std::shared_ptr<detail::SceneOperationState> s) : state_(std::move(s)) {}
    std::shared_ptr<detail::SceneOperationState> state_;
};

class SceneManager {
public:
    explicit SceneManager(Runtime& runtime);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Starts loading `name` additively; done in a later frame. The first scene loaded
    // becomes the active scene when there is none.
    SceneOperation LoadAsync(const std::string& name);
    // Starts unloading the first loaded scene called `name` (or the given scene).
    SceneOperation UnloadAsync(const std::string& name);
    SceneOperation UnloadAsync(Scene& scene);

    // Loads at once (the platform's start scene, tests). Throws SceneLoadError.
    Scene& LoadNow(const std::string& name);
    // Reads and builds a scene file without loading it (nothing runs): for tools and for
    // tests that every shipped scene is sound. Throws SceneLoadError.
    void Validate(const std::string& name);
    // An empty live scene made in code, not from the build.
    Scene& CreateScene(const std::string& name);

    // Loaded scenes in the order they were loaded (the persistent holder is not among them).
    std::size_t SceneCount() const { return scenes_.size(); }
    Scene& SceneAt(std::size_t index) const { return *scenes_[index]; }
    Scene* FindLoaded(std::string_view name) const;
    bool IsLoaded(std::string_view name) const { return FindLoaded(name) != nullptr; }
    // A load of `name` has been asked for and is not done yet.
    bool IsLoading(std::string_view name) const;

    Scene* ActiveScene() const { return active_.Get(); }
    // Makes a loaded scene the active one; resets the time since the scene was loaded.
    bool SetActiveScene(Scene& scene);

    const std::vector<std::string>& BuildList() const;
    bool CanLoad(std::string_view name) const;
    int BuildIndexOf(std::string_view name) const;
    // Name of the scene at a build index, or empty.
    std::string NameAtBuildIndex(int index) const;
    // Re-reads the build list (after assets changed on disk).
    void RefreshBuildList();

    // Moves the root of `object` into a holder that no unload touches.
    void KeepAcrossUnloads(GameObject& object);
    Scene& PersistentScene() const { return *persistent_; }

    // First component of type T that is on an object active in the hierarchy and not being
    // destroyed, searching the loaded scenes in order and then the persistent holder.
    template <class T>
    T* FindFirstActive() const;
    template <class T>
    std::vector<T*> FindAllActive() const;
    // Visits every loaded scene and then the persistent holder.
    void ForEachScene(const std::function<void(Scene&)>& visit) const;

    // Told which pictures a scene names (the values of its picture fields, in the
    // order the file gives them) as soon as its file has been read: before it is
    // built, and while a load is held back, so that they can be made ready by
    // the time it shows. One listener (the installed graphics); empty: none.
    using PicturesHook = std::function<void(const std::vector<std::string>& assetPaths)>;
    void SetPicturesHook(PicturesHook hook) { picturesHook_ = std::move(hook); }

    // Loads or unloads asked for and not finished.
    bool HasPendingOperations() const { return !pending_.empty(); }
    // Moves pending operations forward; called by the runtime at the start of each frame.
    void ProcessOperations();
    // Unloads every scene and the persistent holder now (shutdown, tests).
    void UnloadAll();

private:
    Scene& AddLiveScene(std::unique_ptr<Scene> scene);
    void DestroyScene(Scene& scene);
    bool ActivateLoad(detail::SceneOperationState& op);
    std::filesystem::path ScenePath(std::string_view name) const;
    // The parsed file of a scene in the build. Throws SceneLoadError.
    std::shared_ptr<detail::SceneDesc> ReadBuiltScene(const std::string& name) const;

    Runtime& runtime_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Handle<Scene> active_;
    std::vector<std::shared_ptr<detail::SceneOperationState>> pending_;
    mutable std::vector<std::string> buildList_;
    mutable bool buildListRead_ = false;
    PicturesHook picturesHook_;
};

template <class T>
T* SceneManager::FindFirstActive() const {
    T* found = nullptr;
    ForEachScene([&](Scene& s) {
        if (found) return;
        s.ForEachObject([&](GameObject& o) {
            if (found || !o.ActiveInHierarchy() || o.IsDestroying()) return;
            for (auto* c : o.GetComponents<T>())
                if (!c->IsDestroying()) {
                    found = c;
                    return;
                }
        });
    });
    return found;
}

template <class T>
std::vector<T*> SceneManager::FindAllActive() const {
    std::vector<T*> all;
    ForEachScene([&](Scene& s) {
        s.ForEachObject([&](GameObject& o) {
            if (!o.ActiveInHierarchy() || o.IsDestroying()) return;
            for (auto* c : o.GetComponents<T>())
                if (!c->IsDestroying()) all.push_back(c);
        });
    });
    return all;
}

}  // namespace engine
