#pragma once
// The flying dragon: it flies level at the hero and spits a fireball at him every 4 s while he is
// near. Nothing kills it and it scores nothing; touching it hurts the hero. Once one dragon has
// noticed the hero, every dragon of the level chases him for the rest of the attempt, outside the
// secret areas.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Math.h"

namespace engine {
class Rigidbody2D;
class SkeletonAnimation;
}  // namespace engine

class EBomb final : public engine::Component {
 public:
  // The first dragon wakes when the hero comes this near in x.
  static constexpr float kWakeRange = 6.0f;
  static constexpr float kShootRange = 4.0f;
  static constexpr float kShootSeconds = 4.0f;
  // Within this distance the dragon hovers and turns to face the hero.
  static constexpr float kHoverRange = 2.0f;
  static constexpr float kSpeedOfHero = 0.8f;
  // Pushed for one physics step, so the fireball leaves at force x step / mass.
  static constexpr float kShotForce = 250.0f;

  engine::Handle<engine::Transform> trTargetFollow;
  engine::Handle<engine::Transform> trTarget;
  float speed = 0.0f;
  engine::TemplateRef bullet;
  std::string idleAnimationName;
  std::string shootAnimationName;
  float offset = 0.0f;
  engine::LayerMask lmPlayer;

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

  float TimeToShoot() const { return timeToShoot; }
  // Whether this dragon acted in its last physics step.
  bool Active() const { return active_; }

 private:
  void ShotStep(float heroX);
  void Moving(float heroX);
  void FaceHero(float heroX);
  void Shoot();
  void Play(const std::string& clip);

  float timeToShoot = 0.0f;
  engine::Handle<engine::Rigidbody2D> rig;
  engine::Handle<engine::SkeletonAnimation> sAnim;
  bool active_ = false;
  int shots_ = 0;
};
