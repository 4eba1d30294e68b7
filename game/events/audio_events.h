/*
 * Lets any code ask for sound without knowing what plays it: a static call such as PlaySound
 * raises the matching event, and the subscribed handlers do the work. The calls neither check for
 * listeners nor keep their arguments.
 */
#pragma once
// Music, sound effects and volume changes.
#include "data/enums.h"
#include "engine/event.h"

#include <string>

namespace Larkspur::Events {

class AudioEvents {
public:
    AudioEvents() = delete;

    using VolumeHandler = void(Moonhollow::Data::PlayerPrefKeys key);
    using PlaySoundHandler = void(const std::string& soundClipName);

    // Carries only the preference key, not the new volume, so a handler has to read the value
    // itself.
    static inline engine::OwnedEvent<AudioEvents, Moonhollow::Data::PlayerPrefKeys> OnUpdateVolume;
    static inline engine::OwnedEvent<AudioEvents> OnClick;
    static inline engine::OwnedEvent<AudioEvents> OnResume;
    static inline engine::OwnedEvent<AudioEvents> OnSilence;
    static inline engine::OwnedEvent<AudioEvents, const std::string&> OnPlaySound;
    static inline engine::OwnedEvent<AudioEvents, const std::string&> OnPlayMusic;

    static void UpdateVolume(Moonhollow::Data::PlayerPrefKeys key) { OnUpdateVolume.Raise(key); }
    static void Click() { OnClick.Raise(); }
    static void Resume() { OnResume.Raise(); }
    static void Silence() { OnSilence.Raise(); }
    static void PlaySound(const std::string& clipName) { OnPlaySound.Raise(clipName); }
    static void PlayMusic(const std::string& clipName) { OnPlayMusic.Raise(clipName); }
};

}  // namespace Larkspur::Events
