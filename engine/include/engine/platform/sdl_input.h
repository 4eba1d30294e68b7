#pragma once
// Input from SDL's event queue: keys, the left mouse button, pointer motion,
// and the first finger on a touch screen as the pointer. Positions are window
// coordinates (Graphics::InputToPixels turns them into drawing pixels).
#include "engine/input.h"

namespace engine {

class SdlInput : public InputSource {
public:
    SdlInput();
    ~SdlInput() override;
    void Poll(std::vector<InputEvent>& out) override;

private:
    long long finger_ = -1;  // the finger acting as the pointer, or -1
};

}  // namespace engine
