/*
 * Tests world sprites by drawing single frames and reading pixels back, the sprite animator by the
 * picture name it leaves on its SpriteRenderer, and an audio source through a recording device.
 * The camera sees 10 units on a 540-pixel surface, so one unit is 54 pixels and the world origin
 * falls on pixel (480, 270), which the drawing tests sample. The last two tests write their own
 * scene files into a scratch directory and load them with a separate headless runner.
 */
#include "engine/audio/audio_source.h"
#include "engine/sprite.h"
#include "ui_fixture.h"

#include <fstream>

namespace engine::test {
namespace {

class SpriteTest : public UiFixture {
protected:
    SpriteTest() {
        GameObject& o = run_.GetRuntime().CreateObject("Main Camera");
        o.SetTag("MainCamera");
        camera_ = &o.AddComponent<Camera>();
        camera_->OrthographicSize = 5;  // 10 units high: 54 pixels per unit
    }
    Camera* camera_;
};

TEST_F(SpriteTest, CameraConvertsBetweenScreenAndWorld) {
    EXPECT_FLOAT_EQ(camera_->PixelsPerUnit(), 54.0f);
    EXPECT_EQ(camera_->WorldToScreen({0, 0}), (Vec2{480, 270}));
    // World y goes up and screen y down: one unit up is 270 - 54 = 216.
    EXPECT_EQ(camera_->WorldToScreen({1, 1}), (Vec2{534, 216}));
    camera_->GetTransform().SetPosition({2, -1, -10});
    Vec2 p = camera_->ScreenToWorld(camera_->WorldToScreen({-3.5f, 4.25f}));
    EXPECT_NEAR(p.X, -3.5f, 1e-4);
    EXPECT_NEAR(p.Y, 4.25f, 1e-4);
    EXPECT_EQ(camera_->WorldToScreen({2, -1}), (Vec2{480, 270}));
}

TEST_F(SpriteTest, MainCameraIsTheTaggedOneElseTheFirstLive) {
    GameObject& other = run_.GetRuntime().CreateObject("Other");
    auto& second = other.AddComponent<Camera>();
    GameObject& third = run_.GetRuntime().CreateObject("Third");
    third.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(run_.GetRuntime()), camera_);
    // With the tagged camera off, no live one has the tag, so the first of the others is taken.
    camera_->SetEnabled(false);
    EXPECT_EQ(Camera::Main(run_.GetRuntime()), &second);
    // The tag now beats order: third comes after second and still wins.
    third.SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(run_.GetRuntime()), third.GetComponent<Camera>());
    third.Destroy();  // going: passed over before the end of the frame
    EXPECT_EQ(Camera::Main(run_.GetRuntime()), &second);
    second.SetEnabled(false);
    EXPECT_EQ(Camera::Main(run_.GetRuntime()), nullptr);
}

TEST_F(SpriteTest, SpritesDrawBySortingOrderWithColourAndCanBeSwitchedOff) {
    // A white picture, so an opaque sprite's pixel shows Colour unchanged.
    WriteFramedPng(dir_ / "art/white.png", 100, 100, 0xffffffff, 0xffffffff);
    auto make = [&](const char* name, Color c, int order) -> SpriteRenderer& {
        GameObject& o = run_.GetRuntime().CreateObject(name);
        auto& sr = o.AddComponent<SpriteRenderer>();
        sr.Sprite = "art/white";
        sr.Colour = c;
        sr.SortingOrder = order;
        return sr;
    };
    // Top is made first, so its place on top comes from SortingOrder 2 over 1 and not from being
    // created later.
    auto& top = make("Top", {1, 0, 0, 1}, 2);
    auto& under = make("Under", {0, 0, 1, 1}, 1);
    auto f = Frame();
    EXPECT_TRUE(Near(PixelAt(f.get(), 480, 270), Rgba{255, 0, 0, 255}));
    // The sprite covers 27 pixels either side of 480, up to 507, so 510 lies outside it.
    EXPECT_EQ(PixelAt(f.get(), 480 + 30, 270).R, 0) << "1 unit wide at 100 pixels per unit: 54 pixels";
    top.SetOpacity(0.5f);
    f = Frame();
    // Half of 255 red over opaque blue gives about 128 and 127; the tolerance of 4 allows for
    // rounding in the blend.
    EXPECT_TRUE(Near(PixelAt(f.get(), 480, 270), Rgba{128, 0, 127, 255}, 4));
    top.SetEnabled(false);
    f = Frame();
    EXPECT_TRUE(Near(PixelAt(f.get(), 480, 270), Rgba{0, 0, 255, 255}));
    EXPECT_EQ(under.WorldBounds(), (Rect{-0.5f, -0.5f, 1, 1}));
}

// The sprites drawn are found again only when the hierarchy changes: every
// change that adds, hides or removes one shows in the very next frame.
TEST_F(SpriteTest, SpritesMadeHiddenOrDestroyedShowSoInTheNextFrame) {
    WriteFramedPng(dir_ / "art/white.png", 100, 100, 0xffffffff, 0xffffffff);
    auto make = [&](const char* name, Color c) -> GameObject& {
        GameObject& o = run_.GetRuntime().CreateObject(name);
        auto& sr = o.AddComponent<SpriteRenderer>();
        sr.Sprite = "art/white";
        sr.Colour = c;
        return o;
    };
    // Each call draws one new frame, so a check sees the frame right after the change before it.
    // The surface is a temporary that lives until PixelAt has returned its value.
    auto centre = [&] { return PixelAt(Frame().get(), 480, 270); };
    EXPECT_TRUE(Near(centre(), Rgba{0, 0, 0, 255}));
    GameObject& red = make("Red", {1, 0, 0, 1});
    EXPECT_TRUE(Near(centre(), Rgba{255, 0, 0, 255})) << "made";
    red.SetActive(false);
    EXPECT_TRUE(Near(centre(), Rgba{0, 0, 0, 255})) << "deactivated";
    red.SetActive(true);
    EXPECT_TRUE(Near(centre(), Rgba{255, 0, 0, 255})) << "active again";
    red.GetComponent<SpriteRenderer>()->SetEnabled(false);
    EXPECT_TRUE(Near(centre(), Rgba{0, 0, 0, 255})) << "switched off";
    // No frame is drawn between switching on and destroying, so red showing here would mean a
    // sprite awaiting destruction was still drawn.
    red.GetComponent<SpriteRenderer>()->SetEnabled(true);
    red.Destroy();
    EXPECT_TRUE(Near(centre(), Rgba{0, 0, 0, 255})) << "destroyed, though it goes only at the end of the frame";
    make("Green", {0, 1, 0, 1});
    EXPECT_TRUE(Near(centre(), Rgba{0, 255, 0, 255})) << "another made where it was";
}

TEST_F(SpriteTest, WithinOneSortingOrderTheNearerWorldDepthDrawsOnTop) {
    WriteFramedPng(dir_ / "art/white.png", 100, 100, 0xffffffff, 0xffffffff);
    // The near sprite's own depth (5) is farther than the far one's (2); only its world depth (1) is nearer.
    GameObject& holder = run_.GetRuntime().CreateObject("Holder");
    // World depth adds up through the parent: -4 + 5 = 1 for the near sprite against 2 for the far
    // one, and the smaller value is drawn on top.
    holder.GetTransform().SetLocalPosition({0, 0, -4});
    GameObject& nearObject = holder.CreateChild("Near");
    nearObject.GetTransform().SetLocalPosition({0, 0, 5});
    auto& nearSprite = nearObject.AddComponent<SpriteRenderer>();
    nearSprite.Sprite = "art/white";
    nearSprite.Colour = {0, 0, 1, 1};
    GameObject& farObject = run_.GetRuntime().CreateObject("Far");
    farObject.GetTransform().SetLocalPosition({0, 0, 2});
    auto& farSprite = farObject.AddComponent<SpriteRenderer>();
    farSprite.Sprite = "art/white";
    farSprite.Colour = {1, 0, 0, 1};
    auto f = Frame();
    EXPECT_TRUE(Near(PixelAt(f.get(), 480, 270), Rgba{0, 0, 255, 255}));
    // Now 0.5 against 1, so the order turns round; neither SortingOrder has changed.
    farObject.GetTransform().SetLocalPosition({0, 0, 0.5f});
    f = Frame();
    EXPECT_TRUE(Near(PixelAt(f.get(), 480, 270), Rgba{255, 0, 0, 255}));
}

class AnimatorTest : public UiFixture {
protected:
    AnimatorTest() {
        GameObject& o = run_.GetRuntime().CreateObject("Osric");
        // The animator shows its frames by writing Sprite on the SpriteRenderer of the same
        // object.
        sprite_ = &o.AddComponent<SpriteRenderer>();
        animator_ = &o.AddComponent<Animator>();
    }
    SpriteRenderer* sprite_;
    Animator* animator_;
};

TEST_F(AnimatorTest, TriggersSwitchStatesAndUnknownOnesDoNothing) {
    std::map<std::string, Animator::State> states = {{"neutral", {.Frames = {"faces/neutral"}}},
                                                     {"happy", {.Frames = {"faces/happy"}}}};
    // The machine enters its starting state at once, so Sprite is set without a frame being
    // advanced.
    animator_->SetMachine(states, {{"", "happy", "happy"}, {"", "neutral", "neutral"}}, "neutral");
    EXPECT_EQ(sprite_->Sprite, "faces/neutral");
    animator_->SetTrigger("happy");
    EXPECT_EQ(animator_->CurrentState(), "happy");
    EXPECT_EQ(sprite_->Sprite, "faces/happy");
    animator_->SetTrigger("furious");
    EXPECT_EQ(animator_->CurrentState(), "happy");
    EXPECT_EQ(sprite_->Sprite, "faces/happy");
}

TEST_F(AnimatorTest, PicturesOfEveryStateAreDecodedAhead) {
    for (const char* mood : {"neutral", "happy", "cross"})
        WriteFramedPng(dir_ / (std::string("faces/") + mood + ".png"), 8, 8, 0xffffffff, 0xff000000);
    // With no transitions given, happy and cross are never entered, so their pictures can be
    // loaded only by decoding ahead.
    animator_->SetMachine({{"neutral", {.Frames = {"faces/neutral"}}},
                           {"happy", {.Frames = {"faces/happy"}}},
                           {"cross", {.Frames = {"faces/cross"}}}},
                          {}, "neutral");
    TextureCache& textures = gfx_->Textures();
    // Decoding runs beside the frame loop, so wait on the clock, not on a count of frames.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    auto ready = [&] { return textures.Loaded("faces/happy") && textures.Loaded("faces/cross"); };
    while (!ready() && std::chrono::steady_clock::now() < deadline) {
        run_.AdvanceFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(ready()) << "the states not shown yet have their pictures ready";
}

TEST(AnimatorData, ReadFromTheControllerFileWithSequences) {
    ScratchDir dir;
    std::filesystem::create_directories(dir / "scenes");
    std::filesystem::create_directories(dir / "anim");
    // The happy transition names no "from" and works from neutral, while wave can start from happy
    // alone. Wave lasts 3 frames / 10 fps = 0.3 seconds and then goes on to neutral.
    std::ofstream(dir / "anim/Osric.json") << R"({
        "default": "neutral",
        "states": {
            "neutral": { "sprite": "faces/neutral" },
            "happy":   { "sprite": "faces/happy" },
            "wave":    { "frames": ["faces/w1", "faces/w2", "faces/w3"], "fps": 10, "loop": false, "next": "neutral" } },
        "transitions": [ { "trigger": "happy", "to": "happy" }, { "from": "happy", "trigger": "wave", "to": "wave" } ] })";
    std::ofstream(dir / "scenes/Stage.json") << R"({ "objects": [ { "name": "Osric", "components": [
        { "type": "SpriteRenderer" }, { "type": "Animator", "Controller": "anim/Osric" } ] } ] })";
    HeadlessRunner run(HeadlessOptions{dir.Path()});
    run.Scenes().LoadNow("Stage");
    GameObject* o = run.Find("Osric");
    ASSERT_TRUE(o);
    auto* animator = o->GetComponent<Animator>();
    auto* sprite = o->GetComponent<SpriteRenderer>();
    EXPECT_EQ(animator->CurrentState(), "neutral");
    animator->SetTrigger("wave");
    EXPECT_EQ(animator->CurrentState(), "neutral") << "no transition for wave from neutral";
    animator->SetTrigger("happy");
    animator->SetTrigger("wave");
    EXPECT_EQ(sprite->Sprite, "faces/w1");
    // 0.12 s is past the first frame's 0.1 s, so the second shows.
    run.AdvanceSeconds(0.12);
    EXPECT_EQ(sprite->Sprite, "faces/w2");
    // 0.12 + 0.25 = 0.37 s in all, past the sequence's 0.3 s.
    run.AdvanceSeconds(0.25);
    EXPECT_EQ(animator->CurrentState(), "neutral") << "a finished sequence moves on";
    EXPECT_EQ(sprite->Sprite, "faces/neutral");
}

TEST(AudioSourceComponent, PlaysThroughTheRecordingSystem) {
    ScratchDir dir;
    std::filesystem::create_directories(dir / "audio/music");
    // A one-second silent WAV.
    {
        // The enclosing block closes the stream, so the file is complete before the scene loads
        // it.
        std::ofstream o(dir / "audio/music/Theme.wav", std::ios::binary);
        auto put32 = [&](uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
        auto put16 = [&](uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
        o.write("RIFF", 4);
        // RIFF counts the bytes after this field: 36 of remaining header plus the samples.
        put32(36 + 16000);
        o.write("WAVEfmt ", 8);
        put32(16);
        put16(1);
        put16(1);
        // 8000 mono samples of 2 bytes each make 16000 bytes a second, so 16000 bytes of zeros
        // last one second.
        put32(8000);
        put32(16000);
        put16(2);
        put16(16);
        o.write("data", 4);
        put32(16000);
        o << std::string(16000, '\0');
    }
    std::filesystem::create_directories(dir / "scenes");
    std::ofstream(dir / "scenes/Room.json") << R"({ "objects": [ { "name": "Music", "components": [
        { "type": "AudioSource", "Clip": "Theme", "Volume": 0.5, "Loop": true, "PlayOnAwake": true } ] } ] })";
    HeadlessRunner run(HeadlessOptions{dir.Path()});
    // Set up before the load, because PlayOnAwake starts the clip as the scene is loaded and that
    // play has to be recorded.
    auto audio = AudioSystem::Recording(run.GetRuntime());
    run.Scenes().LoadNow("Room");
    auto* source = run.Find("Music")->GetComponent<AudioSource>();
    EXPECT_TRUE(source->IsPlaying());
    ASSERT_EQ(audio->Device().Recorded()->size(), 1u);
    EXPECT_EQ(audio->Device().Recorded()->at(0).Clip, "Theme");
    EXPECT_FLOAT_EQ(audio->Device().Recorded()->at(0).Volume, 0.5f);
    // Three times the clip's length, so a clip that did not loop would have ended.
    run.AdvanceSeconds(3);
    EXPECT_TRUE(source->IsPlaying()) << "looping";
    run.Find("Music")->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    // Ends the runtime while audio is still in scope; as the later local it would otherwise go
    // before run.
    run.GetRuntime().Shutdown();
}

}  // namespace
}  // namespace engine::test
