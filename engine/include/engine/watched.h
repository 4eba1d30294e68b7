#pragma once
// What the interface's layout and pointer hit-testing read, counted as it changes:
// rectangles, layout settings, texts and their size, pictures, raycast flags, and
// components switched on or off. Work that depends on nothing else (the layout
// pass, the pointer's hit test) is done again only once this count or the
// hierarchy's (GameObject::HierarchyVersion) has moved.
#include <atomic>
#include <cstdint>
#include <utility>

namespace engine {

namespace detail {
// Process-wide like the hierarchy's count: scenes may be built on the loading thread.
inline std::atomic<std::uint64_t> interfaceVersion{1};
}  // namespace detail

inline std::uint64_t InterfaceVersion() { return detail::interfaceVersion.load(std::memory_order_relaxed); }
inline void InterfaceChanged() { detail::interfaceVersion.fetch_add(1, std::memory_order_relaxed); }

// A field whose changes count. Assigning a different value moves the count;
// assigning the same one does not. It reads as its value; members through
// the call operator: `rect.Pivot().X`.
template <class T>
class Watched {
public:
    Watched() = default;
    Watched(T value) : value_(std::move(value)) {}
    Watched(const Watched&) = default;
    Watched& operator=(const Watched& other) { return *this = other.value_; }
    Watched& operator=(T value) {
        if (!(value_ == value)) {
            value_ = std::move(value);
            InterfaceChanged();
        }
        return *this;
    }

    // Changes a part in place, counted once the statement is done: `rect.SizeDelta.Edit()->X = 3`.
    class Editing {
    public:
        explicit Editing(Watched& field) : field_(field), value_(field.value_) {}
        Editing(const Editing&) = delete;
        Editing& operator=(const Editing&) = delete;
        ~Editing() { field_ = std::move(value_); }
        T* operator->() { return &value_; }
        T& operator*() { return value_; }

    private:
        Watched& field_;
        T value_;
    };
    Editing Edit() { return Editing(*this); }

    const T& operator()() const { return value_; }
    operator const T&() const { return value_; }
    friend bool operator==(const Watched& a, const T& b) { return a.value_ == b; }
    friend bool operator==(const Watched& a, const Watched& b) { return a.value_ == b.value_; }
    template <class Out>
    friend auto operator<<(Out& out, const Watched& w) -> decltype(out << std::declval<const T&>()) {
        return out << w.value_;
    }

private:
    T value_{};
};

}  // namespace engine
