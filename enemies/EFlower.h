#pragma once
// The flying flower: rises from its spot to two stops above it and sinks home again, resting
// 2 s at each stop. It holds still while the hero stands right above it, hurts him on touch, and
// dies to his fire bombs, his star shield and the shell enemy, fading out for its points.
#include <string>

#include "enemies/EnemyFade.h"
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Math.h"

namespace engine {
class Collider2D;
class SkeletonAnimation;
class SkeletonAnimationState;
}  // namespace engine

class EFlower final : public engine::Component {
 public:
  static constexpr float kStop1 = 1.5f;
  static constexpr float kStop2 = 3.5f;
  static constexpr float kPause = 2.0f;
  // Beyond this distance from the hero the flower sleeps.
  static constexpr float kWakeRange = 10.0f;
  // Length of the probes that find the hero right above it.
  static constexpr float kAboveProbe = 1.5f;
  static constexpr float kFadeTarget = enemyfade::kFadeTarget;
  static constexpr float kGoneAlpha = enemyfade::kGoneAlpha;
  static constexpr float kScore = 100.0f;

  engine::LayerMask lmPlayer;
  float speed = 0.0f;
  // Both stops served: the flower starts resting at home.
  bool isDes1 = true;
  bool isDes2 = true;
  std::string animNormal, animFly;
  float posDes1 = 0.0f;
  float posDes2 = 0.0f;

  void Die();
  bool IsDie() const { return isDie; }
  engine::Vector3 Home() const { return vCurDes; }

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  bool HeroAbove(engine::Vector3 p) const;
  void Fade();
  void Fly();
  void Play(const std::string& clip);

  engine::Vector3 vCurDes, vDes1, vDes2;
  float time2Change = 0.0f;
  float time2Change1 = 0.0f;
  float time2Reset = 0.0f;
  engine::Handle<engine::SkeletonAnimation> sAnim;
  bool isDie = false;
  bool held = false;
};
