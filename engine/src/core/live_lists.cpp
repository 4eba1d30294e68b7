// Lists of the live components of one kind, kept as components go live and stop, so
// that finding the cameras or canvases on screen walks no objects.
#include "internal.h"

#include <algorithm>

namespace engine {

namespace detail {

namespace {

// Where a component sits: its scene, the sibling index of each object from the root
// down, and its place on its object. Sorting by this gives hierarchy order.
std::vector<std::size_t> PlaceOf(Runtime& rt, Component& c) {
    std::vector<std::size_t> place;
    GameObject& object = c.Object();
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
        if (&object.ComponentAt(i) == &c) place.push_back(i);
    for (GameObject* o = &object; o; o = o->Parent()) {
        auto& siblings = Lifecycle::Siblings(*o);
        auto at = std::find_if(siblings.begin(), siblings.end(), [o](auto& p) { return p.get() == o; });
        place.push_back(std::size_t(at - siblings.begin()));
    }
    SceneManager& scenes = rt.Scenes();
    std::size_t sceneIndex = scenes.SceneCount();  // the persistent holder comes last
    for (std::size_t i = 0; i < scenes.SceneCount(); ++i)
        if (&scenes.SceneAt(i) == &object.GetScene()) sceneIndex = i;
    place.push_back(sceneIndex);
    std::reverse(place.begin(), place.end());
    return place;
}

}  // namespace

void Lifecycle::JoinLiveLists(FrameLists& f, Component& c) {
    for (auto& list : f.live)
        if (list.matches(c)) {
            list.items.push_back(&c);
            list.ordered = false;
        }
}

void Lifecycle::LeaveLiveLists(FrameLists& f, Component& c) {
    for (auto& list : f.live) {
        auto at = std::find(list.items.begin(), list.items.end(), &c);
        if (at != list.items.end()) list.items.erase(at);  // keeps the others in order
    }
}

void Lifecycle::OrderLiveList(Runtime& rt, LiveList& list) {
    if (list.ordered && list.orderedAt == GameObject::HierarchyVersion()) return;
    if (list.items.size() > 1) {
        std::vector<std::pair<std::vector<std::size_t>, Component*>> placed;
        placed.reserve(list.items.size());
        for (Component* c : list.items) placed.emplace_back(PlaceOf(rt, *c), c);
        std::sort(placed.begin(), placed.end());
        for (std::size_t i = 0; i < placed.size(); ++i) list.items[i] = placed[i].second;
    }
    list.ordered = true;
    list.orderedAt = GameObject::HierarchyVersion();
}

}  // namespace detail

const std::vector<Component*>& Runtime::LiveList(std::uint32_t query, bool (*matches)(const Component&)) {
    detail::FrameLists& f = *frame_;
    auto found = std::find_if(f.live.begin(), f.live.end(), [query](auto& l) { return l.query == query; });
    if (found == f.live.end()) {
        detail::LiveList list;
        list.query = query;
        list.matches = matches;
        scenes_->ForEachScene([&](Scene& scene) {
            scene.ForEachObject([&](GameObject& o) {
                for (std::size_t i = 0; i < o.ComponentCount(); ++i)
                    if (Component& c = o.ComponentAt(i); c.IsActiveAndEnabled() && matches(c)) list.items.push_back(&c);
            });
        });
        f.live.push_back(std::move(list));
        found = f.live.end() - 1;
    }
    detail::Lifecycle::OrderLiveList(*this, *found);
    return found->items;
}

}  // namespace engine
