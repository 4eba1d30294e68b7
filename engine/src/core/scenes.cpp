// Scenes, the scene manager and asynchronous load and unload operations.
#include "internal.h"

#include "engine/log.h"
#include "engine/scene_format.h"

#include <algorithm>
#include <fstream>

namespace engine {

namespace {
const std::string PERSISTENT_SCENE_NAME = "(persistent)";
// SceneName returns a reference, so an operation without state needs a string that outlives the
// call.
const std::string NO_NAME;
}  // namespace

// ---- Scene ---------------------------------------------------------------------

Scene::Scene(Runtime& runtime, std::string name, int buildIndex)
    : name_(std::move(name)), buildIndex_(buildIndex), runtime_(&runtime) {}

Scene::~Scene() = default;

// The reference is taken before the owning pointer moves into roots_. It stays valid when the
// vector grows, because growth moves the pointers and not the objects.
GameObject& Scene::CreateObject(std::string name) {
    auto object = detail::Lifecycle::MakeObject(*this, std::move(name));
    GameObject& ref = *object;
    roots_.push_back(std::move(object));
    detail::Lifecycle::RefreshTree(ref);
    return ref;
}

// Only the first segment is matched against the roots; the remainder goes to that root's own Find.
// For "/A/B/C" the root is "A" and the remainder "B/C". Roots may share a name, so when the
// remainder isn't found under one match the search goes on to the next. "A/" leaves an empty
// remainder and gives the root itself.
GameObject* Scene::Find(std::string_view path) const {
    while (path.starts_with('/')) path.remove_prefix(1);
    if (path.empty()) return nullptr;
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (auto& r : roots_)
        if (r->Name() == first) {
            if (rest.empty()) return r.get();
            if (auto* found = r->Find(rest)) return found;
        }
    return nullptr;
}

// Visits depth first, a parent before its children. Indices are used and the counts read again at
// each step, so a visitor that appends objects doesn't invalidate the walk.
void Scene::ForEachObject(const std::function<void(GameObject&)>& visit) const {
    struct Walk {
        static void Visit(GameObject& o, const std::function<void(GameObject&)>& fn) {
            fn(o);
            for (std::size_t i = 0; i < o.ChildCount(); ++i) Visit(o.Child(i), fn);
        }
    };
    for (std::size_t i = 0; i < roots_.size(); ++i) Walk::Visit(*roots_[i], visit);
}

// ---- SceneOperation ------------------------------------------------------------

bool SceneOperation::IsDone() const { return !state_ || state_->done; }
bool SceneOperation::Failed() const { return state_ && state_->failed; }
// An operation without state reads as finished: full progress, done and not failed.
float SceneOperation::Progress() const { return state_ ? state_->progress : 1.0f; }
bool SceneOperation::AllowSceneActivation() const { return !state_ || state_->allowActivation; }
void SceneOperation::SetAllowSceneActivation(bool allow) {
    if (state_) state_->allowActivation = allow;
}
const std::string& SceneOperation::SceneName() const { return state_ ? state_->name : NO_NAME; }
// An unload also stores its scene in the state, so the kind is checked to keep a scene on its way
// out from being handed back. A load gives null until it has been activated.
Scene* SceneOperation::GetScene() const {
    return state_ && state_->kind == detail::SceneOperationState::Kind::Load ? state_->scene.Get() : nullptr;
}

// ---- SceneManager --------------------------------------------------------------

SceneManager::SceneManager(Runtime& runtime) : runtime_(runtime) {
    // Index -1 stands for a scene that has no place in the build list. This scene is held apart
    // from scenes_, so FindLoaded doesn't see it and it is never picked as the active scene.
    persistent_.reset(new Scene(runtime, PERSISTENT_SCENE_NAME, -1));
    persistent_->live_ = true;
}

SceneManager::~SceneManager() { UnloadAll(); }

std::filesystem::path SceneManager::ScenePath(std::string_view name) const {
    return runtime_.GetAssets().Root() / "scenes" / (std::string(name) + ".json");
}

// Fills the cache on first use. The list file, where there is one, fixes the order and so the
// build indices; otherwise the scene files' names are used. The flag is set before reading, so an
// empty result is cached too, until a refresh or an unknown name asks for another read.
const std::vector<std::string>& SceneManager::BuildList() const {
    if (buildListRead_) return buildList_;
    buildListRead_ = true;
    buildList_.clear();
    std::filesystem::path dir = runtime_.GetAssets().Root() / "scenes";
    std::error_code ec;
    std::ifstream list(dir / "build-list.txt");
    if (list) {
        std::string line;
        while (std::getline(list, line)) {
            // A '#' cuts off the rest of the line, then blanks are trimmed at both ends; '\r' is
            // among them for files with CRLF endings. "  menu  # first" becomes "  menu  ", with b
            // = 2 and e = 5, so four characters are kept: "menu".
            if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
            auto b = line.find_first_not_of(" \t\r");
            if (b == std::string::npos) continue;
            auto e = line.find_last_not_of(" \t\r");
            buildList_.push_back(line.substr(b, e - b + 1));
        }
        return buildList_;
    }
    // A missing folder sets ec and leaves the list empty instead of throwing.
    for (auto it = std::filesystem::directory_iterator(dir, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        if (it->is_regular_file() && it->path().extension() == ".json")
            buildList_.push_back(it->path().stem().string());
    }
    // Directory order is unspecified, so sorting is what makes the build indices repeatable.
    std::sort(buildList_.begin(), buildList_.end());
    return buildList_;
}

void SceneManager::RefreshBuildList() { buildListRead_ = false; }

// Gives -1 for an unknown name, after reading the list from disk a second time. That read refills
// the vector BuildList returns by reference, so don't keep iterators or indices from it across
// this call.
int SceneManager::BuildIndexOf(std::string_view name) const {
    auto find = [&] {
        auto& list = BuildList();
        auto it = std::find(list.begin(), list.end(), name);
        return it == list.end() ? -1 : int(it - list.begin());
    };
    int index = find();
    if (index < 0) {
        // Scene files may have been added since the list was read (tools, tests).
        buildListRead_ = false;
        index = find();
    }
    return index;
}

// The list file may name a scene whose JSON file doesn't exist, so being listed is not enough.
bool SceneManager::CanLoad(std::string_view name) const {
    if (BuildIndexOf(name) < 0) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(ScenePath(name), ec);
}

std::string SceneManager::NameAtBuildIndex(int index) const {
    auto& list = BuildList();
    return index >= 0 && std::size_t(index) < list.size() ? list[std::size_t(index)] : std::string();
}

// Several live scenes may share a name; the one added first wins.
Scene* SceneManager::FindLoaded(std::string_view name) const {
    for (auto& s : scenes_)
        if (s->Name() == name) return s.get();
    return nullptr;
}

// Finished operations stay in pending_ until the end of a ProcessOperations pass, so they have to
// be skipped here.
bool SceneManager::IsLoading(std::string_view name) const {
    return std::any_of(pending_.begin(), pending_.end(), [&](auto& op) {
        return op->kind == detail::SceneOperationState::Kind::Load && !op->done && op->name == name;
    });
}

// Refuses the persistent scene and scenes that aren't live. Choosing the scene that is already
// active succeeds without marking the clock again.
bool SceneManager::SetActiveScene(Scene& scene) {
    if (!scene.live_ || &scene == persistent_.get()) return false;
    if (active_.Get() == &scene) return true;
    active_ = &scene;
    detail::Lifecycle::Clock(runtime_).MarkSceneLoaded();
    return true;
}

// The scene is listed, live and, if there was no other, active before its trees are refreshed, so
// lifecycle steps run by the refresh find it in place. Those steps may add roots, hence the index
// and the size read on each turn.
Scene& SceneManager::AddLiveScene(std::unique_ptr<Scene> scene) {
    Scene& ref = *scene;
    scenes_.push_back(std::move(scene));
    ref.live_ = true;
    if (!active_) SetActiveScene(ref);
    for (std::size_t i = 0; i < ref.roots_.size(); ++i) detail::Lifecycle::RefreshTree(*ref.roots_[i]);
    return ref;
}

Scene& SceneManager::CreateScene(const std::string& name) {
    return AddLiveScene(std::unique_ptr<Scene>(new Scene(runtime_, name, -1)));
}

std::shared_ptr<detail::SceneDesc> SceneManager::ReadBuiltScene(const std::string& name) const {
    if (!CanLoad(name))
        throw SceneLoadError(ScenePath(name).string(), "", "", "the scene '" + name + "' is not in the build");
    return detail::ParseSceneFile(runtime_, ScenePath(name));
}

// An exception from reading or building leaves nothing in scenes_, because the scene is handed
// over in the last step. The pictures hook runs before the objects are built.
Scene& SceneManager::LoadNow(const std::string& name) {
    auto desc = ReadBuiltScene(name);
    if (picturesHook_) picturesHook_(detail::PicturesNamed(*desc));
    std::unique_ptr<Scene> scene(new Scene(runtime_, name, BuildIndexOf(name)));
    detail::BuildScene(*desc, *scene);
    return AddLiveScene(std::move(scene));
}

void SceneManager::Validate(const std::string& name) {
    auto desc = ReadBuiltScene(name);
    Scene scratch(runtime_, name, -1);  // never live: its objects are built and dropped
    detail::BuildScene(*desc, scratch);
}

// A scene that can't be loaded gives an operation already done and failed, which is never queued.
// Otherwise the request is just recorded; the caller's handle and pending_ share one state, and
// ProcessOperations does the work from a later frame on.
SceneOperation SceneManager::LoadAsync(const std::string& name) {
    auto op = std::make_shared<detail::SceneOperationState>();
    op->kind = detail::SceneOperationState::Kind::Load;
    op->name = name;
    op->requestFrame = runtime_.GetTime().FrameCount();
    if (!CanLoad(name)) {
        log::Error("Scene '{}' cannot be loaded: it is not in the build.", name);
        op->done = op->failed = true;
        op->progress = 1;
        return SceneOperation(op);
    }
    pending_.push_back(op);
    return SceneOperation(op);
}

SceneOperation SceneManager::UnloadAsync(const std::string& name) {
    if (Scene* s = FindLoaded(name)) return UnloadAsync(*s);
    auto op = std::make_shared<detail::SceneOperationState>();
    op->kind = detail::SceneOperationState::Kind::Unload;
    op->name = name;
    op->done = op->failed = true;
    op->progress = 1;
    log::Warning("Scene '{}' cannot be unloaded: it is not loaded.", name);
    return SceneOperation(op);
}

SceneOperation SceneManager::UnloadAsync(Scene& scene) {
    auto op = std::make_shared<detail::SceneOperationState>();
    op->kind = detail::SceneOperationState::Kind::Unload;
    op->name = scene.Name();
    op->scene = &scene;
    op->requestFrame = runtime_.GetTime().FrameCount();
    pending_.push_back(op);
    return SceneOperation(op);
}

// Needs op.desc to be parsed already. op.scene is set after AddLiveScene returns, so GetScene
// still gives null while the new scene's first lifecycle steps run.
bool SceneManager::ActivateLoad(detail::SceneOperationState& op) {
    try {
        std::unique_ptr<Scene> scene(new Scene(runtime_, op.name, BuildIndexOf(op.name)));
        detail::BuildScene(*op.desc, *scene);
        op.scene = &AddLiveScene(std::move(scene));
        return true;
    } catch (const std::exception& e) { log::Error("Scene '{}' failed to load: {}", op.name, e.what()); }
    return false;
}

// Handles requests in the order they were made, each no earlier than the frame after its request:
// one made in frame 10 is first looked at in frame 11. A load has two halves, parsing and
// activation. Both happen in one pass unless activation is held back; then the parsed description
// waits at progress 0.9 and later passes skip the parsing.
void SceneManager::ProcessOperations() {
    const std::int64_t frame = runtime_.GetTime().FrameCount();
    // Operations asked for during this pass (by lifecycle steps of a scene coming in) wait.
    const std::size_t n = pending_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A copy of the shared pointer, since the work below may append to pending_ and move its
        // elements.
        auto op = pending_[i];
        if (op->done || op->requestFrame >= frame) continue;
        if (op->kind == detail::SceneOperationState::Kind::Unload) {
            // The scene may have gone since the request. If it was asked to unload twice, the
            // first operation destroys it and the second fails.
            if (Scene* s = op->scene.Get(); s && s->live_)
                DestroyScene(*s);
            else
                op->failed = true;
            op->done = true;
            op->progress = 1;
            continue;
        }
        if (!op->desc) {
            try {
                op->desc = detail::ParseSceneFile(runtime_, ScenePath(op->name));
            } catch (const std::exception& e) {
                log::Error("Scene '{}' failed to load: {}", op->name, e.what());
                op->done = op->failed = true;
                op->progress = 1;
                continue;
            }
            op->progress = 0.9f;
            if (picturesHook_) picturesHook_(detail::PicturesNamed(*op->desc));
        }
        if (!op->allowActivation) continue;
        op->failed = !ActivateLoad(*op);
        // Handles may keep the state alive for long, so the parsed description is released now.
        op->desc.reset();
        op->done = true;
        op->progress = 1;
    }
    // Requests appended during the pass lie past n and aren't done, so they stay for the next one.
    std::erase_if(pending_, [](auto& op) { return op->done; });
}

// Clearing live_ first makes SetActiveScene refuse the scene during its own teardown. It leaves
// scenes_ before a new active scene is chosen, while owned keeps it alive until the end. With A
// active and B and C loaded after it, unloading A makes B active; with none left there is no
// active scene.
void SceneManager::DestroyScene(Scene& scene) {
    scene.live_ = false;
    for (std::size_t i = 0; i < scene.roots_.size(); ++i) detail::Lifecycle::TearDown(*scene.roots_[i]);
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& p) { return p.get() == &scene; });
    std::unique_ptr<Scene> owned;
    if (it != scenes_.end()) {
        owned = std::move(*it);
        scenes_.erase(it);
    }
    if (active_.Get() == &scene || !active_) {
        active_.Reset();
        if (!scenes_.empty()) SetActiveScene(*scenes_.front());
    }
    owned.reset();
}

// Unloads from the newest scene to the oldest. The persistent scene is emptied but kept and made
// live again, so the manager can still be used afterwards.
void SceneManager::UnloadAll() {
    while (!scenes_.empty()) DestroyScene(*scenes_.back());
    if (persistent_) {
        persistent_->live_ = false;
        for (std::size_t i = 0; i < persistent_->roots_.size(); ++i)
            detail::Lifecycle::TearDown(*persistent_->roots_[i]);
        persistent_->roots_.clear();
        persistent_->live_ = true;
    }
    pending_.clear();
}

// A root of the persistent scene is left as it is. Any other object first becomes a root, which is
// enough if it already lived in that scene. Otherwise its ownership is taken from the old scene,
// the whole tree is given the new scene, and the refresh comes last, when both agree.
void SceneManager::KeepAcrossUnloads(GameObject& object) {
    if (&object.GetScene() == persistent_.get() && !object.Parent()) return;
    object.SetParent(nullptr, true);
    if (&object.GetScene() == persistent_.get()) return;
    auto self = detail::Lifecycle::Detach(object);
    detail::Lifecycle::SetSceneTree(object, *persistent_);
    persistent_->roots_.push_back(std::move(self));
    detail::Lifecycle::RefreshTree(object);
}

void SceneManager::ForEachScene(const std::function<void(Scene&)>& visit) const {
    for (std::size_t i = 0; i < scenes_.size(); ++i) visit(*scenes_[i]);
    visit(*persistent_);
}

}  // namespace engine
