#include "stillness_watch.h"

#include <iterator>

namespace Larkspur::Moonhollow::Play {

void StillnessWatch::Saw(double now, std::uint64_t digest, const std::string& scene) {
    const bool otherScene = scene != scene_;
    scene_ = scene;
    const bool known = Knows(now, digest);
    seen_[digest] = now;
    if (otherScene || !known) lastNew_ = now;
    // Forget what has not been shown for a while, so the table stays small.
    if (seen_.size() > 4096)
        for (auto i = seen_.begin(); i != seen_.end();)
            i = now - i->second >= stillSeconds_ ? seen_.erase(i) : std::next(i);
}

bool StillnessWatch::Knows(double now, std::uint64_t digest) const {
    auto it = seen_.find(digest);
    return it != seen_.end() && now - it->second < stillSeconds_;
}

void StillnessWatch::Reset(double now) {
    lastNew_ = now;
    seen_.clear();
}

}  // namespace Larkspur::Moonhollow::Play
