// Subscriptions listed once by a component, on the real object lifecycle:
// handlers go in when it is enabled and come out when it is disabled.
#include "events/story_events.h"
#include "events/ui_events.h"

#include "engine/headless.h"

#include <gtest/gtest.h>

namespace {

using Larkspur::Events::StoryEvents;
using Larkspur::Events::UIEvents;

// Names its subscriptions once, in the constructor, and does nothing on enable or disable itself.
// The counters reveal a handler that was put in twice.
class Listener : public engine::Component {
public:
    Listener() {
        Subscribe(StoryEvents::OnContinue, this, &Listener::HandleContinue);
        Subscribe(UIEvents::OnShow, this, &Listener::HandleShow);
    }
    int continues = 0;
    int shows = 0;

private:
    void HandleContinue() { ++continues; }
    void HandleShow() { ++shows; }
};

class SubscriberLifecycle : public ::testing::Test {
protected:
    engine::HeadlessRunner run;
    // Members are built in declaration order, and this one needs the runner above it just as the
    // listener needs the object.
    engine::GameObject& object = run.GetRuntime().CreateObject("Listener");
    Listener& listener = object.AddComponent<Listener>();
};

TEST_F(SubscriberLifecycle, ReactivatedComponentIsCalledOncePerRaise) {
    object.SetActive(false);
    StoryEvents::Continue();
    EXPECT_EQ(listener.continues, 0);

    object.SetActive(true);
    // Together with the deactivation above, this makes two rounds of going out and in; a count of
    // 2 below would mean a leftover handler.
    listener.SetEnabled(false);
    listener.SetEnabled(true);
    StoryEvents::Continue();
    UIEvents::Show();
    EXPECT_EQ(listener.continues, 1);
    EXPECT_EQ(listener.shows, 1);
}

TEST_F(SubscriberLifecycle, DestroyedComponentIsNoLongerCalled) {
    object.Destroy();
    // Destruction takes effect at the end of the frame, so the lists are checked only after it.
    run.AdvanceFrames(1);
    EXPECT_FALSE(StoryEvents::OnContinue.HasHandlers());
    EXPECT_FALSE(UIEvents::OnShow.HasHandlers());
}

TEST_F(SubscriberLifecycle, DeactivatingAnAncestorUnsubscribes) {
    auto& parent = run.GetRuntime().CreateObject("Parent");
    object.SetParent(&parent);
    // Only the parent is switched off. The first raise is missed and the second is counted, which
    // gives 1.
    parent.SetActive(false);
    StoryEvents::Continue();
    parent.SetActive(true);
    StoryEvents::Continue();
    EXPECT_EQ(listener.continues, 1);
}

TEST_F(SubscriberLifecycle, DisablingTakesEveryListedHandlerOutAndEnablingPutsThemBack) {
    listener.SetEnabled(false);
    EXPECT_FALSE(StoryEvents::OnContinue.HasHandlers());
    EXPECT_FALSE(UIEvents::OnShow.HasHandlers());
    listener.SetEnabled(true);
    EXPECT_EQ(StoryEvents::OnContinue.HandlerCount(), 1u);
    EXPECT_EQ(UIEvents::OnShow.HandlerCount(), 1u);
}

}  // namespace
