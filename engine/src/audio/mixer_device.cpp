// SDL_mixer output: music clips on the one music stream, played from memory once
// decoded, the rest on channels.
#include "decoded_music.h"
#include "engine/audio/audio.h"
#include "engine/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <optional>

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
        decoded_.reset();  // no track comes in any more
        if (!open_) return;
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        if (fromMemory_) Mix_FreeMusic(fromMemory_);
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
            std::lock_guard lock(music_);
            StopMusic();
            // Played from memory once decoded; the first time, it starts when its decoding ends.
            if (auto track = decoded_->Find(clip->File)) {
                if (!PlayMusic(*clip, track, volume, loop)) return 0;
            } else {
                pending_ = PendingMusic{clip, volume, loop};
                decoded_->Request(clip->File);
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
        if (slot != MUSIC_SLOT) {
            Mix_Volume(slot, MixerVolume(volume));
            return;
        }
        std::lock_guard lock(music_);
        if (pending_)
            pending_->Volume = volume;
        else
            Mix_VolumeMusic(MixerVolume(volume));
    }

    void Stop(VoiceId voice) override {
        if (!open_ || !Current(voice)) return;
        int slot = voice & 0xff;
        if (slot != MUSIC_SLOT) {
            Mix_HaltChannel(slot);
            return;
        }
        std::lock_guard lock(music_);
        StopMusic();
    }

    bool IsPlaying(VoiceId voice) const override {
        if (!open_ || !Current(voice)) return false;
        int slot = voice & 0xff;
        if (slot != MUSIC_SLOT) return Mix_Playing(slot) != 0;
        std::lock_guard lock(music_);
        return pending_ || Mix_PlayingMusic() != 0;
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
        decoded_ = std::make_unique<DecodedMusic>([this](const DecodedMusic::TrackRef& track) { Decoded(track); });
        return true;
    }

    // The music waiting for its track to be decoded.
    struct PendingMusic {
        AudioClipRef Clip;
        float Volume = 1.0f;
        bool Loop = false;
    };

    // On the decoding thread: the music waiting for this track starts.
    void Decoded(const DecodedMusic::TrackRef& track) {
        std::lock_guard lock(music_);
        if (!pending_ || pending_->Clip->File != track->File) return;  // stopped, or another asked for since
        PendingMusic music = std::move(*pending_);
        pending_.reset();
        PlayMusic(*music.Clip, track, music.Volume, music.Loop);
    }

    // With music_ held. From the decoded track, or streamed from the file when it has none.
    bool PlayMusic(const AudioClip& clip, const DecodedMusic::TrackRef& track, float volume, bool loop) {
        Mix_Music* music = static_cast<Mix_Music*>(clip.Data.get());
        if (!track->Wav.empty())
            if (SDL_RWops* wav = SDL_RWFromConstMem(track->Wav.data(), static_cast<int>(track->Wav.size())))
                if (Mix_Music* loaded = Mix_LoadMUSType_RW(wav, MUS_WAV, 1)) {
                    fromMemory_ = loaded;
                    playing_ = track;  // the samples stay while they play
                    music = loaded;
                }
        Mix_VolumeMusic(MixerVolume(volume));
        if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
            log::Warning("Cannot play {}: {}", clip.Name, Mix_GetError());
            return false;
        }
        return true;
    }

    // With music_ held.
    void StopMusic() {
        pending_.reset();
        Mix_HaltMusic();
        if (fromMemory_) Mix_FreeMusic(fromMemory_);
        fromMemory_ = nullptr;
        playing_.reset();
    }

    VoiceId MakeId(int slot) { return (++generation_[slot] << 8) | slot; }
    bool Current(VoiceId voice) const {
        int slot = voice & 0xff;
        return voice > 0 && slot <= MUSIC_SLOT && (voice >> 8) == generation_[slot];
    }

    std::array<int, CHANNELS + 1> generation_{};
    // The music: the decoding thread starts a track that was waiting for it.
    mutable std::mutex music_;
    std::unique_ptr<DecodedMusic> decoded_;
    std::optional<PendingMusic> pending_;
    Mix_Music* fromMemory_ = nullptr;
    DecodedMusic::TrackRef playing_;
    bool tried_ = false;
    bool open_ = false;
};

}  // namespace

std::unique_ptr<AudioDevice> CreateMixerDevice(std::filesystem::path assetRoot) {
    return std::make_unique<MixerDevice>(std::move(assetRoot));
}

}  // namespace engine
