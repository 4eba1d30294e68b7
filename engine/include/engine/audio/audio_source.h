#pragma once
// Sound in scenes: the audio system installed on a runtime, and the AudioSource
// component that plays a clip (by name, see audio.h) with volume and looping.
#include "engine/audio/audio.h"
#include "engine/component.h"

#include <memory>
#include <string>

namespace engine {

class AudioSystem {
public:
    AudioSystem(Runtime& runtime, std::unique_ptr<AudioDevice> device);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // A recorder stamped with the runtime's game time (tests, headless tools).
    static std::unique_ptr<AudioSystem> Recording(Runtime& runtime);
    static AudioSystem* For(const Runtime& runtime);

    AudioDevice& Device() { return *device_; }

private:
    Runtime& runtime_;
    std::unique_ptr<AudioDevice> device_;
};

class AudioSource : public Component {
public:
    std::string ClipName;  // loaded when the component is created
    float InitialVolume = 1.0f;
    bool InitialLoop = false;
    bool PlayOnAwake = false;

    AudioPlayer& Player() { return player_; }
    // The device's clip of that name (null when missing or without audio).
    AudioClipRef LoadClip(const std::string& name);

    const AudioClipRef& Clip() const { return player_.Clip(); }
    void SetClip(AudioClipRef clip) { player_.SetClip(std::move(clip)); }
    float Volume() const { return player_.Volume(); }
    void SetVolume(float v) { player_.SetVolume(v); }
    bool Loop() const { return player_.Loop(); }
    void SetLoop(bool loop) { player_.SetLoop(loop); }
    void Play() { player_.Play(); }
    void Stop() { player_.Stop(); }
    bool IsPlaying() const { return player_.IsPlaying(); }
    void PlayOneShot(const AudioClipRef& clip, float volumeScale = 1.0f) { player_.PlayOneShot(clip, volumeScale); }

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    AudioPlayer player_;
};

}  // namespace engine
