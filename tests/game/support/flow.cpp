/*
 * Runs the game without a window and turns what happens into one ordered list of text records that
 * tests can compare. Handlers on the static event hubs add records through Note, while a hook
 * before each frame's update compares the loaded scenes, the active scene and the fader with what
 * was last seen and adds the differences. The constructor clears static state and subscribes; the
 * destructor undoes the subscriptions, because the hubs outlive a single run. Boot comes before
 * the accessors for scene objects, which throw when their object isn't there. Settle and Press
 * then advance frames until the game is idle or the story has been asked to continue.
 */
#include "support/flow.h"

#include "events/audio_events.h"
#include "events/conversation_events.h"
#include "events/entity_events.h"
#include "map/map_events.h"
#include "events/singleton.h"
#include "events/story_events.h"
#include "events/ui_events.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace moonhollow_test {

using namespace Larkspur;
using Larkspur::Events::AudioEvents;
using Larkspur::Events::ConversationEvents;
using Larkspur::Events::StoryEvents;
using Larkspur::Events::UIEvents;
using Larkspur::Moonhollow::EntityEvents;
using Larkspur::Moonhollow::MapEvents;
using Larkspur::SceneControl::SceneController;

namespace {

// The separator goes in front of each item but the first, so "a" and "b" with "," give "a,b". An
// empty list gives an empty string, which leaves a record ending in a bare "|".
std::string Join(const std::vector<std::string>& items, const char* separator) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) out += (i ? separator : "") + items[i];
    return out;
}

std::string ChoiceTexts(const std::vector<ink::Choice>& choices) {
    std::vector<std::string> texts;
    for (const auto& c : choices) texts.push_back(c.Text);
    return Join(texts, ";");
}

// Keys for this recorder's handlers, one per event.
enum Key : std::uintptr_t {
    // Numbering starts at 1 and each handler has its own key. Together with the Flow's address the
    // key names one subscription, so Remove has to be given the same pair as Add.
    BEFORE_UNLOAD = 1,
    BEFORE_LOAD,
    AFTER_LOAD,
    UI_HIDE,
    UI_SHOW,
    UI_SHOW_SIDEBAR,
    UI_HIDE_SIDEBAR,
    UI_SHOW_SKIP,
    UI_HIDE_SKIP,
    UI_SKILL_UP,
    NARRATOR,
    PLAYER,
    NPC,
    INTERRUPT,
    CHOICES,
    QUIZ,
    CONV_CONTINUE,
    MUSIC,
    SOUND,
    RESUME,
    SHOW_ACTOR,
    HIDE_ACTOR,
    HIDE_ALL_ACTORS,
    SHOW_PROP,
    HIDE_PROP,
    MAP_SHOW,
    MAP_HIDE,
    // Added by ForwardContinueToStory and not by Subscribe. It shares an event and an owner with
    // CONV_CONTINUE, so it needs a key of its own.
    FORWARD,
    STORY_CONTINUE,
};

}  // namespace

// A missing file marks the test as failed but doesn't stop it: the function still returns, with an
// empty string, and the caller goes on to use that as a story.
std::string FixtureStory(const std::string& name) {
    std::ifstream in(std::string(MOONHOLLOW_TEST_STORIES_DIR) + "/" + name + ".json", std::ios::binary);
    if (!in) ADD_FAILURE() << "fixture story '" << name << "' was not compiled";
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Flow::Flow() : run_({.AssetsRoot = MOONHOLLOW_ASSETS_DIR}) {
    // These values are static and would carry over from an earlier Flow in the same process, so
    // they are cleared before any handler is added or any scene is loaded.
    Utils::ResetSingletonsForNewRun();
    MapEvents::isConfirmationOpen = false;
    MapEvents::isLoading = false;
    MapEvents::_sceneName.clear();
    MapEvents::_background = nullptr;
    Subscribe();
    // Scene and fader changes that raise no recorded event are still noticed, at the latest before
    // the next frame's update. The id is kept because the destructor needs it to remove the hook.
    hook_ = run_.GetRuntime().AddFrameHook(engine::FramePhase::BeforeUpdate, [this] { SyncScenes(); });
}

// The hook and the handlers hold a pointer to this object. They must go before the members do:
// run_ is declared first and so destroyed last, when records_ no longer exists.
Flow::~Flow() {
    run_.GetRuntime().RemoveFrameHook(hook_);
    Unsubscribe();
}

// A record is the event's name followed by its arguments, divided by "|" in the order written in
// each handler. Tests match these strings exactly or by prefix, so changing a name or the order of
// the fields breaks them.
void Flow::Subscribe() {
    const void* me = this;
    SceneController::BeforeSceneUnload.Add(me, BEFORE_UNLOAD, [this] { Note("BeforeSceneUnload"); });
    SceneController::BeforeSceneLoad.Add(me, BEFORE_LOAD, [this] { Note("BeforeSceneLoad"); });
    SceneController::AfterSceneLoad.Add(me, AFTER_LOAD, [this] { Note("AfterSceneLoad"); });
    UIEvents::OnHide.Add(me, UI_HIDE, [this] { Note("UI.Hide"); });
    UIEvents::OnShow.Add(me, UI_SHOW, [this] { Note("UI.Show"); });
    UIEvents::OnShowSidebar.Add(me, UI_SHOW_SIDEBAR, [this] { Note("UI.ShowSidebar"); });
    UIEvents::OnHideSidebar.Add(me, UI_HIDE_SIDEBAR, [this] { Note("UI.HideSidebar"); });
    UIEvents::OnShowSkipButton.Add(me, UI_SHOW_SKIP, [this] { Note("UI.ShowSkipButton"); });
    UIEvents::OnHideSkipButton.Add(me, UI_HIDE_SKIP, [this] { Note("UI.HideSkipButton"); });
    UIEvents::OnSkillUp.Add(me, UI_SKILL_UP,
                            [this](const std::string& n, int v) { Note("SkillUp|" + n + "|" + std::to_string(v)); });
    ConversationEvents::OnNarratorSpeech.Add(me, NARRATOR,
                                             [this](const std::string& l, const std::vector<std::string>& t) {
                                                 Note("Narrator|" + l + "|" + Join(t, ","));
                                             });
    ConversationEvents::OnPlayerSpeech.Add(
        me, PLAYER, [this](const std::string& s, const std::string& l, const std::vector<std::string>& t) {
            Note("Player|" + s + "|" + l + "|" + Join(t, ","));
        });
    ConversationEvents::OnNPCSpeech.Add(
        me, NPC, [this](const std::string& l, const std::string& s, const std::vector<std::string>& t) {
            Note("NPC|" + l + "|" + s + "|" + Join(t, ","));
        });
    ConversationEvents::OnInterrupt.Add(me, INTERRUPT, [this](const std::string& l) { Note("Interrupt|" + l); });
    ConversationEvents::OnShowChoices.Add(
        me, CHOICES, [this](const std::vector<ink::Choice>& c) { Note("Choices|" + ChoiceTexts(c)); });
    ConversationEvents::OnShowQuiz.Add(me, QUIZ, [this](const std::string& l, const std::vector<ink::Choice>& c) {
        Note("Quiz|" + l + "|" + ChoiceTexts(c));
    });
    ConversationEvents::OnContinue.Add(me, CONV_CONTINUE, [this] { Note("Conversation.Continue"); });
    // This event is only counted and leaves no record. Press watches the counter to see whether a
    // key has reached the story.
    StoryEvents::OnContinue.Add(me, STORY_CONTINUE, [this] { ++storyContinues_; });
    AudioEvents::OnPlayMusic.Add(me, MUSIC, [this](const std::string& n) { Note("Music|" + n); });
    AudioEvents::OnPlaySound.Add(me, SOUND, [this](const std::string& n) { Note("Sound|" + n); });
    AudioEvents::OnResume.Add(me, RESUME, [this] { Note("Audio.Resume"); });
    EntityEvents::OnShowActor.Add(me, SHOW_ACTOR,
                                  [this](const std::vector<std::string>& a) { Note("ShowActor|" + Join(a, "|")); });
    EntityEvents::OnHideActor.Add(me, HIDE_ACTOR, [this](const std::string& n) { Note("HideActor|" + n); });
    EntityEvents::OnHideAllActors.Add(me, HIDE_ALL_ACTORS, [this] { Note("HideAllActors"); });
    EntityEvents::OnShowProp.Add(me, SHOW_PROP, [this](const std::string& n) { Note("ShowProp|" + n); });
    EntityEvents::OnHideProp.Add(me, HIDE_PROP, [this](const std::string& n) { Note("HideProp|" + n); });
    MapEvents::OnShowConfirmation.Add(
        me, MAP_SHOW, [this](const std::string& s, const engine::TextureRef&) { Note("MapConfirmation.Show|" + s); });
    MapEvents::OnHideConfirmation.Add(me, MAP_HIDE, [this] { Note("MapConfirmation.Hide"); });
}

// Mirrors Subscribe with the same owner and keys. A handler added there needs its line here, or
// the hub keeps a callback into a destroyed Flow.
void Flow::Unsubscribe() {
    const void* me = this;
    SceneController::BeforeSceneUnload.Remove(me, BEFORE_UNLOAD);
    SceneController::BeforeSceneLoad.Remove(me, BEFORE_LOAD);
    SceneController::AfterSceneLoad.Remove(me, AFTER_LOAD);
    UIEvents::OnHide.Remove(me, UI_HIDE);
    UIEvents::OnShow.Remove(me, UI_SHOW);
    UIEvents::OnShowSidebar.Remove(me, UI_SHOW_SIDEBAR);
    UIEvents::OnHideSidebar.Remove(me, UI_HIDE_SIDEBAR);
    UIEvents::OnShowSkipButton.Remove(me, UI_SHOW_SKIP);
    UIEvents::OnHideSkipButton.Remove(me, UI_HIDE_SKIP);
    UIEvents::OnSkillUp.Remove(me, UI_SKILL_UP);
    ConversationEvents::OnNarratorSpeech.Remove(me, NARRATOR);
    ConversationEvents::OnPlayerSpeech.Remove(me, PLAYER);
    ConversationEvents::OnNPCSpeech.Remove(me, NPC);
    ConversationEvents::OnInterrupt.Remove(me, INTERRUPT);
    ConversationEvents::OnShowChoices.Remove(me, CHOICES);
    ConversationEvents::OnShowQuiz.Remove(me, QUIZ);
    ConversationEvents::OnContinue.Remove(me, CONV_CONTINUE);
    // Runs whether or not ForwardContinueToStory was called, since forwarding_ isn't consulted
    // here.
    ConversationEvents::OnContinue.Remove(me, FORWARD);
    StoryEvents::OnContinue.Remove(me, STORY_CONTINUE);
    AudioEvents::OnPlayMusic.Remove(me, MUSIC);
    AudioEvents::OnPlaySound.Remove(me, SOUND);
    AudioEvents::OnResume.Remove(me, RESUME);
    EntityEvents::OnShowActor.Remove(me, SHOW_ACTOR);
    EntityEvents::OnHideActor.Remove(me, HIDE_ACTOR);
    EntityEvents::OnHideAllActors.Remove(me, HIDE_ALL_ACTORS);
    EntityEvents::OnShowProp.Remove(me, SHOW_PROP);
    EntityEvents::OnHideProp.Remove(me, HIDE_PROP);
    MapEvents::OnShowConfirmation.Remove(me, MAP_SHOW);
    MapEvents::OnHideConfirmation.Remove(me, MAP_HIDE);
}

void Flow::ForwardContinueToStory() {
    // Makes a second call do nothing, so one request from the conversation can't turn into two for
    // the story.
    if (forwarding_) return;
    forwarding_ = true;
    ConversationEvents::OnContinue.Add(static_cast<const void*>(this), FORWARD, [] { StoryEvents::Continue(); });
}

void Flow::Note(std::string record) {
    // Changes since the last check go in first, so the list keeps its order: a scene that has just
    // been loaded shows as "+Bedroom" before the event that follows it, not after.
    SyncScenes();
    records_.push_back(std::move(record));
}

// Works by comparing snapshots, so a scene loaded and unloaded between two checks leaves no trace.
// Unloads are written before loads: going from Start and Bedroom to Start and Library gives
// "-Bedroom", then "+Library". Within each group the names come in sorted order, and two scenes
// with one name count as one.
void Flow::SyncScenes() {
    std::set<std::string> now;
    for (std::size_t i = 0; i < Scenes().SceneCount(); ++i) now.insert(Scenes().SceneAt(i).Name());
    for (const auto& name : loaded_)
        if (!now.count(name)) records_.push_back("-" + name);
    for (const auto& name : now)
        if (!loaded_.count(name)) records_.push_back("+" + name);
    // Has to come after both loops, which still need the old set and the new one.
    loaded_ = std::move(now);
    std::string active = ActiveScene();
    // With no active scene the name is empty, and losing the active scene is recorded as "active "
    // with nothing after it.
    if (active != active_) records_.push_back("active " + active);
    active_ = active;
    if (auto* fader = Run().GetRuntime().Scenes().FindFirstActive<SceneControl::SceneFader>();
        fader && fader->faderGroup()) {
        float alpha = fader->faderGroup()->Alpha;
        // Values in between keep the last state, so a fade is recorded only when it reaches an
        // end: going from 1 through 0.5 to 0 stays opaque at 0.5 and adds a single "clear". The
        // margin of 0.001 allows for rounding in the fade.
        int state = alpha >= 0.999f ? 1 : alpha <= 0.001f ? 0 : faderState_;
        // The state starts at -1, so the first fader seen at either end is recorded too, even if
        // it hasn't moved.
        if (state != faderState_ && state >= 0) records_.push_back(state ? "opaque" : "clear");
        faderState_ = state;
    }
}

std::string Flow::ActiveScene() {
    auto* active = Scenes().ActiveScene();
    return active ? active->Name() : std::string();
}

std::vector<std::string> Flow::Only(std::initializer_list<std::string_view> prefixes) const {
    std::vector<std::string> out;
    for (const auto& r : records_)
        for (auto p : prefixes)
            if (std::string_view(r).starts_with(p)) {
                out.push_back(r);
                // Stops at the first match, so a record that fits two prefixes, such as "UI." and
                // "UI.Show", is returned once.
                break;
            }
    return out;
}

int Flow::Count(std::string_view record) const {
    int n = 0;
    // Compares whole records, unlike Only: counting "UI.Show" leaves out "UI.ShowSidebar".
    for (const auto& r : records_) n += r == record;
    return n;
}

// Looks the object up again on each call, so the result follows scene changes. A missing one is an
// exception, which ends the test with a clear message instead of a null access.
SceneControl::SceneController& Flow::Controller() {
    auto* c = Scenes().FindFirstActive<SceneControl::SceneController>();
    if (!c) throw std::runtime_error("no scene controller");
    return *c;
}

SceneControl::SceneFader& Flow::Fader() {
    auto* c = Scenes().FindFirstActive<SceneControl::SceneFader>();
    if (!c) throw std::runtime_error("no fader");
    return *c;
}

LoadingScene::LoadingScreen& Flow::Loading() {
    auto* c = LoadingScene::LoadingScreen::Instance();
    if (!c) throw std::runtime_error("no loading screen");
    return *c;
}

Moonhollow::Game& Flow::Driver() {
    auto* c = Scenes().FindFirstActive<Moonhollow::Game>();
    if (!c) throw std::runtime_error("no story driver");
    return *c;
}

Moonhollow::GameScript& Flow::Script() {
    // Can fail in two ways with different messages: Driver() throws when no driver is found, and
    // the check below covers a driver without a script.
    auto* s = Driver().script();
    if (!s) throw std::runtime_error("no game script");
    return *s;
}

void Flow::Boot() {
    Scenes().LoadNow("Start");
    // Records the start scene before any frame has run, so its entries come ahead of whatever the
    // first frames add.
    SyncScenes();
    Settle();
}

void Flow::LoadStory(const std::string& pimsyFixture, const std::string& ozenneFixture,
                     Moonhollow::Data::Protagonist player) {
    // Both assets are replaced before the driver loads, since the load picks its story from them.
    // The start scene must already be up, or Script() throws.
    Script().pimsyScript = Moonhollow::TextAsset::FromText(FixtureStory(pimsyFixture));
    Script().ozenneScript = Moonhollow::TextAsset::FromText(FixtureStory(ozenneFixture));
    Driver().LoadStory(player);
}

void Flow::Settle(int maxFrames) {
    // One frame first: a switch asked for just now starts its tasks in this frame.
    Frames(1);
    run_.AdvanceUntil(
        [this] {
            auto* c = Scenes().FindFirstActive<SceneControl::SceneController>();
            auto* f = Scenes().FindFirstActive<SceneControl::SceneFader>();
            auto* l = LoadingScene::LoadingScreen::Instance();
            bool loading = l && l->isLoading();
            // A controller, fader or loading screen that doesn't exist counts as idle, so scenes
            // without one don't hold up the wait. All three are looked up again on each check
            // because a switch can replace them.
            return (!c || !c->IsSwitching()) && (!f || !f->isFading()) && !loading;
        },
        maxFrames);
    Frames(2);  // unloads started at the end of a switch complete
}

// Sends only the release, with no press before it, then runs one frame so that the game can react
// before the caller goes on.
void Flow::Release(engine::Key key) {
    run_.Input().Release(key);
    Frames(1);
}

void Flow::Press(engine::Key key) {
    const int before = storyContinues_;
    // Ends as soon as the counter moves, so one call normally gives one step of the story. If
    // nothing passes the request on to the story, all four tries are used, about 1.8 seconds of
    // game time, and the call returns without an error.
    for (int tries = 0; tries < 4 && storyContinues_ == before; ++tries) {
        Seconds(0.45);
        Release(key);
    }
}

}  // namespace moonhollow_test
