/*
 * Plays music and effects by clip name in answer to events. A request looks its name up in the
 * clip list, which is loaded through the object's AudioSource on first need, and then reaches that
 * source: music replaces the source's clip, while an effect is played as a one-shot with its own
 * volume scale. Volumes come from the preference store under the name of a key, and each
 * controller follows changes of its own key only. Music also keeps a silenced flag, so that a clip
 * started during a scene switch stays mute until the resume.
 */
#include "audio/sound_controller.h"

#include "engine/fields.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/runtime.h"
#include "events/audio_events.h"
#include "scenes/scene_controller.h"
#include "util/text.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace Larkspur::Audio {

using Events::AudioEvents;
using Moonhollow::Data::PlayerPrefKeys;

namespace {

constexpr std::string_view ALL_SUFFIX = "/*";
constexpr float DEFAULT_VOLUME = 1.0f;

// "music/*": every clip in assets/audio/music, by name, as "music/<Name>".
std::vector<std::string> ExpandFolder(const std::filesystem::path& assetsRoot, const std::string& folder) {
    // The set sorts the names and merges duplicates: rain.ogg and rain.wav in "sfx" both become
    // "sfx/rain" and are listed once. Extensions must be lower case, and subfolders are not
    // searched. A folder that can't be opened gives an empty list and the warning below.
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(assetsRoot / "audio" / folder, ec)) {
        auto ext = entry.path().extension();
        if (entry.is_regular_file(ec) && (ext == ".ogg" || ext == ".wav"))
            names.insert(folder + "/" + entry.path().stem().string());
    }
    if (ec) engine::log::Warning("No audio folder {} to take clips from", folder);
    return {names.begin(), names.end()};
}

}  // namespace

// The list is built once. Names added to clipNames after the first call are not picked up, so the
// scene's fields must be set before anything asks for a clip.
const std::vector<engine::AudioClipRef>& SoundController::clips() const {
    if (!clipsLoaded_) LoadClips();
    return clips_;
}

// Loaded on first use, so the order of the components on the object does not matter.
void SoundController::LoadClips() const {
    // Set before the work, so that an object without an AudioSource is reported once and not again
    // at every lookup; its list then stays empty.
    clipsLoaded_ = true;
    auto* source = audioSource();
    if (!source) {
        engine::log::Warning("{} on {} has no AudioSource to play on", TypeName(), Object().Name());
        return;
    }
    for (const auto& name : clipNames) {
        std::vector<std::string> expanded{name};
        if (name.size() > ALL_SUFFIX.size() && name.ends_with(ALL_SUFFIX))
            expanded = ExpandFolder(GetRuntime().GetAssets().Root(), name.substr(0, name.size() - ALL_SUFFIX.size()));
        for (const auto& one : expanded)
            if (auto clip = source->LoadClip(one)) clips_.push_back(std::move(clip));
    }
}

engine::AudioSource* SoundController::audioSource() const {
    // The found component is remembered in the handle; while the handle is empty, each call
    // searches the object again.
    if (!audioSource_) audioSource_ = GetComponent<engine::AudioSource>();
    return audioSource_.Get();
}

engine::AudioClipRef SoundController::GetClipByName(const std::string& clipName) const {
    const std::string wanted = Utils::Text::ToLower(clipName);
    const auto& all = clips();
    // Walking backwards makes the last of several equal names win, so the order of clipNames
    // matters, and a later entry overrides an earlier one.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (Utils::Text::ToLower((*it)->Name) == wanted) return *it;
    // Once per name: a room's music asked for at every line would fill the log.
    if (warnedMissing_.insert(wanted).second) engine::log::Warning("Cannot find a clip named {}", clipName);
    return nullptr;
}

bool SoundController::IsPlaying(const std::string& clipName) const {
    auto* source = audioSource();
    return source && source->Clip() && source->Clip()->Name == clipName;
}

void SoundController::PlayClip(const engine::AudioClipRef& clip) {
    auto* source = audioSource();
    // A failed lookup arrives here as a null clip and is dropped, so asking for unknown music
    // leaves the current clip playing.
    if (!clip || !source) return;
    source->SetClip(clip);  // stops the clip it had
    Play();
}

// Does nothing while the source is playing, which is why PlayClip has to set the new clip, and so
// stop the old one, before calling this. When silenced, the source's volume is left as it is;
// setting the stored one here would make music audible in the middle of a scene switch.
void SoundController::Play() {
    auto* source = audioSource();
    if (!source || source->IsPlaying()) return;
    if (!isSilenced) source->SetVolume(StoredVolume(volumeKey));
    source->Play();
}

// The volume event reaches every controller whatever key changed, so changes of other keys are
// filtered out here. The new value is not passed along but read from the store, so it must be
// stored before the event is raised.
void SoundController::UpdateVolume(PlayerPrefKeys volume) {
    if (volume != volumeKey) return;
    if (auto* source = audioSource()) source->SetVolume(StoredVolume(volumeKey));
}

float SoundController::StoredVolume(PlayerPrefKeys key) const {
    return engine::PreferenceStore::Current().GetFloat(Moonhollow::Data::Name(key), DEFAULT_VOLUME);
}

// --- music -------------------------------------------------------------------

BackgroundMusicController::BackgroundMusicController() {
    // Replaces the general Volume key of the base class; a "volumeKey" field in the scene can
    // still change it afterwards.
    volumeKey = Moonhollow::Data::PlayerPrefKeys::MusicVolume;
    Subscribe(AudioEvents::OnUpdateVolume, this, &BackgroundMusicController::UpdateVolume);
    Subscribe(AudioEvents::OnPlayMusic, this, &BackgroundMusicController::PlayMusic);
    Subscribe(AudioEvents::OnResume, this, &BackgroundMusicController::Resume);
    Subscribe(AudioEvents::OnSilence, this, &BackgroundMusicController::Silence);
    // Muted while the old scene goes, back once the new one is in.
    Subscribe(SceneControl::SceneController::BeforeSceneUnload, this, &BackgroundMusicController::Silence);
    Subscribe(SceneControl::SceneController::AfterSceneLoad, this, &BackgroundMusicController::Resume);
}

void BackgroundMusicController::OnEnable() { SortClips(); }

// Music that is already the source's clip is left alone, so a repeated request does not start it
// from the beginning.
void BackgroundMusicController::PlayMusic(const std::string& clipName) {
    if (IsPlaying(clipName)) return;
    PlayClip(GetClipByName(clipName));
}

// Only the volume drops; the source is not stopped, so the music carries on unheard, and Resume
// brings back the stored volume without restarting the clip.
void BackgroundMusicController::Silence() {
    isSilenced = true;
    if (auto* source = audioSource()) source->SetVolume(0.0f);
}

void BackgroundMusicController::Resume() {
    isSilenced = false;
    UpdateVolume(PlayerPrefKeys::MusicVolume);
}

// --- effects -----------------------------------------------------------------

void SoundEffectController::OnStart() {
    // The source starts at the stored volume of its key, not only after the next change.
    if (auto* source = audioSource()) source->SetVolume(StoredVolume(volumeKey));
}

SoundEffectController::SoundEffectController() {
    Subscribe(AudioEvents::OnPlaySound, this, &SoundEffectController::PlayClip);
    Subscribe(AudioEvents::OnClick, this, &SoundEffectController::Click);
    Subscribe(AudioEvents::OnUpdateVolume, this, &SoundEffectController::UpdateVolume);
}

// The effect volume is read from the store at each call, so a change applies from the next effect
// on. The source's own volume is separate and follows volumeKey.
void SoundEffectController::PlayClip(const std::string& clipName) {
    auto clip = GetClipByName(clipName);
    auto* source = audioSource();
    if (!clip || !source) return;
    // Before the player has stored an effect volume, effects play at full scale
    // like the music does, not silently.
    source->PlayOneShot(clip, StoredVolume(PlayerPrefKeys::SoundEffectVolume));
}

void SoundEffectController::Click() { PlayClip(std::string(CLICK)); }

// --- scene fields --------------------------------------------------------------

namespace {

template <class T>
void ControllerFields(engine::ComponentTypeBuilder<T> builder) {
    // clipNames belongs to the base class, so &T::clipNames is a pointer to a member of
    // SoundController; the cast turns it into a member pointer of T, the type this builder works
    // on.
    builder.template Field<std::vector<std::string>>("clips", static_cast<std::vector<std::string> T::*>(&T::clipNames))
        .template Property<std::string>(
            "volumeKey", [](const T& c) { return std::string(Moonhollow::Data::Name(c.volumeKey)); },
            [](T& c, std::string name) {
                // Key names must match exactly: "MusicVolume" is accepted, "musicvolume" throws.
                // The key is assigned only after the check, so a bad name leaves the old one in
                // place.
                const auto key =
                    Moonhollow::Data::ParseName<PlayerPrefKeys>(Moonhollow::Data::PLAYER_PREF_KEY_NAMES, name);
                if (!key) throw engine::FieldValueError("\"" + name + "\" is no preference key");
                c.volumeKey = *key;
            });
}

// Initialising this constant runs the registration during static initialisation, without a call
// from elsewhere; the returned true only gives the constant a value.
const bool REGISTERED = [] {
    ControllerFields(engine::RegisterComponent<BackgroundMusicController>("BackgroundMusicController"));
    ControllerFields(engine::RegisterComponent<SoundEffectController>("SoundEffectController"));
    return true;
}();

}  // namespace

}  // namespace Larkspur::Audio
