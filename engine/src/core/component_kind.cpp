/*
 * Hands out small numbers counted up from 0: one per component type, the same on later calls, and
 * a fresh one per NextQueryId call.
 */
#include "engine/component_kind.h"

#include <memory>
#include <mutex>
#include <unordered_map>

namespace engine::detail {

namespace {

struct Kinds {
    std::mutex lock;
    std::unordered_map<std::type_index, std::unique_ptr<ComponentKind>> byType;
};

Kinds& AllKinds() {
    static Kinds kinds;  // scenes may be built on a loading thread, hence the lock
    return kinds;
}

}  // namespace

const ComponentKind& KindOfType(std::type_index type) {
    Kinds& kinds = AllKinds();
    std::lock_guard hold(kinds.lock);
    auto& kind = kinds.byType[type];
    // operator[] has already added the new slot, so size() - 1 gives the first type 0 and the
    // second 1.
    if (!kind) kind = std::make_unique<ComponentKind>(static_cast<std::uint32_t>(kinds.byType.size() - 1));
    return *kind;
}

std::uint32_t NextQueryId() {
    static std::atomic<std::uint32_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace engine::detail
