#pragma once
// The player's "ReduceMotion" setting (the settings screen's "No fades or
// slides"): scene fades, view fades and slides end at once where it is 1, and
// the scenes' ambient motion holds still.
#include "engine/prefs.h"

namespace Larkspur::Events {

inline constexpr const char* REDUCE_MOTION_PREF = "ReduceMotion";

inline bool ReduceMotion() { return engine::PreferenceStore::Current().GetInt(REDUCE_MOTION_PREF, 0) > 0; }

}  // namespace Larkspur::Events
