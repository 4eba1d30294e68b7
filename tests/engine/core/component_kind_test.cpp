// Component lookups read each type's table of what it derives from, and the runtime
// keeps lists of the live components of a kind: both must agree with the hierarchy.
#include "test_components.h"

#include "engine/fields.h"
#include "engine/headless.h"
#include "engine/runtime.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using engine::Component;
using engine::GameObject;
using engine::HeadlessRunner;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class Shape : public Component {};
class Round {
public:
    virtual ~Round() = default;
};
class Circle : public Shape, public Round {};
class Square : public Shape {};  // never registered: its kind is made when first added
class Wheel : public Round {
public:
    virtual void Spin() {}
};
class Ring : public Circle {};

const auto CIRCLE = engine::RegisterComponent<Circle>("KindTestCircle");
const auto RING = engine::RegisterComponent<Ring>("KindTestRing");

std::vector<std::string> Names(const std::vector<Component*>& list) {
    std::vector<std::string> names;
    for (Component* c : list) names.push_back(c->Object().Name());
    return names;
}

TEST(ComponentKinds, LookupsFindBasesInterfacesAndUnregisteredTypesAlike) {
    HeadlessRunner run;
    auto& scene = run.Scenes().CreateScene("Kinds");
    GameObject& o = scene.CreateObject("O");
    auto& square = o.AddComponent<Square>();
    auto& circle = o.AddComponent<Circle>();
    GameObject& r = scene.CreateObject("R");
    auto& ring = engine::ComponentRegistry::Global().Find("KindTestRing")->AddTo(r);

    // Asked twice each: the second answer comes from the table the first one filled.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(o.GetComponent<Shape>(), &square);
        EXPECT_EQ(o.GetComponent<Circle>(), &circle);
        EXPECT_EQ(o.GetComponent<Ring>(), nullptr);
        EXPECT_THAT(o.GetComponents<Shape>(), ElementsAre(&square, &circle));
        EXPECT_TRUE(circle.IsA<Round>());
        EXPECT_FALSE(square.IsA<Round>());
        EXPECT_FALSE(circle.IsA<Wheel>());  // shares an interface, not a type
        EXPECT_EQ(r.GetComponent<Circle>(), &ring);
        EXPECT_TRUE(ring.IsA<Round>());
        EXPECT_FALSE(ring.IsA<Square>());
    }
    const auto* circleType = engine::ComponentRegistry::Global().Find("KindTestCircle");
    const auto* ringType = engine::ComponentRegistry::Global().Find("KindTestRing");
    EXPECT_NE(circleType->Id(), ringType->Id());
    EXPECT_EQ(&circleType->Kind(), &engine::detail::KindFor<Circle>());
}

class LiveComponents : public ::testing::Test {
protected:
    const std::vector<Component*>& Shapes() { return run.GetRuntime().LiveComponents<Shape>(); }
    HeadlessRunner run;
    engine::Scene& first = run.Scenes().CreateScene("First");
};

TEST_F(LiveComponents, FollowEnablingActivationMovesAndDestructionInHierarchyOrder) {
    GameObject& b = first.CreateObject("B");
    GameObject& a = first.CreateObject("A");
    auto& onB = b.AddComponent<Square>();
    a.AddComponent<Circle>();
    EXPECT_THAT(Names(Shapes()), ElementsAre("B", "A"));  // started late: found by a walk

    GameObject& c = a.CreateChild("C");
    c.AddComponent<Ring>();
    auto& second = run.Scenes().CreateScene("Second");
    second.CreateObject("D").AddComponent<Square>();
    EXPECT_THAT(Names(Shapes()), ElementsAre("B", "A", "C", "D"));

    onB.SetEnabled(false);
    a.SetActive(false);
    EXPECT_THAT(Names(Shapes()), ElementsAre("D"));
    onB.SetEnabled(true);
    a.SetActive(true);
    EXPECT_THAT(Names(Shapes()), ElementsAre("B", "A", "C", "D"));

    c.SetParent(&b);  // now under the first root
    EXPECT_THAT(Names(Shapes()), ElementsAre("B", "C", "A", "D"));

    b.Destroy();
    run.AdvanceFrames(1);
    EXPECT_THAT(Names(Shapes()), ElementsAre("A", "D"));
    run.Scenes().UnloadAll();
    EXPECT_THAT(Shapes(), IsEmpty());
}

}  // namespace
