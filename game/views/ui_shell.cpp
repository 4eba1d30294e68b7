/*
 * Connects interface events to the visibility of a few components. The constructors subscribe, so
 * showing and hiding follow from raised events, and the start or create hooks put the shell, the
 * sidebar and the skill notice in their hidden state. UI switches its CanvasGroup directly, while
 * the views go through View's Show and Hide. The skill notice adds a timed task that fades the
 * group it looked up on creation.
 */
#include "views/ui_shell.h"

#include "engine/fields.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "events/menu_events.h"
#include "events/ui_events.h"

#include <fmt/format.h>

namespace Larkspur::Moonhollow {

using Events::MenuEvents;
using Events::UIEvents;

namespace {
// These constants exist for the registration their initialisers perform; nothing below reads them.
const auto UI_TYPE = Utils::Singleton<UI>::RegisterFields(engine::RegisterComponent<UI>("UI"));
const auto VIEW_TEXT = engine::RegisterComponent<ViewText>("ViewText");
const auto SIDEBAR = engine::RegisterComponent<SidebarView>("SidebarView");
const auto BLOCKER = engine::RegisterComponent<SidebarClickBlocker>("SidebarClickBlocker");
const auto SKILL_UP = engine::RegisterComponent<SkillUpView>("SkillUpView");
}  // namespace

// UI

UI::UI() {
    Subscribe(UIEvents::OnHide, this, &UI::Hide);
    Subscribe(UIEvents::OnShow, this, &UI::Show);
}

void UI::OnStart() {
    HideCanvas();
    UIEvents::HideSkipButton();
}

void UI::Show() { ShowCanvas(); }

void UI::Hide() {
    HideCanvas();
    UIEvents::HideSkipButton();
}

void UI::ShowCanvas() {
    if (auto* group = GetComponent<engine::CanvasGroup>()) SetGroupShown(*group, true);
}

void UI::HideCanvas() {
    if (auto* group = GetComponent<engine::CanvasGroup>()) SetGroupShown(*group, false);
}

// ViewText

void ViewText::OnUpdate() { fontSize_.Keep(Object()); }

// SidebarView

SidebarView::SidebarView() {
    Subscribe(UIEvents::OnShowSidebar, this, &SidebarView::Show);
    Subscribe(MenuEvents::OnGotoTitle, this, &SidebarView::Hide);
}

void SidebarView::OnStart() { Hide(); }

// SidebarClickBlocker

SidebarClickBlocker::SidebarClickBlocker() {
    Subscribe(MenuEvents::OnExpand, this, &SidebarClickBlocker::Show);
    Subscribe(MenuEvents::OnCollapse, this, &SidebarClickBlocker::Hide);
    Subscribe(MenuEvents::OnRefresh, this, &SidebarClickBlocker::Hide);
}

// SkillUpView

void SkillUpView::OnCreate() {
    Hide();
    skillUpText = GetComponent<engine::Text>();
    canvas = GetComponent<engine::CanvasGroup>();
}

SkillUpView::SkillUpView() { Subscribe(UIEvents::OnSkillUp, this, &SkillUpView::ShowSkillUp); }

void SkillUpView::ShowSkillUp(const std::string& skillName, int skillValue) {
    // The + in the format writes a sign for positive numbers too; a value of 0 comes out as "+0".
    if (skillUpText) skillUpText->SetText(fmt::format("{} {:+}", skillName, skillValue));
    Show();
    StartTask(FadeOut(FADETIME));
}

// Each frame adds its share of the delay: at 60 frames per second and 2 s that is about 0.0083, so
// the fade lasts roughly 120 frames.
engine::Task SkillUpView::FadeOut(float delay) {
    float fade = 0;
    while (fade < 1) {
        if (canvas) canvas->Alpha = 1 - fade;
        co_await engine::NextFrame();
        fade += GetTime().DeltaTime() / delay;
    }
    // The last alpha set in the loop is still above zero, so Hide is what completes the
    // disappearance.
    Hide();
}

}  // namespace Larkspur::Moonhollow
