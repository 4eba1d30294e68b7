#pragma once
// Music and sound effects. Nobody calls these controllers: they answer the
// AudioEvents hub (and, for the music, the scene switches), play clips by name
// on the AudioSource of their own object, and take their volumes from the
// preference store.
#include "data/enums.h"
#include "engine/audio/audio_source.h"
#include "engine/component.h"
#include "engine/handle.h"

#include <set>
#include <string>
#include <vector>

namespace Larkspur::Audio {

class SoundController : public engine::Component {
public:
    // The clips this controller can play, by asset name ("music/Daybreak",
    // "sfx/click"); "music/*" and "sfx/*" stand for every clip in that folder.
    std::vector<std::string> clipNames;
    Moonhollow::Data::PlayerPrefKeys volumeKey = Moonhollow::Data::PlayerPrefKeys::Volume;
    bool isSilenced = false;

    // The clip whose name equals clipName ignoring letter case, the last of them
    // when several do; none (with a warning) when no clip has that name.
    engine::AudioClipRef GetClipByName(const std::string& clipName) const;
    // The source's clip has exactly that name (letter case counts), sounding or not.
    bool IsPlaying(const std::string& clipName) const;
    void PlayClip(const engine::AudioClipRef& clip);
    void Play();
    void UpdateVolume(Moonhollow::Data::PlayerPrefKeys volume);

    const std::vector<engine::AudioClipRef>& clips() const;
    // The player on this object, or none.
    engine::AudioSource* audioSource() const;

protected:
    float StoredVolume(Moonhollow::Data::PlayerPrefKeys key) const;

private:
    void LoadClips() const;

    mutable std::vector<engine::AudioClipRef> clips_;
    mutable bool clipsLoaded_ = false;
    mutable engine::Handle<engine::AudioSource> audioSource_;
    mutable std::set<std::string> warnedMissing_;  // clip names already reported missing
};

class BackgroundMusicController : public SoundController {
public:
    BackgroundMusicController();

    void PlayMusic(const std::string& clipName);
    void Silence();
    void Resume();
    // Sorting the clips is an editing aid only; the shipped game keeps the scene's order.
    void SortClips() {}

protected:
    void OnEnable() override;
};

class SoundEffectController : public SoundController {
public:
    SoundEffectController();
    static constexpr const char* CLICK = "click";

    using SoundController::PlayClip;
    void PlayClip(const std::string& clipName);
    void Click();

protected:
    void OnStart() override;
};

}  // namespace Larkspur::Audio
