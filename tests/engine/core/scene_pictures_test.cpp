// A scene tells which pictures it names as soon as its file has been read,
// before it is built and while its load is held back.
#include "../../support/temp_dir.h"
#include "engine/fields.h"
#include "engine/headless.h"
#include "engine/scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace {

using ::testing::ElementsAre;

// Picture and Caption are both plain strings; what makes one a picture is how it is registered
// below, not its type.
class PictureHolder : public engine::Component {
public:
    std::string Picture;
    std::vector<std::string> Frames;
    std::string Caption;  // a text, not a picture, whatever it looks like
};

// Runs as a namespace-scope initializer, so the type name is known before a test loads a file that
// uses it. Frames is registered as a picture too, and each element of the list counts as one.
const auto REGISTERED = engine::RegisterComponent<PictureHolder>("PictureHolder")
                            .Picture("Picture", &PictureHolder::Picture)
                            .Picture("Frames", &PictureHolder::Frames)
                            .Field("Caption", &PictureHolder::Caption);

// Holds the edge cases together: art/Back comes up twice, one Picture is empty, a Caption looks
// like a picture path, and the last object takes its picture from a template file.
const char* ROOM = R"({ "objects": [
    { "name": "Back", "components": [ { "type": "PictureHolder", "Picture": "art/Back", "Caption": "art/NotAPicture" } ],
      "children": [
        { "name": "Flip", "components": [ { "type": "PictureHolder", "Frames": ["art/One", "art/Two", "art/Back"] } ] },
        { "name": "Blank", "components": [ { "type": "PictureHolder", "Picture": "" } ] } ] },
    { "template": "Badge", "name": "Badge" }
] })";

const char* BADGE = R"({ "name": "Badge", "components": [ { "type": "PictureHolder", "Picture": "art/Badge" } ] })";

class ScenePictures : public ::testing::TestWithParam<bool> {
protected:
    ScenePictures() {
        std::filesystem::create_directories(dir / "scenes" / "templates");
        std::ofstream(dir / "scenes/Room.json") << ROOM;
        std::ofstream(dir / "scenes/templates/Badge.json") << BADGE;
        run.Scenes().SetPicturesHook([this](const std::vector<std::string>& pictures) {
            told.push_back(pictures);
            builtWhenTold = run.Scenes().IsLoaded("Room");
        });
    }

    moonhollow_test::TempDir dir;
    // Must stay below dir, because members are initialized in this order and the runner needs the
    // folder's path.
    engine::HeadlessRunner run{{.AssetsRoot = dir.Path()}};
    std::vector<std::vector<std::string>> told;
    // Starts as true so that the test's check for false can pass only if the hook has really run.
    bool builtWhenTold = true;
};

TEST_P(ScenePictures, ListsEachPictureFieldValueOnceInFileOrderBeforeTheSceneIsBuilt) {
    const bool held = GetParam();
    if (held) {
        engine::SceneOperation op = run.Scenes().LoadAsync("Room");
        op.SetAllowSceneActivation(false);
        run.AdvanceFrames(3);
        EXPECT_FALSE(op.IsDone());
        ASSERT_EQ(told.size(), 1u) << "told once, while the load is held back";
        op.SetAllowSceneActivation(true);
        run.AdvanceFrames(1);
        EXPECT_TRUE(op.IsDone());
    } else {
        run.Scenes().LoadNow("Room");
    }
    ASSERT_EQ(told.size(), 1u);
    EXPECT_FALSE(builtWhenTold);
    // Room gives art/Back, art/One and art/Two; the second art/Back and the empty name are
    // dropped, and the template's art/Badge comes last because its include does.
    EXPECT_THAT(told[0], ElementsAre("art/Back", "art/One", "art/Two", "art/Badge"));
}

INSTANTIATE_TEST_SUITE_P(LoadKinds, ScenePictures, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "HeldAsyncLoad" : "LoadNow"; });

}  // namespace
