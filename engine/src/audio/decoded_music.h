#pragma once
// Music tracks decoded once into memory, on a thread of their own. A track
// played from memory costs a copy of its samples, where one streamed from its
// file decodes Vorbis all the time it plays. The most recent few are kept.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class DecodedMusic {
public:
    struct Track {
        std::filesystem::path File;
        // The whole track as a WAV file in the mixer's format; empty when it
        // could not be decoded so (it is then streamed from its file).
        std::vector<uint8_t> Wav;
    };
    using TrackRef = std::shared_ptr<const Track>;
    // Called on the decoding thread once a requested track is ready.
    using Done = std::function<void(const TrackRef&)>;

    static constexpr std::size_t KEPT = 2;  // the track playing and the one before

    explicit DecodedMusic(Done done);
    ~DecodedMusic();  // waits for the track being decoded
    DecodedMusic(const DecodedMusic&) = delete;
    DecodedMusic& operator=(const DecodedMusic&) = delete;

    // The track if it is decoded already.
    TrackRef Find(const std::filesystem::path& file);
    // Decodes the track on the thread, then calls `done`; a track already asked for is not asked for again.
    void Request(const std::filesystem::path& file);

private:
    void Work();

    Done done_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::filesystem::path> queue_;
    std::filesystem::path decoding_;
    std::vector<TrackRef> kept_;  // most recent last
    bool stopping_ = false;
    std::thread worker_;
};

// The file decoded whole into a WAV image in the open mixer's format.
DecodedMusic::Track DecodeTrack(const std::filesystem::path& file);

}  // namespace engine
