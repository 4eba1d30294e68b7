#pragma once
// Game objects: a named node in a scene with a transform, components and children.
// The scene owns its root objects; each object owns its children and components.
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Scene;
class Runtime;
namespace detail {
struct Lifecycle;
}

class GameObject : public Trackable {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    // Own flag, and whether this and every ancestor are active.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Enables / disables the components of this object and its descendants as needed.
    void SetActive(bool active);

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    Scene& GetScene() const { return *scene_; }
    Runtime& GetRuntime() const;

    GameObject* Parent() const { return parent_; }
    std::size_t ChildCount() const { return children_.size(); }
    GameObject& Child(std::size_t index) const { return *children_[index]; }
    // Finds a descendant by a path of names, "Panel/Button". Empty or "." is this object.
    GameObject* Find(std::string_view path) const;
    GameObject& CreateChild(std::string name);
    // Moves this object under `parent` (nullptr: to its scene's root). With keepWorld the
    // world position, rotation and scale stay as they were; otherwise the local values do.
    void SetParent(GameObject* parent, bool keepWorld = true);
    bool IsDescendantOf(const GameObject& ancestor) const;
    // "Root/Child/This" within its scene.
    std::string Path() const;

    // Adds a component; its creation step runs at once if the object is active in a live scene.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Searches this object and its descendants, depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    // Searches this object and its ancestors.
    template <class T>
    T* GetComponentInParent() const;
    std::size_t ComponentCount() const { return components_.size(); }
    Component& ComponentAt(std::size_t index) const { return *components_[index]; }

    // A number that changes whenever any object is made, moved, activated, deactivated or
    // destroyed, or gains or loses a component. What is cached about an object's ancestors
    // (its parent rectangle, its canvas) is good while this stays the same.
    static std::uint64_t HierarchyVersion();

    // Destroys this object, its children and components at the end of the frame.
    void Destroy();
    bool IsDestroying() const { return destroying_; }

private:
    friend class Scene;
    friend struct detail::Lifecycle;
    GameObject(Scene& scene, std::string name);

    Component& Attach(std::unique_ptr<Component> component, const detail::ComponentKind& kind, bool hasUpdate,
                      bool hasLateUpdate);

    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    bool dormant_ = false;  // being built or torn down: no lifecycle calls
    Scene* scene_;
    GameObject* parent_ = nullptr;
    Transform transform_{*this};
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    return static_cast<T&>(Attach(std::move(component), detail::KindFor<T>(), detail::StepProbe<T>::UPDATE,
                                  detail::StepProbe<T>::LATE_UPDATE));
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (c->template IsA<T>()) return static_cast<T*>(c.get());
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (c->template IsA<T>()) out.push_back(static_cast<T*>(c.get()));
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& child : children_)
        if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}

}  // namespace engine
