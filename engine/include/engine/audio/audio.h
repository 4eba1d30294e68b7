#pragma once
// Sound: clips by name, played on voices of an audio device. Two devices:
// SDL_mixer (music streamed from disk, effects decoded and mixed on channels)
// and a recorder that plays nothing and keeps a log of what would be heard,
// for tests and headless runs.
//
// Clip names: "music/Name" and "sfx/name" name assets/audio/music/Name.ogg
// (or .wav) and assets/audio/sfx/name.ogg (or .wav); a bare name is looked up
// in music first, then in sfx. Clips from music/ are streamed.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

struct AudioClip {
    std::string Name;  // the bare name, as the file is called
    std::filesystem::path File;
    bool Streamed = false;
    double Length = 0.0;         // seconds; 0 when unknown
    std::shared_ptr<void> Data;  // the device's decoded form
};
using AudioClipRef = std::shared_ptr<const AudioClip>;

enum class AudioEventKind { Play, OneShot, Stop, Volume };

struct AudioEvent {
    double Time = 0.0;
    AudioEventKind Kind = AudioEventKind::Play;
    std::string Clip;
    float Volume = 1.0f;
    bool Loop = false;
    int Voice = 0;
};

class AudioDevice {
public:
    using VoiceId = int;  // 0 is no voice

    explicit AudioDevice(std::filesystem::path assetRoot) : root_(std::move(assetRoot)) {}
    virtual ~AudioDevice() = default;

    // The clip of that name, loaded once; nullptr with a warning when there is none.
    AudioClipRef Clip(std::string_view name);

    // Starts a clip; a streamed clip replaces whatever streamed clip is sounding.
    virtual VoiceId Start(const AudioClipRef& clip, float volume, bool loop) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Fire and forget; overlaps whatever else is playing.
    virtual void PlayOneShot(const AudioClipRef& clip, float volume) = 0;

    // What was started, stopped and changed; only the recorder keeps this.
    virtual const std::vector<AudioEvent>* Recorded() const { return nullptr; }
    // Opens the output now, for a device that would open it on first use:
    // opening a sound server can take a while, better spent behind a loading screen.
    virtual void Prepare() {}

    const std::filesystem::path& AssetRoot() const { return root_; }

protected:
    virtual bool Decode(AudioClip& clip) = 0;

private:
    std::filesystem::path root_;
    std::unordered_map<std::string, AudioClipRef> clips_;
    std::vector<std::string> missing_;
};

// SDL_mixer on the default output, opened on first use or by Prepare. When no
// output can be opened it says so once and the game runs silently.
std::unique_ptr<AudioDevice> CreateMixerDevice(std::filesystem::path assetRoot);
// Records instead of playing; clock gives the time stamped on each event.
std::unique_ptr<AudioDevice> CreateRecorderDevice(std::filesystem::path assetRoot, std::function<double()> clock);

// Length of an OGG Vorbis or WAV file in seconds, read from its headers; 0 when unknown.
double ReadAudioLength(const std::filesystem::path& file);

// Plays one clip at a time, plus any number of one-shots.
class AudioPlayer {
public:
    explicit AudioPlayer(AudioDevice* device = nullptr) : device_(device) {}
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    void SetDevice(AudioDevice* device) { device_ = device; }

    const AudioClipRef& Clip() const { return clip_; }
    // A new clip stops the one playing (it is not started by this).
    void SetClip(AudioClipRef clip);
    float Volume() const { return volume_; }
    void SetVolume(float volume);  // applies at once to the playing clip
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    void Play();  // from the start; nothing without a clip
    void Stop();
    bool IsPlaying() const;
    // Plays a clip over the current one at Volume() * volumeScale.
    void PlayOneShot(const AudioClipRef& clip, float volumeScale = 1.0f);

private:
    AudioDevice* device_;
    AudioClipRef clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    AudioDevice::VoiceId voice_ = 0;
};

}  // namespace engine
