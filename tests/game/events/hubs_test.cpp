// Every hub event against the rules all events share, plus the raise methods
// that log or pass their payload in a particular order.
#include "events/audio_events.h"
#include "events/conversation_events.h"
#include "events/display_events.h"
#include "events/entity_events.h"
#include "events/menu_events.h"
#include "saves/save_load_events.h"
#include "events/story_events.h"
#include "events/talker_events.h"
#include "events/ui_events.h"

#include "engine/log.h"
#include "ink/story.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Larkspur::Events;
using engine::LogCapture;
using engine::LogLevel;
using Larkspur::Moonhollow::EntityEvents;
using Larkspur::Moonhollow::NPCSpeechView;
using Larkspur::Moonhollow::Data::PlayerPrefKeys;

// Filled by the probes in the order they run, so one comparison checks both who was called and in
// what sequence. It outlives a test, so a test that reads it has to empty it first.
std::vector<std::string> calls;

// The Describe overloads turn each payload type into text. Quotes around a string keep an empty
// one visible and set a comma inside it apart from the commas between arguments.
std::string Describe(const std::string& s) { return '"' + s + '"'; }
std::string Describe(int n) { return std::to_string(n); }
std::string Describe(PlayerPrefKeys k) { return std::string(Name(k)); }
// Items are joined without quotes, so the list happy, mood: calm becomes [happy,mood: calm] and an
// empty list becomes [].
std::string Describe(const std::vector<std::string>& v) {
    std::string out = "[";
    for (std::size_t i = 0; i < v.size(); ++i) out += (i ? "," : "") + v[i];
    return out + "]";
}
// Only Index and Text go into the record; a change in another field of a choice would not show.
// Stay at 0 and Leave at 1 give {0:Stay;1:Leave;}, with a semicolon after the last one too.
std::string Describe(const std::vector<ink::Choice>& choices) {
    std::string out = "{";
    for (const auto& c : choices) out += std::to_string(c.Index) + ":" + c.Text + ";";
    return out + "}";
}
std::string Describe(NPCSpeechView* view) { return view ? "view" : "none"; }

// Records each call as "name(payload...)"; may run an extra action after recording.
struct Probe {
    std::string name;
    // Runs after the call has been recorded, so a handler that throws from here still leaves its
    // entry in calls.
    std::function<void()> after;

    // Serves events of different signatures: Attach fixes A to the event's own argument types, and
    // each argument then picks its Describe overload.
    template <class... A>
    void On(A... args) {
        std::string text = name + "(";
        // Empty for the first argument and a comma after that, so probe a given Charm and 2
        // records a("Charm",2), and a call without arguments records a().
        std::string sep;
        ((text += sep + Describe(args), sep = ","), ...);
        calls.push_back(text + ")");
        if (after) after();
    }
};

// The handler is named by the probe's address and the method, the same pair that Detach passes to
// take it out. A probe must be detached before it goes out of scope.
template <class Owner, class... A>
void Attach(engine::OwnedEvent<Owner, A...>& e, Probe& p) {
    e.Add(&p, &Probe::template On<A...>);
}
template <class Owner, class... A>
void Detach(engine::OwnedEvent<Owner, A...>& e, Probe& p) {
    e.Remove(&p, &Probe::template On<A...>);
}
template <class... A>
void Attach(engine::Event<A...>& e, Probe& p) {
    e.Add(&p, &Probe::template On<A...>);
}
template <class... A>
void Detach(engine::Event<A...>& e, Probe& p) {
    e.Remove(&p, &Probe::template On<A...>);
}

// Hides the event's payload types behind plain functions, so that events with different signatures
// fit in one list and run through the same tests.
struct HubCase {
    std::string name;
    std::function<void(Probe&)> attach;
    std::function<void(Probe&)> detach;
    std::function<void()> raise;
    std::string payload;  // what a probe records for one raise, without its name
};
// GoogleTest picks this up to show a parameter by its name in messages instead of dumping its
// bytes.
void PrintTo(const HubCase& c, std::ostream* os) { *os << c.name; }

// The lambdas hold the event by reference, so it has to outlive the case; the hubs' lists are
// static members and do. The raise is passed in separately because most cases go through the hub's
// own method, not straight to the list.
template <class E>
HubCase Case(std::string name, E& event, std::function<void()> raise, std::string payload) {
    return HubCase{std::move(name), [&event](Probe& p) { Attach(event, p); }, [&event](Probe& p) { Detach(event, p); },
                   std::move(raise), std::move(payload)};
}

// The expected payloads in AllHubEvents spell these values out as text, so an edit here needs the
// same edit there.
const std::vector<std::string> TAGS{"happy", "mood: calm"};
const std::vector<ink::Choice> CHOICES{{"Stay", 0, {}, ""}, {"Leave", 1, {}, ""}};

// Each name becomes the end of a test name, so it must be unique and made of letters and digits.
// The payload follows the format of Describe and is empty for an event that passes nothing. An
// event with a new payload type needs a Describe overload before it can be listed.
std::vector<HubCase> AllHubEvents() {
    return {
        Case(
            "AudioUpdateVolume", AudioEvents::OnUpdateVolume,
            [] { AudioEvents::UpdateVolume(PlayerPrefKeys::MusicVolume); }, "MusicVolume"),
        Case(
            "AudioClick", AudioEvents::OnClick, [] { AudioEvents::Click(); }, ""),
        Case(
            "AudioResume", AudioEvents::OnResume, [] { AudioEvents::Resume(); }, ""),
        Case(
            "AudioSilence", AudioEvents::OnSilence, [] { AudioEvents::Silence(); }, ""),
        Case(
            "AudioPlaySound", AudioEvents::OnPlaySound, [] { AudioEvents::PlaySound("chime"); }, "\"chime\""),
        Case(
            "AudioPlayMusic", AudioEvents::OnPlayMusic, [] { AudioEvents::PlayMusic("MoonhollowTheme"); },
            "\"MoonhollowTheme\""),
        Case(
            "ConversationContinue", ConversationEvents::OnContinue, [] { ConversationEvents::Continue(); }, ""),
        Case(
            "ConversationNarrator", ConversationEvents::OnNarratorSpeech,
            [] { ConversationEvents::NarratorSpeech("It rains.", TAGS); }, "\"It rains.\",[happy,mood: calm]"),
        Case(
            "ConversationPlayer", ConversationEvents::OnPlayerSpeech,
            [] { ConversationEvents::PlayerSpeech("Pimsy", "Hi!", TAGS); }, "\"Pimsy\",\"Hi!\",[happy,mood: calm]"),
        Case(
            "ConversationNPC", ConversationEvents::OnNPCSpeech,
            [] { ConversationEvents::NPCSpeech("Hello.", "Osric", TAGS); }, "\"Hello.\",\"Osric\",[happy,mood: calm]"),
        Case(
            "ConversationInterrupt", ConversationEvents::OnInterrupt, [] { ConversationEvents::Interrupt("Wait!"); },
            "\"Wait!\""),
        Case(
            "ConversationShowChoices", ConversationEvents::OnShowChoices,
            [] { ConversationEvents::ShowChoices(CHOICES); }, "{0:Stay;1:Leave;}"),
        Case(
            "ConversationShowQuiz", ConversationEvents::OnShowQuiz,
            [] { ConversationEvents::ShowQuiz("Which?", CHOICES); }, "\"Which?\",{0:Stay;1:Leave;}"),
        Case(
            "ConversationSetNPCSpeechNone", ConversationEvents::OnSetNPCSpeech,
            [] { ConversationEvents::SetNPCSpeechView(nullptr); }, "none"),
        Case(
            "DisplayUpdateTextDelay", DisplayEvents::OnUpdateTextDelay, [] { DisplayEvents::UpdateTextDelay(); }, ""),
        Case(
            "EntityShowActor", EntityEvents::OnShowActor,
            [] {
                // The two strings travel as one list argument, hence the brackets and the missing
                // quotes in the expected text.
                EntityEvents::ShowActor({"Osric", "happy"});
            },
            "[Osric,happy]"),
        Case(
            "EntityHideActor", EntityEvents::OnHideActor, [] { EntityEvents::HideActor("Osric"); }, "\"Osric\""),
        Case(
            "EntityHideAllActors", EntityEvents::OnHideAllActors, [] { EntityEvents::HideAll(); }, ""),
        Case(
            "EntityShowProp", EntityEvents::OnShowProp, [] { EntityEvents::ShowProp("lantern"); }, "\"lantern\""),
        Case(
            "EntityHideProp", EntityEvents::OnHideProp, [] { EntityEvents::HideProp("lantern"); }, "\"lantern\""),
        Case(
            "EntityHideAllProps", EntityEvents::OnHideAllProps, [] { EntityEvents::HideAllProps(); }, ""),
        Case(
            "MenuClickTitle", MenuEvents::OnClickTitle, [] { MenuEvents::ClickTitle(); }, ""),
        Case(
            "MenuToTitle", MenuEvents::OnGotoTitle, [] { MenuEvents::ToTitle(); }, ""),
        Case(
            "MenuExpand", MenuEvents::OnExpand, [] { MenuEvents::Expand(); }, ""),
        Case(
            "MenuCollapse", MenuEvents::OnCollapse, [] { MenuEvents::Collapse(); }, ""),
        Case(
            "MenuRefresh", MenuEvents::OnRefresh, [] { MenuEvents::Refresh(); }, ""),
        Case(
            "SaveLoadReset", SaveLoadEvents::OnRefresh, [] { SaveLoadEvents::ResetSaveLoadUI(); }, ""),
        Case(
            "StoryContinue", StoryEvents::OnContinue, [] { StoryEvents::Continue(); }, ""),
        Case(
            "StoryPause", StoryEvents::OnPause, [] { StoryEvents::Pause(); }, ""),
        Case(
            "StoryUnPause", StoryEvents::OnUnPause, [] { StoryEvents::UnPause(); }, ""),
        Case(
            "StoryRestart", StoryEvents::OnRestart, [] { StoryEvents::Restart(); }, ""),
        Case(
            "StorySkip", StoryEvents::OnSkip, [] { StoryEvents::Skip(); }, ""),
        Case(
            "StoryChoosePath", StoryEvents::OnChoosePath, [] { StoryEvents::ChoosePath("map.exterior"); },
            "\"map.exterior\""),
        Case(
            "StoryChoose", StoryEvents::OnChooseChoice, [] { StoryEvents::Choose(2); }, "2"),
        // The choice views call this list directly.
        Case(
            "StoryChooseChoiceList", StoryEvents::OnChooseChoice, [] { StoryEvents::OnChooseChoice.Raise(1); }, "1"),
        Case(
            "TalkerShow", TalkerEvents::OnTalkerShow, [] { TalkerEvents::Show("Ozenne", "cheerful"); },
            "\"Ozenne\",\"cheerful\""),
        Case(
            "TalkerHide", TalkerEvents::OnTalkerHide, [] { TalkerEvents::Hide(); }, ""),
        Case(
            "UIHide", UIEvents::OnHide, [] { UIEvents::Hide(); }, ""),
        Case(
            "UIShow", UIEvents::OnShow, [] { UIEvents::Show(); }, ""),
        Case(
            "UISkillUp", UIEvents::OnSkillUp, [] { UIEvents::SkillUp("Charm", 2); }, "\"Charm\",2"),
        Case(
            "UIShowSidebar", UIEvents::OnShowSidebar, [] { UIEvents::ShowSidebar(); }, ""),
        Case(
            "UIHideSidebar", UIEvents::OnHideSidebar, [] { UIEvents::HideSidebar(); }, ""),
        Case(
            "UIShowSkipButton", UIEvents::OnShowSkipButton, [] { UIEvents::ShowSkipButton(); }, ""),
        Case(
            "UIHideSkipButton", UIEvents::OnHideSkipButton, [] { UIEvents::HideSkipButton(); }, ""),
    };
}

class HubEvent : public ::testing::TestWithParam<HubCase> {
protected:
    void SetUp() override { calls.clear(); }
    // Leave the class-wide lists as we found them, whatever the test did.
    void TearDown() override {
        // No test adds a probe more than twice, so three removals clear it, and removing one that
        // is absent does nothing. The lists outlive the fixture; a probe left in one could be
        // called after it is destroyed.
        for (Probe* p : {&a, &b, &c})
            for (int i = 0; i < 3; ++i) GetParam().detach(*p);
    }
    std::string Call(const Probe& p) const { return p.name + "(" + GetParam().payload + ")"; }
    void Raise() const { GetParam().raise(); }

    Probe a{"a", {}}, b{"b", {}}, c{"c", {}};
    LogCapture log;
};

TEST_P(HubEvent, CallsHandlersInOrderWithThePayload) {
    GetParam().attach(a);
    GetParam().attach(b);
    Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{Call(a), Call(b)}));
}

// Adding a, b, a and removing a once leaves a, b. Had the first entry gone instead, the raise
// would record b before a.
TEST_P(HubEvent, RemoveTakesOutTheLastEqualHandler) {
    GetParam().attach(a);
    GetParam().attach(b);
    GetParam().attach(a);
    GetParam().detach(a);
    GetParam().detach(c);  // never added: nothing happens
    Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{Call(a), Call(b)}));
}

TEST_P(HubEvent, DisabledAndEnabledAgainIsCalledOncePerRaise) {
    GetParam().attach(a);
    GetParam().detach(a);
    GetParam().attach(a);
    Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{Call(a)}));
}

// By the time b's turn comes, a has already removed it and added c, yet the running raise still
// calls b and leaves c out. The second raise sees the new list and calls a, then c.
TEST_P(HubEvent, ChangesDuringARaiseApplyFromTheNextRaise) {
    a.after = [this] {
        a.after = nullptr;
        GetParam().detach(b);
        GetParam().attach(c);
    };
    GetParam().attach(a);
    GetParam().attach(b);
    Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{Call(a), Call(b)}));
    calls.clear();
    Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{Call(a), Call(c)}));
}

// The error is thrown after a has been recorded, so calls ends with a, and b is not reached. The
// code that raised the event sees no exception; the message goes to the log at Error level.
TEST_P(HubEvent, HandlerErrorEndsTheRaiseAndIsLogged) {
    a.after = [] { throw std::runtime_error("handler broke"); };
    GetParam().attach(a);
    GetParam().attach(b);
    EXPECT_NO_THROW(Raise());
    EXPECT_EQ(calls, (std::vector<std::string>{Call(a)}));
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "handler broke"));
}

TEST_P(HubEvent, NoHandlerRaisesNoError) {
    EXPECT_NO_THROW(Raise());
    EXPECT_TRUE(calls.empty());
    // Only errors are counted, because ShowActor and ShowProp log a warning when nothing is
    // attached.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// The lambda ends each test name with the case name, giving for example
// Hubs/HubEvent.NoHandlerRaisesNoError/AudioClick.
INSTANTIATE_TEST_SUITE_P(Hubs, HubEvent, ::testing::ValuesIn(AllHubEvents()),
                         [](const auto& info) { return info.param.name; });

// Raise methods with behaviour of their own.

const char* CLOSEUP_WARNING = "Trying to show a closeup, but event not registered.";

// One call for the actor and two for the prop make three warnings: a repeated request for the same
// prop is not merged.
TEST(EntityEventsLog, ShowRequestsWithoutAStageWarnOncePerCall) {
    LogCapture log;
    EntityEvents::ShowActor({"Osric", "happy"});
    EXPECT_EQ(log.Records().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, CLOSEUP_WARNING));
    EntityEvents::ShowProp("lantern");
    EntityEvents::ShowProp("lantern");
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}

TEST(EntityEventsLog, HideRequestsWithoutAStageAreSilent) {
    LogCapture log;
    EntityEvents::HideActor("Osric");
    EntityEvents::HideAll();
    EntityEvents::HideProp("lantern");
    EntityEvents::HideAllProps();
    EXPECT_TRUE(log.Records().empty());
}

TEST(EntityEventsLog, ShowRequestsWithAStageDoNotWarn) {
    LogCapture log;
    Probe actors{"actors", {}}, props{"props", {}};
    Attach(EntityEvents::OnShowActor, actors);
    Attach(EntityEvents::OnShowProp, props);
    EntityEvents::ShowActor({"Osric", "happy"});
    EntityEvents::ShowProp("lantern");
    // The probes are locals and the lists are class-wide, so both come out before the test ends.
    Detach(EntityEvents::OnShowActor, actors);
    Detach(EntityEvents::OnShowProp, props);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST(MenuEventsLog, RefreshLogsOnlyWhenAMenuListens) {
    LogCapture log;
    MenuEvents::Refresh();
    EXPECT_TRUE(log.Records().empty());

    Probe menu{"menu", {}};
    Attach(MenuEvents::OnRefresh, menu);
    MenuEvents::Refresh();
    // Detached before the ASSERT, which leaves the test at once on failure and would otherwise
    // leave a dead probe in the list.
    Detach(MenuEvents::OnRefresh, menu);
    ASSERT_EQ(log.Records().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Refreshing menu."));
}

TEST(StoryEventsLog, ContinueBeforeAnyDriverIsSilent) {
    LogCapture log;
    // This test has no fixture to empty the shared record, which may still hold calls from earlier
    // tests.
    calls.clear();
    StoryEvents::Continue();
    EXPECT_TRUE(log.Records().empty());
    EXPECT_TRUE(calls.empty());
}

}  // namespace
