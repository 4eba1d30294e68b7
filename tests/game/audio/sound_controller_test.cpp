/*
 * Checks how the music and effect controllers answer the static audio events, by reading what a
 * recording device logged and the state of their audio sources. The first group of tests runs on a
 * small scene written to a temporary folder, the second on the game's own start scene and a real
 * scene switch. Volumes come from a preference store redirected to a temporary folder. Values a
 * controller should find at its start must be stored before the scene is loaded; later changes
 * need a volume event to take effect.
 */
#include "audio/sound_controller.h"

#include "../../support/audio_files.h"
#include "../../support/scene_files.h"
#include "../../support/temp_dir.h"
#include "../support/flow.h"
#include "engine/audio/audio_source.h"
#include "engine/headless.h"
#include "engine/paths.h"
#include "engine/prefs.h"
#include "events/audio_events.h"
#include "scenes/scene_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using engine::AudioEventKind;
using engine::LogLevel;
using Larkspur::Audio::BackgroundMusicController;
using Larkspur::Audio::SoundEffectController;
using Larkspur::Events::AudioEvents;
using Larkspur::Moonhollow::Data::PlayerPrefKeys;

// A start scene with both controllers, over a few silent clips, the preference
// store in a fresh folder and a recording audio device.
class SoundControllerTest : public ::testing::Test {
protected:
    // Prepares files and preferences but starts no runtime, so a test can store volumes first and
    // then call Start.
    SoundControllerTest() {
        // The folder has to be redirected before the store is reopened, or the store would open on
        // the previous one.
        engine::paths::OverrideConfigDirectory(temp / "config");
        engine::PreferenceStore::Reopen();
        for (const char* name : {"MoonhollowTheme", "Daybreak", "Silence", "Echo"})
            moonhollow_test::WriteSilentWav(assets, "music", name);
        for (const char* name : {"click", "bell", "echo"}) moonhollow_test::WriteSilentWav(assets, "sfx", name, 0.5);
        // The music list ends with an effect clip whose name differs from a music clip just in
        // case, which the lookup test relies on. The effects take a whole folder through a
        // wildcard.
        moonhollow_test::WriteScene(assets, "Start", R"({ "objects": [
            { "name": "Music", "components": [
                { "type": "AudioSource", "Loop": true },
                { "type": "BackgroundMusicController", "volumeKey": "MusicVolume",
                  "clips": ["music/MoonhollowTheme", "music/Daybreak", "music/Silence", "music/Echo", "sfx/echo"] } ] },
            { "name": "Effects", "components": [
                { "type": "AudioSource" },
                { "type": "SoundEffectController", "volumeKey": "Volume", "clips": ["sfx/*"] } ] } ] })");
    }
    ~SoundControllerTest() override {
        // The runtime goes first, while the audio system, the preferences and the temporary folder
        // still exist. Members are destroyed only after this body, and temp, being declared first,
        // goes last.
        run.reset();
        engine::PreferenceStore::Reopen();
        engine::paths::OverrideConfigDirectory(std::nullopt);
    }

    // The recording audio system is installed before the scene loads, so it is there when the
    // controllers come up. The ASSERT_ checks need a void function, and a failure leaves just this
    // function, not the test that called it.
    void Start() {
        run = std::make_unique<engine::HeadlessRunner>(engine::HeadlessOptions{.AssetsRoot = assets});
        audio = engine::AudioSystem::Recording(run->GetRuntime());
        run->Scenes().LoadNow("Start");
        run->AdvanceFrames(1);
        music = run->Find("Music")->GetComponent<BackgroundMusicController>();
        effects = run->Find("Effects")->GetComponent<SoundEffectController>();
        ASSERT_NE(music, nullptr);
        ASSERT_NE(effects, nullptr);
    }

    // Returns copies in the order recorded. The log is not cleared during a test, so counts
    // include all that happened since Start.
    std::vector<engine::AudioEvent> Heard(AudioEventKind kind) const {
        std::vector<engine::AudioEvent> out;
        for (const auto& e : *audio->Device().Recorded())
            if (e.Kind == kind) out.push_back(e);
        return out;
    }
    float MusicVolume() const { return music->audioSource()->Volume(); }
    bool MusicSounding() const { return music->audioSource()->IsPlaying(); }
    // Gives an empty string when no clip is set, so a test can compare names without checking for
    // null.
    std::string MusicClip() const {
        const auto& clip = music->audioSource()->Clip();
        return clip ? clip->Name : std::string();
    }

    // The order matters: assets is built from temp and so must come after it.
    moonhollow_test::TempDir temp;
    std::filesystem::path assets = temp / "assets";
    std::unique_ptr<engine::HeadlessRunner> run;
    std::unique_ptr<engine::AudioSystem> audio;
    BackgroundMusicController* music = nullptr;
    SoundEffectController* effects = nullptr;
};

TEST_F(SoundControllerTest, MusicStartsLoopingAtTheStoredMusicVolume) {
    engine::PreferenceStore::Current().SetFloat("MusicVolume", 0.4f);
    Start();
    AudioEvents::PlayMusic("MoonhollowTheme");
    auto plays = Heard(AudioEventKind::Play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].Clip, "MoonhollowTheme");
    // Looping comes from the source's setting in the scene, not from the event, which carries just
    // a name.
    EXPECT_TRUE(plays[0].Loop);
    EXPECT_FLOAT_EQ(plays[0].Volume, 0.4f);
}

TEST_F(SoundControllerTest, MusicVolumeIsFullBeforeThePlayerStoresOne) {
    Start();
    AudioEvents::PlayMusic("Daybreak");
    EXPECT_FLOAT_EQ(MusicVolume(), 1.0f);
}

TEST_F(SoundControllerTest, SwitchingTracksStopsTheOldOneAndTheSameTrackIsNotRestarted) {
    Start();
    AudioEvents::PlayMusic("MoonhollowTheme");
    // Time passes so that the second request meets a track well under way; the play count staying
    // at 1 shows it was not started again.
    run->AdvanceSeconds(3.0);
    AudioEvents::PlayMusic("MoonhollowTheme");
    EXPECT_EQ(Heard(AudioEventKind::Play).size(), 1u);

    AudioEvents::PlayMusic("Daybreak");
    auto plays = Heard(AudioEventKind::Play);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[1].Clip, "Daybreak");
    auto stops = Heard(AudioEventKind::Stop);
    // One stop in total also shows that the repeated request for the same track did not stop it
    // for a moment.
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].Clip, "MoonhollowTheme");
    EXPECT_EQ(MusicClip(), "Daybreak");
}

TEST_F(SoundControllerTest, TrackNamesIgnoreLetterCaseAndAKnownTrackIsNotRestartedByAnotherSpelling) {
    Start();
    // The lookup ignores case but the clip keeps its own spelling, so the source reports the
    // capital D.
    AudioEvents::PlayMusic("daybreak");
    EXPECT_EQ(MusicClip(), "Daybreak");
    AudioEvents::PlayMusic("DAYBREAK");  // not the exact name, but the clip already sounds
    EXPECT_EQ(Heard(AudioEventKind::Play).size(), 1u);
}

TEST_F(SoundControllerTest, OfTwoClipsDifferingOnlyInCaseTheLaterOneIsFound) {
    Start();
    // This spelling matches neither clip exactly, so both fit once case is ignored, and the later
    // entry in the list wins.
    auto clip = music->GetClipByName("ECHO");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name, "echo");
    EXPECT_FALSE(clip->Streamed);  // the sfx one, listed last
}

TEST_F(SoundControllerTest, AnUnknownTrackWarnsAndLeavesTheCurrentOnePlaying) {
    Start();
    AudioEvents::PlayMusic("Daybreak");
    // The name is looked up before the current track is touched: a miss logs a warning with the
    // name in it and stops nothing.
    AudioEvents::PlayMusic("Nocturne");
    EXPECT_TRUE(run->Log().ContainsSubstring(LogLevel::Warning, "Nocturne"));
    EXPECT_EQ(MusicClip(), "Daybreak");
    EXPECT_TRUE(MusicSounding());
    EXPECT_EQ(Heard(AudioEventKind::Stop).size(), 0u);
}

TEST_F(SoundControllerTest, SilenceIsARealTrackThatReplacesTheMusic) {
    Start();
    AudioEvents::PlayMusic("MoonhollowTheme");
    // This asks for a clip that happens to be called Silence. It is a normal track change with a
    // stop and a play, and unlike the Silence event it leaves the silenced flag off.
    AudioEvents::PlayMusic("Silence");
    EXPECT_EQ(MusicClip(), "Silence");
    ASSERT_EQ(Heard(AudioEventKind::Stop).size(), 1u);
    EXPECT_EQ(Heard(AudioEventKind::Stop)[0].Clip, "MoonhollowTheme");
    EXPECT_FALSE(music->isSilenced);
}

TEST_F(SoundControllerTest, SilencedMusicGoesOnInaudiblyAndResumeRestoresTheStoredVolume) {
    engine::PreferenceStore::Current().SetFloat("MusicVolume", 0.6f);
    Start();
    AudioEvents::PlayMusic("MoonhollowTheme");
    // Silencing sets the source's volume to 0 and leaves it playing, so the track keeps its place.
    AudioEvents::Silence();
    EXPECT_TRUE(music->isSilenced);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.0f);
    EXPECT_TRUE(MusicSounding());

    // A track asked for while silenced starts inaudible.
    AudioEvents::PlayMusic("Daybreak");
    EXPECT_FLOAT_EQ(Heard(AudioEventKind::Play).back().Volume, 0.0f);

    // Resume goes back to the stored 0.6 and keeps the track chosen during the silence, not the
    // one that was playing when it began.
    AudioEvents::Resume();
    EXPECT_FALSE(music->isSilenced);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.6f);
    EXPECT_EQ(MusicClip(), "Daybreak");
}

TEST_F(SoundControllerTest, AVolumeChangeWhileSilencedIsHeardButTheMusicStaysSilenced) {
    Start();
    AudioEvents::PlayMusic("Daybreak");
    AudioEvents::Silence();
    engine::PreferenceStore::Current().SetFloat("MusicVolume", 0.3f);
    // The event applies the stored volume even now, so the source rises from 0 to 0.3 while the
    // flag stays set. The flag alone therefore does not prove that the music is inaudible.
    AudioEvents::UpdateVolume(PlayerPrefKeys::MusicVolume);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.3f);
    EXPECT_TRUE(music->isSilenced);
}

TEST_F(SoundControllerTest, EachControllerAnswersOnlyItsOwnVolumeKey) {
    Start();
    AudioEvents::PlayMusic("Daybreak");
    auto& store = engine::PreferenceStore::Current();
    store.SetFloat("MusicVolume", 0.2f);
    store.SetFloat("Volume", 0.5f);

    // Both values are already stored, but the music stays at 1.0 until its own key is announced:
    // storing alone changes nothing that sounds.
    AudioEvents::UpdateVolume(PlayerPrefKeys::Volume);
    EXPECT_FLOAT_EQ(MusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(effects->audioSource()->Volume(), 0.5f);

    AudioEvents::UpdateVolume(PlayerPrefKeys::MusicVolume);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.2f);
    EXPECT_FLOAT_EQ(effects->audioSource()->Volume(), 0.5f);
}

TEST_F(SoundControllerTest, EffectsOverlapAtTheStoredEffectVolume) {
    engine::PreferenceStore::Current().SetFloat("SoundEffectVolume", 0.5f);
    Start();
    // Effects are found without regard to case as well: Bell finds the clip bell.
    AudioEvents::PlaySound("Bell");
    AudioEvents::Click();
    auto shots = Heard(AudioEventKind::OneShot);
    // Effects are sent as one-shots, so the second does not replace the first, and no time passes
    // between them.
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].Clip, "bell");
    EXPECT_EQ(shots[1].Clip, "click");
    EXPECT_FLOAT_EQ(shots[0].Volume, 0.5f);
}

TEST_F(SoundControllerTest, EffectsFollowTheStoredVolumeOfTheirKeyFromTheStart) {
    auto& store = engine::PreferenceStore::Current();
    // Two stored values multiply: the source's volume of 0.5 and the effect volume of 0.8 give a
    // shot of 0.4. In the test above the first is not stored and counts as 1.
    store.SetFloat("Volume", 0.5f);
    store.SetFloat("SoundEffectVolume", 0.8f);
    Start();
    AudioEvents::PlaySound("click");
    ASSERT_EQ(Heard(AudioEventKind::OneShot).size(), 1u);
    EXPECT_FLOAT_EQ(Heard(AudioEventKind::OneShot)[0].Volume, 0.4f);
}

TEST_F(SoundControllerTest, EffectsAreHeardBeforeThePlayerStoresAnEffectVolume) {
    Start();
    AudioEvents::Click();
    ASSERT_EQ(Heard(AudioEventKind::OneShot).size(), 1u);
    // Neither value is stored, and each falls back to 1, so the product is 1 and not silence.
    EXPECT_FLOAT_EQ(Heard(AudioEventKind::OneShot)[0].Volume, 1.0f);
}

TEST_F(SoundControllerTest, AnUnknownEffectWarnsAndPlaysNothing) {
    Start();
    AudioEvents::PlaySound("kazoo");
    EXPECT_TRUE(Heard(AudioEventKind::OneShot).empty());
    EXPECT_TRUE(run->Log().ContainsSubstring(LogLevel::Warning, "kazoo"));
}

TEST_F(SoundControllerTest, AFolderEntryTakesEveryClipInIt) {
    Start();
    std::vector<std::string> names;
    for (const auto& clip : effects->clips()) names.push_back(clip->Name);
    // The clips come in order of name, not in the order the fixture wrote them, which was click,
    // bell, echo.
    EXPECT_EQ(names, (std::vector<std::string>{"bell", "click", "echo"}));
}

TEST_F(SoundControllerTest, DisabledControllersNoLongerListen) {
    Start();
    music->SetEnabled(false);
    effects->SetEnabled(false);
    AudioEvents::PlayMusic("Daybreak");
    AudioEvents::Click();
    EXPECT_TRUE(Heard(AudioEventKind::Play).empty());
    EXPECT_TRUE(Heard(AudioEventKind::OneShot).empty());
    // The events are static and outlive the controllers, so a disabled controller has to take its
    // handlers off. That none are left also shows nobody else is listening in this scene.
    EXPECT_FALSE(AudioEvents::OnPlayMusic.HasHandlers());
    EXPECT_FALSE(AudioEvents::OnClick.HasHandlers());
}

}  // namespace

namespace {

using Larkspur::SceneControl::SceneController;

// The shipped start scene with a recording audio device.
class MusicAcrossScenesTest : public ::testing::Test {
protected:
    // The flow is already built when this body runs, but no scene is loaded before Boot, so the
    // stored 0.7 and the recording device are in place in time.
    MusicAcrossScenesTest() {
        engine::paths::OverrideConfigDirectory(temp.Path());
        engine::PreferenceStore::Reopen();
        engine::PreferenceStore::Current().SetFloat("MusicVolume", 0.7f);
        audio = engine::AudioSystem::Recording(flow.Run().GetRuntime());
    }
    ~MusicAcrossScenesTest() override {
        engine::PreferenceStore::Reopen();
        engine::paths::OverrideConfigDirectory(std::nullopt);
    }
    // Looks the controller up afresh on each call. EXPECT_ is used because ASSERT_ returns without
    // a value, which a function returning a reference cannot do.
    BackgroundMusicController& Music() {
        auto* music = flow.Scenes().FindFirstActive<BackgroundMusicController>();
        EXPECT_NE(music, nullptr);
        return *music;
    }

    moonhollow_test::TempDir temp;
    moonhollow_test::Flow flow;
    // Declared after flow, so it is destroyed before the runtime it was installed in.
    std::unique_ptr<engine::AudioSystem> audio;
};

TEST_F(MusicAcrossScenesTest, TheTitleThemePlaysOnceTheTitleIsIn) {
    flow.Boot();
    auto& music = Music();
    ASSERT_TRUE(music.audioSource()->Clip());
    EXPECT_EQ(music.audioSource()->Clip()->Name, "MoonhollowTheme");
    EXPECT_TRUE(music.audioSource()->IsPlaying());
    EXPECT_FALSE(music.isSilenced);
    EXPECT_FLOAT_EQ(music.audioSource()->Volume(), 0.7f);
}

TEST_F(MusicAcrossScenesTest, ASwitchBehindTheLoadingScreenMutesTheMusicUntilTheNewSceneIsIn) {
    flow.Boot();
    // The reference is used again after the switch, which relies on the music object outliving the
    // change of scene.
    auto& music = Music();
    std::vector<float> volumes;
    std::vector<bool> silenced;
    const void* me = this;
    // The mute is over by the time the switch has settled, so volume and flag are sampled from
    // inside it. The handler refers to locals of this test and the event is static.
    SceneController::BeforeSceneLoad.Add(me, 1, [&] {
        volumes.push_back(music.audioSource()->Volume());
        silenced.push_back(music.isSilenced);
    });
    SceneController::Instance()->SwitchScene("Bedroom", true);
    flow.Settle();
    // Taken off before the first ASSERT_, which could leave the test early and keep a handler
    // pointing at dead locals.
    SceneController::BeforeSceneLoad.Remove(me, 1);

    ASSERT_EQ(flow.ActiveScene(), "Bedroom");
    // One sample means the switch announced exactly one load, so the checks on the first entry
    // cover the whole of it.
    ASSERT_EQ(volumes.size(), 1u);
    EXPECT_FLOAT_EQ(volumes[0], 0.0f);
    EXPECT_TRUE(silenced[0]);
    EXPECT_FALSE(music.isSilenced);
    EXPECT_FLOAT_EQ(music.audioSource()->Volume(), 0.7f);
    EXPECT_TRUE(music.audioSource()->IsPlaying());  // the track went on, inaudibly
}

}  // namespace
