#pragma once
// The hero's fire bomb: a pooled object that bounces along the ground, blows up against walls,
// kills most enemies and hurts bosses. The hero controller throws it; from then on the bomb alone
// decides when it goes back to the pool (by being deactivated).
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Math.h"

namespace engine {
class Animator;
class BoxCollider2D;
class CircleCollider2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

class Bullet final : public engine::Component {
 public:
  // The throw and the bounce, for a hero facing right; his facing gives the sign. The hero's root
  // keeps an x scale of 1 (his sizes are on the body), so these are the full speeds.
  static constexpr float kThrowSpeedX = 14.0f;
  static constexpr float kThrowSpeedY = -2.0f;
  static constexpr float kBounceX = 1.4f;
  static constexpr float kBounceY = 2.4f;
  // Length of the ground probe below the bomb's centre.
  static constexpr float kGroundProbe = 0.12f;
  // Time between a blast and the bomb going back to the pool.
  static constexpr float kRemoveDelay = 0.02f;
  // A bomb knocked down by a rolling object falls with it this long, then goes back to the pool.
  static constexpr float kKnockedDownTime = 0.5f;
  static constexpr float kKnockedDownGravity = 1.5f;
  // After hurting a hit-point enemy the bomb moves here, out of everyone's way, until it is off.
  static constexpr int kSpentLayer = 18;
  static constexpr const char* kExplodeState = "Explosive_Bullet";

  engine::LayerMask lmMap;
  engine::Handle<engine::Animator> anim;
  engine::Handle<engine::Rigidbody2D> rig;
  engine::Handle<engine::SpriteRenderer> sprite;
  // The bomb blew up against a wall (or was knocked down) and no longer bounces.
  bool isFallDown = false;
  bool firsTimeRecorded = true;
  engine::Vector2 newVel;
  float cachedPosX = 0.0f;

  // The facing of the hero the level controller holds: 1 right, -1 left.
  static float HeroFacing();
  // Puts the bomb into the world with the throw's velocity; the hero controller calls it.
  void Throw(engine::Vector3 position, engine::Quaternion rotation, float facing);

  bool CheckBulletForward() const;
  // Both colliders off; the bomb goes back to the pool a moment later.
  void SafeRemove();
  // A rolling object knocked the bomb down: it stops, falls and goes back to the pool.
  void KnockDown();
  // Back to the pool at once; `why` goes into the trace.
  void Deactivate(std::string_view why);

  void Fields(engine::FieldVisitor& f) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  // `how`: "wall" when the bomb stopped against one, else "contact".
  void Explode(engine::GameObject* what, const char* how = "contact");
  void CircleOff();
  engine::Coroutine RemoveLater();

  engine::Handle<engine::BoxCollider2D> box_;
  engine::Handle<engine::CircleCollider2D> circle_;
  // The template's body and layer, put back at every activation.
  float gravity_ = 1.0f;
  int layer_ = 0;
  bool removing_ = false;
  // isFallDown was set by the bomb's own blast, not by a rolling object.
  bool blewUp_ = false;
  float knockedFor_ = 0.0f;
  float flown_ = 0.0f;
  bool inFlight_ = false;
  std::string why_;
  engine::Handle<engine::GameObject> lastHit_;
};
