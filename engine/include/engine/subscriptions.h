#pragma once
// Event subscriptions said once. A component lists what it listens to (usually in
// its constructor, or in OnCreate when it needs its object); the runtime adds every listed handler just before OnEnable
// and removes them just after OnDisable, so a subscription made on enable is always undone on disable. A subscription
// listed while the component is live is added at once.
//
//   Door::Door() {
//       Subscribe(DoorEvents::OnKnock, this, &Door::Open);
//       Subscribe(&Bell, &engine::Button::OnClick, this, &Door::Ring);  // an event of a wired component
//   }
#include "engine/handle.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { Disconnect(); }

    // target->method on every raise of a static or long-lived event. The method's
    // type comes from the event, so an overloaded name picks the matching one.
    template <class E, class T>
    void Add(E& event, T* target, typename E::template Method<T> method) {
        Push([&event, target, method] { event.Add(target, method); },
             [&event, target, method] { event.Remove(target, method); });
    }
    // A callable known by target and key (for lambdas).
    template <class E>
    void Add(E& event, const void* target, std::uintptr_t key, typename E::Handler fn) {
        Push([&event, target, key, fn] { event.Add(target, key, fn); },
             [&event, target, key] { event.Remove(target, key); });
    }
    // An event that belongs to another component, reached through a handle field of
    // the subscriber (read when connecting, so it may be wired after listing): a
    // component that is gone by then is skipped, on adding and on removing.
    template <class C, class E, class T>
    void Add(const Handle<C>* owner, E C::*event, T* target, typename E::template Method<T> method) {
        Push(
            [owner, event, target, method] {
                if (auto* o = owner->Get()) (o->*event).Add(target, method);
            },
            [owner, event, target, method] {
                if (auto* o = owner->Get()) (o->*event).Remove(target, method);
            });
    }
    // The same through a handle taken as it is now.
    template <class C, class E, class T>
    void Add(Handle<C> owner, E C::*event, T* target, typename E::template Method<T> method) {
        Push(
            [owner, event, target, method] {
                if (auto* o = owner.Get()) (o->*event).Add(target, method);
            },
            [owner, event, target, method] {
                if (auto* o = owner.Get()) (o->*event).Remove(target, method);
            });
    }
    template <class C, class E>
    void Add(Handle<C> owner, E C::*event, const void* target, std::uintptr_t key, typename E::Handler fn) {
        Push(
            [owner, event, target, key, fn] {
                if (auto* o = owner.Get()) (o->*event).Add(target, key, fn);
            },
            [owner, event, target, key] {
                if (auto* o = owner.Get()) (o->*event).Remove(target, key);
            });
    }

    // Adds every listed handler, in the order listed; does nothing when already connected.
    void Connect();
    // Removes them, last listed first; does nothing when not connected.
    void Disconnect();
    bool Connected() const { return connected_; }
    std::size_t Count() const { return entries_.size(); }

private:
    struct Entry {
        std::function<void()> add;
        std::function<void()> remove;
    };
    void Push(std::function<void()> add, std::function<void()> remove);

    std::vector<Entry> entries_;
    bool connected_ = false;
};

}  // namespace engine
