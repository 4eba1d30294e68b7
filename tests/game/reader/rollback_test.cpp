// Stepping back and forward through the lines of a run: the story, the room,
// its characters and props, the music and the journal come back as they were;
// a choice passed is offered again; the reader's log follows; a loaded save
// starts afresh; a story that fails offers Back to the last line.
#include "engine/ui/graphic.h"
#include "events/audio_events.h"
#include "events/story_events.h"
#include "events/story_status.h"
#include "reader/history_log.h"
#include "reader/rollback.h"
#include "reader/story_error.h"
#include "saves/save_load.h"
#include "stage/actor.h"
#include "stage/closeup.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "reader/history_click.h"
#include "support/headless_graphics.h"
#include "support/menu_flow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace moonhollow_test {
namespace {

using Larkspur::Events::AudioEvents;
using Larkspur::Events::StoryEvents;
using Larkspur::Moonhollow::Actors;
using Larkspur::Moonhollow::HistoryEntry;
using Larkspur::Moonhollow::HistoryLog;
using Larkspur::Moonhollow::Props;
using Larkspur::Moonhollow::Rollback;
using Larkspur::Moonhollow::StoryErrorNotice;

class RollbackTest : public MenuFlow {
protected:
    RollbackTest() {
        AudioEvents::OnPlayMusic.Add(this, 2, [this](const std::string& track) { music = track; });
    }
    ~RollbackTest() override { AudioEvents::OnPlayMusic.Remove(this, 2); }

    Rollback& Steps() {
        auto* rollback = Rollback::Instance();
        if (!rollback) throw std::runtime_error("no rollback in the start scene");
        return *rollback;
    }
    const std::vector<HistoryEntry>& Log() { return HistoryLog::Instance()->Entries(); }
    std::string Line() { return flow.Driver().currentLine().Speech; }
    void Begin() { StartGame("rollback"); }
    // A key as the player presses it, then the frames a room load takes.
    void Key(engine::Key key) {
        flow.Run().Input().Tap(key);
        flow.Frames(1);
        flow.Settle();
        flow.Seconds(0.6);
    }
    // From the first line through the choice (`option`) into the classroom.
    void PlayIntoClassroom(int option = 0) {
        Begin();
        flow.Press();  // "Morning!", with the choices after it
        flow.Press();
        StoryEvents::Choose(option);
        flow.Settle();
        flow.Seconds(1.0);
        flow.Press();  // past "Good." into the classroom
        flow.Settle();
        flow.Seconds(1.0);
    }
    const Larkspur::Moonhollow::Actor* ActorOf(const std::string& name) {
        for (auto* actors : flow.Scenes().FindAllActive<Actors>())
            for (const auto& actor : actors->actors())
                if (actor && actor->CharName() == name) return actor.Get();
        return nullptr;
    }
    bool Shown(const std::string& name) {
        auto* actor = ActorOf(name);
        return actor && actor->IsShown();
    }
    bool PropShown(const std::string& name) {
        for (auto* props : flow.Scenes().FindAllActive<Props>())
            for (const auto& prop : props->props)
                if (prop && prop->model.propName == name) return prop->IsShown();
        return false;
    }
    std::string music;
};

TEST_F(RollbackTest, BackAcrossAJournalPageASceneChangeAndAChoiceThenForwardToTheSameLine) {
    PlayIntoClassroom();
    flow.Press();  // "Look me up in your journal.", over the journal page
    flow.Settle();
    flow.Seconds(1.0);
    ASSERT_EQ(Line(), "Look me up in your journal.");
    ASSERT_TRUE(flow.Script().IsJournalOpen());
    const std::string newest = flow.Script().Save();
    const auto log = Log();
    const std::size_t lines = Steps().Lines().Size();

    Key(engine::Key::PageUp);  // off the journal page
    EXPECT_EQ(Line(), "Sit down, please.");
    EXPECT_FALSE(flow.Script().IsJournalOpen());
    EXPECT_EQ(ActorOf("Osric") ? ActorOf("Osric")->Mood() : "", "stern");

    Key(engine::Key::PageUp);  // back into the bedroom, past the choice
    EXPECT_EQ(flow.ActiveScene(), "Bedroom");
    EXPECT_EQ(Line(), "Good.");
    EXPECT_TRUE(Shown("Jory"));
    EXPECT_TRUE(PropShown("lantern"));
    EXPECT_EQ(music, "MorningTheme");

    Key(engine::Key::PageUp);
    EXPECT_EQ(Line(), "Morning!");
    Key(engine::Key::PageUp);
    EXPECT_EQ(Line(), "The alarm rings.");
    EXPECT_FALSE(Shown("Jory")) << "she comes on after the first line";
    EXPECT_FALSE(PropShown("lantern"));
    EXPECT_EQ(Log().size(), 1u) << "the log ends at the line stepped back to";
    Key(engine::Key::PageUp);
    EXPECT_EQ(Line(), "The alarm rings.") << "nothing before the first line";

    for (int i = 0; i < 4; ++i) Key(engine::Key::PageDown);
    EXPECT_EQ(flow.ActiveScene(), "Classroom");
    EXPECT_EQ(Line(), "Look me up in your journal.");
    EXPECT_TRUE(flow.Script().IsJournalOpen());
    EXPECT_EQ(music, "AfternoonTheme");
    EXPECT_EQ(flow.Script().Save(), newest) << "forward replays the path taken, it does not choose again";
    EXPECT_EQ(Log(), log);
    EXPECT_EQ(Steps().Lines().Size(), lines);
    EXPECT_FALSE(Steps().IsSteppedBack());

    flow.Press();
    flow.Settle();
    EXPECT_EQ(Line(), "The lesson drags on.") << "play goes on from where it was";
}

TEST_F(RollbackTest, BackPastAChoiceOffersItAgainAndGoingOnDropsTheOldPath) {
    Begin();
    flow.Press();
    flow.Press();  // the choices are up after "Morning!"
    ASSERT_EQ(Larkspur::Moonhollow::StoryStatus::Current().ChoiceCount, 2u);
    StoryEvents::Choose(0);
    flow.Settle();
    flow.Seconds(1.0);
    ASSERT_EQ(Line(), "Good.");

    Key(engine::Key::PageUp);
    EXPECT_EQ(Line(), "Morning!");
    flow.Press();  // continuing, not stepping forward: the choice comes again
    EXPECT_EQ(Larkspur::Moonhollow::StoryStatus::Current().ChoiceCount, 2u);
    Key(engine::Key::PageDown);  // forward still follows the old path while nothing new is chosen
    EXPECT_EQ(Line(), "Good.");
    Key(engine::Key::PageUp);
    flow.Press();
    StoryEvents::Choose(0);
    flow.Settle();
    flow.Seconds(1.0);
    EXPECT_EQ(Line(), "Good.");
    EXPECT_FALSE(Steps().IsSteppedBack());
    EXPECT_EQ(Steps().Lines().Size(), 3u) << "the old path's line is replaced, not kept twice";
    EXPECT_EQ(std::count(Log().begin(), Log().end(), HistoryEntry{"", "Pimsy: Coming.", true}), 1);

    // At the choices themselves, one step back shows the line they follow.
    Key(engine::Key::PageUp);
    flow.Press();
    Key(engine::Key::PageUp);
    EXPECT_EQ(Line(), "Morning!");
    EXPECT_TRUE(Steps().IsSteppedBack());
}

TEST_F(RollbackTest, TheWheelOverTheConversationAndTheSidebarButtonStepToo) {
    auto graphics = HeadlessGraphics(flow.Run().GetRuntime(), 1280, 720);
    auto backLit = [this] {
        auto* back = flow.Run().Find("Sidebar/Back");
        auto* button = back ? back->GetComponent<engine::Button>() : nullptr;
        if (!button) throw std::runtime_error("no Back button on the sidebar");
        return button->Interactable;
    };
    Begin();
    EXPECT_FALSE(backLit()) << "nothing before the first line";
    flow.Press();
    ASSERT_EQ(Line(), "Morning!");
    flow.Frames(1);
    EXPECT_TRUE(backLit());
    Press("Sidebar/Back");
    flow.Seconds(0.6);
    EXPECT_EQ(Line(), "The alarm rings.");
    EXPECT_FALSE(backLit()) << "back at the first line";

    flow.Run().Input().MovePointer({640, 420});  // over the conversation, clear of the sidebar
    flow.Frames(1);
    graphics->AddScroll({0, -1});
    flow.Frames(1);
    flow.Settle();
    EXPECT_EQ(Line(), "Morning!");
    graphics->AddScroll({0, 1});
    flow.Frames(1);
    flow.Settle();
    EXPECT_EQ(Line(), "The alarm rings.");
}

TEST_F(RollbackTest, AClickOnALineOfTheLogGoesBackToIt) {
    auto graphics = HeadlessGraphics(flow.Run().GetRuntime(), 1280, 720);
    PlayIntoClassroom();
    flow.Release(engine::Key::L);
    AwaitScreen(HistoryLog::SCENE);
    auto& content = Control<engine::RectTransform>("History/Scroll/Viewport/Content");
    engine::RebuildLayout(*content.RootCanvas()->GetComponent<engine::RectTransform>());
    auto& click = Control<Larkspur::Moonhollow::HistoryClick>("History/Scroll/Viewport/Content");
    const float bottom = content.ScreenRect().H / content.RootCanvas()->ScaleFactor();
    EXPECT_EQ(click.EntryAt(2.0f), 0u);
    EXPECT_EQ(click.EntryAt(bottom - 2.0f), Log().size() - 1);
    EXPECT_FALSE(click.EntryAt(bottom + 40.0f)) << "below the last line";

    // The second line, "Morning!", a little below the first line's paragraph.
    const engine::Rect r = content.ScreenRect();
    std::optional<std::size_t> second;
    float y = r.Y;
    for (; y < r.Y + r.H && second != 1u; y += 2.0f)
        second = click.EntryAt((y - r.Y) / content.RootCanvas()->ScaleFactor());
    ASSERT_EQ(second, 1u);
    flow.Run().Input().MovePointer({r.X + 40.0f, y});
    flow.Frames(1);
    flow.Run().Input().Click({r.X + 40.0f, y});
    flow.Frames(1);
    flow.Settle();
    flow.Seconds(0.6);
    EXPECT_FALSE(flow.IsLoaded(HistoryLog::SCENE));
    EXPECT_EQ(flow.ActiveScene(), "Bedroom");
    EXPECT_EQ(Line(), "Morning!");
    EXPECT_TRUE(Steps().IsSteppedBack());
}

TEST_F(RollbackTest, SteppingNeverTouchesTheSavedGamesAndALoadStartsTheLogAfresh) {
    PlayIntoClassroom();
    Larkspur::State::SaveGameIndexEntry entry;
    entry.Name = "Pimsy";
    entry.FileName = "step.sav";
    entry.UpdateMetaData();
    ASSERT_TRUE(Larkspur::Utils::SaveLoad::Save(entry));
    const auto saves = home.Path() / "data";
    std::vector<std::pair<std::string, std::filesystem::file_time_type>> before;
    for (const auto& file : std::filesystem::recursive_directory_iterator(saves))
        before.emplace_back(file.path().string(), file.last_write_time());

    Key(engine::Key::PageUp);
    Key(engine::Key::PageUp);
    Key(engine::Key::PageDown);
    std::vector<std::pair<std::string, std::filesystem::file_time_type>> after;
    for (const auto& file : std::filesystem::recursive_directory_iterator(saves))
        after.emplace_back(file.path().string(), file.last_write_time());
    EXPECT_EQ(after, before);

    ASSERT_TRUE(Larkspur::Utils::SaveLoad::Load(entry));
    flow.Settle();
    flow.Seconds(1.0);
    EXPECT_EQ(Line(), "Sit down, please.");
    const std::vector<HistoryEntry> loaded = {{"Headmaster Osric", "Sit down, please.", false}};
    EXPECT_EQ(Log(), loaded) << "the lines before the load belong to the game left";
    EXPECT_EQ(Steps().Lines().Size(), 1u);
    Key(engine::Key::PageUp);
    EXPECT_EQ(Line(), "Sit down, please.") << "no way back into the game left";
}

TEST_F(RollbackTest, AStoryErrorShowsTheNoticeAndBackReturnsToTheLastLine) {
    Begin();
    flow.Press();
    flow.Press();
    StoryEvents::Choose(1);  // the option that divides by zero
    AwaitScreen(StoryErrorNotice::SCENE);
    EXPECT_TRUE(flow.Log().ContainsSubstring(engine::LogLevel::Error, "Attempted to divide by zero"));
    EXPECT_TRUE(flow.Driver().hasFailed());
    EXPECT_TRUE(flow.Run().Find("StoryError/Panel/Back")->ActiveSelf());

    Press("StoryError/Panel/Back");
    flow.Seconds(0.6);
    EXPECT_FALSE(flow.IsLoaded(StoryErrorNotice::SCENE));
    EXPECT_FALSE(flow.Driver().hasFailed());
    EXPECT_EQ(Line(), "Morning!");
    EXPECT_TRUE(Shown("Jory"));
    flow.Press();
    ASSERT_EQ(Larkspur::Moonhollow::StoryStatus::Current().ChoiceCount, 2u);
    StoryEvents::Choose(0);
    flow.Settle();
    flow.Seconds(1.0);
    EXPECT_EQ(Line(), "Good.") << "the story plays on after the other option";
}

TEST_F(RollbackTest, TitleOnTheStoryErrorGoesBackToTheTitle) {
    Begin();
    flow.Press();
    flow.Press();
    StoryEvents::Choose(1);
    AwaitScreen(StoryErrorNotice::SCENE);
    Press("StoryError/Panel/Title");
    flow.Seconds(2.0);
    flow.Settle();
    EXPECT_EQ(flow.ActiveScene(), flow.Controller().config.titleScreen);
    EXPECT_FALSE(flow.IsLoaded(StoryErrorNotice::SCENE));
}

}  // namespace
}  // namespace moonhollow_test
