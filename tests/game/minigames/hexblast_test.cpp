// The spell defence played headless in its shipped scene: choosing and casting,
// mana, comets and spells meeting, spirals, clean-up zones, the end screen, restart,
// and a second play in the same run.
#include "engine/headless.h"
#include "engine/physics.h"
#include "engine/runtime.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "events/singleton.h"
#include "minigames/hexblast/comets.h"
#include "minigames/hexblast/field_pieces.h"
#include "minigames/hexblast/hexblast_events.h"
#include "minigames/hexblast/hexblast_game_over.h"
#include "minigames/hexblast/hexblast_manager.h"
#include "minigames/hexblast/spell_position_arrow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::Key;
using engine::LogLevel;
using Larkspur::Moonhollow::Minigames::Comet;
using namespace Larkspur::Moonhollow::Minigames::Hexblast;

// Plays the scene through key, pointer and clock steps, then checks the result in four places: the
// manager's class-wide values, the HUD, the live objects and the log. The fixture loads the scene
// and offers helpers that send an input and let a frame pass, so a test can look at the outcome
// straight afterwards. Mana and the chosen spell are static and outlive a scene, so they are reset
// before the first load and carry from one step of a test to the next. Cast counts come from log
// messages matched whole, over everything logged since the run began or the log was last cleared.
int Count(const engine::LogCapture& log, std::string_view message) {
    return int(std::count_if(log.Records().begin(), log.Records().end(),
                             [&](const engine::LogRecord& r) { return r.message == message; }));
}

class SpellDefence : public ::testing::Test {
protected:
    // The order matters: the class-wide state is reset and the random seed fixed before the scene
    // loads, so that nothing from an earlier test is there when its objects start. The runner is a
    // member, so it already exists when this body runs.
    SpellDefence() {
        Larkspur::Utils::ResetSingletonsForNewRun();
        HexblastManager::ResetForNewRun();
        run.GetRuntime().GetRandom().SetSeed(7);
        StartPlay();
    }

    // The one frame after the load lets the scene's objects start before a test reads them. The
    // last test calls this again for its second play.
    void StartPlay() {
        run.Scenes().LoadNow("Hexblast");
        run.AdvanceFrames(1);
    }
    // No comets unless a test wants them.
    void StopSpawning() { run.Find("Spawners")->SetActive(false); }

    // Chooses a spell with its number key.
    void Choose(Key key = Key::Digit1) {
        // Choosing works as a toggle: with a spell already chosen, any spell key puts it away
        // instead. Callers that want a spell must start with none chosen.
        run.Input().Release(key);
        run.AdvanceFrames(1);
    }
    void ReleaseSpace() {
        run.Input().Release(Key::Space);
        run.AdvanceFrames(1);
    }
    void ChooseAndCast(Key key = Key::Digit1) {
        Choose(key);
        // The arrow ignores a release until CAST_DELAY has passed since it appeared; the extra
        // 0.05 s keeps the release clear of that boundary.
        run.AdvanceSeconds(SpellPositionArrow::CAST_DELAY + 0.05);
        ReleaseSpace();
    }
    SpellPositionArrow& Arrow() { return *run.Find("Hud/Arrow")->GetComponent<SpellPositionArrow>(); }
    GameOver& EndScreen() { return *run.Find("GameOver")->GetComponent<GameOver>(); }
    float Bar() { return run.Find("Hud/ManaBar")->GetComponent<engine::Slider>()->Value(); }
    std::string ScoreLabel() { return run.Find("Hud/Score")->GetComponent<engine::Text>()->GetText(); }
    template <class T>
    std::size_t Live() {
        return run.Scenes().FindAllActive<T>().size();
    }
    // Only flying spells (the arrow's icons are spells too, without a body).
    std::size_t FlyingSpells() {
        auto all = run.Scenes().FindAllActive<Spell>();
        return std::count_if(all.begin(), all.end(), [](Spell* s) { return s->Object().CompareTag(Spell::TAG); });
    }
    // A copy of a template, placed.
    engine::GameObject& Place(const std::string& tpl, engine::Vec2 at) {
        // The scene owns the new object and may destroy it during play. A test that looks at it
        // after time has passed should hold an engine::Handle, which turns false once the object
        // is gone, and not this reference.
        auto* o = run.GetRuntime().Instantiate(run.GetRuntime().LoadTemplate(tpl));
        o->GetTransform().SetPosition({at.X, at.Y, 0});
        return *o;
    }

    std::vector<int> manaHeard;
    // Declared last so that it is destroyed first, while manaHeard still exists.
    engine::HeadlessRunner run{{.AssetsRoot = MOONHOLLOW_ASSETS_DIR}};
};

TEST_F(SpellDefence, ACastLaunchesTheChosenSpellAndCostsTwoMana) {
    StopSpawning();
    EXPECT_FLOAT_EQ(Bar(), 20);
    Choose(Key::Digit2);
    EXPECT_EQ(HexblastManager::ActiveSpell, SpellsEnum::Frigidia);
    EXPECT_TRUE(Arrow().IsShown());
    EXPECT_TRUE(run.Log().Contains(LogLevel::Info, "Showing launch arrow with spell Frigidia"));
    // Long enough for the arrow to accept the release; the 0.1 s used in the early-release test is
    // not.
    run.AdvanceSeconds(0.25);
    ReleaseSpace();
    EXPECT_TRUE(run.Log().Contains(LogLevel::Info, "On Cast Spell event."));
    EXPECT_TRUE(run.Log().Contains(LogLevel::Info, "Casting a spell."));
    EXPECT_EQ(HexblastManager::Mana, 18);
    EXPECT_FLOAT_EQ(Bar(), 18);
    EXPECT_EQ(HexblastManager::ActiveSpell, SpellsEnum::None);
    EXPECT_FALSE(Arrow().IsShown());
    auto spells = run.Scenes().FindAllActive<Spell>();
    auto flying = std::find_if(spells.begin(), spells.end(), [](Spell* s) { return s->Object().CompareTag("Spell"); });
    ASSERT_NE(flying, spells.end());
    EXPECT_EQ((*flying)->type, SpellsEnum::Frigidia);
    // It flies straight up from the arrow.
    float y0 = (*flying)->GetTransform().Position().Y;
    // Rising more than 1 unit in 0.2 s means an average speed above 5 units a second.
    run.AdvanceSeconds(0.2);
    EXPECT_GT((*flying)->GetTransform().Position().Y, y0 + 1.0f);
}

TEST_F(SpellDefence, TenCastsEmptyTheBarAndTheEleventhEndsTheGame) {
    StopSpawning();
    // Ten casts at 2 mana each use up the full 20. Each cast also clears the chosen spell, which
    // is why the next Choose picks one again and does not put it away.
    for (int i = 0; i < 10; ++i) ChooseAndCast();
    EXPECT_EQ(HexblastManager::Mana, 0);
    EXPECT_FALSE(EndScreen().IsShown());
    // With 0 mana the release launches nothing, so the count of casts stays at 10, and the end
    // screen appears instead.
    ChooseAndCast();
    EXPECT_EQ(Count(run.Log(), "Casting a spell."), 10);
    EXPECT_TRUE(EndScreen().IsShown());
    // The spell stays chosen behind the end screen.
    EXPECT_EQ(HexblastManager::ActiveSpell, SpellsEnum::Incendia);
}

TEST_F(SpellDefence, ACastWithOneManaLeftLaunchesAndTheBarNeverGoesBelowZero) {
    StopSpawning();
    // The event is static and the callback writes into this fixture, so it is removed again before
    // the test ends, with the same owner and number it was added with.
    HexblastEvents::OnUpdateMana.Add(this, 1, [this](int v) { manaHeard.push_back(v); });
    HexblastManager::Mana = 1;
    ChooseAndCast();
    HexblastEvents::OnUpdateMana.Remove(this, 1);
    EXPECT_EQ(Count(run.Log(), "Casting a spell."), 1);
    EXPECT_EQ(HexblastManager::Mana, 0);
    // One cast gives one announcement, already held at the floor: 1 - 2 is heard as 0, not as -1.
    EXPECT_THAT(manaHeard, ::testing::ElementsAre(0));
    EXPECT_FLOAT_EQ(Bar(), 0);
}

TEST_F(SpellDefence, EarlyReleasesAndSameFrameClicksCastNothing) {
    StopSpawning();
    Choose();
    run.AdvanceSeconds(0.1);  // before the arrow allows casting
    ReleaseSpace();
    run.Input().Click({640, 300});  // down and up in one frame, on the open field
    run.AdvanceFrames(1);
    // Neither attempt counts: the key came before the delay was over, and the click had its press
    // and release in a single frame. The spell stays chosen and the arrow stays up for another
    // try.
    EXPECT_EQ(Count(run.Log(), "Casting a spell."), 0);
    EXPECT_EQ(HexblastManager::ActiveSpell, SpellsEnum::Incendia);
    EXPECT_TRUE(Arrow().IsShown());
    // A drag across the field aims and its release casts.
    run.AdvanceSeconds(0.2);
    // The arrow has now been up for more than 0.3 s, so the delay no longer stands in the way.
    // Press, move and release each get a frame of their own, unlike the click above.
    run.Input().PointerPress({640, 300});
    run.AdvanceFrames(1);
    run.Input().MovePointer({740, 300});  // 100 px right: turned clockwise
    run.AdvanceFrames(1);
    EXPECT_LT(Arrow().GetTransform().LocalRotation(), -5.0f);
    run.Input().PointerRelease({740, 300});
    run.AdvanceFrames(1);
    EXPECT_EQ(Count(run.Log(), "Casting a spell."), 1);
}

TEST_F(SpellDefence, AClickOnASpellButtonChoosesItWithoutCasting) {
    StopSpawning();
    auto* button = run.Find("Hud/Spells/Frigidia")->GetComponent<engine::RectTransform>();
    // Taken from the button's real place on screen, so the test still hits it if the layout moves.
    engine::Rect r = button->ScreenRect();
    engine::Vec2 centre{r.X + r.W / 2, r.Y + r.H / 2};
    run.Input().PointerPress(centre);
    run.AdvanceFrames(1);
    run.Input().PointerRelease(centre);
    run.AdvanceFrames(1);
    EXPECT_EQ(HexblastManager::ActiveSpell, SpellsEnum::Frigidia);
    EXPECT_TRUE(Arrow().IsShown());
    EXPECT_TRUE(run.Find("Hud/Spells/Frigidia")->GetComponent<engine::Toggle>()->IsOn());
    // A later press and release on the button again puts it away instead of casting.
    run.AdvanceSeconds(0.3);
    // After 0.3 s the delay is over, and the press and release fall in separate frames. On the
    // open field this would cast, so only the button under the pointer makes the difference.
    run.Input().PointerPress(centre);
    run.AdvanceFrames(1);
    run.Input().PointerRelease(centre);
    run.AdvanceFrames(1);
    EXPECT_EQ(Count(run.Log(), "Casting a spell."), 0);
    EXPECT_EQ(HexblastManager::ActiveSpell, SpellsEnum::None);
}

TEST_F(SpellDefence, ASecondClickOnAnySpellButtonPutsTheSpellAway) {
    StopSpawning();
    Choose(Key::Digit1);
    // Digit3 does not switch from the first spell to the third; it only puts the first away.
    // Choosing Fumen takes the second press below.
    Choose(Key::Digit3);
    EXPECT_EQ(HexblastManager::ActiveSpell, SpellsEnum::None);
    EXPECT_FALSE(Arrow().IsShown());
    EXPECT_FALSE(run.Find("Hud/Spells")->GetComponent<engine::ToggleGroup>()->AnyTogglesOn());
    Choose(Key::Digit3);
    EXPECT_EQ(HexblastManager::ActiveSpell, SpellsEnum::Fumen);
}

TEST_F(SpellDefence, TheRightSpellDestroysACometAndScoresTheWrongOneFizzles) {
    StopSpawning();
    struct Case {
        const char* spell;
        bool destroys;
    };
    // Both cases use the same Frigidia comet and change only the spell, so the match between the
    // two kinds decides the outcome. The spell starts 2 units below the comet, and 0.6 s is enough
    // for them to meet.
    for (Case c : {Case{"HexSpell-Frigidia", true}, Case{"HexSpell-Incendia", false}}) {
        SCOPED_TRACE(c.spell);
        run.Log().Clear();
        auto& comet = Place("HexComet-Frigidia", {0, 1});
        engine::Handle<engine::GameObject> cometHandle(&comet);
        auto& spell = Place(c.spell, {0, -1});
        engine::Handle<engine::GameObject> spellHandle(&spell);
        int before = run.Find("Hud/Score")->GetComponent<Score>()->score;
        run.AdvanceSeconds(0.6);
        EXPECT_FALSE(spellHandle) << "the spell is used up either way";
        EXPECT_EQ(!cometHandle, c.destroys);
        // Compared as a difference, because the score carries over from the first case to the
        // second.
        EXPECT_EQ(run.Find("Hud/Score")->GetComponent<Score>()->score - before, c.destroys ? 8000 : 0);
        EXPECT_EQ(Live<Explosion>() > 0, true);  // a burst, or the fizzle's mark
        if (!c.destroys) {
            EXPECT_NE(run.Find("NegateHit"), nullptr);
            // The comet flies on, down and to the left.
            auto v = cometHandle->GetComponent<engine::Rigidbody2D>()->Velocity();
            EXPECT_LT(v.X, 0);
            EXPECT_LT(v.Y, 0);
            // The comet that survived is removed by hand, so that it does not fly on through the
            // rest of the test.
            cometHandle->Destroy();
        }
        run.AdvanceSeconds(1.0);  // the effects go
        EXPECT_EQ(Live<Explosion>(), 0u);
    }
    // The sum of both cases: 8000 for the match and nothing for the fizzle.
    EXPECT_EQ(ScoreLabel(), "8000");
}

TEST_F(SpellDefence, CometSpeedGrowsWithTimeUpToItsCapAndPointsDownLeft) {
    // The speed goes from 1.5 to 2.5 in 120 s. A straight line on from there would give 11.5 at
    // 1200 s, so the third value can only come from the cap: 1.5 * 2.5 = 3.75.
    EXPECT_FLOAT_EQ(Comet::BaseSpeed(1.5f, 0), 1.5f);
    EXPECT_FLOAT_EQ(Comet::BaseSpeed(1.5f, 120), 2.5f);
    EXPECT_FLOAT_EQ(Comet::BaseSpeed(1.5f, 1200), 3.75f);  // 2.5 times the start speed
    run.AdvanceSeconds(5.0);
    auto comets = run.Scenes().FindAllActive<Comet>();
    ASSERT_GE(comets.size(), 2u);
    for (Comet* c : comets) {
        auto v = c->rb->Velocity();
        EXPECT_LT(v.X, 0);
        EXPECT_LT(v.Y, 0);
        EXPECT_GE(v.Length(), c->startSpeed * 0.999f);
        // When each comet was spawned is not known here, so the upper bound takes the base speed
        // at the latest possible moment, 5 s, and allows up to 1.5 times that. The small factors
        // and sums in both bounds absorb rounding.
        EXPECT_LE(v.Length(), Comet::BaseSpeed(c->startSpeed, 5.0f) * 1.5f + 0.001f);
    }
}

TEST_F(SpellDefence, ASpiralGivesFiveManaUpToTheMaximumWhenClickedAndGoesAfterThreeSeconds) {
    StopSpawning();
    HexblastManager::Mana = 18;
    Place("HexManaSpiral", {0, 0});  // the middle of the screen
    run.AdvanceFrames(1);
    run.Input().PointerPress({960, 540});
    run.AdvanceFrames(1);
    run.Input().PointerRelease({960, 540});
    run.AdvanceFrames(1);
    // 18 + 5 would be 23; the maximum holds it at 20.
    EXPECT_EQ(HexblastManager::Mana, 20);
    EXPECT_FLOAT_EQ(Bar(), 20);
    run.AdvanceFrames(1);
    EXPECT_EQ(Live<ManaSpiral>(), 0u);

    Place("HexManaSpiral", {2, 0});
    // This spiral is left unclicked. The checks at 2.9 s and 3.1 s bracket its three seconds.
    run.AdvanceSeconds(2.9);
    EXPECT_EQ(Live<ManaSpiral>(), 1u);
    run.AdvanceSeconds(0.2);
    EXPECT_EQ(Live<ManaSpiral>(), 0u);
}

TEST_F(SpellDefence, CleanUpZonesRemoveWhatTheirFlagsSay) {
    StopSpawning();
    // The top zone takes spells only; the left one spells and comets.
    engine::Handle<engine::GameObject> upSpell(&Place("HexSpell-Fumen", {0, 6.5f}));
    // The counterpart to the spell above: it sits in the top zone's reach too, and must still be
    // there at the end because that zone leaves comets alone.
    engine::Handle<engine::GameObject> upComet(&Place("HexComet-Fumen", {-3, 8.0f}));
    upComet->GetComponent<Comet>()->Destroy();  // hold it still where it is
    // This one keeps its Comet component, so it goes on moving down and to the left, into the left
    // zone.
    engine::Handle<engine::GameObject> leftComet(&Place("HexComet-Fumen", {-11.0f, 0}));
    run.AdvanceSeconds(1.0);
    EXPECT_FALSE(upSpell);
    EXPECT_TRUE(upComet);
    EXPECT_FALSE(leftComet);
}

TEST_F(SpellDefence, RestartClearsCometsScoreManaAndTheChosenSpell) {
    run.AdvanceSeconds(4.0);
    ASSERT_GT(Live<Comet>(), 0u);
    HexblastEvents::UpdateScore(8000);  // as a destroyed comet would
    // With no mana the next cast ends the game and leaves Frigidia chosen, so the restart has a
    // spell to clear as well as comets, score and mana.
    HexblastManager::Mana = 0;
    ChooseAndCast(Key::Digit2);
    ASSERT_TRUE(EndScreen().IsShown());
    EXPECT_EQ(run.Find("GameOver/Panel/FinalScore")->GetComponent<engine::Text>()->GetText(), "8000");
    run.Find("GameOver/Panel/Restart")->GetComponent<engine::Button>()->Press();
    run.AdvanceFrames(1);
    // The spawners are running in this test, so this is checked just one frame after the restart,
    // before new comets are due.
    EXPECT_EQ(Live<Comet>(), 0u);
    EXPECT_EQ(ScoreLabel(), "0");
    EXPECT_FLOAT_EQ(Bar(), 20);
    EXPECT_EQ(HexblastManager::ActiveSpell, SpellsEnum::None);
    EXPECT_FALSE(run.Find("Hud/Spells")->GetComponent<engine::ToggleGroup>()->AnyTogglesOn());
    EXPECT_FALSE(EndScreen().IsShown());
    // And it plays on.
    ChooseAndCast();
    EXPECT_EQ(HexblastManager::Mana, 18);
}

TEST_F(SpellDefence, ASecondPlayInTheSameRunStartsFullAndReachesItsManager) {
    StopSpawning();
    HexblastManager::Mana = 0;
    ChooseAndCast();
    ASSERT_TRUE(EndScreen().IsShown());
    // Unloading takes some frames to finish, so the test waits and then makes sure the scene is
    // gone before it loads it again.
    run.Scenes().UnloadAsync("Hexblast");
    run.AdvanceFrames(3);
    ASSERT_FALSE(run.Scenes().IsLoaded("Hexblast"));
    EXPECT_EQ(HexblastManager::Mana, 0);  // class-wide: it kept what the play left

    // The load brings new spawners, so they have to be stopped again, and it must refill the
    // class-wide mana that the first play left at 0.
    StartPlay();
    StopSpawning();
    EXPECT_EQ(HexblastManager::Mana, 20);
    EXPECT_FLOAT_EQ(Bar(), 20);
    EXPECT_FALSE(EndScreen().IsShown());
    // The instance must be the manager of the newly loaded scene, not the one that went with the
    // first.
    EXPECT_EQ(HexblastManager::Instance(), run.Find("Manager")->GetComponent<HexblastManager>());
    ChooseAndCast();
    // The log spans both plays. The first added no cast, since its only release came with no mana,
    // so the one counted here belongs to the second play.
    EXPECT_EQ(Count(run.Log(), "Casting a spell."), 1);
    EXPECT_EQ(HexblastManager::Mana, 18);

    // Quitting still ends the manager for good.
    run.GetRuntime().Shutdown();
    EXPECT_EQ(HexblastManager::Instance(), nullptr);
}

}  // namespace
