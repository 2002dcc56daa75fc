#pragma once
// A hazard trigger that hurts the hero who enters it by the shared rule (the mushroom alone counts
// as powered). The level's spikes, flames, thorns, icicles and blades carry it on their hurting
// colliders; the trap itself never reacts and acts on every entry. The small helpers below are the
// ones every trap of the level shares: where the hero is, and playing the trap's own sound.
#include <optional>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

class BrumoPlayerController;

class Trap final : public engine::Component {
 public:
  // The hazard's name in the trace ("spikes", "fire", "thorn", ...).
  std::string hazard = "spikes";
  engine::AudioClip sound;

  void Fields(engine::FieldVisitor& f) override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

  static BrumoPlayerController* Hero();
  // The hero's x minus the component's x (positive: he is past it), or nothing without a hero.
  static std::optional<float> HeroDx(const engine::Component& from);
  // Only a collider whose object is tagged exactly "BrumoPlayer" is the hero.
  static bool IsHero(const engine::Collider2D* other);
  static void Play(const engine::AudioClip& clip);
};
