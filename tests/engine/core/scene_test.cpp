/*
 * Checks how scene files written into a temporary folder become running scenes, and how those are
 * taken down again. A test usually writes its JSON first and then asks for the manager, which
 * starts the engine on that folder at first use. LoadNow returns the scene or throws, while
 * LoadAsync returns an operation that finishes, or fails with a logged error, during a later
 * frame. Recorder components write their lifecycle steps into one shared journal, which shows what
 * ran and in which order. The later tests cover field values, references, templates and copies of
 * live objects.
 */
#include "test_components.h"

#include "../../support/temp_dir.h"
#include "engine/headless.h"
#include "engine/scene_format.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

using engine::GameObject;
using engine::LogLevel;
using engine::SceneOperation;
using engine_test::Everything;
using engine_test::Inert;
using engine_test::Recorder;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class Scenes : public ::testing::Test {
protected:
    Scenes() {
        std::filesystem::create_directories(dir / "scenes" / "templates");
        // The journal is static and so outlasts a test; lines left by an earlier one would break
        // the exact lists compared below.
        Recorder::Journal().clear();
    }

    // The stream is a temporary, so the file is closed and complete when the statement ends and
    // can be read right away.
    void Write(const std::string& relative, const std::string& text) { std::ofstream(dir.Path() / relative) << text; }
    void Scene(const std::string& name, const std::string& text) { Write("scenes/" + name + ".json", text); }
    void TemplateFile(const std::string& name, const std::string& text) {
        Write("scenes/templates/" + name + ".json", text);
    }
    // Builds the engine at the first call and returns the same one afterwards, so a test can lay
    // out its files before the engine starts.
    engine::HeadlessRunner& Run() {
        if (!run) run = std::make_unique<engine::HeadlessRunner>(engine::HeadlessOptions{.AssetsRoot = dir.Path()});
        return *run;
    }
    engine::SceneManager& Manager() { return Run().Scenes(); }

    moonhollow_test::TempDir dir;
    // Declared after dir and therefore destroyed first, so the engine is gone before the folder
    // object is.
    std::unique_ptr<engine::HeadlessRunner> run;
};

const char* SIMPLE = R"({
  // comments are allowed
  "objects": [
    { "name": "Root", "position": [1, 2], "rotation": 45, "scale": [2, 3], "tag": "Deco",
      "components": [ { "type": "Recorder", "Label": "root" } ],
      "children": [ { "name": "Kid", "active": false, "components": [ { "type": "Inert", "Number": 7 } ] } ] }
  ]
})";

TEST_F(Scenes, LoadCompletesInALaterFrame) {
    Scene("Room", SIMPLE);
    SceneOperation op = Manager().LoadAsync("Room");
    EXPECT_FALSE(op.IsDone());
    EXPECT_TRUE(Manager().IsLoading("Room"));
    EXPECT_FALSE(Manager().IsLoaded("Room"));
    // One frame both finishes the load and runs the new scene's first update, which is why the
    // journal below already reaches LateUpdate.
    Run().AdvanceFrames(1);
    ASSERT_TRUE(op.IsDone());
    EXPECT_FALSE(op.Failed());
    ASSERT_NE(op.GetScene(), nullptr);
    EXPECT_EQ(op.GetScene()->Name(), "Room");
    EXPECT_EQ(Manager().ActiveScene(), op.GetScene()) << "the first scene becomes active";
    EXPECT_THAT(Recorder::Journal(),
                ElementsAre("root.Create", "root.Enable", "root.Start", "root.Update", "root.LateUpdate"));
}

TEST_F(Scenes, FileValuesReachObjectsAndComponents) {
    Scene("Room", SIMPLE);
    engine::Scene& s = Manager().LoadNow("Room");
    GameObject* root = s.Find("Root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Tag(), "Deco");
    // The file gives only two numbers for the position, and z is then 0.
    EXPECT_EQ(root->GetTransform().LocalPosition(), (engine::Vec3{1, 2, 0}));
    EXPECT_FLOAT_EQ(root->GetTransform().LocalRotation(), 45);
    EXPECT_EQ(root->GetTransform().LocalScale(), (engine::Vec2{2, 3}));
    GameObject* kid = s.Find("Root/Kid");
    ASSERT_NE(kid, nullptr);
    EXPECT_FALSE(kid->ActiveSelf());
    EXPECT_EQ(kid->GetComponent<Inert>()->Number, 7);
}

TEST_F(Scenes, HeldBackLoadDoesNotCompleteUntilAllowed) {
    Scene("Room", SIMPLE);
    SceneOperation op = Manager().LoadAsync("Room");
    op.SetAllowSceneActivation(false);
    // Thirty frames is far more than the single frame this load needs when nothing holds it back.
    Run().AdvanceFrames(30);
    EXPECT_FALSE(op.IsDone());
    // Progress stops at 0.9 while activation is not allowed, so code that waits for 1.0 before
    // allowing it would wait forever.
    EXPECT_FLOAT_EQ(op.Progress(), 0.9f);
    EXPECT_FALSE(Manager().IsLoaded("Room"));
    EXPECT_TRUE(Recorder::Journal().empty()) << "nothing of the scene runs while held back";
    op.SetAllowSceneActivation(true);
    Run().AdvanceFrames(1);
    EXPECT_TRUE(op.IsDone());
    EXPECT_TRUE(Manager().IsLoaded("Room"));
}

// Holds a load back until it has been covered for more than a second, and a task
// that waits for the load; the way a loading overlay and a scene switch meet.
class Cover : public engine::Component {
public:
    // An empty operation tests as false, so OnUpdate does nothing until Switch has stored a real
    // one.
    SceneOperation op;
    float shown = 0;
    // Both frame numbers start at -1, which no frame has, to mean that it has not happened yet.
    std::int64_t resumedFrame = -1;
    std::int64_t allowedFrame = -1;

    engine::Task Switch(std::string name) {
        op = GetRuntime().Scenes().LoadAsync(name);
        // Set right after the load is asked for and before the task waits, so the load cannot
        // finish in a frame in between.
        op.SetAllowSceneActivation(false);
        co_await op;
        resumedFrame = GetTime().FrameCount();
    }

protected:
    void OnUpdate() override {
        if (!op || op.IsDone()) return;
        shown += GetTime().DeltaTime();
        // The second condition lets this happen once: shown keeps growing, and without it a later
        // update could overwrite allowedFrame.
        if (shown > 1.0f && !op.AllowSceneActivation()) {
            op.SetAllowSceneActivation(true);
            allowedFrame = GetTime().FrameCount();
        }
    }
};

TEST_F(Scenes, TaskWaitingForAHeldBackLoadResumesOnlyAfterActivation) {
    Scene("Room", SIMPLE);
    auto& cover = Manager().CreateScene("Start").CreateObject("Cover").AddComponent<Cover>();
    cover.StartTask(cover.Switch("Room"));
    Run().AdvanceSeconds(1.0);
    EXPECT_FALSE(cover.op.IsDone());
    EXPECT_EQ(cover.resumedFrame, -1);
    // Frames are 1/60 s long, so shown passes 1.0 around the 60th update, with rounding deciding
    // which. Activation takes one frame more, and three frames leave room for both.
    Run().AdvanceFrames(3);
    EXPECT_TRUE(cover.op.IsDone());
    EXPECT_TRUE(Manager().IsLoaded("Room"));
    // Allowed once more than 1.0 s was shown; done in the next frame's scene step, where the
    // waiting task goes on.
    EXPECT_GE(cover.allowedFrame, 60);
    // OnUpdate comes after the scene step of its own frame, so permission given in frame N takes
    // effect in the scene step of frame N + 1.
    EXPECT_EQ(cover.resumedFrame, cover.allowedFrame + 1);
}

TEST_F(Scenes, UnloadTearsDownAndHandsActiveToAnother) {
    Scene("A", SIMPLE);
    Scene("B", R"({ "objects": [ { "name": "B" } ] })");
    engine::Scene& a = Manager().LoadNow("A");
    engine::Scene& b = Manager().LoadNow("B");
    EXPECT_EQ(Manager().ActiveScene(), &a);
    // The reference a must not be used after the unload, while the handle can still be asked
    // whether the scene exists.
    engine::Handle<engine::Scene> ha(a);
    // Drops the lines written while A was loading, so that only the teardown is compared.
    Recorder::Journal().clear();
    auto op = Manager().UnloadAsync("A");
    EXPECT_TRUE(Manager().IsLoaded("A")) << "an unload also completes in a later frame";
    Run().AdvanceFrames(1);
    EXPECT_TRUE(op.IsDone());
    EXPECT_FALSE(ha);
    EXPECT_THAT(Recorder::Journal(), ElementsAre("root.Disable", "root.Destroy"));
    EXPECT_EQ(Manager().ActiveScene(), &b);
    EXPECT_EQ(Manager().SceneCount(), 1u);
}

TEST_F(Scenes, UnloadOfSceneNotLoadedFailsAtOnce) {
    // No frame is advanced here: with nothing to unload, the operation comes back already done and
    // failed.
    auto op = Manager().UnloadAsync("Ghost");
    EXPECT_TRUE(op.IsDone());
    EXPECT_TRUE(op.Failed());
    EXPECT_TRUE(Run().Log().ContainsSubstring(LogLevel::Warning, "'Ghost' cannot be unloaded"));
}

TEST_F(Scenes, BuildListIsEverySceneFileSortedOrTheListFile) {
    Scene("Title", SIMPLE);
    Scene("Start", SIMPLE);
    TemplateFile("Cloud", R"({ "name": "Cloud" })");
    // Without a list file the names are sorted, so Start comes before Title although it was
    // written second. The templates folder lies inside scenes but is not searched for scenes.
    EXPECT_THAT(Manager().BuildList(), ElementsAre("Start", "Title"));
    EXPECT_TRUE(Manager().CanLoad("Title"));
    EXPECT_FALSE(Manager().CanLoad("Cloud")) << "templates are not scenes";
    EXPECT_FALSE(Manager().CanLoad("title")) << "names are exact";

    // The comment line and the blank line are skipped and the spaces around Start are trimmed. The
    // order of the file is kept, and so is a name that has no scene file.
    Write("scenes/build-list.txt", "# the order of the build\nTitle\n  Start  \n\nMissing\n");
    // The list was already worked out by the calls above, so the manager is told to read it again.
    Manager().RefreshBuildList();
    EXPECT_THAT(Manager().BuildList(), ElementsAre("Title", "Start", "Missing"));
    EXPECT_EQ(Manager().BuildIndexOf("Start"), 1);
    EXPECT_EQ(Manager().NameAtBuildIndex(0), "Title");
    // An index past the end gives an empty name and does not throw.
    EXPECT_EQ(Manager().NameAtBuildIndex(7), "");
    EXPECT_FALSE(Manager().CanLoad("Missing")) << "listed but without a file";
    EXPECT_EQ(Manager().LoadNow("Start").BuildIndex(), 1);
}

TEST_F(Scenes, ValidateBuildsWithoutLoading) {
    Scene("Good", SIMPLE);
    // The value true is not accepted for a whole number, so this file is valid JSON but fails when
    // the field is read.
    Scene("Bad", R"({ "objects": [ { "name": "A", "components": [ { "type": "Inert", "Number": true } ] } ] })");
    EXPECT_NO_THROW(Manager().Validate("Good"));
    EXPECT_THROW(Manager().Validate("Bad"), engine::SceneLoadError);
    EXPECT_THROW(Manager().Validate("Nowhere"), engine::SceneLoadError);
    EXPECT_EQ(Manager().SceneCount(), 0u);
    EXPECT_TRUE(Recorder::Journal().empty()) << "nothing of a validated scene runs";
}

// Files from outside the program can't take it down or out of its folder: deep
// nesting is one clear error instead of a stack overflow, and a template is
// looked for only inside scenes/templates.
TEST_F(Scenes, DeepNestingAndTemplatesOutsideTheFolderAreClearErrors) {
    std::string deep = R"({ "objects": [ )";
    // Each round opens an object and its children array, two levels of JSON, so the text is about
    // 16000 levels deep; the next loop closes them in the same number of rounds.
    for (int i = 0; i < 8000; ++i) deep += R"({ "name": "n", "children": [ )";
    for (int i = 0; i < 8000; ++i) deep += "] } ";
    deep += "] }";
    Scene("Deep", deep);
    TemplateFile("Fine", R"({ "name": "F" })");
    // An absolute path is the hard case: joining it to a folder with std::filesystem drops the
    // folder and leaves the absolute path.
    const std::string outside = (dir.Path() / "Outside").string();
    Write("Outside.json", R"({ "name": "O" })");
    Scene("Escape", R"({ "objects": [ { "template": ")" + outside + R"(" } ] })");
    // Two steps up from scenes/templates is the folder where Outside.json was just written. The
    // file exists, so only the check of the name can refuse it.
    Scene("Climb", R"({ "objects": [ { "template": "../../Outside" } ] })");
    struct Case {
        const char* scene;
        const char* message;
    };
    for (const Case& c :
         {Case{"Deep", "nested more than"}, Case{"Escape", "bad template name"}, Case{"Climb", "bad template name"}}) {
        SCOPED_TRACE(c.scene);
        try {
            Manager().Validate(c.scene);
            // ADD_FAILURE records the failure and lets the loop go on to the remaining cases,
            // where FAIL would leave the test.
            ADD_FAILURE() << "loaded";
        } catch (const engine::SceneLoadError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message));
            EXPECT_THAT(e.what(), Not(HasSubstr("looked for"))) << "no file outside was looked for";
        }
    }
}

TEST_F(Scenes, OnlyTheLastListOfObjectsIsBuilt) {
    // A repeated key keeps its last value, so the second list replaces the first and is not
    // appended to it.
    Scene("Twice", R"({ "objects": [ { "name": "A" }, { "name": "B" } ], "objects": [ { "name": "C" } ] })");
    engine::Scene& s = Manager().LoadNow("Twice");
    std::vector<std::string> names;
    s.ForEachObject([&](GameObject& o) { names.push_back(o.Name()); });
    EXPECT_THAT(names, ElementsAre("C"));
}

TEST_F(Scenes, SceneFilesAddedLaterCanBeLoaded) {
    Scene("A", SIMPLE);
    EXPECT_FALSE(Manager().CanLoad("B"));
    // B is written after the manager has already answered that it cannot be loaded, and it is
    // found without a call to RefreshBuildList.
    Scene("B", SIMPLE);
    EXPECT_TRUE(Manager().CanLoad("B"));
    EXPECT_EQ(Manager().BuildIndexOf("B"), 1);
}

TEST_F(Scenes, TimeSinceSceneLoadRestartsWhenTheActiveSceneChanges) {
    Scene("A", SIMPLE);
    Scene("B", SIMPLE);
    engine::Scene& a = Manager().LoadNow("A");
    Run().AdvanceSeconds(1);
    EXPECT_NEAR(Run().GetTime().TimeSinceSceneLoad(), 1.0, 1e-4);
    auto op = Manager().LoadAsync("B");
    Run().AdvanceFrames(1);
    // B is loaded but A is still the active scene, so the time runs on by one frame of 1/60 s.
    EXPECT_NEAR(Run().GetTime().TimeSinceSceneLoad(), 1.0 + 1.0 / 60, 1e-4) << "an additive load alone keeps it";
    // Changing the active scene is what resets the time, at once and without another frame.
    Manager().SetActiveScene(*op.GetScene());
    EXPECT_NEAR(Run().GetTime().TimeSinceSceneLoad(), 0, 1e-6);
    EXPECT_NE(Manager().ActiveScene(), &a);
}

TEST_F(Scenes, PersistentObjectSurvivesUnload) {
    Scene("A", SIMPLE);
    engine::Scene& a = Manager().LoadNow("A");
    GameObject* root = a.Find("Root");
    // Must come before the unload: it moves the object into the persistent scene, so it is no
    // longer part of A when A is torn down.
    Manager().KeepAcrossUnloads(*root);
    engine::Handle<GameObject> h(root);
    Manager().UnloadAsync("A");
    Run().AdvanceFrames(2);
    EXPECT_TRUE(h);
    EXPECT_EQ(&h->GetScene(), &Manager().PersistentScene());
    EXPECT_NE(Manager().FindFirstActive<Recorder>(), nullptr);
    // A search through the runner also covers the persistent scene, not just the scenes loaded
    // from files.
    EXPECT_EQ(Run().Find("Root"), h.Get());
}

// ---- errors --------------------------------------------------------------------

struct BadCase {
    const char* name;
    const char* text;
    // The path of the object the message must name, or empty when the error belongs to the file as
    // a whole; the test then skips that check. The field below works the same way.
    const char* object;
    const char* field;
    const char* problem;
};

// Scenes is already a test fixture, so only the parameter interface is added; deriving from
// TestWithParam as well would bring in the Test base class twice.
class BadScenes : public Scenes, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadScenes, FailWithOneClearErrorAndLeaveOtherScenesAlone) {
    const BadCase& c = GetParam();
    Scene("Good", SIMPLE);
    Scene("Bad", c.text);
    // Good is loaded first, so a scene count of 1 after the failure means that Good is still there
    // and Bad left nothing behind.
    Manager().LoadNow("Good");
    Recorder::Journal().clear();

    auto op = Manager().LoadAsync("Bad");
    Run().AdvanceFrames(2);
    EXPECT_TRUE(op.IsDone());
    EXPECT_TRUE(op.Failed());
    EXPECT_EQ(op.GetScene(), nullptr);
    EXPECT_FALSE(Manager().IsLoaded("Bad"));
    EXPECT_EQ(Manager().SceneCount(), 1u);
    EXPECT_EQ(Run().Log().Count(LogLevel::Error), 1);
    // Counts records of every level, so together with the line above it rules out extra warnings
    // or messages beside the one error.
    ASSERT_EQ(Run().Log().Records().size(), 1u);
    const std::string& message = Run().Log().Records()[0].message;
    EXPECT_THAT(message, HasSubstr("Bad.json"));
    if (*c.object) { EXPECT_THAT(message, HasSubstr(std::string("object '") + c.object + "'")); }
    if (*c.field) { EXPECT_THAT(message, HasSubstr(std::string("field '") + c.field + "'")); }
    EXPECT_THAT(message, HasSubstr(c.problem));
    // Good keeps running and may write its own lines. In the cases that label a recorder "bad",
    // that object is valid and comes before the broken one, so a line from it would mean that half
    // a scene had run.
    for (auto& line : Recorder::Journal())
        EXPECT_THAT(line, ::testing::Not(HasSubstr("bad"))) << "no partial scene ran";

    // The same file through the direct call: the error is thrown to the caller, where the
    // asynchronous load only marks its operation as failed and logs.
    EXPECT_THROW(Manager().LoadNow("Bad"), engine::SceneLoadError);
}

// Objects are named by their path from the top of the scene, such as A/B. Component fields are
// written as Inert.Number, while keys of the object itself, such as position, stand alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadScenes,
    ::testing::Values(
        BadCase{
            "UnknownType",
            R"({ "objects": [ { "name": "A", "children": [ { "name": "B", "components": [ { "type": "Nope" } ] } ] } ] })",
            "A/B", "", "unknown component type 'Nope'"},
        BadCase{"UnknownField",
                R"({ "objects": [ { "name": "A", "components": [ { "type": "Inert", "Numbr": 1 } ] } ] })", "A",
                "Inert.Numbr", "unknown field 'Numbr'"},
        BadCase{"BadValue",
                R"({ "objects": [ { "name": "R", "components": [ { "type": "Recorder", "Label": "bad" } ] },
                                  { "name": "A", "components": [ { "type": "Inert", "Number": "seven" } ] } ] })",
                "A", "Inert.Number", "expected a whole number"},
        BadCase{"BadReference",
                R"({ "objects": [ { "name": "R", "components": [ { "type": "Recorder", "Label": "bad" } ] },
                                  { "name": "A", "components": [ { "type": "Everything", "Target": "No/Where" } ] } ] })",
                "A", "Everything.Target", "there is no object 'No/Where'"},
        BadCase{"BadKey",
                R"({ "objects": [ { "name": "A", "components": [ { "type": "Everything", "Cancel": "Esc" } ] } ] })",
                "A", "Everything.Cancel", "expected a key name"},
        BadCase{"BadPosition", R"({ "objects": [ { "name": "A", "position": [1] } ] })", "A", "position",
                "expected [x, y]"},
        BadCase{"NotJson", R"({ "objects": [ )", "", "", "not valid JSON"},
        // Objects are described while the file is still being read; what is wrong with the
        // file as a whole is still told first, and only the last list of objects counts.
        BadCase{"NotJsonAfterABadObject",
                R"({ "objects": [ { "name": "A", "components": [ { "type": "Nope" } ] }, ] })", "", "",
                "not valid JSON"},
        BadCase{"UnknownKeyAfterABadObject",
                R"({ "objects": [ { "name": "A", "components": [ { "type": "Nope" } ] } ], "things": 1 })", "",
                "things", "unknown key 'things'"},
        BadCase{"ObjectsGivenTwice",
                R"({ "objects": [ { "name": "A", "components": [ { "type": "Nope" } ] } ],
                     "objects": [ { "name": "B", "position": [1] } ] })",
                "B", "position", "expected [x, y]"},
        BadCase{"NoObjects", R"({ "things": [] })", "", "objects", "a scene file holds"},
        BadCase{"MissingTemplate", R"({ "objects": [ { "template": "Nothing" } ] })", "", "template",
                "there is no template 'Nothing'"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- values, references, templates ---------------------------------------------

TEST_F(Scenes, EveryFieldKindReads) {
    // The Piece field names a template, so its file has to exist before the scene is loaded.
    TemplateFile("Piece", R"({ "name": "Piece" })");
    // Target and Partner reach the same object by two spellings, with and without the leading
    // slash, which mean the same outside a template.
    Scene("All", R"({ "objects": [
      { "name": "Other", "components": [ { "type": "Inert", "Number": 3 } ] },
      { "name": "A", "components": [ { "type": "Everything",
          "Flag": true, "Count": 4, "Speed": 2.5, "Precise": 0.125, "Text": "hi",
          "Size": [3, 4], "Offset": [1, 2, 3], "Tint": "#ff000080", "Weights": [1, 2.5],
          "Names": ["x", "y"], "Target": "Other", "Partner": "/Other", "Piece": "Piece",
          "Cancel": "Escape" } ] } ] })");
    engine::Scene& s = Manager().LoadNow("All");
    auto* e = s.Find("A")->GetComponent<Everything>();
    EXPECT_TRUE(e->Flag);
    EXPECT_EQ(e->Count, 4);
    EXPECT_FLOAT_EQ(e->Speed, 2.5f);
    EXPECT_DOUBLE_EQ(e->Precise, 0.125);
    EXPECT_EQ(e->Text, "hi");
    EXPECT_EQ(e->Size, (engine::Vec2{3, 4}));
    EXPECT_EQ(e->Offset, (engine::Vec3{1, 2, 3}));
    EXPECT_FLOAT_EQ(e->Tint.R, 1);
    // The last two hex digits of the color are its alpha: 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(e->Tint.A, 128 / 255.0, 1e-6);
    EXPECT_THAT(e->Weights, ElementsAre(1.0f, 2.5f));
    EXPECT_THAT(e->Names, ElementsAre("x", "y"));
    EXPECT_EQ(e->Target.Get(), s.Find("Other"));
    // The file names an object, but the field refers to a component, so loading looks up the Inert
    // on Other, whose Number is 3.
    EXPECT_EQ(e->Partner->Number, 3);
    EXPECT_TRUE(e->Piece);
    EXPECT_EQ(e->Piece.Name(), "Piece");
    EXPECT_EQ(e->Cancel, engine::Key::Escape);
}

TEST_F(Scenes, ComponentReferenceToObjectWithoutThatComponentFails) {
    // Bare exists but has no components, so the path itself resolves and the failure comes from
    // the step after it, looking for the component.
    Scene("S", R"({ "objects": [ { "name": "Bare" },
      { "name": "A", "components": [ { "type": "Everything", "Partner": "Bare" } ] } ] })");
    try {
        Manager().LoadNow("S");
        FAIL() << "expected a load error";
    } catch (const engine::SceneLoadError& e) {
        EXPECT_EQ(e.ObjectPath(), "A");
        EXPECT_EQ(e.Field(), "Everything.Partner");
        EXPECT_THAT(e.Problem(), HasSubstr("'Bare' has no"));
    }
}

TEST_F(Scenes, TemplateIncludesWithOverridesAndInnerReferences) {
    // Target is written as plain Text, which has to lead to the child of each separate include,
    // wherever that include stands in the scene.
    TemplateFile("Bubble", R"({ "name": "Bubble", "position": [5, 5],
      "components": [ { "type": "Everything", "Target": "Text", "Count": 1 } ],
      "children": [ { "name": "Text", "components": [ { "type": "Inert", "Number": 1 } ] },
                    { "name": "Tail" } ] })");
    // The keys under set are a component and field for the root, with a child's path in front for
    // anything deeper. A name after @ is a property of the object itself, as in Tail/@active.
    Scene("S", R"({ "objects": [
      { "name": "Anchor" },
      { "template": "Bubble", "name": "Left", "position": [-3, 2],
        "set": { "Everything.Count": 2, "Text/Inert.Number": 9, "Tail/@active": false, "Everything.Partner": "Text" },
        "children": [ { "name": "Extra" } ] },
      { "template": "Bubble", "name": "Right", "set": { "Everything.Target": "/Anchor" } } ] })");
    engine::Scene& s = Manager().LoadNow("S");
    GameObject* left = s.Find("Left");
    GameObject* right = s.Find("Right");
    ASSERT_TRUE(left && right);
    auto* le = left->GetComponent<Everything>();
    EXPECT_EQ(left->GetTransform().LocalPosition(), (engine::Vec3{-3, 2, 0}));
    EXPECT_EQ(right->GetTransform().LocalPosition(), (engine::Vec3{5, 5, 0})) << "template's own value";
    EXPECT_EQ(le->Count, 2);
    EXPECT_EQ(le->Target.Get(), s.Find("Left/Text")) << "paths in the template start at its root";
    // Two overrides meet here: Partner is pointed at Left's own Text, whose Number was changed
    // from 1 to 9.
    EXPECT_EQ(le->Partner->Number, 9) << "override paths start at the included template's root";
    EXPECT_FALSE(s.Find("Left/Tail")->ActiveSelf());
    // Children given at the include are added to those of the template and do not replace them.
    EXPECT_NE(s.Find("Left/Extra"), nullptr);
    // The leading slash starts the path at the top of the scene, which is how an include can refer
    // to something outside its template.
    EXPECT_EQ(right->GetComponent<Everything>()->Target.Get(), s.Find("Anchor"));
    // Left set its copy of this number to 9. Seeing 1 here shows that the override did not change
    // the template that both share.
    EXPECT_EQ(s.Find("Right/Text")->GetComponent<Inert>()->Number, 1) << "overrides stay with their include";
}

TEST_F(Scenes, TemplateThatIncludesItselfFails) {
    // Every Loop contains another Loop, so building it would never end unless the repeat is
    // noticed.
    TemplateFile("Loop", R"({ "name": "L", "children": [ { "template": "Loop" } ] })");
    Scene("S", R"({ "objects": [ { "template": "Loop" } ] })");
    try {
        Manager().LoadNow("S");
        FAIL();
    } catch (const engine::SceneLoadError& e) { EXPECT_THAT(e.what(), HasSubstr("includes itself")); }
}

TEST_F(Scenes, OverrideOfMissingChildOrComponentFails) {
    TemplateFile("T", R"({ "name": "T", "children": [ { "name": "C" } ] })");
    // The two scenes fail at different steps: in S1 there is no child Nope, while in S2 the child
    // C is found but has no Inert component.
    Scene("S1", R"({ "objects": [ { "template": "T", "set": { "Nope/Inert.Number": 1 } } ] })");
    Scene("S2", R"({ "objects": [ { "template": "T", "set": { "C/Inert.Number": 1 } } ] })");
    EXPECT_THROW(Manager().LoadNow("S1"), engine::SceneLoadError);
    EXPECT_THROW(Manager().LoadNow("S2"), engine::SceneLoadError);
    EXPECT_EQ(Manager().SceneCount(), 0u);
}

TEST_F(Scenes, InstantiateTemplateKeepsItsLocalPlacementUnderTheParent) {
    TemplateFile("Cloud", R"({ "name": "Cloud", "position": [2, 0], "rotation": 10,
      "components": [ { "type": "Recorder", "Label": "cloud" } ] })");
    engine::Scene& s = Manager().CreateScene("S");
    GameObject& spawner = s.CreateObject("Spawner");
    // Moves the parent away from the origin so that local and world positions differ: the copy
    // stays at 2 locally and ends up at 100 + 2 = 102 in the world.
    spawner.GetTransform().SetLocalPosition({100, 0, 0});
    engine::Template t = Run().GetRuntime().LoadTemplate("Cloud");
    ASSERT_TRUE(t);
    GameObject* a = Run().GetRuntime().Instantiate(t, &spawner);
    GameObject* b = Run().GetRuntime().Instantiate(t, &spawner);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(spawner.ChildCount(), 2u);
    EXPECT_EQ(a->GetTransform().LocalPosition(), (engine::Vec3{2, 0, 0}));
    EXPECT_FLOAT_EQ(a->GetTransform().Position().X, 102);
    // No frame is advanced, so neither copy has reached Start. The label already shows in the
    // Create line, which it could not if fields were filled in afterwards.
    EXPECT_THAT(Recorder::Journal(), ElementsAre("cloud.Create", "cloud.Enable", "cloud.Create", "cloud.Enable"))
        << "fields are set before the creation step";
}

TEST_F(Scenes, MissingTemplateGivesEmptyAndAnError) {
    engine::Template t = Run().GetRuntime().LoadTemplate("Nope");
    EXPECT_FALSE(t);
    EXPECT_EQ(Run().GetRuntime().Instantiate(t), nullptr);
    // One error comes from loading the missing template and one from instantiating the empty
    // result, which returns null and does not throw.
    EXPECT_EQ(Run().Log().Count(LogLevel::Error), 2);
}

TEST_F(Scenes, CopyOfLiveObjectRemapsInnerReferences) {
    engine::Scene& s = Manager().CreateScene("S");
    GameObject& outside = s.CreateObject("Outside");
    GameObject& original = s.CreateObject("Original");
    GameObject& inner = original.CreateChild("Inner");
    inner.AddComponent<Inert>().Number = 5;
    auto& e = original.AddComponent<Everything>();
    e.Count = 8;
    // Target points outside the copied object and Partner at a component inside it, the two kinds
    // of reference that copying must treat differently.
    e.Target = &outside;
    e.Partner = inner.GetComponent<Inert>();
    original.GetTransform().SetLocalPosition({1, 2, 0});

    GameObject* copy = Run().GetRuntime().Instantiate(original);
    ASSERT_NE(copy, nullptr);
    auto* ce = copy->GetComponent<Everything>();
    EXPECT_EQ(ce->Count, 8);
    EXPECT_EQ(ce->Target.Get(), &outside) << "outside references stay";
    ASSERT_TRUE(ce->Partner);
    // Partner must lead to the copy's own Inner; if it still led to the original's, changes made
    // through the copy would reach the original.
    EXPECT_EQ(&ce->Partner->Object(), copy->Find("Inner")) << "inside references follow the copy";
    EXPECT_NE(&ce->Partner->Object(), &inner);
    EXPECT_EQ(copy->GetTransform().LocalPosition(), (engine::Vec3{1, 2, 0}));
}

TEST_F(Scenes, CopyLeavesOutUnregisteredComponentsWithAWarning) {
    // Local to this test and not registered, so a copy has no field list to build it from.
    struct Unlisted : engine::Component {};
    engine::Scene& s = Manager().CreateScene("S");
    GameObject& o = s.CreateObject("O");
    o.AddComponent<Unlisted>();
    o.AddComponent<Inert>();
    GameObject* copy = Run().GetRuntime().Instantiate(o);
    ASSERT_NE(copy, nullptr);
    // Only Inert is carried over: the unregistered component costs a warning, not the whole copy.
    EXPECT_EQ(copy->ComponentCount(), 1u);
    EXPECT_TRUE(Run().Log().ContainsSubstring(LogLevel::Warning, "leaves out"));
}

}  // namespace
