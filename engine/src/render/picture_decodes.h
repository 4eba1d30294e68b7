#pragma once
// Pictures decoded off the main thread by a few workers, for the texture cache
// to turn into textures when they are wanted. A picture wanted before any
// worker has begun it is decoded by the thread that wants it, so asking early
// never makes a picture arrive later than asking at the last moment.
#include "engine/render/texture.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct SDL_Thread;

namespace engine {

struct DecodedPicture {
    SurfacePtr Surface;  // null when the file could not be decoded
    int AuthoredWidth = 0;
    int AuthoredHeight = 0;
    std::string Error;
};

struct PictureJob;

class PictureDecodes {
public:
    explicit PictureDecodes(unsigned workers);
    // Waits for the decodes under way; those not begun are dropped.
    ~PictureDecodes();
    PictureDecodes(const PictureDecodes&) = delete;
    PictureDecodes& operator=(const PictureDecodes&) = delete;

    // Queues a decode of `file` (an SVG rasterised at `svgScale`).
    std::shared_ptr<PictureJob> Start(std::filesystem::path file, float svgScale);
    bool Finished(const PictureJob& job) const;
    // The job's picture: waits for a worker that has begun it, decodes it here
    // if none has. Once per job.
    DecodedPicture Take(PictureJob& job);
    // No longer wanted: dropped if no worker has begun it.
    void Drop(PictureJob& job);

private:
    void Work();
    static int RunWorker(void* self);
    static void Decode(PictureJob& job);

    mutable std::mutex mutex_;
    std::condition_variable wake_;      // a job was queued, or the workers are to stop
    std::condition_variable finished_;  // a job finished
    std::deque<std::shared_ptr<PictureJob>> queue_;
    // SDL's threads rather than std::thread: SDL frees what it keeps per thread
    // (its error text) only for threads it started.
    std::vector<SDL_Thread*> threads_;
    unsigned workers_;
    bool stopping_ = false;
};

// How many workers a set of decodes gets: a few, so pictures asked for ahead
// are ready in a fraction of the time without taking every core of a shared machine.
unsigned DecodeWorkers();

}  // namespace engine
