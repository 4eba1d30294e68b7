#pragma once
// The text delay row's caption: "Text delay", or "Text: instant" while the
// slider stands at 0, where each line shows whole at once.
#include "engine/component.h"
#include "engine/handle.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace Larkspur::Moonhollow::Settings {

class TextDelayCaption : public engine::Component {
public:
    static constexpr const char* DELAY = "Text delay";
    static constexpr const char* INSTANT = "Text: instant";

    engine::Handle<engine::Text> Label;
    engine::Handle<engine::Slider> slider;

protected:
    void OnLateUpdate() override;
};

}  // namespace Larkspur::Moonhollow::Settings
