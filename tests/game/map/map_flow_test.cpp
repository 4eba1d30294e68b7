// The map scenes and the travel confirmation in the running game: place
// buttons open the confirmation, and no mishap leaves them dead.
#include "support/flow.h"

#include "engine/scene.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "map/map.h"
#include "map/map_events.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace moonhollow_test {
namespace {

using Larkspur::Moonhollow::ExteriorMap;
using Larkspur::Moonhollow::MapEvents;
using Larkspur::Moonhollow::MapLocation;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives the map scenes through their buttons and judges the outcome by the recorded confirmation
// calls, the loaded scenes and the two static flags of MapEvents.
class MapFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The flags are static and outlive a test, so one left raised would carry into the next.
        // They are lowered before the boot, and again in TearDown for whatever runs afterwards in
        // the same program.
        MapEvents::isConfirmationOpen = false;
        MapEvents::isLoading = false;
        flow.Boot();
    }
    void TearDown() override {
        MapEvents::isConfirmationOpen = false;
        MapEvents::isLoading = false;
    }

    void ShowMap(const char* scene) {
        flow.Controller().SwitchScene(scene, false);
        flow.Settle();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(flow.ActiveScene(), scene);
    }

    // The name must belong to an object under Map/Places in the active scene. That includes the
    // ways between maps, such as GoInside, as well as places with a confirmation.
    engine::Button& Place(const std::string& name) {
        auto* object = flow.Scenes().ActiveScene()->Find("Map/Places/" + name);
        EXPECT_NE(object, nullptr) << name;
        return *object->GetComponent<engine::Button>();
    }

    // Presses an open place and tells whether its confirmation was shown.
    bool PressOpens(const std::string& name) {
        // Clearing first makes the count cover this press alone. Requiring exactly 1 also catches
        // a confirmation shown twice.
        flow.ClearRecords();
        Place(name).Press();
        flow.Settle();
        return flow.Count("MapConfirmation.Show|" + name) == 1;
    }

    Flow flow;
};

TEST_F(MapFlowTest, APlaceOpensItsConfirmationOnceUntilItCloses) {
    ShowMap("Exterior");  // no story: Ozenne's rules (not Pimsy) open the practice field
    ASSERT_TRUE(Place("PracticeField").Interactable);
    EXPECT_FALSE(Place("Beach").Interactable);
    EXPECT_TRUE(PressOpens("PracticeField"));
    EXPECT_TRUE(flow.IsLoaded("_MapConfirmation"));
    EXPECT_TRUE(MapEvents::isConfirmationOpen);

    flow.ClearRecords();
    Place("Overlook").Press();
    // Checked before any frame runs, so the refusal has to come from the press itself.
    EXPECT_TRUE(flow.Log().Contains(engine::LogLevel::Info, "Doing nothing; map confirmation is already open."));
    flow.Settle();
    EXPECT_EQ(flow.Count("MapConfirmation.Show|Overlook"), 0);

    MapEvents::HideConfirmation();
    flow.Settle();
    EXPECT_FALSE(flow.IsLoaded("_MapConfirmation"));
    // A different place is pressed after closing, to show that the refusal ended with the
    // confirmation and is not tied to the place.
    EXPECT_TRUE(PressOpens("Overlook"));
}

TEST_F(MapFlowTest, HiddenBeforeItLoadedTheConfirmationShowsNothingAndPlacesStillWork) {
    ShowMap("Exterior");
    // No frame runs between the press and the hide, so the request is withdrawn while the overlay
    // is still on its way. The last check would fail if the open flag stayed raised.
    Place("PracticeField").Press();
    MapEvents::HideConfirmation();  // before the overlay has come in
    flow.Settle();
    EXPECT_EQ(flow.Count("MapConfirmation.Show|PracticeField"), 0);
    EXPECT_FALSE(flow.IsLoaded("_MapConfirmation"));
    EXPECT_FALSE(MapEvents::isConfirmationOpen);
    EXPECT_TRUE(PressOpens("Overlook"));
}

TEST_F(MapFlowTest, AskedAgainWhileTheOldOverlayIsLeavingItComesBack) {
    ShowMap("Exterior");
    ASSERT_TRUE(PressOpens("PracticeField"));
    MapEvents::HideConfirmation();
    // Cleared after the first confirmation was shown, so only the second request is counted. The
    // overlay must also still be loaded at the end: the unloading of the old one may not take the
    // new one with it.
    flow.ClearRecords();
    Place("Overlook").Press();  // the same frame: the old overlay is still on its way out
    flow.Settle();
    EXPECT_EQ(flow.Count("MapConfirmation.Show|Overlook"), 1);
    EXPECT_TRUE(flow.IsLoaded("_MapConfirmation"));
}

TEST_F(MapFlowTest, AWayBetweenTheMapsRefusedDuringAFadeLeavesThePlacesWorking) {
    ShowMap("Exterior");
    auto* map = flow.Scenes().ActiveScene()->Find("Map")->GetComponent<ExteriorMap>();
    // The fade is raised by hand around the single call, so GoInside is the only thing that meets
    // it. The refused switch must not leave isLoading raised.
    flow.Fader().SetIsFading(true);
    map->GoInside();
    flow.Fader().SetIsFading(false);
    flow.Settle();
    EXPECT_EQ(flow.ActiveScene(), "Exterior");
    EXPECT_FALSE(MapEvents::isLoading);
    EXPECT_TRUE(PressOpens("PracticeField"));
    MapEvents::HideConfirmation();
    flow.Settle();

    // Taken when nothing is in the way, the switch happens and the next map clears the flag.
    Place("GoInside").Press();
    // Read before the scene has changed, so the press itself must raise the flag.
    EXPECT_TRUE(MapEvents::isLoading);
    flow.Settle();
    EXPECT_EQ(flow.ActiveScene(), "Interior");
    EXPECT_FALSE(MapEvents::isLoading);
    EXPECT_TRUE(PressOpens("Library"));
}

TEST_F(MapFlowTest, KeysMoveBetweenPlacesAndReturnPresses) {
    ShowMap("Exterior");
    // Gives the event system time to select a place before the selection is read.
    flow.Frames(2);
    auto* system = engine::EventSystem::Current(flow.Run().GetRuntime());
    ASSERT_NE(system, nullptr);
    auto* first = system->Selected();
    ASSERT_NE(first, nullptr) << "the first open place is selected";
    EXPECT_TRUE(first->GetComponent<engine::Button>()->Interactable);
    flow.Run().Input().Tap(engine::Key::Right);
    flow.Frames(2);
    EXPECT_NE(system->Selected(), first);
    // The name is copied before Return is pressed, since that press may replace the scene and the
    // selected object with it.
    const std::string chosen = system->Selected()->Name();
    flow.ClearRecords();
    flow.Run().Input().Tap(engine::Key::Return);
    flow.Settle();
    // The test does not fix which button lies to the right. If the selection has a MapLocation,
    // its roomName must have been shown once; otherwise the press must have led to the Interior
    // scene.
    if (auto* location = system->Selected() ? system->Selected()->GetComponent<MapLocation>() : nullptr)
        EXPECT_EQ(flow.Count("MapConfirmation.Show|" + location->roomName), 1) << chosen;
    else
        EXPECT_EQ(flow.ActiveScene(), "Interior") << "the way in was selected and taken";
}

}  // namespace
}  // namespace moonhollow_test
