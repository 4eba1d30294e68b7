/*
 * Pins down how an event stores, matches and calls its handlers. Entries run in the order of
 * adding, duplicates included, and are matched for removal by target and method, by function
 * address, or by target and key. Handlers write to the shared calls list, which SetUp empties, so
 * it shows both who ran and in what order. Scripts of add and remove steps cover the matching
 * rules; separate tests cover payloads, changes during a raise, exceptions and events with an
 * owner.
 */
#include "engine/event.h"

#include "engine/log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::LogCapture;
using engine::LogLevel;

std::vector<std::string> calls;

struct Listener {
    std::string name;
    void A() { calls.push_back(name + ".A"); }
    void B() { calls.push_back(name + ".B"); }
    void Peek() const { calls.push_back(name + ".Peek"); }
};

// Inherits A unchanged, so a Derived target is paired with a method pointer of its base class.
struct Derived : Listener {};

void FreeA() { calls.push_back("free.A"); }
void FreeB() { calls.push_back("free.B"); }

class EventTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    engine::Event<> event;
    Listener x{"x"}, y{"y"};
};

// One step of a subscription script.
struct Op {
    enum Kind {
        AddXA,
        AddXB,
        AddYA,
        RemoveXA,
        RemoveXB,
        RemoveYA,
        AddFreeA,
        AddFreeB,
        RemoveFreeA,
        AddKey1,
        AddKey2,
        RemoveKey1
    } kind;
};

struct IdentityCase {
    const char* name;
    std::vector<Op::Kind> script;
    std::vector<std::string> expected;
};
// GoogleTest finds this overload through the argument's namespace and prints the case name when a
// case fails, instead of the raw bytes.
void PrintTo(const IdentityCase& c, std::ostream* os) { *os << c.name; }

class EventIdentity : public EventTest, public ::testing::WithParamInterface<IdentityCase> {
protected:
    // Turns one step into the matching call on the event. A removal has to repeat the target and
    // method, the function, or the target and key of the add.
    void Apply(Op::Kind k) {
        switch (k) {
        case Op::AddXA:
            event.Add(&x, &Listener::A);
            break;
        case Op::AddXB:
            event.Add(&x, &Listener::B);
            break;
        case Op::AddYA:
            event.Add(&y, &Listener::A);
            break;
        case Op::RemoveXA:
            event.Remove(&x, &Listener::A);
            break;
        case Op::RemoveXB:
            event.Remove(&x, &Listener::B);
            break;
        case Op::RemoveYA:
            event.Remove(&y, &Listener::A);
            break;
        case Op::AddFreeA:
            event.Add(&FreeA);
            break;
        case Op::AddFreeB:
            event.Add(&FreeB);
            break;
        case Op::RemoveFreeA:
            event.Remove(&FreeA);
            break;
        case Op::AddKey1:
            // The lambda itself plays no part in matching; RemoveKey1 finds this entry by &x and 1
            // alone.
            event.Add(&x, 1, [] { calls.push_back("key1"); });
            break;
        case Op::AddKey2:
            event.Add(&x, 2, [] { calls.push_back("key2"); });
            break;
        case Op::RemoveKey1:
            event.Remove(&x, 1);
            break;
        }
    }
};

TEST_P(EventIdentity, RaiseCallsRemainingHandlersInOrder) {
    // The whole script runs before the single raise, so calls shows just the entries that are left
    // at the end.
    for (auto k : GetParam().script) Apply(k);
    event.Raise();
    EXPECT_EQ(calls, GetParam().expected);
}

// In RemoveTakesLastEqualEntry the list grows to x.A, y.A, x.A, x.B. The removal takes the third
// entry and leaves x.A, y.A, x.B; taking the first would give y.A, x.A, x.B. The case names become
// part of the test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Rules, EventIdentity,
    ::testing::Values(
        IdentityCase{"EmptyDoesNothing", {}, {}},
        IdentityCase{"OrderOfAdding", {Op::AddXB, Op::AddYA, Op::AddXA}, {"x.B", "y.A", "x.A"}},
        IdentityCase{"DuplicatesAreCalledTwice", {Op::AddXA, Op::AddXA}, {"x.A", "x.A"}},
        IdentityCase{"RemoveTakesLastEqualEntry",
                     {Op::AddXA, Op::AddYA, Op::AddXA, Op::AddXB, Op::RemoveXA},
                     {"x.A", "y.A", "x.B"}},
        IdentityCase{"SameMethodOtherTargetIsDistinct", {Op::AddXA, Op::AddYA, Op::RemoveYA}, {"x.A"}},
        IdentityCase{"SameTargetOtherMethodIsDistinct", {Op::AddXA, Op::AddXB, Op::RemoveXB}, {"x.A"}},
        IdentityCase{"RemovingAbsentHandlerDoesNothing", {Op::AddXA, Op::RemoveXB, Op::RemoveYA}, {"x.A"}},
        IdentityCase{"RemovingFromEmptyDoesNothing", {Op::RemoveXA, Op::RemoveFreeA, Op::RemoveKey1}, {}},
        IdentityCase{"FreeFunctionsByAddress",
                     {Op::AddFreeA, Op::AddFreeB, Op::AddFreeA, Op::RemoveFreeA},
                     {"free.A", "free.B"}},
        IdentityCase{"KeyedLambdas", {Op::AddKey1, Op::AddKey2, Op::RemoveKey1}, {"key2"}},
        IdentityCase{"KeyedAndMemberOnSameTargetDiffer", {Op::AddXA, Op::AddKey1, Op::RemoveKey1}, {"x.A"}},
        IdentityCase{"AllRemovedLeavesEmpty", {Op::AddXA, Op::AddXB, Op::RemoveXA, Op::RemoveXB}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventTest, ConstMemberAndBaseClassMethodsKeepTheirIdentity) {
    Derived d;
    d.name = "d";
    const Listener& cx = x;
    // Through a pointer to const, only a const method such as Peek can be called.
    event.Add(&cx, &Listener::Peek);
    event.Add(&d, &Listener::A);  // inherited method, added through the derived object
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"x.Peek", "d.A"}));

    // The same object and method pointer must compare equal to what was stored at the add, or the
    // entry would stay behind.
    event.Remove(&d, &Listener::A);
    event.Remove(&cx, &Listener::Peek);
    EXPECT_FALSE(event.HasHandlers());
}

TEST_F(EventTest, EveryHandlerGetsTheSamePayload) {
    engine::Event<const std::string&, int> e;
    std::vector<std::string> seen;
    // Both handlers use key 1, but their targets differ, so they are two separate entries.
    e.Add(&x, 1, [&](const std::string& s, int n) { seen.push_back(s + std::to_string(n)); });
    e.Add(&y, 1, [&](const std::string& s, int n) { seen.push_back(s + std::to_string(n)); });
    e.Raise("line", 7);
    EXPECT_EQ(seen, (std::vector<std::string>{"line7", "line7"}));
}

// Changes made by a handler during a raise apply from the next raise on.
TEST_F(EventTest, RaiseInProgressCallsTheListAsItWas) {
    event.Add(&x, 1, [&] {
        calls.push_back("first");
        event.Remove(&y, &Listener::A);  // a later handler: still called this time
        event.Add(&x, &Listener::B);     // a new handler: not called this time
    });
    event.Add(&y, &Listener::A);
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "y.A"}));

    calls.clear();
    // The first raise left the keyed handler and x.B in the list. Removing the keyed one keeps it
    // from adding another B, so the next raise calls x.B alone.
    event.Remove(&x, 1);
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"x.B"}));
}

TEST_F(EventTest, HandlerRemovingItselfFinishesTheRaise) {
    event.Add(&x, 1, [&] {
        calls.push_back("once");
        // Removes the entry whose lambda is still running. The raise must get through this and
        // still reach y.A; the second raise then finds y.A alone.
        event.Remove(&x, 1);
    });
    event.Add(&y, &Listener::A);
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "y.A", "y.A"}));
}

TEST_F(EventTest, HandlerErrorEndsThatRaiseIsLoggedAndNotPropagated) {
    LogCapture log;
    event.Add(&x, &Listener::A);
    event.Add(&x, 1, [] { throw std::runtime_error("boom"); });
    event.Add(&y, &Listener::A);

    // The handlers stand in the order x.A, the throwing one, y.A, so the raise ends before it
    // reaches y.A.
    EXPECT_NO_THROW(event.Raise());
    EXPECT_EQ(calls, (std::vector<std::string>{"x.A"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "An event handler failed: boom"));

    // The list is untouched: the next raise runs the same handlers again.
    calls.clear();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"x.A"}));
    // One error for each of the two raises.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(EventTest, NonStandardExceptionIsCaughtToo) {
    LogCapture log;
    // An int is not a std::exception, so a catch for that type alone would let it escape from
    // Raise.
    event.Add(&x, 1, [] { throw 42; });
    EXPECT_NO_THROW(event.Raise());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(EventTest, ErrorInNestedRaiseEndsOnlyTheInnerRaise) {
    LogCapture log;
    engine::Event<> inner;
    inner.Add(&y, 1, [] { throw std::runtime_error("inner"); });
    inner.Add(&y, &Listener::A);
    event.Add(&x, 1, [&] {
        // The inner raise logs its handler's error and returns normally, so this handler goes on
        // to the next line. The inner y.A is skipped, while x.B of the outer event still runs.
        inner.Raise();
        calls.push_back("after inner");
    });
    event.Add(&x, &Listener::B);
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"after inner", "x.B"}));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// The subscription pattern of scene components: add on enable, remove on disable.
struct Subscriber {
    // Held by reference, so the event must outlive the Subscriber.
    engine::Event<>& event;
    int count = 0;
    void OnEnable() { event.Add(this, &Subscriber::Handle); }
    void OnDisable() { event.Remove(this, &Subscriber::Handle); }
    void Handle() { ++count; }
};

TEST_F(EventTest, DisabledAndEnabledAgainIsCalledOncePerRaise) {
    Subscriber s{event};
    s.OnEnable();
    s.OnDisable();
    // Had OnDisable left its entry behind, this would add a second one and the raise below would
    // count 2.
    s.OnEnable();
    event.Raise();
    EXPECT_EQ(s.count, 1);
    s.OnDisable();
    event.Raise();
    EXPECT_EQ(s.count, 1);
    EXPECT_FALSE(event.HasHandlers());
}

// Declared ahead because hubEvent needs the name of its owner, while Hub's own body needs
// hubEvent.
struct Hub;
engine::OwnedEvent<Hub, int> hubEvent;
struct Hub {
    static void Fire(int v) { hubEvent.Raise(v); }
};

TEST_F(EventTest, OwnedEventIsRaisedThroughItsOwner) {
    int got = 0;
    hubEvent.Add(&x, 1, [&](int v) { got = v; });
    EXPECT_EQ(hubEvent.HandlerCount(), 1u);
    Hub::Fire(5);
    EXPECT_EQ(got, 5);
    // hubEvent outlives this test and the lambda refers to the local got, so the handler has to go
    // before the test returns.
    hubEvent.Remove(&x, 1);
    EXPECT_FALSE(hubEvent.HasHandlers());
}

}  // namespace
