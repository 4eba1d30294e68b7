#include "events/singleton.h"

#include <vector>

namespace Larkspur::Utils {

namespace {
std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}
}  // namespace

void detail::RegisterSingletonReset(void (*reset)()) { Resets().push_back(reset); }

void ResetSingletonsForNewRun() {
    for (auto reset : Resets()) reset();
}

}  // namespace Larkspur::Utils
