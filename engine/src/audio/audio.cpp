/*
 * Finds audio clips on disk and plays them through whatever AudioDevice a player is given. Clip()
 * turns a name into a file, has ReadAudioLength work out its length from its bytes, hands it to
 * the device's own Decode, and remembers both hits and misses. AudioPlayer sits on top and holds
 * at most one voice at a time, where voice 0 means none; one-shots go to the device without being
 * tracked.
 */
#include "engine/audio/audio.h"

#include "engine/assets.h"
#include "engine/log.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>

namespace engine {

namespace {

constexpr std::array<std::string_view, 2> AUDIO_EXTENSIONS = {".ogg", ".wav"};

// Little-endian: the bytes 00 7D 00 00 give 32000. The top byte is widened first, since shifting
// 128 or more by 24 does not fit an int.
uint32_t Le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }

double WavLength(std::ifstream& in) {
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), 12) || std::memcmp(riff, "RIFF", 4) || std::memcmp(riff + 8, "WAVE", 4))
        return 0.0;
    uint32_t byteRate = 0;
    unsigned char chunk[8];
    while (in.read(reinterpret_cast<char*>(chunk), 8)) {
        uint32_t size = Le32(chunk + 4);
        if (!std::memcmp(chunk, "fmt ", 4)) {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return 0.0;
            byteRate = Le32(fmt + 8);
            // 16 bytes are read already, and an odd-sized chunk is followed by a pad byte: size 18
            // skips 2 more.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (!std::memcmp(chunk, "data", 4)) {
            // Needs the fmt chunk to have come first: 256000 bytes at 128000 a second last 2.0 s.
            return byteRate ? static_cast<double>(size) / byteRate : 0.0;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return 0.0;
}

// Vorbis: the sample rate from the identification header in the first page,
// the sample count from the granule position of the last page.
double OggLength(std::ifstream& in) {
    in.seekg(0, std::ios::end);
    auto size = static_cast<size_t>(in.tellg());
    in.seekg(0);
    std::vector<unsigned char> data(size);
    if (!in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(size))) return 0.0;
    // The minimum size also keeps size - 4 below from wrapping around.
    if (size < 64 || std::memcmp(data.data(), "OggS", 4)) return 0.0;
    const unsigned char* ident = nullptr;
    for (size_t i = 0; i + 16 < size && i < 512; ++i)
        if (data[i] == 1 && !std::memcmp(&data[i + 1], "vorbis", 6)) {
            ident = &data[i];
            break;
        }
    if (!ident) return 0.0;
    // The rate follows the type byte, "vorbis", a 4-byte version and the channel count: 1 + 6 + 4
    // + 1 = 12.
    uint32_t rate = Le32(ident + 12);
    // Backwards, so the first page header met is the last in the file; its granule is bytes 6 to
    // 13, hence the i + 14 bound. 96000 samples at a rate of 48000 give 2.0 s.
    for (size_t i = size - 4; i-- > 0;) {
        if (!std::memcmp(&data[i], "OggS", 4) && i + 14 <= size) {
            uint64_t granule = 0;
            for (int k = 7; k >= 0; --k) granule = (granule << 8) | data[i + 6 + k];
            return rate ? static_cast<double>(granule) / rate : 0.0;
        }
    }
    return 0.0;
}

}  // namespace

double ReadAudioLength(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return 0.0;
    unsigned char magic[4] = {};
    in.read(reinterpret_cast<char*>(magic), 4);
    in.seekg(0);
    if (!std::memcmp(magic, "RIFF", 4)) return WavLength(in);
    if (!std::memcmp(magic, "OggS", 4)) return OggLength(in);
    return 0.0;
}

AudioClipRef AudioDevice::Clip(std::string_view name) {
    std::string key(name);
    if (auto it = clips_.find(key); it != clips_.end()) return it->second;
    if (std::find(missing_.begin(), missing_.end(), key) != missing_.end()) return nullptr;
    // Names come from data (scenes, stories): none leads outside the audio folders.
    if (!IsSafeAssetPath(name)) {
        log::Warning("Not looking for the clip \"{}\": a clip is named by its path inside audio/, without '..'", name);
        missing_.push_back(key);
        return nullptr;
    }
    std::vector<std::pair<std::string, bool>> folders;  // folder, streamed
    std::string_view bare = name;
    if (name.substr(0, 6) == "music/") {
        folders = {{"music", true}};
        bare.remove_prefix(6);
    } else if (name.substr(0, 4) == "sfx/") {
        folders = {{"sfx", false}};
        bare.remove_prefix(4);
    } else {
        folders = {{"music", true}, {"sfx", false}};
    }
    std::error_code ec;
    for (auto& [folder, streamed] : folders) {
        for (auto ext : AUDIO_EXTENSIONS) {
            auto file = root_ / "audio" / folder / std::string(bare);
            file += ext;
            if (!std::filesystem::is_regular_file(file, ec)) continue;
            auto clip = std::make_shared<AudioClip>();
            clip->Name = std::string(bare);
            clip->File = file;
            clip->Streamed = streamed;
            clip->Length = ReadAudioLength(file);
            // A file that fails to decode does not end the search: a .wav of the same name may
            // still serve.
            if (!Decode(*clip)) {
                log::Warning("Cannot decode the audio clip {}", file.string());
                continue;
            }
            clips_[key] = clip;
            return clip;
        }
    }
    log::Warning("No audio clip named {}", key);
    // Later calls with this name return null at once, without touching the disk or warning again.
    missing_.push_back(key);
    return nullptr;
}

AudioPlayer::~AudioPlayer() { Stop(); }

void AudioPlayer::SetClip(AudioClipRef clip) {
    // Setting the same clip again lets it play on.
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioPlayer::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (device_ && voice_ && device_->IsPlaying(voice_)) device_->SetVolume(voice_, volume_);
}

void AudioPlayer::Play() {
    if (!device_ || !clip_) return;
    Stop();
    voice_ = device_->Start(clip_, volume_, loop_);
}

void AudioPlayer::Stop() {
    if (device_ && voice_) device_->Stop(voice_);
    voice_ = 0;
}

bool AudioPlayer::IsPlaying() const { return device_ && voice_ && device_->IsPlaying(voice_); }

void AudioPlayer::PlayOneShot(const AudioClipRef& clip, float volumeScale) {
    if (!device_ || !clip) return;
    // The product is clamped, so volume 0.8 with scale 2 plays at 1.0. No voice id is kept: Stop
    // and SetVolume do not reach this sound.
    device_->PlayOneShot(clip, std::clamp(volume_ * volumeScale, 0.0f, 1.0f));
}

}  // namespace engine
