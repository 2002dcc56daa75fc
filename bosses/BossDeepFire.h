#pragma once
// The fire boss of the lava pool: it dives, slides unseen under the surface to a random spot, shows
// a shadow where it will come up, surfaces and spits fire: one shot at the hero on two passes out of
// three, a spread of three on every third pass. Meeting, hits, death and the level end are the
// boss base's.
#include <string>

#include "bosses/BossBase.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneData.h"

namespace engine {
class BoxCollider2D;
class Renderer;
}  // namespace engine

class BossDeepFire final : public BossBase {
 public:
  // From the meeting to the opening shot's clip, and from the clip to the shot.
  static constexpr float kOpeningDelay = 3.0f;
  static constexpr float kOpeningAim = 0.5f;
  static constexpr float kShotForce = 250.0f;
  static constexpr float kHeadTilt = 30.0f;
  // How far ahead the side shots of the spread are aimed; only their direction matters.
  static constexpr float kSpreadReach = 10.0f;

  std::string shoot1, shoot2, down, up;
  engine::TemplateRef fire;
  engine::Handle<engine::Transform> posDown, posMin, posMax, posFire, posShootThree;
  engine::Handle<engine::GameObject> spriteShadow;
  engine::Handle<engine::GameObject> posHead;
  float angle = 30.0f;
  float speedMoveY = 1.0f;
  int upperLayer = 2;
  int diveLayer = -10;

  float posYstart = 0.0f;
  float localScale = 1.0f;
  int cycleCount = 0;
  int temp = -1;
  bool check = false;
  engine::Handle<engine::BoxCollider2D> box;
  engine::Handle<engine::Renderer> bossRenderer;
  int count = 0;
  float rotation_z = 0.0f;
  engine::Vector2 posFireBullet;

  void Start() override;
  void Move() override;
  void Die() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

  void SetAnim(const std::string& clip, bool loop);
  void Shoot(engine::Vector3 target);
  void ShootThree();
  void CheckFlip();

  void Fields(engine::FieldVisitor& f) override;

 private:
  engine::Coroutine Opening();
  engine::Coroutine MoveBoss();
  // Seconds a vertical move takes; a speed of zero or less would never arrive, so it counts as 1.
  float VerticalSeconds() const;
  float HeroX() const;
};
