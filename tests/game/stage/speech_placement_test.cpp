// A character's bubbles stay over them and wholly on screen, wherever on the
// stage they stand: with a full classroom the outer figures stand near the
// screen's sides, and a bubble there must not run past the edge.
#include "events/entity_events.h"
#include "stage/actor.h"
#include "stage/bubble_facing.h"
#include "stage/stage_layout.h"
#include "util/text.h"

#include "engine/headless.h"
#include "engine/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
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

// Every place the stage gives a figure, from one alone in the middle to eight
// across the room: each bubble's pointer is over the speaker, the bubble is
// wholly on screen, and a speaker in the left half gets the mirrored form
// (pointer on its left, its picture's own padding and indicator place).
TEST(SpeechPlacement, PointerOverTheSpeakerWhereverTheStagePutsThem) {
    engine::HeadlessRunner run({.AssetsRoot = MOONHOLLOW_ASSETS_DIR});
    run.Scenes().LoadNow("Classroom");
    run.AdvanceFrames(2);
    EntityEvents::ShowActor({"osric", "neutral"});
    auto* layout = run.Find("Actors")->GetComponent<Larkspur::Moonhollow::StageLayout>();
    ASSERT_NE(layout, nullptr);
    layout->SetEnabled(false);  // the test stands the figure where each case says
    auto* osric = run.Find("Actors/Osric");
    ASSERT_NE(osric, nullptr);
    const auto* camera = engine::Camera::Main(run.GetRuntime());
    ASSERT_NE(camera, nullptr);
    const float screenWidth = camera->ScreenSize().X;

    struct Form {
        const char* bubble;
        const char* picture;          // as the scene gives it
        const char* mirroredPicture;  // for a speaker on the left
        engine::Padding padding, mirroredPadding;
    };
    const Form forms[] = {
        {"Small", "art/ui/bubbles/Talker-Tiny-Left", "art/ui/bubbles/Talker-Tiny", {24, 48, 18, 24}, {48, 32, 18, 16}},
        {"Large", "art/ui/bubbles/LargeBottom", "art/ui/bubbles/Left", {24, 48, 18, 24}, {30, 18, 16, 30}},
    };
    int leftCases = 0, rightCases = 0;
    for (int count = 1; count <= 8; ++count) {
        for (int index = 0; index < count; ++index) {
            const float x = Larkspur::Moonhollow::StageLayout::PlaceOf(index, count, layout->width, layout->maxSpacing);
            SCOPED_TRACE(testing::Message() << "figure " << index << " of " << count << " at x " << x);
            auto at = osric->GetTransform().LocalPosition();
            at.X = x;
            osric->GetTransform().SetLocalPosition(at);
            run.AdvanceFrames(3);  // the anchor turns the bubbles, then the layout settles
            const auto feet = osric->GetTransform().Position();
            const float speakerX = camera->WorldToScreen({feet.X, feet.Y}).X;
            const bool onLeft = speakerX < screenWidth * 0.5f - 1.0f;  // one in the middle keeps the scene's form
            (onLeft ? leftCases : rightCases)++;
            for (const auto& form : forms) {
                SCOPED_TRACE(form.bubble);
                auto* o = run.Find(std::string("Actors/Osric/Bubble/Speech/") + form.bubble);
                ASSERT_NE(o, nullptr);
                auto* rect = o->GetComponent<engine::RectTransform>();
                auto* facing = o->GetComponent<Larkspur::Moonhollow::BubbleFacing>();
                ASSERT_NE(facing, nullptr);
                const auto r = rect->ScreenRect();
                EXPECT_GE(r.X, 0.0f) << "runs past the left edge";
                EXPECT_LE(r.X + r.W, screenWidth) << "runs past the right edge";
                const float pointer = r.X + rect->Pivot().X * r.W;
                EXPECT_NEAR(pointer, speakerX, screenWidth * 0.02f) << "the pointer misses its speaker";
                EXPECT_EQ(facing->IsMirrored(), onLeft);
                EXPECT_EQ(o->GetComponent<engine::Image>()->Sprite, onLeft ? form.mirroredPicture : form.picture);
                const auto pad = o->GetComponent<engine::VerticalLayoutGroup>()->Pad;
                const auto want = onLeft ? form.mirroredPadding : form.padding;
                EXPECT_EQ(std::tie(pad().Left, pad().Right, pad().Top, pad().Bottom),
                          std::tie(want.Left, want.Right, want.Top, want.Bottom));
            }
        }
    }
    EXPECT_GT(leftCases, 5);
    EXPECT_GT(rightCases, 5);
}

}  // namespace
