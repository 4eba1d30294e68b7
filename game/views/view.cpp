/*
 * Implements visibility, fades, slides and font sizes over whichever engine components an object
 * carries. Show and Hide switch at once, while FadeIn and FadeOut set a starting opacity and leave
 * the rest to the Fade task, which moves one step per frame and then runs the callback. Slides and
 * font sizes share one walk of the hierarchy, ForEachActive. StoredFontSizeKeeper remembers what
 * it last applied, so calling it every frame stays cheap.
 */
#include "views/view.h"

#include "events/motion.h"
#include "engine/easing.h"
#include "engine/fields.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "settings/display_preferences.h"
#include "views/ui_animation.h"

#include <cmath>

namespace Larkspur::Moonhollow {

namespace {
const auto REGISTERED = engine::RegisterComponent<View>("View");

// An inactive object ends its whole branch, so active children below it are not visited. fn is
// passed on as an lvalue because the same callable serves every object.
template <class T, class Fn>
void ForEachActive(engine::GameObject& object, Fn&& fn) {
    if (!object.ActiveInHierarchy()) return;
    for (T* c : object.GetComponents<T>()) fn(*c);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) ForEachActive<T>(object.Child(i), fn);
}
}  // namespace

engine::CanvasGroup* View::Group() const { return GetComponent<engine::CanvasGroup>(); }

void View::Show() {
    if (auto* layer = GetComponent<engine::Canvas>()) {
        layer->SetEnabled(true);
    } else if (auto* group = Group()) {
        SetGroupShown(*group, true);
    } else {
        Object().SetActive(true);
    }
}

void View::Hide() {
    if (auto* layer = GetComponent<engine::Canvas>()) {
        layer->SetEnabled(false);
    } else if (auto* group = Group()) {
        SetGroupShown(*group, false);
    } else {
        Object().SetActive(false);
    }
}

void View::FadeIn(std::function<void()> callback) {
    if (auto* group = Group()) group->Alpha = 0;
    StartTask(Fade(1, std::move(callback)));
}

void View::FadeOut(std::function<void()> callback) {
    if (auto* group = Group()) group->Alpha = 1;
    StartTask(Fade(0, std::move(callback)));
}

// Only Alpha changes here; the group's input flags are left as they were, unlike in SetGroupShown.
engine::Task View::Fade(float finalAlpha, std::function<void()> callback) {
    engine::Handle<engine::CanvasGroup> group(Group());
    if (!group) {  // nothing to fade: a view closing itself must still close
        if (callback) callback();
        co_return;
    }
    isFading = true;
    // Already at the target, the group passes the first test in the loop, so the callback runs
    // without a frame of waiting.
    if (Events::ReduceMotion()) group->Alpha = finalAlpha;  // the player asked for no fades
    // Distance divided by a fixed time: 0 to 1 moves at 2 per second, 0.25 to 1 at 1.5, and both
    // take half a second.
    const float speed = std::fabs(group->Alpha - finalAlpha) / fadeDuration;
    while (group) {
        if (engine::Approximately(group->Alpha, finalAlpha)) {
            // Cleared before the callback, which may then start another fade without having its
            // flag overwritten here.
            isFading = false;
            if (callback) callback();
            co_return;
        }
        group->Alpha = engine::MoveTowards(group->Alpha, finalAlpha, speed * GetTime().DeltaTime());
        co_await engine::NextFrame();
    }
}

void View::TweenIn() {
    ForEachActive<UIAnimation>(Object(), [](UIAnimation& a) { a.TweenIn(); });
}

void View::TweenOut() {
    ForEachActive<UIAnimation>(Object(), [](UIAnimation& a) { a.TweenOut(); });
}

void View::UpdateFontSize() { ApplyStoredFontSize(Object()); }

void SetGroupShown(engine::CanvasGroup& group, bool shown) {
    group.Alpha = shown ? 1.0f : 0.0f;
    group.Interactable = shown;
    group.BlocksRaycasts = shown;
}

void ApplyStoredFontSize(engine::GameObject& root) {
    const float size = float(Settings::DisplayPreferences::FontSize());
    ForEachActive<engine::Text>(root, [size](engine::Text& t) { t.FontSize = size; });
}

void StoredFontSizeKeeper::Keep(engine::GameObject& root) {
    const int size = Settings::DisplayPreferences::FontSize();
    // Asked of the class, not of root, so a hierarchy change outside root can also cause a walk.
    const std::uint64_t hierarchy = engine::GameObject::HierarchyVersion();
    if (size == appliedSize_ && hierarchy == appliedAt_) return;
    ApplyStoredFontSize(root);
    appliedSize_ = size;
    appliedAt_ = hierarchy;
}

}  // namespace Larkspur::Moonhollow
