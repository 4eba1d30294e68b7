/*
 * Holds the small pieces around the spell and comet play: the mana bar, the score, collectable
 * mana, clean-up triggers, a start sound and timed explosions. The bar and the score follow
 * events, while a released spiral gives its mana directly to the manager. Spirals and explosions
 * schedule their own removal when they start, so whatever places them need not track them.
 */
#include "minigames/hexblast/field_pieces.h"

#include "engine/fields.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "events/audio_events.h"
#include "minigames/hexblast/hexblast_events.h"
#include "minigames/hexblast/hexblast_manager.h"

#include <string>

namespace Larkspur::Moonhollow::Minigames::Hexblast {

namespace {
const auto SLIDER = engine::RegisterComponent<ManaSlider>("ManaSlider").Field("slider", &ManaSlider::slider);
const auto SPIRAL = engine::RegisterComponent<ManaSpiral>("ManaSpiral");
const auto SCORE = engine::RegisterComponent<Score>("Score").Field("text", &Score::text).Field("score", &Score::score);
const auto COLLECTOR = engine::RegisterComponent<GarbageCollector>("GarbageCollector")
                           .Field("destroySpells", &GarbageCollector::destroySpells)
                           .Field("destroyComets", &GarbageCollector::destroyComets);
const auto SOUND = engine::RegisterComponent<HexblastSound>("HexblastSound").Field("clip", &HexblastSound::clip);
const auto EXPLOSION = engine::RegisterComponent<Explosion>("Explosion").Field("duration", &Explosion::duration);
}  // namespace

ManaSlider::ManaSlider() { Subscribe(HexblastEvents::OnUpdateMana, this, &ManaSlider::UpdateMana); }

// Update events report changes only, so the bar takes its maximum and its first value from the
// manager here.
void ManaSlider::OnStart() {
    if (!slider) return;
    slider->MaxValue = float(HexblastManager::MaxMana);
    slider->SetValue(float(HexblastManager::Mana));
}

void ManaSlider::UpdateMana(int newValue) {
    if (slider) slider->SetValue(float(newValue));
}

void ManaSpiral::OnStart() {
    // A spiral that nobody collects goes away after LIFETIME.
    ScheduleOnce([this] { Object().Destroy(); }, LIFETIME);
}

void ManaSpiral::OnPointerRelease() {
    // A spiral already being destroyed, by its timer or an earlier release, must not give its mana
    // a second time.
    if (Object().IsDestroying()) return;
    HexblastManager::RestoreMana(amount);
    Events::AudioEvents::PlaySound("mana");
    Object().Destroy();
}

Score::Score() {
    Subscribe(HexblastEvents::OnUpdateScore, this, &Score::UpdateScore);
    Subscribe(HexblastEvents::OnRestart, this, &Score::ResetScore);
}

// The event carries points to add and not a total: two hits worth 8000 bring a score of 0 to
// 16000. The sum is kept even when there is no text to show it.
void Score::UpdateScore(int valueToAdd) {
    score += valueToAdd;
    if (text) text->SetText(std::to_string(score));
}

void Score::ResetScore() {
    score = 0;
    if (text) text->SetText("0");
}

// The two flags are independent, so one trigger can remove spells, comets, both or neither.
// Objects with other tags pass through untouched.
void GarbageCollector::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& o = other.Object();
    if (destroySpells && o.CompareTag(SPELL)) o.Destroy();
    if (destroyComets && o.CompareTag(COMET)) o.Destroy();
}

void HexblastSound::OnStart() {
    // An empty clip name means the object starts silently.
    if (!clip.empty()) Events::AudioEvents::PlaySound(clip);
}

void Explosion::OnStart() {
    // The wait begins when the explosion starts, and its whole object is destroyed, not just this
    // component.
    ScheduleOnce([this] { Object().Destroy(); }, duration);
}

}  // namespace Larkspur::Moonhollow::Minigames::Hexblast
