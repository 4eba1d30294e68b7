/*
 * Runs picture decodes on SDL threads fed from one queue. A job is claimed by moving it from
 * Queued to Decoding under the mutex, either by a worker or by the thread in Take; the claimer
 * decodes with the mutex released, then marks it Finished. The mutex guards the queue, the job
 * states and the stop flag, while a Result belongs to the claimer until the job is Finished.
 */
#include "picture_decodes.h"

#include "engine/render/texture_cache.h"

#include <SDL.h>

#include <algorithm>
#include <thread>

namespace engine {

struct PictureJob {
    enum class State { Queued, Decoding, Finished };
    std::filesystem::path File;
    float SvgScale = 1.0f;
    State At = State::Queued;
    DecodedPicture Result;
};

// The count may be reported as 0 when unknown; the clamp makes that 1 worker, and 16 cores give 4.
unsigned DecodeWorkers() { return std::clamp(std::thread::hardware_concurrency(), 2u, 5u) - 1; }

PictureDecodes::PictureDecodes(unsigned workers) : workers_(std::max(1u, workers)) {}

PictureDecodes::~PictureDecodes() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    // Joined with the mutex released, since a worker needs it to finish its job and see stopping_.
    for (SDL_Thread* t : threads_) SDL_WaitThread(t, nullptr);
}

std::shared_ptr<PictureJob> PictureDecodes::Start(std::filesystem::path file, float svgScale) {
    auto job = std::make_shared<PictureJob>();
    job->File = std::move(file);
    job->SvgScale = svgScale;
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(job);
        // Workers start with the first decode asked for: a cache that is never
        // asked ahead costs no threads. Without a thread to spare the picture is
        // decoded when it is taken.
        if (threads_.size() < workers_ && threads_.size() < queue_.size()) {
            // At most one thread is added per call, and only while waiting jobs outnumber threads.
            // A failure lowers the limit to the threads already running, so creation is not tried
            // again.
            if (SDL_Thread* t = SDL_CreateThread(RunWorker, "picture-decode", this))
                threads_.push_back(t);
            else
                workers_ = static_cast<unsigned>(threads_.size());
        }
    }
    wake_.notify_one();
    return job;
}

bool PictureDecodes::Finished(const PictureJob& job) const {
    std::lock_guard lock(mutex_);
    return job.At == PictureJob::State::Finished;
}

DecodedPicture PictureDecodes::Take(PictureJob& job) {
    std::unique_lock lock(mutex_);
    if (job.At == PictureJob::State::Queued) {
        // Claimed before unlocking, so no worker can begin the same job.
        job.At = PictureJob::State::Decoding;
        std::erase_if(queue_, [&](const std::shared_ptr<PictureJob>& j) { return j.get() == &job; });
        lock.unlock();
        Decode(job);
        lock.lock();
        job.At = PictureJob::State::Finished;
    }
    finished_.wait(lock, [&] { return job.At == PictureJob::State::Finished; });
    return std::move(job.Result);
}

void PictureDecodes::Drop(PictureJob& job) {
    std::lock_guard lock(mutex_);
    if (job.At != PictureJob::State::Queued) return;
    std::erase_if(queue_, [&](const std::shared_ptr<PictureJob>& j) { return j.get() == &job; });
    // Finished without a decode: a later Take returns an empty picture instead of waiting forever.
    job.At = PictureJob::State::Finished;
}

int PictureDecodes::RunWorker(void* self) {
    static_cast<PictureDecodes*>(self)->Work();
    return 0;
}

void PictureDecodes::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        // This reference keeps the job alive if its requester lets go during the decode.
        std::shared_ptr<PictureJob> job = std::move(queue_.front());
        queue_.pop_front();
        job->At = PictureJob::State::Decoding;
        lock.unlock();
        Decode(*job);
        lock.lock();
        job->At = PictureJob::State::Finished;
        // Waiters for different jobs share this condition, so waking just one could wake the wrong
        // one.
        finished_.notify_all();
    }
}

void PictureDecodes::Decode(PictureJob& job) {
    job.Result.Surface =
        LoadImageFile(job.File, job.SvgScale, &job.Result.AuthoredWidth, &job.Result.AuthoredHeight, &job.Result.Error);
}

}  // namespace engine
