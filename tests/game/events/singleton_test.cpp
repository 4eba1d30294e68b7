/*
 * Checks how a singleton type finds or creates its instance, and when it stops handing one out.
 * The fixture starts a headless game on a temporary asset folder; a test then either reads
 * Instance() straight away, adds the component by hand, or writes a scene file and loads it. Once
 * the instance has been destroyed or the game has quit, reads give null and log a warning. The
 * last test runs with no game at all and expects an error instead.
 */
#include "events/singleton.h"

#include "../../support/scene_files.h"
#include "../../support/temp_dir.h"
#include "engine/fields.h"
#include "engine/headless.h"

#include <gtest/gtest.h>

#include <string>

// The class-wide state of a singleton type lasts for the whole run and is never
// reset, so every test uses singleton types of its own.
namespace Larkspur::Testing {

// Each N is a separate type with its own class-wide state, so one template serves several tests
// without them affecting each other.
template <int N>
class Keeper : public Utils::Singleton<Keeper<N>> {
public:
    int Created = 0;

protected:
    // The base step has to run here, since it is what makes a newly created component known as the
    // instance; Hermit and Recluse leave it out.
    void OnCreate() override {
        Utils::Singleton<Keeper<N>>::OnCreate();
        ++Created;
    }
};

class Director : public Utils::Singleton<Director> {};
class Lamplighter : public Utils::Singleton<Lamplighter> {};
class Warden : public Utils::Singleton<Warden> {};
class Stager : public Utils::Singleton<Stager> {};
class Herald : public Utils::Singleton<Herald> {};
class Orphan : public Utils::Singleton<Orphan> {};

// These skip the base creation step, so only the scene search can find them.
class Hermit : public Utils::Singleton<Hermit> {
protected:
    void OnCreate() override {}
};
class Recluse : public Utils::Singleton<Recluse> {
protected:
    void OnCreate() override {}
};

namespace {
// These three types appear by name in scene files, so they are registered during static
// initialisation, before a scene can load. RegisterFields is what lets a file set _persist, as the
// Lobby scene does.
const auto LAMPLIGHTER =
    Utils::Singleton<Lamplighter>::RegisterFields(engine::RegisterComponent<Lamplighter>("Lamplighter"));
const auto WARDEN = Utils::Singleton<Warden>::RegisterFields(engine::RegisterComponent<Warden>("Warden"));
const auto STAGER = Utils::Singleton<Stager>::RegisterFields(engine::RegisterComponent<Stager>("Stager"));
}  // namespace

}  // namespace Larkspur::Testing

namespace {

using namespace Larkspur::Testing;
using engine::LogLevel;
using moonhollow_test::WriteScene;

class SingletonTest : public ::testing::Test {
protected:
    std::string Warning(const std::string& qualified) const {
        return "[Singleton] Instance '" + qualified + "' already destroyed. Returning null.";
    }
    int CountObjectsNamed(const std::string& name) {
        int n = 0;
        run.Scenes().ForEachScene(
            [&](engine::Scene& s) { s.ForEachObject([&](engine::GameObject& o) { n += o.Name() == name; }); });
        return n;
    }

    // Declared before the runner, which reads its path when constructed, and so also destroyed
    // after it.
    moonhollow_test::TempDir assets;
    engine::HeadlessRunner run{{.AssetsRoot = assets.Path()}};
};

TEST_F(SingletonTest, FirstReadCreatesAnObjectNamedAfterTheType) {
    Director* first = Director::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Object().Name(), "Director");
    EXPECT_FALSE(first->_persist);
    EXPECT_EQ(Director::Instance(), first);
    EXPECT_EQ(CountObjectsNamed("Director"), 1);
    EXPECT_TRUE(run.Log().Records().empty());
}

// The object name drops the namespaces but keeps the template argument, while the warnings use the
// full dotted name, as in Larkspur.Testing.Keeper<2>.
TEST_F(SingletonTest, CreatedObjectOfATemplateTypeUsesTheShortName) {
    auto* keeper = Keeper<1>::Instance();
    ASSERT_NE(keeper, nullptr);
    EXPECT_EQ(keeper->Object().Name(), "Keeper<1>");
    EXPECT_EQ(keeper->Created, 1);
}

TEST_F(SingletonTest, FindsAnInstanceInALoadedScene) {
    auto& hermit = run.GetRuntime().CreateObject("Cave").AddComponent<Hermit>();
    EXPECT_EQ(Hermit::Instance(), &hermit);
    // The component sits on Cave, so an object called Hermit would mean that the read had created
    // a second one.
    EXPECT_EQ(CountObjectsNamed("Hermit"), 0);
}

TEST_F(SingletonTest, InactiveObjectsAreNotSearched) {
    auto& cave = run.GetRuntime().CreateObject("Cave");
    cave.SetActive(false);
    auto& hidden = cave.AddComponent<Recluse>();
    Recluse* found = Recluse::Instance();
    ASSERT_NE(found, nullptr);
    // The hidden component is passed over and a new object is made, although that leaves two
    // Recluse components in the game.
    EXPECT_NE(found, &hidden);
    EXPECT_EQ(found->Object().Name(), "Recluse");
}

// Second is created after First and takes its place as the instance. First keeps its component,
// and nothing is logged about the duplicate.
TEST_F(SingletonTest, DuplicatesAreKeptAndTheLastCreatedIsTheInstance) {
    WriteScene(assets.Path(), "Hall",
               R"({"objects": [{"name": "First", "components": [{"type": "Stager"}]},
                               {"name": "Second", "components": [{"type": "Stager"}]}]})");
    auto& hall = run.Scenes().LoadNow("Hall");
    Stager* instance = Stager::Instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->Object().Name(), "Second");
    ASSERT_NE(hall.Find("First"), nullptr);
    EXPECT_NE(hall.Find("First")->GetComponent<Stager>(), nullptr);
    EXPECT_TRUE(run.Log().Records().empty());
}

TEST_F(SingletonTest, UnloadingItsSceneEndsANonPersistentSingletonForGood) {
    WriteScene(assets.Path(), "Cellar", R"({"objects": [{"name": "Keys", "components": [{"type": "Warden"}]}]})");
    run.Scenes().LoadNow("Cellar");
    ASSERT_NE(Warden::Instance(), nullptr);

    run.Scenes().UnloadAsync("Cellar");
    run.AdvanceFrames(2);
    ASSERT_FALSE(run.Scenes().IsLoaded("Cellar"));
    EXPECT_EQ(Warden::Instance(), nullptr);
    EXPECT_TRUE(run.Log().Contains(LogLevel::Warning, Warning("Larkspur.Testing.Warden")));

    // A new Warden in the reloaded scene does not bring it back.
    run.Scenes().LoadNow("Cellar");
    // Cleared after the reload, so the single warning counted below comes from the one read that
    // follows.
    run.Log().Clear();
    EXPECT_EQ(Warden::Instance(), nullptr);
    EXPECT_EQ(run.Log().Count(LogLevel::Warning), 1);
    EXPECT_TRUE(run.Log().Contains(LogLevel::Warning, Warning("Larkspur.Testing.Warden")));
}

TEST_F(SingletonTest, PersistentSingletonSurvivesTheUnloadOfItsScene) {
    WriteScene(assets.Path(), "Lobby",
               R"({"objects": [{"name": "Lamps", "components": [{"type": "Lamplighter", "_persist": true}]}]})");
    run.Scenes().LoadNow("Lobby");
    Lamplighter* lamps = Lamplighter::Instance();
    ASSERT_NE(lamps, nullptr);
    EXPECT_TRUE(lamps->_persist);
    // The handle turns false if the component is destroyed, so survival can be tested before the
    // raw pointer is used again.
    engine::Handle<Lamplighter> watch(lamps);

    run.Scenes().UnloadAsync("Lobby");
    run.AdvanceFrames(2);
    ASSERT_FALSE(run.Scenes().IsLoaded("Lobby"));
    ASSERT_TRUE(watch);
    EXPECT_EQ(&watch->Object().GetScene(), &run.Scenes().PersistentScene());
    EXPECT_EQ(Lamplighter::Instance(), lamps);
    EXPECT_EQ(run.Log().Count(LogLevel::Warning), 0);
}

TEST_F(SingletonTest, DestroyingTheInstanceEndsItAtTheEndOfTheFrame) {
    Herald* herald = Herald::Instance();
    ASSERT_NE(herald, nullptr);
    herald->Object().Destroy();
    EXPECT_EQ(Herald::Instance(), herald);  // still there until the frame ends
    run.AdvanceFrames(1);
    EXPECT_EQ(Herald::Instance(), nullptr);
    EXPECT_TRUE(run.Log().Contains(LogLevel::Warning, Warning("Larkspur.Testing.Herald")));
}

// Both reads give null and both warn, so the warning is not limited to the first read.
TEST_F(SingletonTest, QuittingEndsEveryLaterRead) {
    ASSERT_NE(Keeper<2>::Instance(), nullptr);
    run.GetRuntime().Shutdown();
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Keeper<2>::Instance(), nullptr);
    EXPECT_EQ(run.Log().Count(LogLevel::Warning), 2);
    EXPECT_TRUE(run.Log().Contains(LogLevel::Warning, Warning("Larkspur.Testing.Keeper<2>")));
}

// Reads the singleton while the application quits, before anything is destroyed.
struct QuitObserver : engine::Component {
    bool* result = nullptr;
    void OnQuit() override { *result = Keeper<3>::Instance() != nullptr; }
};

TEST_F(SingletonTest, QuittingEndsReadsBeforeAnythingIsDestroyed) {
    ASSERT_NE(Keeper<3>::Instance(), nullptr);
    // Starts as true so that the test also fails if OnQuit does not run and the flag is left
    // untouched.
    bool sawInstance = true;
    run.GetRuntime().CreateObject("Observer").AddComponent<QuitObserver>().result = &sawInstance;
    run.GetRuntime().Shutdown();
    EXPECT_FALSE(sawInstance);
}

// Uses a plain TEST because the fixture would start a game. Without one there is nowhere to create
// the object, so the read reports an error, not the destroyed-instance warning.
TEST(SingletonWithoutGame, ReportsThatItCannotBeMade) {
    engine::LogCapture log;
    EXPECT_EQ(Orphan::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Something is severely wrong when trying to use Larkspur.Testing.Orphan as a singleton. "
                             "Please check the class for what might be wrong."));
}

}  // namespace
