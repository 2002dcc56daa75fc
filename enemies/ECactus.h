#pragma once
// The walking cactus: paces back and forth on its ground, turning at walls, at ledges and when it
// meets another enemy. Its spines hurt the hero on any touch, so it cannot be stomped; fire bombs
// and the shell enemy kill it, and it fades out for its points.
#include "enemies/EnemyFade.h"
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Layers.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
class SkeletonAnimation;
}  // namespace engine

class ECactus final : public engine::Component {
 public:
  static constexpr float kWallProbeHeight = 0.5f;
  static constexpr float kWallProbeLength = 0.6f;
  static constexpr float kLedgeProbeAhead = 0.5f;
  static constexpr float kLedgeProbeDepth = 0.4f;
  // The fade heads for this alpha and the cactus is gone once it passes kGoneAlpha.
  static constexpr float kFadeTarget = enemyfade::kFadeTarget;
  static constexpr float kGoneAlpha = enemyfade::kGoneAlpha;
  static constexpr float kScore = 100.0f;

  // Units per second; with a positive x scale it walks towards smaller x.
  float speed = 0.0f;
  float xAmount = 0.0f;
  engine::LayerMask lmMap;

  bool IsDie() const { return isDie; }
  bool IsTurnback() const { return isTurnback; }

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

 private:
  void Walk();
  void Turn(const char* why);
  void Die(const char* by);
  // True while it still faces the enemy it touches: it keeps turning only until it faces away.
  bool FacesTouchedEnemy() const;

  engine::Handle<engine::Rigidbody2D> rig;
  engine::Handle<engine::SkeletonAnimation> ske;
  engine::Handle<engine::Collider2D> touched;
  bool isHitDown = false;
  bool isHitAhead = false;
  bool isTurnback = false;
  bool isDie = false;
};
