/*
 * Keeps pairs of add and remove calls: connecting runs the adds in order, disconnecting runs the
 * removes in reverse, and a pair pushed while connected is added at once.
 */
#include "engine/subscriptions.h"

namespace engine {

void Subscriptions::Push(std::function<void()> add, std::function<void()> remove) {
    entries_.push_back(Entry{std::move(add), std::move(remove)});
    if (connected_) entries_.back().add();
}

void Subscriptions::Connect() {
    if (connected_) return;
    connected_ = true;
    for (const auto& e : entries_) e.add();
}

void Subscriptions::Disconnect() {
    if (!connected_) return;
    connected_ = false;
    for (auto e = entries_.rbegin(); e != entries_.rend(); ++e) e->remove();
}

}  // namespace engine
