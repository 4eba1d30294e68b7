/*
 * Shows the stored auto-forward pace on the settings slider and saves each change at once.
 */
#include "reader/auto_forward_pace.h"

#include "engine/fields.h"
#include "engine/prefs.h"
#include "engine/ui/selectable.h"
#include "reader/auto_forward.h"

namespace Larkspur::Moonhollow {

namespace {
using Self = AutoForwardPaceSlider;
const auto REGISTERED =
    engine::RegisterComponent<Self>("AutoForwardPaceSlider")
        .Field("slider", static_cast<engine::Handle<engine::Slider> Self::*>(&Self::slider))
        .Field("UpButton", static_cast<engine::Handle<engine::Button> Self::*>(&Self::UpButton))
        .Field("DownButton", static_cast<engine::Handle<engine::Button> Self::*>(&Self::DownButton));
}  // namespace

void AutoForwardPaceSlider::OnStart() {
    // Set without notifying, so that filling in the slider does not itself save the preference. A
    // stored pace of 1 puts it at 2.
    if (slider) slider->SetValueWithoutNotify(AutoForward::StoredPace() * SCALE_FACTOR);
    StartListening();
}

void AutoForwardPaceSlider::UpdatePace() {
    if (!slider) return;
    auto& store = engine::PreferenceStore::Current();
    // The reverse of OnStart's scaling: a slider value of 3 is stored as 1.5.
    store.SetFloat(AutoForward::PACE_PREF, slider->Value() / SCALE_FACTOR);
    store.Save();
}

}  // namespace Larkspur::Moonhollow
