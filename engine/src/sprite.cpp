/*
 * Places pictures in a world seen by an orthographic camera and plays frame animations on them.
 * Camera converts between world units, where y points up, and screen pixels, where y points down.
 * SpriteRenderer sizes its picture in world units and draws it through the camera, and DrawSprites
 * decides the order. Animator runs a state machine and hands the path of the current frame to the
 * SpriteRenderer it finds beside it, which looks the texture up when it is next needed.
 */
#include "engine/sprite.h"

#include "engine/assets.h"
#include "engine/display.h"
#include "engine/graphics.h"
#include "engine/log.h"
#include "engine/runtime.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

// --- Camera --------------------------------------------------------------------

Camera* Camera::Main(const Runtime& runtime) {
    // The first camera tagged MainCamera wins; without one, the first that is not being destroyed
    // serves, and with no camera left the result is null.
    const auto& cameras = const_cast<Runtime&>(runtime).LiveComponents<Camera>();
    Camera* first = nullptr;
    for (Component* c : cameras) {
        if (c->IsDestroying() || c->Object().IsDestroying()) continue;
        if (c->Object().CompareTag("MainCamera")) return static_cast<Camera*>(c);
        if (!first) first = static_cast<Camera*>(c);
    }
    return first;
}

Vec2 Camera::ScreenSize() const {
    if (Graphics* g = Graphics::For(GetRuntime())) return g->ScreenSize();
    Resolution r = GetRuntime().GetDisplay().CurrentResolution();
    return {static_cast<float>(r.Width), static_cast<float>(r.Height)};
}

// OrthographicSize is half the height of the view in world units: a screen 1080 high at size 5
// gives 1080 / 10 = 108 pixels a unit. A size of zero or less falls back to 1 instead of dividing
// by it.
float Camera::PixelsPerUnit() const { return OrthographicSize > 0 ? ScreenSize().Y / (2.0f * OrthographicSize) : 1.0f; }

// The camera's position lands on the middle of the screen, and y is subtracted because it is
// flipped. With a 1920x1080 screen, 108 pixels a unit and the camera at the origin, (1, 1) becomes
// (1068, 432). ScreenToWorld is the exact inverse, so the two must change together.
Vec2 Camera::WorldToScreen(Vec2 world) const {
    Vec2 screen = ScreenSize();
    Vec3 c = GetTransform().Position();
    float ppu = PixelsPerUnit();
    return {screen.X * 0.5f + (world.X - c.X) * ppu, screen.Y * 0.5f - (world.Y - c.Y) * ppu};
}

Vec2 Camera::ScreenToWorld(Vec2 p) const {
    Vec2 screen = ScreenSize();
    Vec3 c = GetTransform().Position();
    float ppu = PixelsPerUnit();
    return {c.X + (p.X - screen.X * 0.5f) / ppu, c.Y - (p.Y - screen.Y * 0.5f) / ppu};
}

// --- SpriteRenderer ------------------------------------------------------------

TextureRef SpriteRenderer::Picture() {
    // loaded_ is set before the lookup, so a picture that could not be had stays null until the
    // path changes, rather than being looked up again on each call.
    if (loaded_ != Sprite) {
        loaded_ = Sprite;
        texture_ = nullptr;
        if (!Sprite.empty())
            if (Graphics* g = Graphics::For(GetRuntime())) texture_ = g->Textures().Get(Sprite);
    }
    return texture_;
}

Rect SpriteRenderer::WorldBounds() {
    TextureRef t = Picture();
    if (!t || PixelsPerUnit <= 0) return {};
    Vec3 p = GetTransform().Position();
    Vec2 s = GetTransform().LossyScale();
    // The size ignores the sign of the scale, which Draw turns into a flip: 200 pixels at 100 a
    // unit and a scale of -1.5 are 3 units wide. Pivot is a fraction of the size counted from the
    // left and lower edges.
    float w = t->Width() / PixelsPerUnit * std::abs(s.X), h = t->Height() / PixelsPerUnit * std::abs(s.Y);
    return {p.X - w * Pivot.X, p.Y - h * Pivot.Y, w, h};
}

void SpriteRenderer::Draw(Graphics& gfx, const Camera& camera) {
    TextureRef t = Picture();
    if (!t || Colour.A <= 0) return;
    Rect b = WorldBounds();
    // World y points up, so the rectangle's Bottom(), its largest y, is the edge that comes out
    // uppermost on the screen.
    Vec2 topLeft = camera.WorldToScreen({b.X, b.Bottom()});
    float ppu = camera.PixelsPerUnit();
    Vec2 s = GetTransform().LossyScale();
    // A negative scale mirrors the picture, and a flip on top of it cancels out, hence the
    // comparison by inequality.
    gfx.GetRenderer().DrawTexture(*t, {topLeft.X, topLeft.Y, b.W * ppu, b.H * ppu}, Colour, nullptr, FlipX != (s.X < 0),
                                  FlipY != (s.Y < 0));
}

void DrawSprites(Graphics& gfx, const Camera& camera) {
    const auto& sprites = gfx.SpritesOfActiveObjects();
    // Each sprite's depth is worked out once, not again in every comparison of the sort.
    auto& shown = gfx.spritesInOrder_;  // kept between frames so drawing allocates nothing
    shown.clear();
    for (auto* s : sprites)
        if (s->IsActiveAndEnabled() && !s->IsDestroying() && !s->Object().IsDestroying())
            shown.push_back({s, s->GetTransform().Position().Z});
    // Lower SortingOrder is drawn first and so lies underneath; within one order the larger z goes
    // first, leaving the smaller z on top. Both tests are strict, so equal sprites are never
    // swapped and keep the order they came in.
    const auto before = [](const Graphics::SpriteAtDepth& a, const Graphics::SpriteAtDepth& b) {
        if (a.Sprite->SortingOrder != b.Sprite->SortingOrder) return a.Sprite->SortingOrder < b.Sprite->SortingOrder;
        return a.Depth > b.Depth;
    };
    // A stable insertion sort: the scene's order is mostly the drawing order already,
    // and it takes no scratch memory as std::stable_sort would.
    for (size_t i = 1; i < shown.size(); ++i)
        for (size_t j = i; j > 0 && before(shown[j], shown[j - 1]); --j) std::swap(shown[j], shown[j - 1]);
    for (auto& s : shown) s.Sprite->Draw(gfx, camera);
}

// --- Animator --------------------------------------------------------------------

void Animator::SetMachine(std::map<std::string, State> states, std::vector<Transition> transitions,
                          std::string initial) {
    states_ = std::move(states);
    transitions_ = std::move(transitions);
    // Every picture the machine can show is decoded ahead: a change of
    // expression mid-line then finds its picture ready instead of decoding it
    // in that frame.
    if (Graphics* g = Graphics::For(GetRuntime()))
        for (const auto& [name, state] : states_)
            for (const std::string& frame : state.Frames) g->Textures().Prefetch(frame);
    // An unknown initial state falls back to the first by name, as the map is sorted. With no
    // states at all current_ stays empty, and OnUpdate then finds nothing to do.
    current_.clear();
    if (states_.count(initial))
        Enter(initial);
    else if (!states_.empty())
        Enter(states_.begin()->first);
}

void Animator::OnCreate() {
    if (Controller.empty()) return;
    auto json = GetRuntime().GetAssets().LoadJson(Controller);
    if (!json) {
        log::Warning("No animation controller at {}", Controller);
        return;
    }
    // The machine is built in locals and installed at the end, so an entry that is missing or of
    // the wrong type throws before the present machine is touched.
    try {
        std::map<std::string, State> states;
        for (auto& [name, s] : json->at("states").items()) {
            State state;
            if (s.contains("sprite")) state.Frames.push_back(s["sprite"].get<std::string>());
            // Read after "sprite", so "frames" replaces it when both are given.
            if (s.contains("frames")) state.Frames = s["frames"].get<std::vector<std::string>>();
            state.Fps = s.value("fps", 8.0f);
            state.Loop = s.value("loop", true);
            state.Next = s.value("next", std::string());
            states[name] = std::move(state);
        }
        std::vector<Transition> transitions;
        if (json->contains("transitions"))
            for (auto& t : json->at("transitions"))
                transitions.push_back({t.value("from", std::string()), t.at("trigger").get<std::string>(),
                                       t.at("to").get<std::string>()});
        SetMachine(std::move(states), std::move(transitions), json->value("default", std::string()));
    } catch (const std::exception& e) { log::Error("Bad animation controller {}: {}", Controller, e.what()); }
}

void Animator::SetTrigger(const std::string& trigger) {
    // The first match in list order decides, and an empty From matches any state. A match whose
    // target does not exist ends the search too. A trigger that matches nothing is not remembered
    // for later.
    for (auto& t : transitions_)
        if (t.Trigger == trigger && (t.From.empty() || t.From == current_)) {
            if (!states_.count(t.To)) {
                log::Warning("Animation {} has no state {}", Controller, t.To);
                return;
            }
            Enter(t.To);
            return;
        }
}

void Animator::Enter(const std::string& state) {
    current_ = state;
    time_ = 0;
    frame_ = 0;
    Show();
}

void Animator::Show() {
    auto it = states_.find(current_);
    if (it == states_.end() || it->second.Frames.empty()) return;
    if (auto* sr = GetComponent<SpriteRenderer>())
        sr->SetSprite(it->second.Frames[std::min(frame_, it->second.Frames.size() - 1)]);
}

void Animator::OnUpdate() {
    auto it = states_.find(current_);
    if (it == states_.end()) return;
    const State& s = it->second;
    // A single picture with no state to follow has nothing to advance.
    if (s.Frames.size() <= 1 && s.Next.empty()) return;
    time_ += GetTime().DeltaTime();
    size_t n = std::max<size_t>(1, s.Frames.size());
    // The step comes from the total time in the state, so a slow frame skips pictures instead of
    // slowing the animation. At 8 fps, 0.5 seconds give step 4, which in a loop of 3 frames shows
    // frame 4 % 3 = 1. The floor under Fps keeps the product from going negative before the cast
    // to an unsigned type.
    auto step = static_cast<size_t>(time_ * std::max(0.001f, s.Fps));
    // A state that does not loop moves on to Next once its frames have run, or else holds its last
    // frame. Since n is at least 1, a state without frames still lasts one step before Next.
    if (step >= n && !s.Loop) {
        if (!s.Next.empty() && states_.count(s.Next))
            Enter(s.Next);
        else if (frame_ != n - 1) {
            frame_ = n - 1;
            Show();
        }
        return;
    }
    size_t frame = step % n;
    if (frame != frame_) {
        frame_ = frame;
        Show();
    }
}

}  // namespace engine
