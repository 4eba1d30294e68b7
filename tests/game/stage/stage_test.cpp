/*
 * Builds a small stage scene in a temporary folder, runs it headless and checks how actors, props,
 * portraits and the camera answer the game's static events. Each StageTest case gets a freshly
 * written and loaded room, raises events such as ShowActor or NPCSpeech, then reads the result
 * straight from the components: animator state, sprite, alpha, active flag or camera. Results are
 * read right after an event, without advancing a frame; only a change of resolution needs one. The
 * event lists are shared by the whole process, so the fixture's own listener has to be taken off
 * again after each case.
 */
#include "stage/actor.h"
#include "stage/camera_controller.h"
#include "stage/closeup.h"

#include "../../support/scene_files.h"
#include "../../support/temp_dir.h"
#include "engine/headless.h"
#include "engine/ui/graphic.h"
#include "events/conversation_events.h"
#include "events/entity_events.h"
#include "events/talker_events.h"
#include "views/speech_views.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::LogLevel;
using Larkspur::Events::ConversationEvents;
using Larkspur::Events::TalkerEvents;
using Larkspur::Moonhollow::Actor;
using Larkspur::Moonhollow::Actors;
using Larkspur::Moonhollow::CameraController;
using Larkspur::Moonhollow::CharacterCameraController;
using Larkspur::Moonhollow::EntityEvents;
using Larkspur::Moonhollow::NPCSpeechView;
using Larkspur::Moonhollow::Props;
using Larkspur::Moonhollow::TalkerView;

// Every trigger has the name of the state it leads to, so the state read back by Mood() also tells
// which trigger fired. The names are lower case while some tests ask for "Happy", which shows that
// the request's case is folded on the way.
constexpr const char* EXPRESSIONS = R"({ "default": "neutral",
    "states": { "neutral": { "sprite": "p/neutral" }, "happy": { "sprite": "p/happy" },
                "sad": { "sprite": "p/sad" }, "angry": { "sprite": "p/angry" } },
    "transitions": [ { "trigger": "neutral", "to": "neutral" }, { "trigger": "happy", "to": "happy" },
                     { "trigger": "sad", "to": "sad" }, { "trigger": "angry", "to": "angry" } ] })";

// A room with Osric twice (figure and shadow), Nessa with her own bubble, an
// actor nobody cast, three props, and the protagonists' portraits.
class StageTest : public ::testing::Test {
protected:
    // The assets are written first, then the runner is built on that folder, the room is loaded
    // and one frame passes. The bubble listener is added last, so nothing raised during start-up
    // counts in bubbleChanges.
    StageTest() {
        auto assets = temp / "assets";
        for (const char* mood : {"neutral", "happy", "sad", "angry"}) {
            moonhollow_test::WriteAsset(assets, std::string("p/") + mood + ".svg", "<svg/>");
            // Pimsy gets pictures for these four moods alone. The portrait test relies on
            // "thoughtful" having none.
            moonhollow_test::WriteAsset(assets, std::string("Characters/Pimsy/") + mood + ".svg", "<svg/>");
        }
        moonhollow_test::WriteAsset(assets, "p/Expressions.json", EXPRESSIONS);
        // Vells is left out of the registry, which lets a test ask for a character the stage does
        // not know.
        moonhollow_test::WriteAsset(assets, "_CharacterRegistry.json", R"({ "characters": [
            { "charName": "Osric", "isTeacher": true }, { "charName": "Nessa" } ] })");
        // The template names no Character, so a figure that does not set Actor.Character, like
        // Extra, stays uncast.
        moonhollow_test::WriteTemplate(assets, "Figure", R"({ "name": "Figure", "components": [
            { "type": "SpriteRenderer", "Sprite": "p/neutral" },
            { "type": "Animator", "Controller": "p/Expressions" },
            { "type": "Actor" } ] })");
        // The details are picked to tell cases apart: Osric has a child sprite but no Speech,
        // Letter switches by sprite and Lamp by CanvasGroup, while Banner and Hidden have neither.
        // The model names differ in case from the list in Props.
        moonhollow_test::WriteScene(assets, "Room", R"({ "objects": [
            { "name": "Camera", "tag": "MainCamera",
              "components": [ { "type": "Camera" }, { "type": "CharacterCameraController" } ] },
            { "name": "Actors", "components": [ { "type": "Actors" } ], "children": [
                { "template": "Figure", "name": "Osric", "set": { "Actor.Character": "Osric" },
                  "children": [ { "name": "Hat", "components": [ { "type": "SpriteRenderer", "Sprite": "p/neutral" } ] } ] },
                { "template": "Figure", "name": "Shadow", "set": { "Actor.Character": "Osric" } },
                { "template": "Figure", "name": "Nessa", "set": { "Actor.Character": "Nessa", "Actor.Speech": "Speech" },
                  "children": [ { "name": "Speech", "components": [ { "type": "RectTransform" }, { "type": "NPCSpeechView" } ] } ] },
                { "template": "Figure", "name": "Extra" },
                { "template": "Figure", "name": "Benched", "active": false, "set": { "Actor.Character": "Nessa" } } ] },
            { "name": "Props", "components": [ { "type": "Props", "props": ["Letter", "Lamp", "Banner", "Hidden"] } ] },
            { "name": "Letter", "components": [ { "type": "SpriteRenderer", "Sprite": "p/neutral" }, { "type": "Prop", "model": "Letter" } ] },
            { "name": "Lamp", "components": [ { "type": "CanvasGroup" }, { "type": "Prop", "model": "lamp" } ] },
            { "name": "Banner", "components": [ { "type": "Prop", "model": "banner" } ] },
            { "name": "Hidden", "active": false, "components": [ { "type": "Prop", "model": "hidden" } ] },
            { "name": "Talkers", "components": [ { "type": "TalkerGroupView", "talkers": ["Talkers/Pimsy", "Talkers/Ozenne"] } ],
              "children": [
                { "name": "Pimsy", "components": [ { "type": "RectTransform" }, { "type": "Image" },
                    { "type": "TalkerView", "expressionPictures": "Characters/Pimsy/{0}" } ] },
                { "name": "Ozenne", "components": [ { "type": "RectTransform" }, { "type": "Image" }, { "type": "TalkerView" } ] } ] } ] })");
        run = std::make_unique<engine::HeadlessRunner>(engine::HeadlessOptions{.AssetsRoot = assets});
        run->Scenes().LoadNow("Room");
        run->AdvanceFrames(1);
        const void* me = this;
        ConversationEvents::OnSetNPCSpeech.Add(me, 1, [this](NPCSpeechView* view) {
            bubble = view;
            ++bubbleChanges;
        });
    }
    // The listener captures this and sits in a static event, so left in place it would be called
    // on a dead fixture by the next test. Owner and number must be the same pair that was given to
    // Add. The body runs before the members go, so the runner is torn down with the listener
    // already gone.
    ~StageTest() override { ConversationEvents::OnSetNPCSpeech.Remove(this, 1); }

    // The path must lead to an object with an Actor, since the result is dereferenced without a
    // check.
    Actor& Get(const std::string& path) { return *run->Find(path)->GetComponent<Actor>(); }
    bool Shown(const std::string& path) { return Get(path).IsShown(); }
    std::string Mood(const std::string& path) {
        return run->Find(path)->GetComponent<engine::Animator>()->CurrentState();
    }
    // Reads the renderer itself, so it also works for objects without an Actor, such as Osric's
    // Hat.
    bool SpriteOn(const std::string& path) {
        return run->Find(path)->GetComponent<engine::SpriteRenderer>()->Enabled();
    }

    // Declared before run and therefore destroyed after it: the asset folder outlives the runner
    // that was built on it.
    moonhollow_test::TempDir temp;
    std::unique_ptr<engine::HeadlessRunner> run;
    // The view last handed to the listener. It belongs to the scene and is not owned here.
    NPCSpeechView* bubble = nullptr;
    // Counts calls rather than views, so a test can tell that no event came even when the view
    // would have been the same.
    int bubbleChanges = 0;
};

TEST_F(StageTest, EveryActorStartsHiddenAndAShowRequestIgnoresLetterCase) {
    for (const char* path : {"Actors/Osric", "Actors/Shadow", "Actors/Nessa", "Actors/Osric/Hat"})
        EXPECT_FALSE(SpriteOn(path)) << path;

    EntityEvents::ShowActor({"osRIC", "Happy"});
    EXPECT_TRUE(Shown("Actors/Osric"));
    // The hat has no Actor of its own; it follows the figure it hangs under.
    EXPECT_TRUE(SpriteOn("Actors/Osric/Hat"));
    EXPECT_EQ(Mood("Actors/Osric"), "happy");
    EXPECT_FALSE(Shown("Actors/Nessa"));
}

TEST_F(StageTest, TwoActorsOfOneCharacterShowAndHideTogether) {
    EntityEvents::ShowActor({"Osric", "sad"});
    EXPECT_TRUE(Shown("Actors/Osric"));
    EXPECT_TRUE(Shown("Actors/Shadow"));
    EXPECT_EQ(Mood("Actors/Shadow"), "sad");
    EntityEvents::HideActor("osric");
    EXPECT_FALSE(Shown("Actors/Osric"));
    EXPECT_FALSE(Shown("Actors/Shadow"));
    EXPECT_FALSE(SpriteOn("Actors/Osric/Hat"));
}

TEST_F(StageTest, AnActorWithoutACharacterIsReportedAtEveryRequestAndAnUnknownNameChangesNothing) {
    // Start-up messages would spoil the exact count below.
    run->Log().Clear();
    EntityEvents::ShowActor({"Nessa", "neutral"});
    EntityEvents::HideActor("Nessa");
    // Extra is the one active actor without a character, and it reports once per request: one show
    // and one hide make 2.
    EXPECT_EQ(run->Log().Count(LogLevel::Error), 2);
    // The message carries the name that was asked for, not that of the uncast object, which is
    // Extra.
    EXPECT_TRUE(run->Log().Contains(LogLevel::Error, "No Character attached to Nessa"));

    EntityEvents::ShowActor({"Vells", "neutral"});
    EXPECT_FALSE(Shown("Actors/Osric"));
    EXPECT_FALSE(Shown("Actors/Nessa"));
}

TEST_F(StageTest, AnInactiveChildIsNoActorOfTheStage) {
    EntityEvents::ShowActor({"Nessa", "happy"});
    EXPECT_TRUE(Shown("Actors/Nessa"));
    EXPECT_FALSE(run->Find("Actors/Benched")->ActiveSelf());
    auto& actors = *run->Find("Actors")->GetComponent<Actors>();
    // Five figures stand under Actors and Benched is inactive, so 5 - 1 = 4. Extra counts although
    // it has no character.
    EXPECT_EQ(actors.actors().size(), 4u);
}

TEST_F(StageTest, HideAllClearsTheStage) {
    EntityEvents::ShowActor({"Osric", "neutral"});
    EntityEvents::ShowActor({"Nessa", "neutral"});
    EntityEvents::HideAll();
    EXPECT_FALSE(Shown("Actors/Osric"));
    EXPECT_FALSE(Shown("Actors/Nessa"));
}

TEST_F(StageTest, TheSpeakerShowsItsLineInItsBubbleWithTheFirstTagAsItsMood) {
    EntityEvents::ShowActor({"Nessa", "neutral"});
    ConversationEvents::NPCSpeech("Up you get!", "Nessa", {"Happy", "angry"});
    EXPECT_EQ(bubble, run->Find("Actors/Nessa/Speech")->GetComponent<NPCSpeechView>());
    EXPECT_EQ(Mood("Actors/Nessa"), "happy");

    // With no tags the mood goes back to neutral instead of staying at the happy of the line
    // before.
    ConversationEvents::NPCSpeech("Hm.", "Nessa", {});
    EXPECT_EQ(Mood("Actors/Nessa"), "neutral");
}

// Unlike ShowActor, which takes "osRIC" for Osric, a speech for "nessa" does not reach Nessa:
// neither her bubble nor her mood changes.
TEST_F(StageTest, SpeakerMatchingIsExact) {
    EntityEvents::ShowActor({"Nessa", "sad"});
    const int before = bubbleChanges;
    ConversationEvents::NPCSpeech("Up you get!", "nessa", {"happy"});
    EXPECT_EQ(bubbleChanges, before);
    EXPECT_EQ(Mood("Actors/Nessa"), "sad");
}

TEST_F(StageTest, ASpeakerWithoutABubbleKeepsItsExpression) {
    EntityEvents::ShowActor({"Osric", "sad"});
    // Osric has no Speech set, so the tag "angry" is not applied and the mood from the show
    // request stays.
    ConversationEvents::NPCSpeech("Sit down.", "Osric", {"angry"});
    EXPECT_EQ(Mood("Actors/Osric"), "sad");
}

TEST_F(StageTest, ThePlayersSecondTagIsTheMoodOfEveryoneOnStage) {
    EntityEvents::ShowActor({"Osric", "neutral"});
    EntityEvents::ShowActor({"Nessa", "neutral"});
    // "embarrassed" is no state of the controller, so the angry mood can only come from the second
    // tag.
    ConversationEvents::PlayerSpeech("Pimsy", "Sorry!", {"embarrassed", "angry"});
    EXPECT_EQ(Mood("Actors/Osric"), "angry");
    EXPECT_EQ(Mood("Actors/Nessa"), "angry");

    // A single tag leaves no second one to read, and the listeners fall back to neutral.
    ConversationEvents::PlayerSpeech("Pimsy", "Really sorry!", {"sheepish"});
    EXPECT_EQ(Mood("Actors/Osric"), "neutral");
}

TEST_F(StageTest, AListenerOffStageNeitherChangesNorAppears) {
    // Sad is set before hiding because neutral is the default: an unchanged sad proves the line
    // did not touch the hidden actor.
    EntityEvents::ShowActor({"Osric", "sad"});
    EntityEvents::HideActor("Osric");
    ConversationEvents::PlayerSpeech("Pimsy", "Hello?", {"happy", "happy"});
    EXPECT_FALSE(Shown("Actors/Osric"));
    EXPECT_EQ(Mood("Actors/Osric"), "sad");
}

TEST_F(StageTest, PropsShowAndHideByNameIgnoringLetterCase) {
    auto* letter = run->Find("Letter")->GetComponent<engine::SpriteRenderer>();
    auto* lamp = run->Find("Lamp")->GetComponent<engine::CanvasGroup>();
    EntityEvents::ShowProp("LETTER");
    EntityEvents::ShowProp("Lamp");
    EXPECT_TRUE(letter->Enabled());
    EXPECT_FLOAT_EQ(lamp->Alpha, 1.0f);
    EntityEvents::HideProp("lamp");
    EXPECT_FLOAT_EQ(lamp->Alpha, 0.0f);
    // Hiding one prop must leave the others as they were.
    EXPECT_TRUE(letter->Enabled());
    EntityEvents::HideAllProps();
    EXPECT_FALSE(letter->Enabled());
}

// Both directions are covered: Banner starts active and is switched off, Hidden starts inactive
// and is switched on. Hidden is thus found by name even while its object is inactive.
TEST_F(StageTest, APropWithNothingToSwitchFallsBackToItsObject) {
    run->Log().Clear();
    EntityEvents::HideProp("banner");
    EXPECT_FALSE(run->Find("Banner")->ActiveSelf());
    EXPECT_TRUE(run->Log().ContainsSubstring(LogLevel::Warning, "falling back to hiding the object itself: Banner"));

    EntityEvents::ShowProp("hidden");
    EXPECT_TRUE(run->Find("Hidden")->ActiveSelf());
    EXPECT_TRUE(run->Log().ContainsSubstring(LogLevel::Warning, "falling back to showing the object itself: Hidden"));
}

TEST_F(StageTest, AnUnknownPropChangesNothingAndLogsNothing) {
    EntityEvents::ShowProp("Letter");
    // Cleared after the show request, so the empty log below speaks for the unknown name alone.
    run->Log().Clear();
    EntityEvents::HideProp("Parcel");
    EXPECT_TRUE(run->Find("Letter")->GetComponent<engine::SpriteRenderer>()->Enabled());
    EXPECT_TRUE(run->Log().Records().empty());
}

TEST_F(StageTest, TalkerPortraitsShowOnlyTheNamedProtagonistWithTheMoodsPicture) {
    EXPECT_FALSE(run->Find("Talkers/Pimsy")->ActiveSelf());
    EXPECT_FALSE(run->Find("Talkers/Ozenne")->ActiveSelf());

    TalkerEvents::Show("Pimsy", "Happy");
    auto* pimsy = run->Find("Talkers/Pimsy");
    EXPECT_TRUE(pimsy->ActiveSelf());
    EXPECT_FALSE(run->Find("Talkers/Ozenne")->ActiveSelf());
    EXPECT_TRUE(pimsy->GetComponent<engine::Image>()->Enabled());
    // The mood, lowered to "happy", takes the place of {0} in expressionPictures.
    EXPECT_EQ(pimsy->GetComponent<engine::Image>()->Sprite, "Characters/Pimsy/happy");

    // A mood without a picture keeps the one shown; the name is matched exactly.
    TalkerEvents::Show("Pimsy", "thoughtful");
    EXPECT_EQ(pimsy->GetComponent<engine::Image>()->Sprite, "Characters/Pimsy/happy");
    // A name that matches no portrait still hides the one that was up.
    TalkerEvents::Show("pimsy", "sad");
    EXPECT_FALSE(pimsy->ActiveSelf());

    TalkerEvents::Show("Pimsy", "sad");
    // The portrait plays no character: the listener mood of the player's own line leaves it alone.
    ConversationEvents::PlayerSpeech("Pimsy", "Oh no.", {"sad", "happy"});
    EXPECT_EQ(pimsy->GetComponent<engine::Image>()->Sprite, "Characters/Pimsy/sad");

    TalkerEvents::Hide();
    EXPECT_FALSE(pimsy->ActiveSelf());
}

// Needs no scene, since the function is static. Up to an aspect of 1.6 the half height stays at 7;
// wider screens get less, for example 6 at 2:1. The tolerance fits expected values written to
// three decimals.
TEST(CameraController, HalfHeightFollowsTheAspect) {
    const std::pair<float, float> cases[] = {
        {4.0f / 3.0f, 7.0f}, {1.6f, 7.0f}, {16.0f / 9.0f, 6.517f}, {2.0f, 6.0f}, {21.0f / 9.0f, 5.362f}};
    for (auto [aspect, half] : cases) EXPECT_NEAR(CameraController::HalfHeightFor(aspect), half, 0.0005f) << aspect;
}

// The centre sits at half height minus 7. For 2000 by 1000 the aspect is 2, the half height 6 and
// the centre 6 - 7 = -1, so the lower edge is -1 - 6 = -7. At half height 7 the centre is 0 and
// the edge is again -7.
TEST_F(StageTest, TheCharacterCameraKeepsTheLowerEdgeAtMinusSeven) {
    auto* camera = run->Find("Camera")->GetComponent<engine::Camera>();
    const std::pair<std::pair<int, int>, std::pair<float, float>> cases[] = {
        {{1024, 768}, {7.0f, 0.0f}}, {{1920, 1200}, {7.0f, 0.0f}}, {{2000, 1000}, {6.0f, -1.0f}}};
    for (auto [size, expected] : cases) {
        run->Display().SetResolution(size.first, size.second, false);
        // The camera takes up the new size during a frame. All sizes run in one loaded room, so
        // this also covers a change of resolution in mid-game.
        run->AdvanceFrames(1);
        EXPECT_NEAR(camera->OrthographicSize, expected.first, 1e-4f) << size.first;
        const auto at = camera->GetTransform().Position();
        EXPECT_NEAR(at.X, 0.0f, 1e-4f);
        EXPECT_NEAR(at.Y, expected.second, 1e-4f) << size.first;
        // Only the height may move; the depth stays at -10 at each size.
        EXPECT_NEAR(at.Z, -10.0f, 1e-4f);
    }
}

}  // namespace
