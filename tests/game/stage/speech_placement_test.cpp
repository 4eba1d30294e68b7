// A character's bubbles stay over them and wholly on screen, wherever on the
// stage they stand: with a full classroom the outer figures stand near the
// screen's sides, and a bubble there must not run past the edge.
#include "events/entity_events.h"
#include "stage/actor.h"
#include "story/text.h"

#include "engine/headless.h"
#include "engine/sprite.h"
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

namespace {

using Larkspur::Moonhollow::EntityEvents;

std::vector<std::string> CastOf(const std::string& scene) {
    std::ifstream in(std::string(MOONHOLLOW_ASSETS_DIR) + "/rooms.json");
    const auto rooms = nlohmann::json::parse(in, nullptr, true, true);
    for (const auto& room : rooms.at("rooms"))
        if (room.at("scene") == scene) return room.at("actors").get<std::vector<std::string>>();
    return {};
}

TEST(SpeechPlacement, EveryBubbleOfAFullRoomStaysOnScreenAndOverItsSpeaker) {
    const std::string room = "Classroom";
    const auto cast = CastOf(room);
    ASSERT_GE(cast.size(), 5u) << "a crowded room spreads figures to the screen's sides";
    engine::HeadlessRunner run({.AssetsRoot = MOONHOLLOW_ASSETS_DIR});
    run.Scenes().LoadNow(room);
    run.AdvanceFrames(2);
    for (const auto& who : cast) EntityEvents::ShowActor({Larkspur::Utils::Text::ToLower(who), "neutral"});
    run.AdvanceSeconds(3);  // the figures glide to their places

    const auto* camera = engine::Camera::Main(run.GetRuntime());
    ASSERT_NE(camera, nullptr);
    const float screenWidth = camera->ScreenSize().X;
    float leftmost = screenWidth, rightmost = 0;
    for (const auto& who : cast) {
        SCOPED_TRACE(who);
        auto* actor = run.Find("Actors/" + who);
        ASSERT_NE(actor, nullptr);
        const auto feet = actor->GetTransform().Position();
        const float speakerX = camera->WorldToScreen({feet.X, feet.Y}).X;
        leftmost = std::min(leftmost, speakerX);
        rightmost = std::max(rightmost, speakerX);
        for (const char* bubble : {"Small", "Large"}) {
            SCOPED_TRACE(bubble);
            auto* o = run.Find("Actors/" + who + "/Bubble/Speech/" + bubble);
            ASSERT_NE(o, nullptr);
            const auto r = o->GetComponent<engine::RectTransform>()->ScreenRect();
            EXPECT_GE(r.X, 0.0f) << "runs past the left edge";
            EXPECT_LE(r.X + r.W, screenWidth) << "runs past the right edge";
            EXPECT_LE(r.X, speakerX) << "the bubble starts right of its speaker";
            EXPECT_GE(r.X + r.W, speakerX) << "the bubble ends left of its speaker";
        }
    }
    EXPECT_LT(leftmost, screenWidth * 0.25f) << "nobody stands near the left side: the test shows nothing";
    EXPECT_GT(rightmost, screenWidth * 0.75f) << "nobody stands near the right side: the test shows nothing";
}

}  // namespace
