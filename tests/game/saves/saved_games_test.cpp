// Saving and loading in a running game (headless, the start scene and the
// fixture stories), in a temporary data folder: loading over a game in
// progress, during a quiz, with the map open and from the title; the limit of
// saves; screenshots; and the load screen.
#include "support/flow.h"
#include "support/headless_graphics.h"

#include "engine/paths.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "events/menu_events.h"
#include "events/story_events.h"
#include "saves/load_game_view.h"
#include "saves/save_load.h"
#include "saves/save_load_events.h"
#include "saves/save_state.h"
#include "saves/screenshot_manager.h"
#include "story/text_asset.h"

#include "../../support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace moonhollow_test {
namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using Larkspur::Events::SaveLoadEvents;
using Larkspur::Events::StoryEvents;
using Larkspur::Moonhollow::Game;
using Larkspur::Moonhollow::LoadGame::LoadGameView;
using Larkspur::Moonhollow::LoadGame::SaveGameList;
using Larkspur::Moonhollow::LoadGame::SaveSlotView;
using Larkspur::State::SaveGameCollection;
using Larkspur::State::SaveGameIndexEntry;
using Larkspur::Utils::SaveLoad;
using Larkspur::Utils::ScreenShotManager;
using ::testing::ElementsAre;

// The record prefixes that count as lines of the story, as in "Player|Pimsy|Five more minutes".
// Passing them to Only leaves out whatever else the driver records.
const std::initializer_list<std::string_view> LINES = {"Narrator|", "Player|", "NPC|", "Quiz|"};

// Each test runs whole games through a Flow, with its saves in a temporary folder. The Flow is a
// local of the test body, so it is gone before TearDown gives the data folder back. Boot stops at
// the title; Play goes on to the first line.
class SavedGamesTest : public ::testing::Test {
protected:
    void SetUp() override { engine::paths::OverrideDataDirectory(dir.Path()); }
    void TearDown() override { engine::paths::OverrideDataDirectory(std::nullopt); }

    // A new run at the title, with the fixture stories in the driver's script.
    std::unique_ptr<Flow> Boot() {
        auto flow = std::make_unique<Flow>();
        flow->Boot();
        // Both scripts are replaced before a story is chosen, because LoadStory, or loading a
        // save, then picks one of them by protagonist.
        flow->Script().pimsyScript = Larkspur::Moonhollow::TextAsset::FromText(FixtureStory("pimsy"));
        flow->Script().ozenneScript = Larkspur::Moonhollow::TextAsset::FromText(FixtureStory("ozenne"));
        return flow;
    }
    // New game as Pimsy, up to the first line.
    std::unique_ptr<Flow> Play() {
        auto flow = Boot();
        flow->Driver().LoadStory(Larkspur::Moonhollow::Data::Protagonist::Pimsy);
        flow->Driver().BeginOrRestart();
        flow->Settle();
        // A tenth of a second past the delay, so that the first line is already recorded when the
        // test takes over.
        flow->Seconds(Game::FIRST_LINE_DELAY + 0.1);
        return flow;
    }
    // Continues (taking option 0 where options are up) until `done` holds.
    void PlayUntil(Flow& flow, const std::function<bool()>& done) {
        // The condition is checked before a step is taken, so nothing happens if it already holds.
        // Sixty steps are the bound: a story that never gets there fails at the check below
        // instead of running forever.
        for (int i = 0; i < 60 && !done(); ++i) {
            // The pause comes first because a paused game needs UnPause before the story can go
            // on. That uses up a step; the next round then looks at the choices.
            if (flow.Driver().paused())
                StoryEvents::UnPause();  // the journal was opened: close it
            else if (!flow.Driver().script()->currentChoices().empty())
                StoryEvents::Choose(0);
            else
                StoryEvents::Continue();
            flow.Settle();
        }
        // A failed ASSERT leaves only this helper, not the test that called it. Callers that
        // depend on the state reached check it again, as the quiz and map tests do.
        ASSERT_TRUE(done());
    }
    // Looks back to the last ClearRecords; with no line since then the result is an empty string.
    std::string LastLine(Flow& flow) {
        auto lines = flow.Only(LINES);
        return lines.empty() ? std::string() : lines.back();
    }
    // Loads and waits until the saved room is up again; returns the lines shown since.
    std::vector<std::string> LoadAndSettle(Flow& flow, const SaveGameIndexEntry& e) {
        // Cleared before the load, so that the result holds what the load itself brought up and
        // none of the lines played earlier.
        flow.ClearRecords();
        EXPECT_TRUE(SaveLoad::Load(e));
        flow.Settle();
        return flow.Only(LINES);
    }

    TempDir dir;
};

TEST_F(SavedGamesTest, LoadingOverAGameInProgressGoesBackToTheSavedLine) {
    auto flow = Play();
    // One step past the opening, so the saved position differs from where a new game would start.
    // The line is recorded at once, with no frame in between.
    StoryEvents::Continue();
    const std::string saved = LastLine(*flow);
    ASSERT_THAT(saved, ::testing::StartsWith("Player|Pimsy|Five more minutes"));
    // Without arguments Save takes the running game and fills in the entry's name, player and
    // scene itself. The result is empty when no save was made.
    auto entry = SaveLoad::Save();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->Name, "Pimsy");
    EXPECT_EQ(entry->Player, "Pimsy");
    EXPECT_EQ(entry->SceneName, "Bedroom");

    // Plays on into another room, so that loading has to bring back both the scene and the place
    // in the story.
    PlayUntil(*flow, [&] { return Game::State()->CurrentScene->Name == "Classroom"; });
    // Exactly one line may appear: the saved one, shown again. A second would mean that the story
    // moved on or that the start of the room was played again.
    EXPECT_THAT(LoadAndSettle(*flow, *entry), ElementsAre(saved));
    EXPECT_EQ(flow->ActiveScene(), "Bedroom");
    // And it goes on from there as it did the first time.
    flow->ClearRecords();
    StoryEvents::Continue();
    EXPECT_THAT(flow->Only(LINES), ElementsAre(::testing::StartsWith("NPC|Up you get")));
}

TEST_F(SavedGamesTest, LoadingDuringAQuizClosesTheQuiz) {
    auto flow = Play();
    auto entry = SaveLoad::Save();
    ASSERT_TRUE(entry);
    const std::string saved = LastLine(*flow);
    // The save was made before the quiz began. The quiz is both a state of the driver and a scene
    // of its own, so after loading both have to be gone.
    PlayUntil(*flow, [&] { return flow->Driver().isQuiz(); });
    ASSERT_TRUE(flow->IsLoaded("_Quiz"));

    EXPECT_THAT(LoadAndSettle(*flow, *entry), ElementsAre(saved));
    EXPECT_FALSE(flow->Driver().isQuiz());
    EXPECT_FALSE(flow->IsLoaded("_Quiz"));
}

TEST_F(SavedGamesTest, LoadingWithTheMapOpenClosesTheMap) {
    auto flow = Play();
    auto entry = SaveLoad::Save();
    ASSERT_TRUE(entry);
    const std::string saved = LastLine(*flow);
    // Jumps ahead in the story, so that the map opens within the steps PlayUntil allows.
    flow->Script().ChoosePathString("classroom");
    PlayUntil(*flow, [&] { return Game::State()->MapOpen(); });
    // The open map makes another scene the active one. Loading therefore has to close the map and
    // also make the bedroom active again.
    ASSERT_EQ(flow->ActiveScene(), "Exterior");

    EXPECT_THAT(LoadAndSettle(*flow, *entry), ElementsAre(saved));
    EXPECT_FALSE(Game::State()->MapOpen());
    EXPECT_EQ(flow->ActiveScene(), "Bedroom");
}

TEST_F(SavedGamesTest, LoadingFromTheTitleOfANewRunPicksTheSavedProtagonistsStory) {
    // Both outlive the inner block, whose end destroys the first run. The second run gets nothing
    // but this entry and the files in the folder.
    SaveGameIndexEntry entry;
    std::string saved;
    {
        auto flow = Boot();
        flow->Driver().LoadStory(Larkspur::Moonhollow::Data::Protagonist::Ozenne);
        flow->Driver().BeginOrRestart();
        flow->Settle();
        flow->Seconds(Game::FIRST_LINE_DELAY + 0.1);
        saved = LastLine(*flow);
        ASSERT_THAT(saved, ::testing::HasSubstr("Another day, another book."));
        // value() throws if the save was refused, which GoogleTest reports as a failure, so the
        // entry can't be left empty unnoticed.
        entry = SaveLoad::Save().value();
        EXPECT_EQ(entry.Player, "Ozenne");
    }
    auto flow = Boot();  // at the title, no story loaded
    // No LoadStory call comes before this, so the load itself has to choose Ozenne's script from
    // what was saved.
    EXPECT_THAT(LoadAndSettle(*flow, entry), ElementsAre(saved));
    EXPECT_EQ(flow->Driver().Player(), "Ozenne");
}

TEST_F(SavedGamesTest, FiveHundredSavesTakeOneMoreAndThenNoMore) {
    // The index is written directly, with no state files behind its entries; the limit goes by the
    // number of entries listed.
    SaveGameCollection full;
    Larkspur::State::SaveState store;
    for (int i = 0; i < 500; ++i) {
        auto e = store.CreateSave("Pimsy");
        e.Player = "Pimsy";
        full.Add(e);
    }
    std::ofstream(dir / "index.dat", std::ios::binary) << full.ToJson();
    auto flow = Play();
    // With 500 saves listed one more is accepted, making 501; at 501 the next is refused.
    ASSERT_TRUE(SaveLoad::Save());
    EXPECT_EQ(SaveLoad::GetSaveGames().Length(), 501u);

    // Counts the names directly in the data folder; a default-built iterator is the end. The same
    // count after the refused save shows that it left no file there.
    const auto before = std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator());
    flow->Log().Clear();
    EXPECT_FALSE(SaveLoad::Save());
    EXPECT_TRUE(flow->Log().Contains(LogLevel::Error, "Maximum number of save slots exceeded."));
    EXPECT_EQ(SaveLoad::GetSaveGames().Length(), 501u);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), before);
    // Captures wait for frames to pass, and none has run since the accepted save, so its
    // screenshot is still pending. The refused one must not have queued another.
    EXPECT_EQ(ScreenShotManager::Instance()->PendingCount(), 1u) << "only the accepted save's screenshot";
}

TEST_F(SavedGamesTest, EachSaveGetsItsOwnScreenshotEvenWhenTheNextComesBeforeTheCapture) {
    auto flow = Play();
    auto graphics = HeadlessGraphics(flow->Run().GetRuntime(), 320, 180);
    int before = 0, after = 0;
    // Both handlers refer to local counters, so they are removed at the end of the test under the
    // same owner and ids, before the counters go out of scope.
    ScreenShotManager::BeforeScreenshot.Add(this, 1, [&] { ++before; });
    ScreenShotManager::AfterScreenshot.Add(this, 2, [&] { ++after; });
    auto first = SaveLoad::Save();
    // Fewer frames than the capture delay, so the second save arrives while the first picture is
    // still pending.
    flow->Frames(20);
    auto second = SaveLoad::Save();
    ASSERT_TRUE(first && second);
    const fs::path shot1 = ScreenShotManager::ScreenShotPath(first->FileName);
    const fs::path shot2 = ScreenShotManager::ScreenShotPath(second->FileName);
    EXPECT_EQ(shot1, dir / "screenshots" / ("screen-" + first->FileName + ".jpg"));

    // With the 20 frames above, the first save has now waited the full delay and the second is
    // still 20 frames short. That is why only one of the two files exists.
    flow->Frames(ScreenShotManager::CAPTURE_DELAY_FRAMES - 20);  // the first one's 51st frame
    EXPECT_TRUE(fs::exists(shot1));
    EXPECT_FALSE(fs::exists(shot2));
    EXPECT_EQ(after, 0) << "the menu stays hidden while a capture is still pending";
    // Takes the second save one frame past its delay.
    flow->Frames(21);
    EXPECT_TRUE(fs::exists(shot2));
    // The event before a screenshot comes once per save; the one after it comes once in all, when
    // nothing is pending any more.
    EXPECT_EQ(before, 2);
    EXPECT_EQ(after, 1);
    ScreenShotManager::BeforeScreenshot.Remove(this, 1);
    ScreenShotManager::AfterScreenshot.Remove(this, 2);
}

class LoadScreenTest : public SavedGamesTest {
protected:
    // Raises the event the game itself listens to, then waits for the scene and its fade. Both
    // pointers belong to the opened scene: they are null if the screen did not come up, so tests
    // check them first, and they must not be used once it has closed.
    void Open(Flow& flow) {
        SaveLoadEvents::ShowLoadScreen();
        flow.Settle();
        flow.Seconds(0.6);  // the fade in
        view = flow.Scenes().FindFirstActive<LoadGameView>();
        list = flow.Scenes().FindFirstActive<SaveGameList>();
    }
    LoadGameView* view = nullptr;
    SaveGameList* list = nullptr;
};

TEST_F(LoadScreenTest, ShowsEverySaveInOrderWithItsDateInCapitalsAndItsScreenshot) {
    auto flow = Play();
    auto graphics = HeadlessGraphics(flow->Run().GetRuntime(), 640, 360);
    std::vector<SaveGameIndexEntry> saves;
    for (int i = 0; i < 3; ++i) saves.push_back(*SaveLoad::Save());
    // The three saves were made with no frame between them, so one wait of a little over the delay
    // covers all their captures.
    flow->Frames(ScreenShotManager::CAPTURE_DELAY_FRAMES + 2);
    // Only the middle save loses its picture, so slot 1 is the one that has to show the default,
    // while the slots beside it prove that the others are unaffected.
    fs::remove(ScreenShotManager::ScreenShotPath(saves[1].FileName));  // lost by hand
    Open(*flow);
    ASSERT_TRUE(view && list);
    flow->Frames(5);  // the pictures come in

    auto slots = list->VisibleSlots();
    ASSERT_EQ(slots.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(slots[i]->Entry(), saves[i]);
        EXPECT_EQ(slots[i]->saveGameDate->GetText(), Larkspur::State::ToUpperLocale(saves[i].CreatedOn));
        EXPECT_EQ(slots[i]->saveGamePreview->ShowsDefault(), i == 1);
        EXPECT_TRUE(slots[i]->Loadable());
    }
    EXPECT_TRUE(flow->Log().Contains(LogLevel::Warning, "No screenshot found for file named " +
                                                            ScreenShotManager::ScreenShotPath(saves[1].FileName)));
    EXPECT_NE(slots[0]->saveGamePreview->GetTexture(), nullptr);
    // A missing picture is the default one, not a failed read, also when its slot is
    // bound again as the list scrolls.
    const int warnings = flow->Log().Count(LogLevel::Warning);
    // Binds the same save again by hand. The warning was already given when the screen opened, so
    // both counts must stay as they are.
    slots[1]->saveGamePreview->Load(saves[1].FileName);
    flow->Frames(5);
    EXPECT_TRUE(slots[1]->saveGamePreview->ShowsDefault());
    EXPECT_EQ(flow->Log().Count(LogLevel::Warning), warnings);
    EXPECT_EQ(flow->Log().Count(LogLevel::Error), 0);
}

TEST_F(LoadScreenTest, DeletingAsksFirstAndTheLastDeleteLeavesTheNoSavesLabel) {
    auto flow = Play();
    auto a = *SaveLoad::Save();
    auto b = *SaveLoad::Save();
    Open(*flow);
    ASSERT_TRUE(view && list);
    auto* slot = list->SlotFor(0);
    ASSERT_TRUE(slot);
    // The first press only asks. Nothing is deleted until confirmButton is pressed, so after
    // cancelling both saves are still listed.
    slot->deleteButton->Press();
    EXPECT_TRUE(slot->IsConfirming());
    slot->cancelButton->Press();
    EXPECT_FALSE(slot->IsConfirming());
    EXPECT_EQ(SaveLoad::GetSaveGames().Length(), 2u);

    slot->deleteButton->Press();
    slot->confirmButton->Press();
    // Gives the list time to drop the deleted entry before its slots are counted.
    flow->Frames(2);
    EXPECT_EQ(SaveLoad::GetSaveGames().saves, std::vector<SaveGameIndexEntry>{b});
    EXPECT_FALSE(fs::exists(SaveLoad::GetSavePath(a)));
    ASSERT_EQ(list->VisibleSlots().size(), 1u);

    // The slot is asked for anew, because the list has changed since the earlier pointer was
    // taken.
    list->VisibleSlots()[0]->deleteButton->Press();
    list->VisibleSlots()[0]->confirmButton->Press();
    flow->Frames(2);
    // With the last save gone the index file goes too, and the label takes the place of the
    // scrolling list.
    EXPECT_FALSE(fs::exists(dir / "index.dat"));
    EXPECT_TRUE(view->NoSavesLabel->ActiveSelf());
    EXPECT_FALSE(view->SaveScroll->ActiveSelf());
}

TEST_F(LoadScreenTest, AnUnloadableSaveSaysWhyHasNoLoadButtonAndCanBeDeleted) {
    auto flow = Play();
    auto good = *SaveLoad::Save();
    auto gone = *SaveLoad::Save();
    // Removed before the screen opens, while the index still lists the save, so its slot appears
    // but can't offer to load.
    fs::remove(SaveLoad::GetSavePath(gone));
    Open(*flow);
    ASSERT_TRUE(list);
    auto* slot = list->SlotFor(1);
    ASSERT_TRUE(slot);
    EXPECT_FALSE(slot->Loadable());
    // The button's whole object is switched off, not just disabled. The status text puts the
    // reason from WhyNotLoadable after a fixed sentence.
    EXPECT_FALSE(slot->loadButton->Object().ActiveSelf());
    EXPECT_EQ(slot->status->GetText(), "Can't be loaded. Its file is missing.");
    EXPECT_TRUE(list->SlotFor(0)->Loadable());
    slot->deleteButton->Press();
    slot->confirmButton->Press();
    flow->Frames(2);
    EXPECT_EQ(SaveLoad::GetSaveGames().saves, std::vector<SaveGameIndexEntry>{good});
}

TEST_F(LoadScreenTest, FiveHundredSavesBuildOnlyTheSlotsInSightAndTheKeysReachTheLast) {
    SaveGameCollection many;
    Larkspur::State::SaveState store;
    for (int i = 0; i < 500; ++i) {
        auto e = store.CreateSave("Save " + std::to_string(i));
        e.Player = "Pimsy";
        e.CreatedOn = "Saturday, 26 December 2026 01:50:07";
        many.Add(e);
        // A save without its file gets no load button, and the end of this test needs that button
        // selected, so each entry gets a file.
        std::ofstream(dir / e.FileName) << "{}";
    }
    std::ofstream(dir / "index.dat", std::ios::binary) << many.ToJson();
    auto flow = Boot();
    Open(*flow);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Entries().size(), 500u);
    // The list knows all 500 entries but builds slots just for those in sight, so the number of
    // slots must not grow with the number of saves.
    EXPECT_LE(list->VisibleSlots().size(), 8u);

    // Entries count from 0, so End goes to 499. The list has to scroll there and give that entry a
    // slot, since none of the first slots in sight belonged to it.
    flow->Run().Input().Tap(engine::Key::End);
    flow->Frames(2);
    auto* last = list->SlotFor(499);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->Entry().Name, "Save 499");
    EXPECT_EQ(list->Focused(), 499u);
    // One step up leads to 498. The focused entry and the selected button are checked separately,
    // because the selection has to move along with the focus.
    flow->Run().Input().Tap(engine::Key::Up);
    flow->Frames(2);
    EXPECT_EQ(list->Focused(), 498u);
    EXPECT_TRUE(list->SlotFor(498)->loadButton->IsSelected());
    EXPECT_LE(list->VisibleSlots().size(), 8u);
}

TEST_F(LoadScreenTest, LoadClosesTheScreenAndEscapeGoesBackToTheMenu) {
    auto flow = Play();
    auto entry = *SaveLoad::Save();
    const std::string saved = LastLine(*flow);
    // Moves the game past the save. Without this step there would be no later progress to lose,
    // and the question checked below depends on it.
    StoryEvents::Continue();
    flow->Settle();
    int refreshes = 0;
    Larkspur::Events::MenuEvents::OnRefresh.Add(this, 1, [&] { ++refreshes; });

    Open(*flow);
    ASSERT_TRUE(list && list->SlotFor(0));
    // From here to the confirmed load no line may appear, so an empty result shows that asking and
    // staying left the story alone.
    flow->ClearRecords();
    list->SlotFor(0)->loadButton->Press();
    flow->Frames(1);
    // The game went on after the save, so loading over it asks first; Stay keeps the screen.
    ASSERT_TRUE(list->SlotFor(0)->AsksToLoad());
    list->SlotFor(0)->cancelButton->Press();
    flow->Frames(1);
    EXPECT_FALSE(list->SlotFor(0)->IsConfirming());
    // Staying hands the selection back to the button that asked, so a player using the keys isn't
    // left with nothing selected.
    EXPECT_TRUE(list->SlotFor(0)->loadButton->IsSelected());
    EXPECT_TRUE(flow->Only(LINES).empty());
    // Staying doesn't count as an answer for later: loading asks again and has to be confirmed.
    list->SlotFor(0)->loadButton->Press();
    list->SlotFor(0)->confirmButton->Press();
    flow->Settle();
    EXPECT_FALSE(flow->IsLoaded(SaveLoadEvents::SCENE));
    EXPECT_THAT(flow->Only(LINES), ElementsAre(saved));
    // One refresh for the screen that closed. Cancelling inside it added none.
    EXPECT_EQ(refreshes, 1);

    Open(*flow);
    ASSERT_TRUE(view);
    flow->Run().Input().Tap(engine::Key::Escape);
    flow->Settle();
    // Escape starts a fade, and the scene is unloaded only after it, so the game settles once more
    // before the check.
    flow->Seconds(0.6);  // the fade out
    flow->Settle();
    EXPECT_FALSE(flow->IsLoaded(SaveLoadEvents::SCENE));
    EXPECT_EQ(refreshes, 2);
    // The handler refers to the local counter and must be gone before the test returns.
    Larkspur::Events::MenuEvents::OnRefresh.Remove(this, 1);
}

TEST_F(LoadScreenTest, TheWheelAndADragScrollTheListAndItsSlotsFollow) {
    SaveGameCollection many;
    Larkspur::State::SaveState store;
    // No state files are written: these slots are looked at for their place in the list, not for
    // loading.
    for (int i = 0; i < 60; ++i) {
        auto e = store.CreateSave("Save " + std::to_string(i));
        e.Player = "Pimsy";
        many.Add(e);
    }
    std::ofstream(dir / "index.dat", std::ios::binary) << many.ToJson();
    auto flow = Boot();
    auto graphics = HeadlessGraphics(flow->Run().GetRuntime(), 1280, 720);
    Open(*flow);
    ASSERT_TRUE(list);
    auto* content = list->Object().GetComponent<engine::RectTransform>();
    auto* area = list->Scroll->Object().GetComponent<engine::RectTransform>();
    // Lays out the whole canvas from its root first. The rectangle read next decides where the
    // pointer goes, so it has to be up to date.
    engine::RebuildLayout(*area->RootCanvas()->GetComponent<engine::RectTransform>());
    const engine::Rect r = area->ScreenRect();
    const engine::Vec2 middle{r.X + r.W / 2, r.Y + r.H / 2};
    auto firstShown = [&] { return list->VisibleSlots().front()->Entry().Name; };
    ASSERT_EQ(firstShown(), "Save 0");

    // The wheel, down by many steps.
    flow->Run().Input().MovePointer(middle);
    flow->Frames(1);
    for (int i = 0; i < 20; ++i) {
        // One step per frame, with a negative value for down, so that each step is handled by
        // itself.
        graphics->AddScroll({0, -1});
        flow->Frames(1);
    }
    const float afterWheel = content->AnchoredPosition().Y;
    // Scrolling down raises the content's position. Twenty steps have to move it by more than
    // 1,000, that is, over 50 a step.
    EXPECT_GT(afterWheel, 20 * 50.0f);
    EXPECT_NE(firstShown(), "Save 0");
    EXPECT_LE(list->VisibleSlots().size(), 8u);

    // A finger (or the mouse) dragging the list down brings earlier saves back.
    auto& input = flow->Run().Input();
    input.PointerPress(middle);
    flow->Frames(1);
    for (int i = 1; i <= 10; ++i) {
        // Ten moves of 30 pixels drag the pointer 300 pixels down from where it was pressed. The
        // release is at that same point, so it adds no movement of its own.
        input.MovePointer({middle.X, middle.Y + i * 30.0f});
        flow->Frames(1);
    }
    input.PointerRelease({middle.X, middle.Y + 300.0f});
    flow->Frames(2);
    // Dragging down lowers the position again. The check asks for a clear move back of more than
    // 100, not for the exact distance.
    EXPECT_LT(content->AnchoredPosition().Y, afterWheel - 100.0f);
    // Every slot in sight stands where its save belongs, under the one heading.
    for (auto* slot : list->VisibleSlots()) {
        // The number follows the five characters of "Save ", so "Save 37" gives 37, the entry's
        // place in the list.
        const int i = std::stoi(slot->Entry().Name.substr(5));
        // The position follows from the entry's number, not from the order of the slots. Entry 3
        // lies below the padding and the heading by three slot heights and three gaps, negative
        // because positions go down from the top. A slot given a new entry but not moved would
        // fail here.
        EXPECT_FLOAT_EQ(slot->Object().GetComponent<engine::RectTransform>()->AnchoredPosition().Y,
                        -(SaveGameList::PADDING + SaveGameList::HEADING_HEIGHT +
                          i * (SaveGameList::SLOT_HEIGHT + SaveGameList::SPACING)));
    }
}

}  // namespace
}  // namespace moonhollow_test
