// SDL_mixer output: streamed clips on the one music stream, the rest on channels.
#include "engine/audio/audio.h"

#include "engine/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

constexpr int CHANNELS = 32;
constexpr int MUSIC_SLOT = CHANNELS;  // the music stream's slot among the voices
// The rate the game's clips are made at (tools/audiogen): mixing at it spares
// resampling every voice all the time. 1024 frames are 32 ms of sound, short
// enough for a click to follow its button.
constexpr int MIX_RATE = 32000;
constexpr int MIX_FRAMES = 1024;

int MixerVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

class MixerDevice final : public AudioDevice {
public:
    explicit MixerDevice(std::filesystem::path root) : AudioDevice(std::move(root)) {}

    ~MixerDevice() override {
        if (!open_) return;
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Prepare() override { Ready(); }

    // Opens the output the first time it is needed; false when there is none.
    bool Ready() {
        if (tried_) return open_;
        tried_ = true;
        open_ = Open();
        if (!open_) log::Warning("No audio output ({}); playing silently", SDL_GetError());
        return open_;
    }

    // A voice id carries its slot and the slot's generation, so an id whose
    // channel has since been reused for another sound no longer counts as playing.
    VoiceId Start(const AudioClipRef& clip, float volume, bool loop) override {
        if (!clip || !clip->Data || !Ready()) return 0;
        if (clip->Streamed) {
            Mix_VolumeMusic(MixerVolume(volume));
            if (Mix_PlayMusic(static_cast<Mix_Music*>(clip->Data.get()), loop ? -1 : 1) != 0) {
                log::Warning("Cannot play {}: {}", clip->Name, Mix_GetError());
                return 0;
            }
            return MakeId(MUSIC_SLOT);
        }
        int channel = Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(clip->Data.get()), loop ? -1 : 0);
        if (channel < 0 || channel >= CHANNELS) return 0;  // every channel busy
        Mix_Volume(channel, MixerVolume(volume));
        return MakeId(channel);
    }

    void SetVolume(VoiceId voice, float volume) override {
        if (!open_ || !Current(voice)) return;
        int slot = voice & 0xff;
        if (slot == MUSIC_SLOT)
            Mix_VolumeMusic(MixerVolume(volume));
        else
            Mix_Volume(slot, MixerVolume(volume));
    }

    void Stop(VoiceId voice) override {
        if (!open_ || !Current(voice)) return;
        int slot = voice & 0xff;
        if (slot == MUSIC_SLOT)
            Mix_HaltMusic();
        else
            Mix_HaltChannel(slot);
    }

    bool IsPlaying(VoiceId voice) const override {
        if (!open_ || !Current(voice)) return false;
        int slot = voice & 0xff;
        return slot == MUSIC_SLOT ? Mix_PlayingMusic() != 0 : Mix_Playing(slot) != 0;
    }

    void PlayOneShot(const AudioClipRef& clip, float volume) override {
        if (!clip || !clip->Data || !Ready()) return;
        if (clip->Streamed) {
            // The music stream is taken; one-shots of long clips still get a channel.
            log::Warning("Cannot play the streamed clip {} as a one-shot", clip->Name);
            return;
        }
        int channel = Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(clip->Data.get()), 0);
        if (channel >= 0 && channel < CHANNELS) {
            ++generation_[channel];
            Mix_Volume(channel, MixerVolume(volume));
        }
    }

protected:
    bool Decode(AudioClip& clip) override {
        if (!Ready()) return true;  // known, but silent: nothing to decode it for
        if (clip.Streamed) {
            Mix_Music* m = Mix_LoadMUS(clip.File.string().c_str());
            if (!m) return false;
            if (clip.Length <= 0.0) clip.Length = std::max(0.0, Mix_MusicDuration(m));
            clip.Data = std::shared_ptr<void>(m, [](void* p) { Mix_FreeMusic(static_cast<Mix_Music*>(p)); });
        } else {
            Mix_Chunk* c = Mix_LoadWAV(clip.File.string().c_str());
            if (!c) return false;
            clip.Data = std::shared_ptr<void>(c, [](void* p) { Mix_FreeChunk(static_cast<Mix_Chunk*>(p)); });
        }
        return true;
    }

private:
    bool Open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        Mix_Init(MIX_INIT_OGG);
        if (Mix_OpenAudio(MIX_RATE, AUDIO_S16SYS, 2, MIX_FRAMES) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_AllocateChannels(CHANNELS);
        return true;
    }

    VoiceId MakeId(int slot) { return (++generation_[slot] << 8) | slot; }
    bool Current(VoiceId voice) const {
        int slot = voice & 0xff;
        return voice > 0 && slot <= MUSIC_SLOT && (voice >> 8) == generation_[slot];
    }

    std::array<int, CHANNELS + 1> generation_{};
    bool tried_ = false;
    bool open_ = false;
};

}  // namespace

std::unique_ptr<AudioDevice> CreateMixerDevice(std::filesystem::path assetRoot) {
    return std::make_unique<MixerDevice>(std::move(assetRoot));
}

}  // namespace engine
