#pragma once
// What a component is, answered without a run-time type search.
//
// Every component type gets a ComponentKind when it is first added or registered:
// a small id, and a table of what it derives from. A type asked about ("is this a
// Graphic?") gets a small query id of its own on its first question; the answer for
// one (kind, query) pair is worked out once with a dynamic_cast and then read from
// the table. GetComponent<T>, GetComponents<T> and IsKind<T> use it, so a lookup
// costs a byte read per component instead of a walk through the class tree.
#include <atomic>
#include <cstdint>
#include <type_traits>
#include <typeindex>

namespace engine {

class Component;

namespace detail {

class ComponentKind {
public:
    // Types asked about beyond this many fall back to dynamic_cast (far more than a game has).
    static constexpr std::uint32_t MAX_QUERIES = 1024;
    enum : std::uint8_t { Unknown = 0, No = 1, Yes = 2 };

    explicit ComponentKind(std::uint32_t id) : id_(id) {}
    std::uint32_t Id() const { return id_; }

    // Unknown until the first question; answers never change, so racing writers agree.
    std::uint8_t Answer(std::uint32_t query) const { return answers_[query].load(std::memory_order_relaxed); }
    void Learn(std::uint32_t query, bool yes) const {
        answers_[query].store(yes ? Yes : No, std::memory_order_relaxed);
    }

private:
    std::uint32_t id_;
    mutable std::atomic<std::uint8_t> answers_[MAX_QUERIES] = {};
};

// The kind of the C++ type `type` (made on first use; lives as long as the program).
const ComponentKind& KindOfType(std::type_index type);
std::uint32_t NextQueryId();

template <class T>
const ComponentKind& KindFor() {
    static const ComponentKind& kind = KindOfType(std::type_index(typeid(T)));
    return kind;
}

template <class T>
std::uint32_t QueryIdOf() {
    static const std::uint32_t id = NextQueryId();
    return id;
}

}  // namespace detail
}  // namespace engine
