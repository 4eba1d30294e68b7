#pragma once
// A settings row's check box bound to a 0/1 preference: it shows the stored
// value when the screen starts and stores every change at once (the reader's
// switches: skipping only read lines, reduced motion, the speaker's name).
#include "engine/component.h"
#include "engine/handle.h"

#include <string>

namespace engine {
class Toggle;
}

namespace Larkspur::Moonhollow::Settings {

class PreferenceToggle : public engine::Component {
public:
    engine::Handle<engine::Toggle> toggle;
    std::string Preference;
    // The value while none is stored.
    bool DefaultOn = false;

    bool StoredOn() const;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Changed(bool on);
    bool started_ = false;
};

}  // namespace Larkspur::Moonhollow::Settings
