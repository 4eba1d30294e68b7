#pragma once
// A label that cycles its word through zero to three trailing dots, one change
// every 0.3 s. Used by the loading screen and the saving indicator.
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"

#include <string>

namespace Larkspur::LoadingScene {

class LoadingText : public engine::Component {
public:
    static constexpr float INTERVAL = 0.3f;

    std::string Label = "LOADING";

    void StartTyping();
    void StopTyping();
    void Reset();
    void Type();

    // What the label shows now (also written to the text on its object, if any).
    const std::string& ShownText() const { return shownText_; }
    bool typing() const { return typing_; }
    int counter() const { return counter_; }

protected:
    void OnCreate() override;

private:
    void Show(std::string text);

    engine::Handle<engine::Text> textComponent;
    std::string shownText_;
    bool typing_ = false;
    int counter_ = 0;
    engine::ScheduledCallId typeCall_ = 0;
};

}  // namespace Larkspur::LoadingScene
