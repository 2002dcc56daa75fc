#pragma once
// The flying turtle: hovers after the hero, slow for 3 s and fast for 7 s by turns, and drops a
// worm every 5 s, at most one for each 3-unit stretch of the level. Once one turtle has noticed
// the hero every turtle of the level follows him for the rest of the attempt. A stomp, a fire
// bomb or the star shield kills it; it drops and pays 100 points.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Layers.h"

namespace engine {
class BoxCollider2D;
class Collider2D;
class GameObject;
class Rigidbody2D;
class SkeletonAnimation;
class Transform;
}  // namespace engine

class FlyTurtle final : public engine::Component {
 public:
  static constexpr float kSlowPhase = 3.0f;
  static constexpr float kFastPhase = 7.0f;
  static constexpr float kDropEvery = 5.0f;
  static constexpr float kCarryClip = 2.0f;
  // Beyond this distance from the hero a turtle that has not been woken sleeps.
  static constexpr float kWakeRange = 8.0f;
  // Closer than this it hovers over the hero instead of flying on.
  static constexpr float kHoverRange = 2.0f;
  static constexpr float kScore = 100.0f;
  static constexpr float kDeadGravity = 5.0f;
  // A dead turtle that has fallen this far below where it died is switched off.
  static constexpr float kFallGone = 12.0f;

  engine::Handle<engine::Transform> trPlayer;
  engine::TemplateRef gEMush;
  float speed = 0.0f;
  float xAmount = 0.0f;
  engine::LayerMask lmPlayer;
  std::string animFly, animDie, animDrag;

  bool IsDead() const { return isDead; }
  bool IsCrazy() const { return isCrazy; }
  int SegmentCount() const { return segmentCount; }
  float StartPos() const { return startPos; }
  // The stretches already served, counted from the hero's start.
  const std::vector<bool>& Dropped() const { return dropEnemy; }

  void Fields(engine::FieldVisitor& f) override;
  void OnEnable() override;
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  void Die();
  bool DieClipPlaying() const;
  bool ClipPlaying(const std::string& clip) const;
  void Play(const std::string& clip);
  void Hold();
  void Moving();
  void WormTimer();
  void DropWorm();
  void CarryReset();
  float HeroX() const;

  float time2SpawmWorm = 0.0f;
  float normalSpeed = 0.0f;
  float crazySpeed = 0.0f;
  float timeToCrazy = 0.0f;
  float timeToNormal = 0.0f;
  float timeDrag = 0.0f;
  bool isCrazy = false;
  engine::Handle<engine::SkeletonAnimation> sAnim;
  engine::Handle<engine::Rigidbody2D> rb;
  engine::Handle<engine::BoxCollider2D> box;
  engine::Handle<engine::GameObject> finish;
  float dis = 0.0f;
  std::vector<bool> dropEnemy;
  int segmentCount = 0;
  float segmentLenght = 3.0f;
  float startPos = 0.0f;
  bool isDead = false;
  float diedAtY = 0.0f;
  int worms = 0;
};
