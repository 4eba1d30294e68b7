#pragma once
// The log's screen: every line so far in one scrolling column, the latest at
// the bottom where it opens. The wheel, a drag or a finger, the arrows, Page
// Up/Down, Home and End scroll it; Back, Escape or Backspace close
// it (the log's L key, which opened it, too).
#include "engine/handle.h"
#include "engine/input.h"
#include "views/view.h"

namespace engine {
class Button;
class ScrollRect;
class Text;
}  // namespace engine

namespace Larkspur::Moonhollow {

class HistoryScreen : public View {
public:
    static constexpr float LINE_STEP = 60.0f;   // canvas units per arrow press
    static constexpr float PAGE_STEP = 420.0f;  // per Page Up/Down

    engine::Handle<engine::Text> logText;
    engine::Handle<engine::Text> emptyLabel;
    engine::Handle<engine::ScrollRect> scroll;
    engine::Handle<engine::Button> back;

    HistoryScreen();
    void Close();

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    int framesToBottom_ = 0;
};

}  // namespace Larkspur::Moonhollow
