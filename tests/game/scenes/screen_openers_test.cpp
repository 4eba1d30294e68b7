// The overlay screens opened and closed by name, and the map confirmation's state.
#include "support/flow.h"

#include "map/map_events.h"
#include "saves/save_load_events.h"
#include "events/story_events.h"
#include "journal/journal_events.h"
#include "scenes/screen_openers.h"
#include "journal/journal_events.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace moonhollow_test {
namespace {

using Larkspur::Events::ChooseCharacterEvents;
using Larkspur::Events::JournalEvents;
using Larkspur::Events::SaveLoadEvents;
using Larkspur::Events::SettingsEvents;
using Larkspur::Events::StoryEvents;
using Larkspur::Moonhollow::JournalSections;
using Larkspur::Moonhollow::MapEvents;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ScreenOpenersTest : public ::testing::Test {
protected:
    void SetUp() override {
        flow.Boot();
        flow.ClearRecords();
    }
    Flow flow;
};

TEST_F(ScreenOpenersTest, EachOpenerLoadsAndHidesItsScene) {
    struct Opener {
        const char* scene;
        void (*show)();
        void (*hide)();
    };
    const Opener openers[] = {
        {"_ChooseYourCharacter", &ChooseCharacterEvents::Show, &ChooseCharacterEvents::Hide},
        {"_Settings", &SettingsEvents::Show, &SettingsEvents::Hide},
        {"_Load", &SaveLoadEvents::ShowLoadScreen, &SaveLoadEvents::HideLoadScreen},
    };
    for (const auto& o : openers) {
        SCOPED_TRACE(o.scene);
        flow.ClearRecords();
        o.show();
        o.show();  // twice in a row still loads once
        flow.Settle();
        EXPECT_TRUE(flow.IsLoaded(o.scene));
        EXPECT_EQ(flow.Count(std::string("+") + o.scene), 1);
        o.hide();
        flow.Settle();
        EXPECT_FALSE(flow.IsLoaded(o.scene));
        o.hide();  // hiding a closed screen does nothing
        flow.Settle();
    }
}

TEST_F(ScreenOpenersTest, ShowJournalPausesHidesTheSidebarThenOpensTheCharacterSheet) {
    int pauses = 0;
    StoryEvents::OnPause.Add(static_cast<const void*>(this), 1, [&] {
        ++pauses;
        flow.Note("Story.Pause");
    });
    JournalEvents::ShowJournal();
    StoryEvents::OnPause.Remove(static_cast<const void*>(this), 1);
    flow.Settle();
    EXPECT_EQ(pauses, 1);
    EXPECT_THAT(flow.Only({"Story.Pause", "UI.HideSidebar", "+_"}),
                ElementsAre("Story.Pause", "UI.HideSidebar", "+_CharacterSheet"));
}

TEST_F(ScreenOpenersTest, JournalOpensSectionsAndPagesAndHideClosesThemAll) {
    JournalEvents::Show();
    JournalEvents::Show(JournalSections::Notes);
    JournalEvents::Show(std::string("Osric"));
    flow.Settle();
    EXPECT_TRUE(flow.IsLoaded("_NPCIndex"));
    EXPECT_TRUE(flow.IsLoaded("_Notes"));
    EXPECT_TRUE(flow.IsLoaded("Osric"));
    JournalEvents::Hide(std::string("Osric"));
    flow.Settle();
    EXPECT_FALSE(flow.IsLoaded("Osric"));
    JournalEvents::Show(std::string("Nessa"));
    flow.Settle();
    JournalEvents::Hide();
    flow.Settle();
    for (auto* scene : {"_NPCIndex", "_Notes", "Nessa"}) EXPECT_FALSE(flow.IsLoaded(scene)) << scene;
    // With nothing open, closing the journal does nothing at all.
    flow.ClearRecords();
    JournalEvents::Hide();
    flow.Settle();
    EXPECT_THAT(flow.Only({"+", "-"}), IsEmpty());
    EXPECT_EQ(JournalEvents::SCENES().size(), 10u);
    EXPECT_EQ(JournalEvents::SCENES().front(), "Osric");
    EXPECT_EQ(JournalEvents::SCENES().back(), "Elowen");
}

TEST_F(ScreenOpenersTest, MapConfirmationOpensWithItsDestinationAndClosesWithItsHandlers) {
    MapEvents::OpenConfirmation("Library", nullptr);
    EXPECT_TRUE(MapEvents::isConfirmationOpen);
    EXPECT_THAT(flow.Only({"MapConfirmation"}), IsEmpty()) << "raised only once the scene has loaded";
    flow.Settle();
    EXPECT_THAT(flow.Only({"+_MapConfirmation", "MapConfirmation"}),
                ElementsAre("+_MapConfirmation", "MapConfirmation.Show|Library"));

    // Asked again while it is up: the new destination is shown at once.
    flow.ClearRecords();
    MapEvents::OpenConfirmation("Kitchen", nullptr);
    EXPECT_THAT(flow.Only({"MapConfirmation", "+"}), ElementsAre("MapConfirmation.Show|Kitchen"));
    flow.Settle();
    EXPECT_EQ(MapEvents::_sceneName, "Kitchen");

    flow.ClearRecords();
    MapEvents::HideConfirmation();
    EXPECT_THAT(flow.Only({"MapConfirmation", "UI.Hide"}), ElementsAre("MapConfirmation.Hide", "UI.Hide"));
    EXPECT_FALSE(MapEvents::isConfirmationOpen);
    flow.Settle();
    EXPECT_FALSE(flow.IsLoaded("_MapConfirmation"));

    // Closed already: the interface is still hidden, but no handler runs.
    flow.ClearRecords();
    MapEvents::HideConfirmation();
    EXPECT_THAT(flow.Only({"MapConfirmation", "UI.Hide"}), ElementsAre("UI.Hide"));
    EXPECT_FALSE(MapEvents::isConfirmationOpen);
}

}  // namespace
}  // namespace moonhollow_test
