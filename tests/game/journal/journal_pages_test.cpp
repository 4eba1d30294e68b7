// The journal's pages in the shipped scenes over the cast fixture story: what
// an entry shows for a reputation, where a page lies and whether it takes
// input, and the way out through Back.
#include "journal/handbook.h"
#include "journal/index_entry.h"
#include "journal/journal_events.h"

#include "../support/flow.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "events/story_events.h"
#include "events/ui_events.h"
#include "story/game.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Larkspur::Events::JournalEvents;
using Larkspur::Events::StoryEvents;
using Larkspur::Events::UIEvents;
using Larkspur::Moonhollow::CharacterEntry;
using Larkspur::Moonhollow::Game;
using Larkspur::Moonhollow::JournalSections;
using Larkspur::Moonhollow::NPCIndexView;
using Larkspur::Moonhollow::Data::CharacterRegistry;
using Larkspur::Moonhollow::Handbook::CharacterSheetView;
using Larkspur::Moonhollow::Handbook::CharacterStatList;
using moonhollow_test::Flow;

constexpr engine::Color RED{0.85f, 0.2f, 0.25f, 1};

class JournalTest : public ::testing::Test {
protected:
    JournalTest() {
        flow.Boot();
        flow.LoadStory("cast");
        UIEvents::OnHideSidebar.Add(this, 1, [this] { ++sidebarHidden; });
        UIEvents::OnShowSidebar.Add(this, 2, [this] { ++sidebarShown; });
        StoryEvents::OnContinue.Add(this, 3, [this] { ++continues; });
    }
    ~JournalTest() override {
        UIEvents::OnHideSidebar.Remove(this, 1);
        UIEvents::OnShowSidebar.Remove(this, 2);
        StoryEvents::OnContinue.Remove(this, 3);
    }
    Game& game() { return flow.Driver(); }

    engine::GameObject& Get(const std::string& path) {
        engine::GameObject* o = flow.Run().Find(path);
        EXPECT_NE(o, nullptr) << path;
        static engine::GameObject* none = nullptr;
        return o ? *o : *none;
    }
    template <class T>
    T& GetComponent(const std::string& path) {
        T* c = Get(path).GetComponent<T>();
        EXPECT_NE(c, nullptr) << path;
        return *c;
    }
    // A pointer click on the middle of an element, through the input system.
    void Click(const std::string& path) {
        auto* rect = Get(path).GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr) << path;
        if (auto* canvas = rect->RootCanvas()) engine::RebuildLayout(*canvas->GetComponent<engine::RectTransform>());
        const auto r = rect->ScreenRect();
        const engine::Vec2 centre{r.X + r.W / 2, r.Y + r.H / 2};
        flow.Run().Input().MovePointer(centre);
        flow.Run().Input().NextFrame();
        flow.Run().Input().Click(centre);
        flow.Frames(3);
        flow.Settle();
    }
    // A key pressed and let go, as the page's input system reads it.
    void Tap(engine::Key key) {
        flow.Run().Input().Tap(key);
        flow.Frames(2);
    }
    void OpenFromTheSidebar() {
        JournalEvents::ShowJournal();
        flow.Settle();
        ASSERT_TRUE(flow.IsLoaded("_CharacterSheet"));
    }
    int ActiveChildren(const std::string& path, const std::string& prefix) {
        int n = 0;
        auto& row = Get(path);
        for (std::size_t i = 0; i < row.ChildCount(); ++i)
            if (row.Child(i).ActiveSelf() && row.Child(i).Name().rfind(prefix, 0) == 0) ++n;
        return n;
    }
    int RedCircles(const std::string& path) {
        int n = 0;
        for (int i = 0; i < 6; ++i) {
            auto& circle = Get(path + "/Circle" + std::to_string(i));
            if (circle.ActiveSelf() && circle.GetComponent<engine::Image>()->Colour == RED) ++n;
        }
        return n;
    }

    Flow flow;
    int sidebarHidden = 0;
    int sidebarShown = 0;
    int continues = 0;
};

// The reputation row, the label and the love heart of an index entry, for a
// run of reputations (Nessa is the only classmate met in the fixture).
TEST_F(JournalTest, AnEntryShowsTheReputationTableAndTheLabel) {
    struct Case {
        int reputation, blackHearts, circles, red;
        const char* label;
    };
    const Case cases[] = {
        {9, 0, 6, 6, "Best Buds"},  {6, 0, 6, 6, "Best Buds"},  {4, 0, 6, 4, "Best Buds"},  {3, 0, 6, 3, "Best Buds"},
        {2, 0, 6, 2, ""},           {1, 0, 6, 1, ""},           {0, 0, 6, 0, ""},           {-1, 1, 5, 0, "Jerk Face"},
        {-2, 2, 4, 0, "Jerk Face"}, {-5, 5, 1, 0, "Jerk Face"}, {-6, 6, 0, 0, "Jerk Face"}, {-9, 6, 0, 0, "Jerk Face"},
    };
    OpenFromTheSidebar();
    Click("Journal/Buttons/BookmarkStudents");
    ASSERT_TRUE(flow.IsLoaded("_NPCIndex"));
    const std::string entry = "Journal/Left/Entry1";
    const std::string row = entry + "/Reputation/Row";
    for (const auto& c : cases) {
        flow.Script().SetIntVar("NessaReputation", c.reputation);
        GetComponent<CharacterEntry>(entry).Display("Nessa");
        EXPECT_EQ(ActiveChildren(row, "BlackHeart"), c.blackHearts) << c.reputation;
        EXPECT_EQ(ActiveChildren(row, "Circle"), c.circles) << c.reputation;
        EXPECT_EQ(RedCircles(row), c.red) << c.reputation;
        EXPECT_EQ(GetComponent<engine::Text>(entry + "/Label").Content, c.label) << c.reputation;
        // Nessa is a love interest: her heart is red whatever her standing.
        EXPECT_EQ(GetComponent<engine::Image>(entry + "/Reputation/Heart").Colour, RED) << c.reputation;
    }
    // Jory is not one: a white heart.
    GetComponent<CharacterEntry>(entry).Display("Jory");
    EXPECT_EQ(GetComponent<engine::Image>(entry + "/Reputation/Heart").Colour, (engine::Color{1, 1, 1, 1}));
}

// The portrait follows the mood word: angry below 0, neutral to 49, happy from 50.
TEST_F(JournalTest, ThePortraitIsChosenByTheMoodWord) {
    OpenFromTheSidebar();
    Click("Journal/Buttons/BookmarkStudents");
    const std::string entry = "Journal/Left/Entry1";
    const std::pair<int, const char*> cases[] = {{-1, "angry"}, {0, "neutral"}, {49, "neutral"}, {50, "happy"}};
    for (auto [reputation, mood] : cases) {
        flow.Script().SetIntVar("NessaReputation", reputation);
        GetComponent<CharacterEntry>(entry).Display("Nessa");
        EXPECT_EQ(GetComponent<engine::Image>(entry + "/Portrait/Picture").PictureName(),
                  std::string("Characters/Nessa/") + mood);
    }
}

TEST_F(JournalTest, OpenedByThePlayerAPageLiesAboveAndTakesInput) {
    OpenFromTheSidebar();
    EXPECT_TRUE(game().paused());
    // The sheet always lies at 8 and lists the six stats and Respect.
    EXPECT_EQ(GetComponent<engine::Canvas>("Journal").SortOrder, 8);
    const auto& rows = GetComponent<CharacterStatList>("Journal/Right/Stats").Rows();
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows.front()->StatName->Content, "Smarts");
    EXPECT_EQ(rows.front()->StatValue->Content, "3");
    EXPECT_EQ(rows.back()->StatName->Content, "Respect");
    EXPECT_EQ(rows.back()->StatValue->Content, "-1");  // Nessa, the only one met, at -1

    sidebarHidden = 0;
    Click("Journal/Buttons/BookmarkStudents");
    ASSERT_TRUE(flow.IsLoaded("_NPCIndex"));
    EXPECT_FALSE(flow.IsLoaded("_CharacterSheet"));
    EXPECT_EQ(GetComponent<engine::Canvas>("Journal").SortOrder, 15);
    EXPECT_EQ(GetComponent<engine::CanvasGroup>("Journal/Buttons").Alpha, 1.0f);
    EXPECT_TRUE(GetComponent<engine::CanvasGroup>("Journal").Interactable);
    EXPECT_GE(sidebarHidden, 1);
    EXPECT_TRUE(Get("Journal/Left/Entry1").ActiveSelf());
    EXPECT_FALSE(Get("Journal/Left/Entry2").ActiveSelf());  // one classmate met, the other slots hidden

    // A click on the entry opens the character's page, above as well.
    Click("Journal/Left/Entry1");
    ASSERT_TRUE(flow.IsLoaded("Nessa"));
    EXPECT_FALSE(flow.IsLoaded("_NPCIndex"));
    EXPECT_EQ(GetComponent<engine::Canvas>("Journal").SortOrder, 15);

    // No teacher met: the teacher index hides every slot and says so.
    Click("Journal/Buttons/BookmarkTeachers");
    ASSERT_TRUE(flow.IsLoaded("_TeacherIndex"));
    EXPECT_TRUE(flow.Log().Contains(engine::LogLevel::Info, "Has met 0 teachers."));
    for (const char* slot :
         {"Journal/Left/Entry1", "Journal/Left/Entry2", "Journal/Right/Entry3", "Journal/Right/Entry4"})
        EXPECT_FALSE(Get(slot).ActiveSelf()) << slot;
}

TEST_F(JournalTest, OpenedByTheStoryAPageLiesBelowAndTakesNoInput) {
    flow.Script().SetIntVar("JournalOpen", 1);
    flow.Settle();
    ASSERT_TRUE(flow.IsLoaded("_NPCIndex"));
    EXPECT_FALSE(game().paused());
    EXPECT_EQ(GetComponent<engine::Canvas>("Journal").SortOrder, 8);
    EXPECT_EQ(GetComponent<engine::CanvasGroup>("Journal/Buttons").Alpha, 0.0f);
    EXPECT_FALSE(GetComponent<engine::CanvasGroup>("Journal").Interactable);
    auto* events = flow.Scenes().FindLoaded("_NPCIndex")->Find("EventSystem");
    ASSERT_NE(events, nullptr);
    EXPECT_FALSE(events->GetComponent<engine::EventSystem>()->Enabled());

    // Clicks and keys pass it by: the entry opens nothing, Escape closes nothing.
    Click("Journal/Left/Entry1");
    flow.Release(engine::Key::Escape);
    flow.Settle();
    EXPECT_TRUE(flow.IsLoaded("_NPCIndex"));
    EXPECT_FALSE(flow.IsLoaded("Nessa"));

    // A character's page opened by the story lies below too, with its fields filled.
    flow.Script().ChoosePathString("open_osric_page");
    flow.Script().Continue();
    flow.Settle();
    ASSERT_TRUE(flow.IsLoaded("Osric"));
    EXPECT_EQ(GetComponent<engine::Canvas>("Journal").SortOrder, 8);
    EXPECT_EQ(GetComponent<engine::Text>("Journal/Right/Bio").Content, "Teaches herbology with great patience.");
    EXPECT_EQ(GetComponent<engine::Text>("Journal/Left/Quote").Content, "Sit down, please.");
    EXPECT_EQ(GetComponent<engine::Text>("Journal/Right/Comment1").Content, "Keeps mint in his pockets.");
    EXPECT_EQ(GetComponent<engine::Text>("Journal/Right/Comment2").Content, "Never late.");
    // The story has no third line for Osric: it stays empty and out of sight.
    EXPECT_EQ(GetComponent<engine::Text>("Journal/Right/Comment3").Content, "");
    EXPECT_FALSE(Get("Journal/Right/Comment3").ActiveSelf());
}

TEST_F(JournalTest, BackAndEscapeCloseTheJournalAndTheStoryGoesOn) {
    for (bool escape : {false, true}) {
        OpenFromTheSidebar();
        Click("Journal/Buttons/BookmarkNotes");
        ASSERT_TRUE(flow.IsLoaded("_Notes"));
        sidebarShown = 0;
        continues = 0;
        if (escape)
            flow.Release(engine::Key::Escape);
        else
            Click("Journal/Buttons/Back");
        flow.Settle();
        EXPECT_FALSE(flow.IsLoaded("_Notes")) << escape;
        EXPECT_FALSE(game().paused()) << escape;
        EXPECT_GE(sidebarShown, 1) << escape;
        EXPECT_EQ(continues, 1) << escape;
    }
}

// Keys alone: Return on the selected bookmark or entry opens it, arrows and Tab move between them.
TEST_F(JournalTest, TheKeysTurnThePages) {
    OpenFromTheSidebar();
    Tap(engine::Key::Return);  // the sheet starts on the students' bookmark
    flow.Settle();
    ASSERT_TRUE(flow.IsLoaded("_NPCIndex"));
    Tap(engine::Key::Return);  // the index starts on its first entry: Nessa
    flow.Settle();
    ASSERT_TRUE(flow.IsLoaded("Nessa"));
    // From the students' bookmark, Down reaches the teachers' one.
    Tap(engine::Key::Down);
    flow.Frames(2);
    Tap(engine::Key::Return);
    flow.Settle();
    EXPECT_TRUE(flow.IsLoaded("_TeacherIndex"));
    // Tab walks the page's buttons in order, and Return presses the one it reached.
    for (int i = 0; i < 4 && !flow.IsLoaded("_Notes"); ++i) {
        Tap(engine::Key::Tab);
        flow.Frames(2);
        auto* events = engine::EventSystem::Current(flow.Run().GetRuntime());
        if (events && events->Selected() && events->Selected()->Name() == "BookmarkNotes") {
            Tap(engine::Key::Return);
            flow.Settle();
        }
    }
    EXPECT_TRUE(flow.IsLoaded("_Notes"));
    EXPECT_EQ(GetComponent<engine::Text>("Journal/Left/Met").Content, "Met so far: Nessa.");
}

// In the story, J opens the journal as the sidebar's button does; not while it is open.
TEST_F(JournalTest, TheJournalKeyOpensTheJournalWhileTheSidebarIsUp) {
    game().BeginOrRestart();
    flow.Settle();
    flow.Seconds(Game::FIRST_LINE_DELAY + 0.1);
    ASSERT_TRUE(flow.IsLoaded("_Handbook"));
    flow.Release(engine::Key::J);
    flow.Settle();
    EXPECT_TRUE(flow.IsLoaded("_CharacterSheet"));
    EXPECT_TRUE(game().paused());

    Click("Journal/Buttons/BookmarkStudents");
    flow.Release(engine::Key::J);  // the sidebar is hidden: nothing more opens
    flow.Settle();
    EXPECT_FALSE(flow.IsLoaded("_CharacterSheet"));
    EXPECT_TRUE(flow.IsLoaded("_NPCIndex"));
}

// Pages are read from the registry: every character has its page scene, and
// closing the journal closes them all.
TEST_F(JournalTest, EveryCharacterOfTheRegistryHasAPageThatHideCloses) {
    const auto& cast = CharacterRegistry::GetCharacters();
    ASSERT_FALSE(cast.empty());
    EXPECT_EQ(JournalEvents::SCENES().size(), cast.size());
    for (const auto& c : cast) {
        JournalEvents::Show(c.charName);
        flow.Settle();
        EXPECT_TRUE(flow.IsLoaded(c.charName)) << c.charName;
        EXPECT_NE(flow.Run().Find("Journal")->GetComponent<Larkspur::Moonhollow::Handbook::CharacterView>(), nullptr);
        JournalEvents::Hide();
        flow.Settle();
        EXPECT_FALSE(flow.IsLoaded(c.charName)) << c.charName;
    }
}

}  // namespace
