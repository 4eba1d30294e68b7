#pragma once
// Multicast events with value identity for handlers.
//
// A handler is known by who it runs on and what it runs: an object and one of its
// member functions, a free function, or an object plus a caller-chosen key for
// lambdas. Adding appends; removing takes out the last equal entry and ignores
// handlers that are not there. The list is replaced as a whole on every change,
// so a raise that is under way keeps calling the list it started with, even when
// a handler adds or removes handlers of the same event.
//
// An exception escaping a handler ends that raise (later handlers are skipped);
// it is logged as an error and goes no further, so the frame loop carries on.
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

// Identity of one handler. Two handlers are equal when they run the same
// operation on the same target.
class HandlerId {
public:
    constexpr HandlerId() = default;

    template <class C, class M>
    static HandlerId Member(const C* target, M method) {
        static_assert(std::is_member_function_pointer_v<M>);
        static_assert(sizeof(M) <= OP_BYTES, "member pointer too large for a handler identity");
        HandlerId id(target, &KIND_TAG<M>);
        std::memcpy(id.op_, &method, sizeof(M));
        return id;
    }

    template <class F>
    static HandlerId Function(F* fn) {
        static_assert(std::is_function_v<F>);
        HandlerId id(nullptr, &KIND_TAG<F*>);
        std::memcpy(id.op_, &fn, sizeof(fn));
        return id;
    }

    static HandlerId Keyed(const void* target, std::uintptr_t key) {
        HandlerId id(target, &KIND_TAG<std::uintptr_t>);
        std::memcpy(id.op_, &key, sizeof(key));
        return id;
    }

    const void* Target() const { return target_; }

    friend bool operator==(const HandlerId& a, const HandlerId& b) {
        return a.target_ == b.target_ && a.kind_ == b.kind_ && std::memcmp(a.op_, b.op_, OP_BYTES) == 0;
    }

private:
    static constexpr std::size_t OP_BYTES = 2 * sizeof(void*);
    // One address per operation type keeps equal bit patterns of different types apart.
    template <class T>
    static inline constexpr char KIND_TAG = 0;

    HandlerId(const void* target, const void* kind) : target_(target), kind_(kind) {}

    const void* target_ = nullptr;
    const void* kind_ = nullptr;
    alignas(void*) unsigned char op_[OP_BYTES] = {};
};

namespace detail {
// Logs a handler's exception; kept out of line so this header stays light.
void ReportHandlerFailure(std::exception_ptr error) noexcept;
}  // namespace detail

template <class... Args>
class Event {
    static_assert((!std::is_rvalue_reference_v<Args> && ...),
                  "every handler receives the same payload; pass by value or by reference");

public:
    using Handler = std::function<void(Args...)>;
    // The member function type a C handler of this event has.
    template <class C>
    using Method = void (C::*)(Args...);

    constexpr Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // obj->method(args...) on every raise. obj must outlive its subscription.
    template <class T, class C>
    requires std::is_base_of_v<C, T>
    void Add(T* obj, void (C::*method)(Args...)) {
        C* target = obj;
        Insert(HandlerId::Member(target, method), [target, method](Args... args) { (target->*method)(args...); });
    }
    template <class T, class C>
    requires std::is_base_of_v<C, T>
    void Add(const T* obj, void (C::*method)(Args...) const) {
        const C* target = obj;
        Insert(HandlerId::Member(target, method), [target, method](Args... args) { (target->*method)(args...); });
    }
    template <class T, class C>
    requires std::is_base_of_v<C, T>
    void Remove(const T* obj, void (C::*method)(Args...)) {
        Erase(HandlerId::Member(static_cast<const C*>(obj), method));
    }
    template <class T, class C>
    requires std::is_base_of_v<C, T>
    void Remove(const T* obj, void (C::*method)(Args...) const) {
        Erase(HandlerId::Member(static_cast<const C*>(obj), method));
    }

    void Add(void (*fn)(Args...)) { Insert(HandlerId::Function(fn), fn); }
    void Remove(void (*fn)(Args...)) { Erase(HandlerId::Function(fn)); }

    // A callable known by its target and a key of the caller's choosing (for lambdas).
    void Add(const void* target, std::uintptr_t key, Handler fn) {
        Insert(HandlerId::Keyed(target, key), std::move(fn));
    }
    void Remove(const void* target, std::uintptr_t key) { Erase(HandlerId::Keyed(target, key)); }

    // Calls the handlers in the order they were added, all with the same payload.
    void Raise(Args... args) const {
        auto list = handlers_;  // a snapshot: changes made by handlers apply to later raises
        if (!list) return;
        try {
            for (const auto& entry : *list) entry.fn(args...);
        } catch (...) { detail::ReportHandlerFailure(std::current_exception()); }
    }
    void operator()(Args... args) const { Raise(args...); }

    bool HasHandlers() const { return handlers_ && !handlers_->empty(); }
    std::size_t HandlerCount() const { return handlers_ ? handlers_->size() : 0; }
    bool Contains(const HandlerId& id) const {
        if (!handlers_) return false;
        for (const auto& e : *handlers_)
            if (e.id == id) return true;
        return false;
    }
    void Clear() { handlers_.reset(); }

private:
    struct Entry {
        HandlerId id;
        Handler fn;
    };
    using List = std::vector<Entry>;

    void Insert(HandlerId id, Handler fn) {
        auto next = handlers_ ? std::make_shared<List>(*handlers_) : std::make_shared<List>();
        next->push_back(Entry{id, std::move(fn)});
        handlers_ = std::move(next);
    }
    void Erase(const HandlerId& id) {
        if (!handlers_) return;
        for (auto i = handlers_->size(); i-- > 0;) {
            if ((*handlers_)[i].id == id) {
                auto next = std::make_shared<List>(*handlers_);
                next->erase(next->begin() + std::ptrdiff_t(i));
                handlers_ = next->empty() ? nullptr : std::move(next);
                return;
            }
        }
    }

    std::shared_ptr<const List> handlers_;
};

// An event that anyone may subscribe to but only Owner may raise, for hubs
// whose raise methods add behaviour (logging, defaults) around the raise.
template <class Owner, class... Args>
class OwnedEvent : private Event<Args...> {
    using Base = Event<Args...>;

public:
    using typename Base::Handler;
    template <class C>
    using Method = typename Base::template Method<C>;
    constexpr OwnedEvent() = default;

    using Base::Add;
    using Base::Contains;
    using Base::HandlerCount;
    using Base::HasHandlers;
    using Base::Remove;

private:
    friend Owner;
    using Base::Raise;
};

}  // namespace engine
