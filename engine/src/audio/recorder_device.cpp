// The device that plays nothing and writes down what would be heard.
#include "engine/audio/audio.h"

#include <unordered_map>

namespace engine {

namespace {

// Simulates playback against a clock: a voice is just its clip, start time, volume and loop flag,
// and whether it sounds is worked out when asked. Plays, volume changes, stops and one-shots are
// appended to events_ with their time. A voice that runs out leaves no event and stays in voices_
// until Stop is called on it.
class RecorderDevice final : public AudioDevice {
public:
    RecorderDevice(std::filesystem::path root, std::function<double()> clock)
        : AudioDevice(std::move(root)), clock_(std::move(clock)) {}

    // Streamed clips replace one another, as on the mixer's single music stream; other clips
    // overlap freely.
    VoiceId Start(const AudioClipRef& clip, float volume, bool loop) override {
        if (!clip) return 0;
        if (clip->Streamed) {
            // Gathered first, as Stop erases from voices_ and would invalidate the loop's
            // iterator.
            std::vector<VoiceId> replaced;
            for (auto& [id, v] : voices_)
                if (v.Clip->Streamed && Sounding(v)) replaced.push_back(id);
            for (VoiceId id : replaced) Stop(id);
        }
        // Ids start at 1, leaving 0 for no voice.
        VoiceId id = ++next_;
        voices_[id] = {clip, Now(), loop, volume};
        Record(AudioEventKind::Play, *clip, volume, loop, id);
        return id;
    }

    void SetVolume(VoiceId voice, float volume) override {
        auto it = voices_.find(voice);
        if (it == voices_.end()) return;
        it->second.Volume = volume;
        Record(AudioEventKind::Volume, *it->second.Clip, volume, it->second.Loop, voice);
    }

    void Stop(VoiceId voice) override {
        auto it = voices_.find(voice);
        if (it == voices_.end()) return;
        // A clip that has already run out is dropped without a Stop event.
        if (Sounding(it->second))
            Record(AudioEventKind::Stop, *it->second.Clip, it->second.Volume, it->second.Loop, voice);
        voices_.erase(it);
    }

    bool IsPlaying(VoiceId voice) const override {
        auto it = voices_.find(voice);
        return it != voices_.end() && Sounding(it->second);
    }

    void PlayOneShot(const AudioClipRef& clip, float volume) override {
        if (clip) Record(AudioEventKind::OneShot, *clip, volume, false, 0);
    }

    const std::vector<AudioEvent>* Recorded() const override { return &events_; }

protected:
    // The length read from the file is all that Sounding needs.
    bool Decode(AudioClip&) override { return true; }

private:
    struct Voice {
        AudioClipRef Clip;
        double Started;
        bool Loop;
        float Volume;
    };

    double Now() const { return clock_ ? clock_() : 0.0; }
    // A 2 s clip started at 10.0 sounds at 11.9 but not at 12.0; one of unknown length, 0, sounds
    // only when looped.
    bool Sounding(const Voice& v) const { return v.Loop || Now() < v.Started + v.Clip->Length; }
    void Record(AudioEventKind kind, const AudioClip& clip, float volume, bool loop, VoiceId voice) {
        events_.push_back({Now(), kind, clip.Name, volume, loop, voice});
    }

    std::function<double()> clock_;
    std::unordered_map<VoiceId, Voice> voices_;
    std::vector<AudioEvent> events_;
    VoiceId next_ = 0;
};

}  // namespace

std::unique_ptr<AudioDevice> CreateRecorderDevice(std::filesystem::path assetRoot, std::function<double()> clock) {
    return std::make_unique<RecorderDevice>(std::move(assetRoot), std::move(clock));
}

}  // namespace engine
