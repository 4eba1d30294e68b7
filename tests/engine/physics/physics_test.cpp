/*
 * Runs 2D physics without a window and checks contacts, filtering, destruction on contact, scene
 * loading and independence from the frame rate. Objects carry a ContactLog, whose callbacks append
 * lines to one static journal; a test advances time, then compares the journal and the objects'
 * positions with what the numbers predict. The journal is shared, so the fixture clears it before
 * each test and the pile-up clears it before each run. Objects that need their fields set before
 * their shapes are made stay inactive until then.
 */
#include "../../support/scene_files.h"
#include "../../support/temp_dir.h"
#include "engine/fields.h"
#include "engine/headless.h"
#include "engine/physics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::Collision2D;
using engine::GameObject;
using engine::Rigidbody2D;
using engine::Vec2;
using ::testing::ElementsAre;

namespace {

// Writes every contact it hears of as "<object> <kind> <other's tag>".
class ContactLog : public engine::Component, public engine::CollisionHandler2D, public engine::TriggerHandler2D {
public:
    // One static list serves all the logs, so lines from different objects stand in the order they
    // were told.
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }
    bool DestroyOtherOnEnter = false;

    void OnCollisionEnter2D(const Collision2D& c) override {
        Note("hit", *c.Other);
        // Destroyed after the note, which still reads the other object's tag.
        if (DestroyOtherOnEnter) c.Other->Destroy();
    }
    void OnCollisionExit2D(const Collision2D& c) override { Note("parted", *c.Other); }
    void OnTriggerEnter2D(Collider2D& other) override {
        Note("entered", other.Object());
        if (DestroyOtherOnEnter) other.Object().Destroy();
    }
    void OnTriggerExit2D(Collider2D& other) override { Note("left", other.Object()); }

private:
    void Note(const char* kind, const GameObject& other) {
        Journal().push_back(Object().Name() + " " + kind + " " + other.Tag());
    }
};

// Each contact is told to both sides, in no promised order: sorts each pair of lines.
std::vector<std::string> ByContact(std::vector<std::string> lines) {
    // Takes lines two at a time, so it relies on both sides of a contact being written next to
    // each other. "Zone entered Comet", "Ball entered Cleaner" becomes "Ball entered Cleaner",
    // "Zone entered Comet"; an unpaired last line stays where it is.
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2)
        if (lines[i + 1] < lines[i]) std::swap(lines[i], lines[i + 1]);
    return lines;
}

// The initialiser registers the component before the tests run, so a scene can name "ContactLog"
// as a type.
const auto REGISTERED =
    engine::RegisterComponent<ContactLog>("ContactLog").Field("DestroyOtherOnEnter", &ContactLog::DestroyOtherOnEnter);

class Physics : public ::testing::Test {
protected:
    Physics() { ContactLog::Journal().clear(); }

    // Returns the object still inactive: the caller adds components, sets their fields and must
    // then activate it.
    GameObject& Make(engine::HeadlessRunner& run, const std::string& name, const std::string& tag, Vec2 at) {
        GameObject& o = run.GetRuntime().CreateObject(name);
        o.SetActive(false);  // bodies and shapes are made when it is activated, with the fields set
        o.SetTag(tag);
        o.GetTransform().SetPosition({at.X, at.Y, 0});
        return o;
    }
    // A ball on a body with no gravity, moving at `velocity`.
    GameObject& Ball(engine::HeadlessRunner& run, const std::string& name, const std::string& tag, Vec2 at,
                     Vec2 velocity) {
        GameObject& o = Make(run, name, tag, at);
        auto& rb = o.AddComponent<Rigidbody2D>();
        rb.GravityScale = 0;
        rb.SetVelocity(velocity);
        o.AddComponent<CircleCollider2D>().Radius = 0.25f;
        o.AddComponent<ContactLog>();
        o.SetActive(true);
        return o;
    }
    // Adds no Rigidbody2D, so the box stays where it is put. With `trigger` set, a ball passes
    // through and the log gets "entered" and "left"; without it, the ball is stopped and the log
    // gets "hit".
    GameObject& Box(engine::HeadlessRunner& run, const std::string& name, const std::string& tag, Vec2 at, Vec2 size,
                    bool trigger) {
        GameObject& o = Make(run, name, tag, at);
        auto& box = o.AddComponent<BoxCollider2D>();
        box.Size = size;
        box.IsTrigger = trigger;
        o.AddComponent<ContactLog>();
        o.SetActive(true);
        return o;
    }

    // The assets root for the runners; it holds a scene only when a test writes one.
    moonhollow_test::TempDir dir;
};

TEST_F(Physics, TriggerZoneIsEnteredOnceAndLeftThenAWallIsHit) {
    engine::HeadlessRunner run({.AssetsRoot = dir.Path()});
    // Without gravity the ball flies level at x = 5t, so the times below can be worked out by
    // hand.
    run.GetRuntime().Physics().SetGravity({0, 0});
    GameObject& ball = Ball(run, "Ball", "Comet", {0, 0}, {5, 0});
    Box(run, "Zone", "Cleaner", {2, 0}, {1, 4}, true);
    Box(run, "Wall", "Stone", {5, 0}, {1, 4}, false);

    // At 0.45 s the ball's centre is near x = 2.25, between the zone's sides at 1.5 and 2.5.
    run.AdvanceSeconds(0.45);  // the ball is inside the zone
    EXPECT_THAT(ByContact(ContactLog::Journal()), ElementsAre("Ball entered Cleaner", "Zone entered Comet"));

    // The wall's face is at 5 - 0.5 = 4.5 and the radius is 0.25, so the centre stops at 4.25. It
    // gets there after about 0.85 s, well within the 1.95 s run so far.
    run.AdvanceSeconds(1.5);  // through the zone and against the wall
    EXPECT_THAT(ByContact(ContactLog::Journal()),
                ElementsAre("Ball entered Cleaner", "Zone entered Comet", "Ball left Cleaner", "Zone left Comet",
                            "Ball hit Stone", "Wall hit Comet"));
    // A solid wall stops it: it rests against the wall's face, not inside it.
    EXPECT_NEAR(ball.GetTransform().Position().X, 4.25f, 0.05f);
    EXPECT_LT(ball.GetComponent<Rigidbody2D>()->Velocity().X, 0.01f);
}

TEST_F(Physics, ObjectsThatFilterEachOtherOutNeverMeet) {
    engine::HeadlessRunner run({.AssetsRoot = dir.Path()});
    run.GetRuntime().Physics().SetGravity({0, 0});
    GameObject& a = Ball(run, "A", "Comet", {0, 0}, {2, 0});
    GameObject& b = Ball(run, "B", "Comet", {2, 0}, {-2, 0});
    for (GameObject* o : {&a, &b}) {
        // Category 2 and mask 1 have no bit in common, so neither ball accepts the other.
        o->GetComponent<CircleCollider2D>()->CategoryBits = 2;
        o->GetComponent<CircleCollider2D>()->MaskBits = 1;  // comets pass through comets
        // Ball() has already activated the object and its shape exists, so the new bits are passed
        // on by a refresh.
        o->GetComponent<CircleCollider2D>()->Refresh();
    }
    run.AdvanceSeconds(1.0);
    EXPECT_TRUE(ContactLog::Journal().empty());
    // Unfiltered, the balls would touch after about 0.375 s, when the gap of 2 has closed to two
    // radii. Reaching x = 2 shows that A was neither stopped nor turned back.
    EXPECT_NEAR(a.GetTransform().Position().X, 2.0f, 0.05f);
}

TEST_F(Physics, AnObjectDestroyedOnContactIsToldNothingMoreAndLeavesNoExit) {
    engine::HeadlessRunner run({.AssetsRoot = dir.Path()});
    run.GetRuntime().Physics().SetGravity({0, 0});
    Ball(run, "Spell", "Spell", {0, 0}, {6, 0});
    // Starts 0.6 behind, more than the two radii of 0.25 together, and at the same speed, so the
    // spells do not touch and reach the zone one after the other.
    Ball(run, "Spell2", "Spell", {-0.6f, 0}, {6, 0});
    GameObject& zone = Box(run, "Zone", "Cleaner", {2, 0}, {1, 4}, true);
    zone.GetComponent<ContactLog>()->DestroyOtherOnEnter = true;
    GameObject& wall = Box(run, "Wall", "Stone", {6, 0}, {1, 4}, false);

    run.AdvanceSeconds(2.0);
    // The zone removes each spell as it enters; a spell may or may not hear of it first,
    // depending on which side is told first, but nothing is told after.
    const auto& journal = ContactLog::Journal();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Zone entered Spell"), 2);
    // "left" would be an exit told for a destroyed object; "hit" would mean that a spell got past
    // the zone to the wall.
    for (const auto& line : journal) {
        EXPECT_EQ(line.find("left"), std::string::npos) << line;
        EXPECT_EQ(line.find("hit"), std::string::npos) << line;
    }
    EXPECT_EQ(run.Find("Spell"), nullptr);
    EXPECT_EQ(run.Find("Spell2"), nullptr);
    EXPECT_NE(run.Find("Wall"), nullptr);
    (void)wall;
}

TEST_F(Physics, ScenesDeclareBodiesCollidersAndTags) {
    // The goal spans y = 2.75 to 3.25. With a radius of 0.2 and a speed of 4, the ball enters at
    // about y = 2.55 and is clear at about 3.45, so both events fall within the one second run.
    moonhollow_test::WriteScene(dir.Path(), "Field", R"({ "objects": [
        { "name": "World", "components": [ { "type": "PhysicsSettings2D", "Gravity": [0, 0], "FixedTimeStep": 0.01 } ] },
        { "name": "Ball", "tag": "Spell", "position": [0, 0], "components": [
            { "type": "Rigidbody2D", "BodyType": "Dynamic", "GravityScale": 0, "Velocity": [0, 4] },
            { "type": "CircleCollider2D", "Radius": 0.2 },
            { "type": "ContactLog" } ] },
        { "name": "Goal", "tag": "Comet", "position": [0, 3], "components": [
            { "type": "Rigidbody2D", "BodyType": "Kinematic" },
            { "type": "BoxCollider2D", "Size": [2, 0.5], "IsTrigger": true },
            { "type": "ContactLog" } ] } ] })");
    engine::HeadlessRunner run({.AssetsRoot = dir.Path()});
    run.Scenes().LoadNow("Field");
    // The scene's setting has taken the place of the 1/50 s step that the pile-up runs with.
    EXPECT_FLOAT_EQ(run.GetRuntime().Physics().FixedTimeStep(), 0.01f);
    run.AdvanceSeconds(1.0);
    EXPECT_THAT(ByContact(ContactLog::Journal()),
                ElementsAre("Ball entered Comet", "Goal entered Spell", "Ball left Comet", "Goal left Spell"));
    // A kinematic trigger stays where it is; the ball has moved 4 units up.
    EXPECT_FLOAT_EQ(run.Find("Goal")->GetTransform().Position().Y, 3.0f);
    EXPECT_NEAR(run.Find("Ball")->GetTransform().Position().Y, 4.0f, 0.1f);
}

TEST_F(Physics, BadBodyTypeInASceneIsReported) {
    moonhollow_test::WriteScene(dir.Path(), "Bad", R"({ "objects": [
        { "name": "Ball", "components": [ { "type": "Rigidbody2D", "BodyType": "Floaty" } ] } ] })");
    engine::HeadlessRunner run({.AssetsRoot = dir.Path()});
    // Loading must throw; the catch then checks that the message names both the component and the
    // field.
    try {
        run.Scenes().LoadNow("Bad");
        ADD_FAILURE() << "a bad body type loaded";
    } catch (const std::exception& e) { EXPECT_THAT(e.what(), ::testing::HasSubstr("Rigidbody2D.BodyType")); }
}

// Where everything is, and what was told, after two seconds of a small pile-up under gravity.
struct Outcome {
    // X, Y and rotation for each ball in order of creation: 18 floats for 6 balls.
    std::vector<float> Positions;
    std::vector<std::string> Journal;
    std::int64_t Steps;
};

// Builds the same pile each time, with only the frame length differing, and copies the results out
// before the runner goes. The journal is cleared first so that an outcome holds no lines from an
// earlier run.
Outcome RunPileUp(const std::filesystem::path& assets, float frameDuration) {
    ContactLog::Journal().clear();
    engine::HeadlessRunner run({.AssetsRoot = assets, .FrameDuration = frameDuration});
    auto& world = run.GetRuntime();
    GameObject& floor = world.CreateObject("Floor");
    floor.SetTag("Floor");
    floor.GetTransform().SetPosition({0, -3, 0});
    auto& ground = floor.AddComponent<BoxCollider2D>();
    ground.Size = {20, 1};
    // Unlike the balls, the floor is not made inactive while it is built, so the size set after
    // adding the collider is applied by a refresh.
    ground.Refresh();
    floor.AddComponent<ContactLog>();
    std::vector<GameObject*> balls;
    for (int i = 0; i < 6; ++i) {
        GameObject& b = world.CreateObject("Ball" + std::to_string(i));
        b.SetActive(false);
        b.SetTag("Ball");
        // A rising staircase: neighbours are about 0.67 apart, more than two radii (0.5), so no
        // balls overlap at the start.
        b.GetTransform().SetPosition({0.3f * float(i), 0.6f * float(i), 0});
        auto& rb = b.AddComponent<Rigidbody2D>();
        // Odd balls go right and even ones left, so some neighbours close on each other, such as
        // ball 1 and ball 2.
        rb.SetVelocity({i % 2 ? 1.5f : -1.0f, 0});
        auto& c = b.AddComponent<CircleCollider2D>();
        c.Radius = 0.25f;
        c.Restitution = 0.4f;
        b.AddComponent<ContactLog>();
        b.SetActive(true);
        balls.push_back(&b);
    }
    // Rounded, because the float frame length is inexact and a plain cast could drop a frame.
    // Gives 120, 60 and 288 frames for the three rates.
    run.AdvanceFrames(int(std::lround(2.0 / frameDuration)));
    Outcome out{{}, ContactLog::Journal(), world.Physics().StepCount()};
    for (auto* b : balls) {
        out.Positions.push_back(b->GetTransform().Position().X);
        out.Positions.push_back(b->GetTransform().Position().Y);
        out.Positions.push_back(b->GetTransform().Rotation());
    }
    return out;
}

// A 1/30 s frame has to cover more than one 1/50 s step on average, while at 144 frames a second
// only about one frame in three needs a step. The totals must still agree.
TEST_F(Physics, ARunIsTheSameAtAnyFrameRate) {
    Outcome at60 = RunPileUp(dir.Path(), 1.0f / 60.0f);
    Outcome at30 = RunPileUp(dir.Path(), 1.0f / 30.0f);
    Outcome at144 = RunPileUp(dir.Path(), 1.0f / 144.0f);
    EXPECT_EQ(at60.Steps, 100);  // 2 s of 1/50 s steps
    EXPECT_EQ(at30.Steps, at60.Steps);
    EXPECT_EQ(at144.Steps, at60.Steps);
    EXPECT_FALSE(at60.Journal.empty());  // they did land and collide
    EXPECT_EQ(at30.Journal, at60.Journal);
    EXPECT_EQ(at144.Journal, at60.Journal);
    // Exact float equality, with no tolerance: the same steps from the same start must give the
    // same values, however the frames divide them.
    EXPECT_EQ(at30.Positions, at60.Positions);
    EXPECT_EQ(at144.Positions, at60.Positions);
}

}  // namespace
