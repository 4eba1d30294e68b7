#pragma once
// Weak references to engine-owned things (objects, components, scenes).
//
// The owner keeps the target; a Handle only watches it. Once the target is
// destroyed the handle reads as empty, so "does it still exist?" is `if (h)`.
#include <memory>
#include <type_traits>

namespace engine {

// Base of everything a Handle can watch. The token dies with the target.
class Trackable {
public:
    Trackable() = default;
    // A copy is a new thing with its own lifetime.
    Trackable(const Trackable&) : token_(std::make_shared<char>(0)) {}
    Trackable& operator=(const Trackable&) { return *this; }
    ~Trackable() = default;

    std::weak_ptr<const char> LifetimeToken() const { return token_; }

private:
    std::shared_ptr<char> token_ = std::make_shared<char>(0);
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target) {
        if (target) token_ = target->LifetimeToken();
    }
    Handle(T& target) : Handle(&target) {}
    // Converts Handle<Derived> to Handle<Base>.
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : target_(other.Get()), token_(other.Token()) {}

    // The target, or nullptr once it has been destroyed (or when never set).
    T* Get() const { return token_.expired() ? nullptr : target_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool Alive() const { return Get() != nullptr; }
    void Reset() { *this = Handle(); }

    // Two handles are equal when they watch the same live target, or are both empty.
    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

    const std::weak_ptr<const char>& Token() const { return token_; }

private:
    T* target_ = nullptr;
    std::weak_ptr<const char> token_;
};

}  // namespace engine
