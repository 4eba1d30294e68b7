// Subscriptions a component lists once: added with OnEnable, removed with OnDisable.
#include "engine/component.h"
#include "engine/event.h"
#include "engine/headless.h"
#include "engine/runtime.h"
#include "engine/ui/selectable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Both events sit at namespace scope and outlast each test, so a handler left in them would still
// refer to an Ear of an earlier fixture; TearDown clears both.
engine::Event<const std::string&> said;
engine::Event<> rang;

class Ear : public engine::Component {
public:
    engine::Handle<engine::Button> Bell;
    std::vector<std::string> heard;
    bool enabledSawHandler = false;

    Ear() {
        Subscribe(said, this, &Ear::Hear);  // the overload the event's payload fits
        // Takes the address of the handle, not its value: Bell is still empty in the constructor,
        // and the button is looked up through it later.
        Subscribe(&Bell, &engine::Button::OnClick, this, &Ear::Ring);
    }
    void ListenToRang() {
        // A lambda has no method address to match, so the target and the key 7 identify this
        // entry.
        Subscribe(rang, this, 7, [this] { heard.push_back("rang"); });
    }
    void Hear(const std::string& word) { heard.push_back(word); }
    void Hear(int) { heard.push_back("a number"); }
    void Ring() { heard.push_back("bell"); }

protected:
    void OnEnable() override { enabledSawHandler = said.HasHandlers(); }
};

class SubscriptionsTest : public ::testing::Test {
protected:
    void TearDown() override {
        said.Clear();
        rang.Clear();
    }
    engine::HeadlessRunner run;
    engine::GameObject& bellObject = run.GetRuntime().CreateObject("Bell");
    engine::Button& bell = bellObject.AddComponent<engine::Button>();
    engine::GameObject& object = run.GetRuntime().CreateObject("Ear");
};

TEST_F(SubscriptionsTest, ListedHandlersFollowEnableAndDisable) {
    // Inactive first, so that adding Ear does not enable it: "early" finds no handler, and Bell
    // can be set before the handlers go in.
    object.SetActive(false);
    auto& ear = object.AddComponent<Ear>();
    ear.Bell = &bell;  // wired after listing, as a scene file does
    said.Raise("early");
    object.SetActive(true);
    EXPECT_TRUE(ear.enabledSawHandler) << "handlers are in before OnEnable runs";
    said.Raise("hello");
    bell.OnClick.Raise();
    ear.SetEnabled(false);
    said.Raise("unheard");
    bell.OnClick.Raise();
    EXPECT_FALSE(said.HasHandlers());
    EXPECT_FALSE(bell.OnClick.HasHandlers());
    ear.SetEnabled(true);
    said.Raise("again");
    EXPECT_EQ(ear.heard, (std::vector<std::string>{"hello", "bell", "again"}));
}

TEST_F(SubscriptionsTest, ASubscriptionListedWhileLiveIsAddedAtOnceAndRemovedOnDisable) {
    auto& ear = object.AddComponent<Ear>();
    ear.ListenToRang();
    rang.Raise();
    ear.SetEnabled(false);
    rang.Raise();
    EXPECT_EQ(ear.heard, (std::vector<std::string>{"rang"}));
    EXPECT_FALSE(rang.HasHandlers());
}

TEST_F(SubscriptionsTest, AnEventOfAComponentThatIsGoneIsSkipped) {
    auto& ear = object.AddComponent<Ear>();
    ear.Bell = &bell;
    // AddComponent enabled Ear while Bell was still empty; going off and on again subscribes it to
    // the button set since.
    ear.SetEnabled(false);
    ear.SetEnabled(true);
    EXPECT_TRUE(bell.OnClick.HasHandlers());
    bellObject.Destroy();
    // Destroy is a request that a frame carries out, so one has to pass before the button is
    // really gone.
    run.AdvanceFrames(1);
    ear.SetEnabled(false);  // must not reach the destroyed button
    ear.SetEnabled(true);
    said.Raise("still here");
    EXPECT_EQ(ear.heard, (std::vector<std::string>{"still here"}));
}

}  // namespace
