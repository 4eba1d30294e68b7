/*
 * Decodes whole music files on one worker thread and keeps the latest few for replay from memory.
 * Request queues a path and wakes Work, which decodes it, stores the track in kept_ and then calls
 * done_; Find hands out stored tracks. mutex_ guards the queue, kept_ and stopping_, and is let go
 * during the slow decoding and the callback. Request does not look in kept_, so callers try Find
 * first.
 */
#include "decoded_music.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <pthread.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

void PutLe(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

DecodedMusic::Track DecodeTrack(const std::filesystem::path& file) {
    DecodedMusic::Track track{file, {}};
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // 16-bit little-endian samples are what a plain WAV file holds.
    if (!Mix_QuerySpec(&rate, &format, &channels) || format != AUDIO_S16LSB) return track;
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());  // decoded and converted to the mixer's format
    if (!chunk) return track;
    const uint32_t bytes = chunk->alen;
    std::vector<uint8_t>& wav = track.Wav;
    wav.reserve(44 + bytes);
    PutTag(wav, "RIFF");
    // Counts everything after these first 8 bytes: the 44-byte header less 8, plus the samples.
    PutLe(wav, 36 + bytes, 4);
    PutTag(wav, "WAVE");
    PutTag(wav, "fmt ");
    PutLe(wav, 16, 4);
    PutLe(wav, 1, 2);  // integer samples
    PutLe(wav, static_cast<uint32_t>(channels), 2);
    PutLe(wav, static_cast<uint32_t>(rate), 4);
    // Bytes per second: 32000 Hz in stereo is 32000 * 2 * 2 = 128000.
    PutLe(wav, static_cast<uint32_t>(rate * channels * 2), 4);
    PutLe(wav, static_cast<uint32_t>(channels * 2), 2);
    PutLe(wav, 16, 2);
    PutTag(wav, "data");
    PutLe(wav, bytes, 4);
    wav.insert(wav.end(), chunk->abuf, chunk->abuf + bytes);
    Mix_FreeChunk(chunk);
    return track;
}

// worker_ is declared last, so the mutex, queue and flag exist before the thread runs.
DecodedMusic::DecodedMusic(Done done) : done_(std::move(done)), worker_([this] { Work(); }) {}

DecodedMusic::~DecodedMusic() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, or the worker could test the flag, miss the wake-up and sleep on,
        // and join would never return.
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    worker_.join();
}

DecodedMusic::TrackRef DecodedMusic::Find(const std::filesystem::path& file) {
    std::lock_guard lock(mutex_);
    for (auto it = kept_.begin(); it != kept_.end(); ++it)
        if ((*it)->File == file) {
            TrackRef found = *it;
            kept_.erase(it);
            kept_.push_back(found);  // the most recent now
            return found;
        }
    return nullptr;
}

void DecodedMusic::Request(const std::filesystem::path& file) {
    {
        std::lock_guard lock(mutex_);
        if (decoding_ == file || std::find(queue_.begin(), queue_.end(), file) != queue_.end()) return;
        queue_.push_back(file);
    }
    wake_.notify_one();
}

void DecodedMusic::Work() {
    // SDL keeps per-thread data (its error message) that only its own threads let go of.
    struct LetGoOfSdlData {
        ~LetGoOfSdlData() { SDL_TLSCleanup(); }
    } cleanup;
    pthread_setname_np(pthread_self(), "music-decode");  // told apart in a profile
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        decoding_ = queue_.front();
        queue_.pop_front();
        lock.unlock();
        // decoding_ is written by this thread alone, so it can be read here unlocked.
        auto track = std::make_shared<const Track>(DecodeTrack(decoding_));
        lock.lock();
        kept_.push_back(track);
        // Drops the track least recently decoded or found; whoever still holds a reference keeps
        // it alive.
        if (kept_.size() > KEPT) kept_.erase(kept_.begin());
        decoding_.clear();
        if (stopping_) return;
        // Told without the lock: the listener may ask for another track.
        lock.unlock();
        // MixerDevice's listener takes its music lock, which it also holds while calling Find and
        // Request: with mutex_ held here, the two threads could wait on each other.
        done_(track);
        lock.lock();
    }
}

}  // namespace engine
