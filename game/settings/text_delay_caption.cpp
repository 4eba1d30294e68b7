/*
 * Each late update picks one of two captions from the slider's value and writes it to the label.
 */
#include "settings/text_delay_caption.h"

#include "engine/fields.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

namespace Larkspur::Moonhollow::Settings {

namespace {
const auto REGISTERED = engine::RegisterComponent<TextDelayCaption>("TextDelayCaption")
                            .Field("Label", &TextDelayCaption::Label)
                            .Field("slider", &TextDelayCaption::slider);
}

void TextDelayCaption::OnLateUpdate() {
    if (!Label || !slider) return;
    const char* caption = slider->Value() <= 0.0f ? INSTANT : DELAY;
    // The text is set only when it differs, so an unchanged slider causes no label write each
    // frame.
    if (Label->GetText() != caption) Label->SetText(caption);
}

}  // namespace Larkspur::Moonhollow::Settings
