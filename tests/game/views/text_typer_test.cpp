// The typewriter: steps at the stored speed, tagged spans in one step, and a
// "<" that opens no tag typed as itself.
#include "../../support/temp_dir.h"
#include "engine/headless.h"
#include "engine/paths.h"
#include "engine/prefs.h"
#include "engine/ui/graphic.h"
#include "settings/display_preferences.h"
#include "views/text_typer.h"

#include <gtest/gtest.h>

namespace moonhollow_test {
namespace {

using Larkspur::Moonhollow::TextTyper;
using Larkspur::Moonhollow::Settings::DisplayPreferences;

// Each test gives lines to one typer on a bare object and looks at the text between steps, with
// frames shorter than a step. A line is typed as an empty unit, one unit for each character or
// tagged span, and a closing empty unit; one more step ends the typing, so n plain characters need
// n + 3 steps. UpdateText only prepares the line and the first step comes with the next frame,
// which is why most tests advance one frame before calling Steps. Continue jumps straight to the
// end.
class TextTyperTest : public ::testing::Test {
protected:
    TextTyperTest() {
        engine::paths::OverrideConfigDirectory(prefs.Path());
        engine::PreferenceStore::Reopen();
        auto& o = run.GetRuntime().CreateObject("Bubble");
        text = &o.AddComponent<engine::Text>();
        typer = &o.AddComponent<TextTyper>();
    }
    ~TextTyperTest() override {
        // Shut down by hand because `run` is destroyed only after this body, when the temporary
        // preferences no longer apply.
        run.GetRuntime().Shutdown();
        engine::PreferenceStore::Reopen();
        engine::paths::OverrideConfigDirectory(std::nullopt);
    }
    // Frames of 1 ms so each step can be seen on its own.
    void Steps(int n, float delay) { run.AdvanceSeconds(n * delay * TextTyper::STEP_PER_DELAY); }

    // Declared before `run`, so the directory is still there when the runner is destroyed.
    TempDir prefs;
    engine::HeadlessRunner run{{.FrameDuration = 0.001f}};
    engine::Text* text;
    TextTyper* typer;
};

TEST_F(TextTyperTest, TypesAtTheStoredSpeed) {
    // One typer takes all three speeds in turn, so the delay has to be read again for a new line
    // and not kept from the first.
    for (float delay : {0.3f, 0.6f, 0.1f}) {
        DisplayPreferences::SetTextDelay(delay);
        const std::string line = "Hello there";  // 11 characters: 13 units, typing ends at step 14
        typer->UpdateText(line);
        EXPECT_FALSE(typer->IsTyping()) << "idle until the first step";
        run.AdvanceFrames(1);
        EXPECT_EQ(typer->ShownText(), "") << "the first unit is empty";
        EXPECT_TRUE(typer->IsTyping());
        Steps(1, delay);
        EXPECT_EQ(typer->ShownText(), "H");
        // Step 12 of 14: the empty unit, then the eleven characters. Step 13 takes the closing
        // unit and step 14 ends the typing.
        Steps(10, delay);
        EXPECT_EQ(typer->ShownText(), line);
        EXPECT_TRUE(typer->IsTyping()) << "the closing empty unit still takes its step";
        Steps(2, delay);
        EXPECT_FALSE(typer->IsTyping()) << delay;
        EXPECT_EQ(text->VisibleCharacters, -1);
    }
}

TEST_F(TextTyperTest, StepsShorterThanAFrameCatchUp) {
    DisplayPreferences::SetTextDelay(0.05f);  // a step every 4 ms
    engine::HeadlessRunner* r = &run;
    (void)r;
    typer->UpdateText(std::string(50, 'x'));
    // 50 characters need 53 steps: 0.208 s, not 53 frames.
    run.AdvanceSeconds(0.25);
    EXPECT_FALSE(typer->IsTyping());
    EXPECT_EQ(typer->ShownText(), std::string(50, 'x'));
}

TEST_F(TextTyperTest, NoDelayShowsTheLineAtOnce) {
    DisplayPreferences::SetTextDelay(0);
    typer->UpdateText("All at once.");
    EXPECT_FALSE(typer->IsTyping());
    EXPECT_EQ(text->GetText(), "All at once.");
    // Frames in which a step left waiting would run and start the typing again.
    run.AdvanceFrames(5);
    EXPECT_FALSE(typer->IsTyping());
}

TEST_F(TextTyperTest, ATaggedSpanAppearsInOneStep) {
    DisplayPreferences::SetTextDelay(0.3f);
    typer->UpdateText("<i>hi</i> there");
    run.AdvanceFrames(1);
    Steps(1, 0.3f);
    // The span with its tags is a single unit, so it is complete at step 2, right after the
    // opening empty one.
    EXPECT_EQ(typer->ShownText(), "<i>hi</i>");
    EXPECT_EQ(text->VisibleCharacters, 2) << "tags are not counted as characters";
    EXPECT_TRUE(run.Log().Contains(engine::LogLevel::Info, "Encountered rich text tag; show the whole word."));
    Steps(1, 0.3f);
    EXPECT_EQ(typer->ShownText(), "<i>hi</i> ");
}

TEST_F(TextTyperTest, ALessThanSignThatOpensNoTagIsAnOrdinaryCharacter) {
    DisplayPreferences::SetTextDelay(0.3f);
    struct Case {
        std::string line;
        std::string afterFourSteps;
    };
    // Four steps are the opening empty unit and three characters, so "3 < 4 is true" stands at "3
    // <", with the sign counted like any other character.
    const std::vector<Case> cases = {
        {"3 < 4 is true", "3 <"},
        {"a<b", "a<b"},
        {"<3 you", "<3 "},
        {"x < y <z", "x <"},  // a second '<' but no '>' after it
    };
    for (const auto& c : cases) {
        typer->UpdateText(c.line);
        run.AdvanceFrames(1);
        Steps(3, 0.3f);
        EXPECT_EQ(typer->ShownText(), c.afterFourSteps) << c.line;
        // Four steps are already taken and n + 3 are needed, so n more are enough for a line of
        // any length.
        Steps(int(c.line.size()), 0.3f);
        EXPECT_FALSE(typer->IsTyping()) << c.line;
        EXPECT_EQ(typer->ShownText(), c.line);
    }
    EXPECT_FALSE(run.Log().Contains(engine::LogLevel::Info, "Encountered rich text tag; show the whole word."));
}

TEST_F(TextTyperTest, ContinueShowsTheWholeLineAndANewLineStartsOver) {
    DisplayPreferences::SetTextDelay(0.3f);
    typer->UpdateText("The first line.");
    Steps(5, 0.3f);
    ASSERT_TRUE(typer->IsTyping());
    // Replaces a line that is still typing: the old text is gone at once, before any frame runs.
    typer->UpdateText("Second.");
    EXPECT_EQ(typer->ShownText(), "");
    EXPECT_EQ(text->VisibleCharacters, 0);
    run.AdvanceFrames(1);
    Steps(2, 0.3f);
    EXPECT_EQ(typer->ShownText(), "Se");
    typer->Continue();
    EXPECT_FALSE(typer->IsTyping());
    EXPECT_EQ(typer->ShownText(), "Second.");
    EXPECT_EQ(text->GetText(), "Second.");
    // About twenty steps' worth of time at 0.024 s each, so a step still scheduled would show.
    run.AdvanceSeconds(0.5);
    EXPECT_EQ(typer->ShownText(), "Second.") << "no step runs after a finish";
}

TEST_F(TextTyperTest, AnEmptyLineTakesThreeSteps) {
    DisplayPreferences::SetTextDelay(0.3f);
    typer->UpdateText("");
    // Step 1 is the opening unit, step 2 the closing one and step 3 the end, so even an empty line
    // counts as typing for two steps.
    run.AdvanceFrames(1);
    EXPECT_TRUE(typer->IsTyping());
    Steps(1, 0.3f);
    EXPECT_TRUE(typer->IsTyping());
    Steps(1, 0.3f);
    EXPECT_FALSE(typer->IsTyping());
}

}  // namespace
}  // namespace moonhollow_test
