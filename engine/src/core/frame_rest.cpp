// When the screen is still, the frame loop rests until input or the next timer
// instead of stepping frames that would change nothing.
#include "internal.h"

#include "engine/physics.h"

#include <algorithm>
#include <limits>

namespace engine::detail {

double Lifecycle::SecondsOfRest(Runtime& rt) {
    const FrameLists& f = *rt.frame_;
    if (!f.pendingStart.empty() || !f.destroyObjects.empty() || !f.destroyComponents.empty()) return 0;
    if (rt.scenes_->HasPendingOperations() || rt.physics_) return 0;
    const double now = rt.GetTime().GameTime();
    double rest = std::numeric_limits<double>::infinity();
    for (const auto& r : rt.tasks_->records) {
        if (!r || r->finished) continue;
        switch (r->wait) {
        case TaskRecord::Wait::Time:
            rest = std::min(rest, r->untilTime - now);
            break;
        case TaskRecord::Wait::Task:
            break;  // the task it waits for says what it needs
        default:
            return 0;  // polled every frame
        }
    }
    for (const auto& c : rt.scheduled_->calls)
        if (!c.cancelled) rest = std::min(rest, c.next - now);
    return std::max(rest, 0.0);
}

}  // namespace engine::detail
