// The shipped interface over a shipped room, drawn headless the way a window
// without a graphics card draws it: each frame only where it changed. Every
// frame of lines typing, bubbles fading and characters coming on must be the
// same, pixel for pixel, as that frame drawn whole.
#include "views_fixture.h"

#include "support/headless_graphics.h"

#include "engine/graphics.h"
#include "engine/render/renderer.h"
#include "events/conversation_events.h"
#include "events/entity_events.h"

#include <SDL.h>

#include <cstring>

namespace moonhollow_test {
namespace {

using Larkspur::Events::ConversationEvents;
using Larkspur::Moonhollow::EntityEvents;

class RedrawTest : public ViewsFixture {
protected:
    RedrawTest() {
        gfx = HeadlessGraphics(run.GetRuntime(), 640, 360);
        run.Scenes().LoadNow("Bedroom");
        LoadInterface();
    }
    ~RedrawTest() override { gfx.reset(); }

    // Rows of the frame just drawn that differ from the same frame drawn whole.
    int RowsOffFromWholeDrawing() {
        engine::Renderer& r = gfx->GetRenderer();
        engine::SurfacePtr partial = r.ReadPixels();
        r.RedrawAll();
        gfx->DrawFrame();
        engine::SurfacePtr whole = r.ReadPixels();
        int rows = 0;
        for (int y = 0; y < partial->h; ++y)
            rows += std::memcmp(static_cast<uint8_t*>(partial->pixels) + y * partial->pitch,
                                static_cast<uint8_t*>(whole->pixels) + y * whole->pitch, size_t(partial->w) * 4) != 0;
        return rows;
    }

    std::unique_ptr<engine::Graphics> gfx;
};

TEST_F(RedrawTest, ConversationFramesMatchTheWholeDrawing) {
    ASSERT_TRUE(gfx->GetRenderer().RedrawsOnlyChanges());
    long long redrawnWhileTyping = 0;
    int typingFrames = 0;
    auto play = [&](int frames, const char* what) {
        for (int i = 0; i < frames; ++i) {
            run.AdvanceFrames(1);
            for (auto& r : gfx->GetRenderer().RedrawnRegions()) redrawnWhileTyping += r.Area();
            ++typingFrames;
            ASSERT_EQ(RowsOffFromWholeDrawing(), 0) << what << ", frame " << i;
        }
    };
    ConversationEvents::NarratorSpeech("The morning light finds its way across the floorboards.", {});
    play(50, "narrator line");
    EntityEvents::ShowActor({"jory", "happy"});
    EntityEvents::ShowProp("letter");
    ConversationEvents::NPCSpeech("Up already? The bell hasn't even rung.", "Jory", {"happy"});
    play(50, "a character comes on and speaks");
    ConversationEvents::PlayerSpeech("Pimsy", "I couldn't sleep. Today's the day!", {"happy"});
    play(50, "the player answers");
    // Most of these frames only type letters: far less than the whole screen each.
    EXPECT_LT(redrawnWhileTyping, static_cast<long long>(typingFrames) * 640 * 360 / 2);
}

}  // namespace
}  // namespace moonhollow_test
