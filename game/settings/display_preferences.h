#pragma once
// The display preferences, read from the preference store on every call so a
// change made anywhere is seen by the next read. Defaults that depend on the
// screen come from the running display.
#include "data/enums.h"

namespace Larkspur::Moonhollow::Settings {

class DisplayPreferences {
public:
    DisplayPreferences() = delete;

    static constexpr int DEFAULT_FONT_SIZE = 20;
    static constexpr float DEFAULT_TEXT_DELAY = 0.3f;
    // Stored delays are read within these bounds; below the least one the text shows at once.
    static constexpr float MAX_TEXT_DELAY = 1.0f;
    static constexpr float MIN_TEXT_DELAY = 0.001f;

    // Preferred screen size in pixels; by default the display's current size.
    static int Width();
    static void SetWidth(int value);
    static int Height();
    static void SetHeight(int value);
    // 1 full screen, 0 windowed; by default the display's current state.
    static int FullScreen();
    // Switches the display (full screen when value > 0, else windowed), then stores the value.
    static void SetFullScreen(int value);
    // Delay setting of the typewriter text; 0 shows text at once.
    static float TextDelay();
    static void SetTextDelay(float value);
    // Text size of the views, in points.
    static int FontSize();
    static void SetFontSize(int value);
};

}  // namespace Larkspur::Moonhollow::Settings
