#pragma once
// Lifetime of an enemy projectile: gone after 6 s, at the view's edge, on a trap or at a boss's
// death; hurts the hero once.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

#include <any>

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine
class BrumoPlayerController;

class EDestroy final : public engine::Component {
 public:
  static constexpr float kLifeSeconds = 6.0f;

  float timeToHide = kLifeSeconds;
  bool checkAttack = false;
  engine::Vector3 startPos;
  engine::Handle<engine::ParticleSystem> particalSnow;
  engine::Handle<engine::SpriteRenderer> spr;
  engine::Handle<BrumoPlayerController> mpc;

  void Fields(engine::FieldVisitor& f) override;
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  void OnBossDie(const std::any& param);
  bool firstFlight_ = true;
};
