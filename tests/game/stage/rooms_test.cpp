// Every story room of the rooms list loads with its background, the actors of
// the characters who appear there and the props the story shows there, and
// answers the story's show and hide requests.
#include "stage/actor.h"
#include "stage/closeup.h"

#include "engine/headless.h"
#include "events/entity_events.h"
#include "events/talker_events.h"
#include "engine/ui/graphic.h"
#include "util/text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace {

using Larkspur::Moonhollow::Actor;
using Larkspur::Moonhollow::Actors;
using Larkspur::Moonhollow::EntityEvents;
using Larkspur::Moonhollow::Props;

// Checks the shipped scenes against rooms.json, which is parsed with comments allowed and throws
// if it is malformed. For each listed room a scene is loaded, its objects are compared with the
// list, and the show events are sent to see its actors and props respond. A second test does the
// same for the talker portraits of the interface scene. Each load has its own runner, so the log
// counts belong to that scene alone.
nlohmann::json Rooms() {
    std::ifstream in(std::string(MOONHOLLOW_ASSETS_DIR) + "/rooms.json");
    return nlohmann::json::parse(in, nullptr, true, true).at("rooms");
}

TEST(Rooms, EveryRoomHasItsBackgroundActorsAndProps) {
    for (const auto& room : Rooms()) {
        const std::string name = room.at("scene");
        SCOPED_TRACE(name);
        engine::HeadlessRunner run({.AssetsRoot = MOONHOLLOW_ASSETS_DIR});
        run.Scenes().LoadNow(name);
        run.AdvanceFrames(2);
        EXPECT_EQ(run.Log().Count(engine::LogLevel::Error), 0);
        EXPECT_EQ(run.Log().Count(engine::LogLevel::Warning), 0);

        auto* background = run.Find("Background");
        ASSERT_NE(background, nullptr);
        // Resolving the sprite proves that the picture exists, which a name in the scene does not.
        EXPECT_TRUE(run.GetRuntime().GetAssets().Resolve(background->GetComponent<engine::SpriteRenderer>()->Sprite));

        auto* actors = run.Find("Actors")->GetComponent<Actors>();
        std::vector<std::string> cast;
        for (const auto& actor : actors->actors()) {
            // An ASSERT, because the next line reads through the character.
            ASSERT_TRUE(actor->Character);
            cast.push_back(actor->Character->charName);
            EXPECT_FALSE(actor->IsShown());
            EXPECT_TRUE(actor->Speech);
        }
        // Compares whole lists, so an extra actor or a different order fails as well as a missing
        // one.
        EXPECT_EQ(cast, room.at("actors").get<std::vector<std::string>>());

        for (const std::string who : room.at("actors")) {
            // The request carries the name in lower case, while the object keeps the list's
            // spelling: "ozenne" would reach Actors/Ozenne.
            EntityEvents::ShowActor({Larkspur::Utils::Text::ToLower(who), "happy"});
            auto* actor = run.Find("Actors/" + who)->GetComponent<Actor>();
            EXPECT_TRUE(actor->IsShown()) << who;
            EXPECT_EQ(actor->GetComponent<engine::Animator>()->CurrentState(), "happy") << who;
        }

        auto* props = run.Find("Props")->GetComponent<Props>();
        // The loop below looks up only the listed props; the size check catches one the scene has
        // beyond them.
        ASSERT_EQ(props->props.size(), room.at("props").size());
        for (const std::string prop : room.at("props")) {
            auto* sprite = run.Find("Props/" + prop)->GetComponent<engine::SpriteRenderer>();
            EXPECT_FALSE(sprite->Enabled()) << prop;
            EXPECT_TRUE(run.GetRuntime().GetAssets().Resolve(sprite->Sprite)) << prop;
            EntityEvents::ShowProp(prop);
            EXPECT_TRUE(sprite->Enabled()) << prop;
        }
        run.AdvanceFrames(1);
        // The count runs from the start of the load, so this second look adds the warnings raised
        // by the show requests.
        EXPECT_EQ(run.Log().Count(engine::LogLevel::Warning), 0);
    }
}

}  // namespace

namespace {

TEST(Rooms, TheInterfaceShowsTheSpeakingProtagonistsPortrait) {
    engine::HeadlessRunner run({.AssetsRoot = MOONHOLLOW_ASSETS_DIR});
    run.Scenes().LoadNow("_UserInterface");
    run.AdvanceFrames(2);
    EXPECT_EQ(run.Log().Count(engine::LogLevel::Error), 0);
    Larkspur::Events::TalkerEvents::Show("Ozenne", "angry");
    auto* ozenne = run.Find("Talkers/Slot/Ozenne");
    ASSERT_NE(ozenne, nullptr);
    EXPECT_TRUE(ozenne->ActiveSelf());
    // Showing one talker must leave the others in the slot inactive.
    EXPECT_FALSE(run.Find("Talkers/Slot/Pimsy")->ActiveSelf());
    EXPECT_EQ(ozenne->GetComponent<engine::Image>()->Sprite, "Characters/Ozenne/angry");
    Larkspur::Events::TalkerEvents::Hide();
    EXPECT_FALSE(ozenne->ActiveSelf());
}

}  // namespace
