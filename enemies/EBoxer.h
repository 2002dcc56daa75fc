#pragma once
// The boxer: a skeleton enemy that walks at the hero and, after 3 s of walking, turns crazy for
// 5 s (faster, punching, both fists out). Three hits from stomps or fire bombs finish it; after a
// stomp it blinks 1.4 s with its children on the dead layer. Its front hurts the hero, and so do
// its fists while they are out. The star shield kills it at once, a shell enemy on contact; it
// fades out and scores 100 when it is gone.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Layers.h"
#include "platform/physics/Physics2D.h"

namespace engine {
class GameObject;
class Rigidbody2D;
class SkeletonAnimation;
class SkeletonAnimationState;
class Transform;
}  // namespace engine
class BrumoPlayerController;

class EBoxer final : public engine::Component {
 public:
  static constexpr float kFirstSpeed = 1.5f;
  static constexpr float kNormalFactor = 0.7f;
  static constexpr float kCrazyFactor = 1.2f;
  static constexpr float kTimeToCrazy = 3.0f;
  static constexpr float kTimeToNormal = 5.0f;
  // Nearer than this it punches, crazy or not.
  static constexpr float kPunchRange = 1.5f;
  static constexpr float kBlinkStep = 0.2f;
  static constexpr int kAliveLayer = 16;
  static constexpr int kDeadLayer = 23;
  static constexpr float kFadeTo = 0.1f;
  static constexpr float kGoneAlpha = 0.2f;
  static constexpr int kScore = 100;

  engine::Handle<engine::Transform> trTarget;
  float speed = 0.0f;
  engine::LayerMask lmMap;
  engine::LayerMask lmPlayer;
  bool isCrazy = false;
  float distanceWPlayer = 0.0f;
  int totalHit = 3;
  engine::Handle<engine::GameObject> gLHand, gRHand;
  std::string animDie, animHit, animWalk, animIdle;
  bool isDie = false;
  bool isBlink = false;

  // One step of the death: stops, fades, and once faded enough is gone and scores.
  void Die();

  float NormalSpeed() const { return normalSpeed; }
  float CrazySpeed() const { return crazySpeed; }
  bool CanMove() const { return isCanMove; }
  bool HitPlayer() const { return isHitPlayer; }
  float Alpha() const;
  std::string Clip() const;

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  void CrazyStep(float dt);
  void Moving(BrumoPlayerController& hero, float heroX);
  void Play(const std::string& clip);
  void ShowFists(bool show);
  void SetAlpha(float a);
  void ChangeLayer(int layer);
  void Trace(const char* event, float value, const char* key = "hits");
  engine::Coroutine BlinkRoutine(float s);

  engine::Handle<engine::Rigidbody2D> rig;
  float normalSpeed = kFirstSpeed;
  float crazySpeed = 0.0f;
  float timeToCrazy = 0.0f;
  float timeToNormal = 0.0f;
  bool isCanMove = false;
  bool isHitPlayer = false;
  bool isHitWall = false;  // worked out, but nothing turns on it
  engine::RaycastHit2D hitUp1, hitUp2, hitUp3, hitUp4, hitUp5;
  engine::Handle<engine::SkeletonAnimation> sAnim;
  engine::Handle<BrumoPlayerController> brumoPlayerController;
  bool dyingTraced_ = false;
};
