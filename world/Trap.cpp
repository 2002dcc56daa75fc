/*
 * Hurts the hero when he enters the trigger, and gives other traps static helpers for finding him
 * and playing sounds, which need no Trap instance.
 */
#include "world/Trap.h"

#include "core/SoundBase.h"
#include "hero/BrumoPlayerController.h"
#include "hero/HazardHurt.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "world/PlatformRider.h"

void Trap::Fields(engine::FieldVisitor& f) {
  f("hazard", hazard);
  f("sound", sound);
}

void Trap::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!IsHero(other)) return;
  HurtHeroRule rule;
  rule.fireCountsAsPowered = false;
  // The sound plays only if the rule gave some outcome, so an entry without effect is silent.
  if (HurtHeroByHazard(Hero(), hazard, rule) != HurtOutcome::None) Play(sound);
}

BrumoPlayerController* Trap::Hero() { return BrumoPlayerController::Instance.Get(); }

// Callers must check for a value first. A hero at 12 and a component at 15 give -3.
std::optional<float> Trap::HeroDx(const engine::Component& from) {
  BrumoPlayerController* hero = Hero();
  if (!hero) return std::nullopt;
  return hero->transform()->position().x - from.transform()->position().x;
}

bool Trap::IsHero(const engine::Collider2D* other) {
  return other && PlatformRider::IsHero(other->gameObject());
}

void Trap::Play(const engine::AudioClip& clip) {
  // An empty clip means a silent trap.
  if (clip.empty()) return;
  if (SoundBase* sounds = SoundBase::Instance.Get()) sounds->PlaySound(clip);
}
