/*
 * Turns a press of the Button on a component's own object into one action: leaving for the title
 * or opening a web page. The shared base subscribes on creation, and the derived classes supply
 * just the answer to the click.
 */
#include "menus/menu_buttons.h"

#include "engine/display.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "engine/platform/sdl_display.h"
#include "engine/runtime.h"
#include "engine/ui/selectable.h"
#include "events/audio_events.h"
#include "events/menu_events.h"
#include "scenes/scene_controller.h"

namespace Larkspur::Moonhollow {

using Events::AudioEvents;

namespace {
const auto TITLE = engine::RegisterComponent<TitleButton>("TitleButton");
const auto LINK = engine::RegisterComponent<LinkButton>("LinkButton").Field("url", &LinkButton::url);
}  // namespace

void ClickAction::OnCreate() {
    // A missing button is reported, not fatal: the component stays in the scene without it.
    if (!GetComponent<engine::Button>()) engine::log::Warning("{}: no button to answer.", Object().Path());
    SubscribeSibling(&engine::Button::OnClick, this, &ClickAction::OnClick);
}

void TitleButton::OnClick() {
    AudioEvents::Click();
    AudioEvents::PlayMusic("None");
    // Without a scene controller the change of scene is skipped, but the music request and the
    // ToTitle event still go out.
    if (auto* controller = SceneControl::SceneController::Instance()) controller->ToTitle();
    Events::MenuEvents::ToTitle();
}

void LinkButton::OnClick() {
    // The address comes with the scene; still, nothing but a web page is handed to the system.
    if (!engine::IsOpenableUrl(url)) {
        engine::log::Warning("Not opening \"{}\": only http and https addresses are opened.", url);
        return;
    }
    if (!GetRuntime().GetDisplay().OpenUrl(url)) engine::log::Warning("Could not open {}.", url);
}

}  // namespace Larkspur::Moonhollow
