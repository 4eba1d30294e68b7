/*
 * Turns story pictures on and off by name. Events reach Props, which looks the name up in its list
 * and passes the request to each match; a scene load about to start hides the whole list. The
 * picture then changes the first thing it has of group alpha, sprite and active state. Show, Hide
 * and IsShown test these in the same order, so a change to one belongs in all three.
 */
#include "stage/closeup.h"

#include "engine/fields.h"
#include "engine/log.h"
#include "events/entity_events.h"
#include "scenes/scene_controller.h"
#include "util/text.h"

namespace Larkspur::Moonhollow {

using SceneControl::SceneController;

// --- Closeup -----------------------------------------------------------------------

// Taken as soon as the object is first active (and again at the start), so a
// closeup that was visible when its scene loaded never needs the fallback.
void Closeup::OnCreate() { Take(); }
void Closeup::OnStart() { Take(); }

void Closeup::Take() {
    canvasGroup = GetComponent<engine::CanvasGroup>();
    sr = GetComponent<engine::SpriteRenderer>();
}

void Closeup::Show() {
    if (canvasGroup)
        canvasGroup->Alpha = 1.0f;
    else if (sr)
        sr->SetEnabled(true);
    else {
        engine::log::Warning("No canvas group or sprite to show, falling back to showing the object itself: {}",
                             Object().Name());
        Object().SetActive(true);
    }
}

void Closeup::Hide() {
    if (canvasGroup)
        canvasGroup->Alpha = 0.0f;
    else if (sr)
        sr->SetEnabled(false);
    else {
        engine::log::Warning("No canvas group or sprite to hide, falling back to hiding the object itself: {}",
                             Object().Name());
        Object().SetActive(false);
    }
}

bool Closeup::IsShown() const {
    // A partly faded group, say at alpha 0.3, still counts as shown.
    if (canvasGroup) return canvasGroup->Alpha > 0.0f;
    if (sr) return sr->Enabled();
    return Object().ActiveSelf();
}

// Only the presence of arguments matters, not their text: {"x"} shows the picture and {} hides it.
void Closeup::Show(const std::vector<std::string>& args) {
    if (args.empty())
        Hide();
    else
        Show();
}

// --- Props -------------------------------------------------------------------------

Props::Props() {
    // Show is overloaded, so its address alone wouldn't settle which form to bind; ShowOne has
    // just one.
    Subscribe(EntityEvents::OnShowProp, this, &Props::ShowOne);
    Subscribe(EntityEvents::OnHideProp, this, &Props::Hide);
    Subscribe(EntityEvents::OnHideAllProps, this, &Props::HideAll);
    Subscribe(SceneController::BeforeSceneLoad, this, &Props::HideAll);
}

void Props::Show(const std::string& propName) { Toggle(propName, true, 0.0f); }
void Props::Show(const std::string& propName, float fade) { Toggle(propName, true, fade); }
void Props::Hide(const std::string& propName) { Toggle(propName, false, 0.0f); }

void Props::HideAll() {
    for (const auto& prop : props)
        if (prop) prop->Hide();
}

void Props::Toggle(const std::string& propName, bool isShow, float) {
    const std::string wanted = Utils::Text::ToLower(propName);
    for (const auto& prop : props) {
        // Case is ignored and the loop doesn't stop at a match, so "Lamp" switches both "lamp" and
        // "LAMP"; a name nobody has changes nothing.
        if (!prop || Utils::Text::ToLower(prop->model.propName) != wanted) continue;
        if (isShow)
            prop->Show();
        else
            prop->Hide();
    }
}

// --- scene fields ------------------------------------------------------------------

namespace {
const bool REGISTERED = [] {
    engine::RegisterComponent<Closeup>("Closeup");
    // The scene field "model" is a plain string, read from and written to the name inside the
    // struct.
    engine::RegisterComponent<Prop>("Prop").Property<std::string>(
        "model", [](const Prop& p) { return p.model.propName; },
        [](Prop& p, std::string name) { p.model.propName = std::move(name); });
    engine::RegisterComponent<Props>("Props").Field("props", &Props::props);
    return true;
}();
}  // namespace

}  // namespace Larkspur::Moonhollow
