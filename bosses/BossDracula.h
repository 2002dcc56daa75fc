#pragma once
// The vampire: never walks. From the meeting on it runs one endless pass after another: it
// vanishes, flies unseen to another waypoint, comes back and calls two bats that swoop at the
// hero. Stomps and fire bombs hurt it only while it is visible (its box is off while unseen).
#include <string>
#include <vector>

#include "bosses/BossBase.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

namespace engine {
class BoxCollider2D;
class Transform;
}  // namespace engine

class BossDracula final : public BossBase {
 public:
  // The parts of one pass, in seconds: seen, fading, flying unseen, reappearing, summoning.
  static constexpr float kWaitSeen = 2.0f;
  static constexpr float kWaitVanish = 2.0f;
  static constexpr float kWaitFlight = 3.0f;
  static constexpr float kWaitAppear = 1.0f;
  static constexpr float kWaitSummon = 2.5f;
  static constexpr float kDefaultSpeed = 2.0f;

  engine::Handle<engine::Transform> posLeft, posRight;
  std::string invisible, visible, endAttack;
  engine::TemplateRef bat;
  std::vector<engine::Handle<engine::Transform>> lstPosMove;

  bool moveBoss = false;
  bool delay = false;
  engine::Handle<engine::BoxCollider2D> box;
  engine::Vector2 targetMoveBoss;
  int oldRand = -1;
  int rand = 0;
  engine::Vector3 vtPos[10];
  int index = 0;
  engine::Vector2 posStart;

  // The waypoint drawn after `last` among `count`: uniform over all but the last one, a repeat
  // moving up one, so no waypoint comes twice running. `draw` is the raw draw in [0, count - 2].
  static int NextWaypoint(int draw, int last, int count);

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void Move() override;
  void Attack() override;
  void Die() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

  void SetAnim(const std::string& clip, bool loop);
  engine::GameObject* SpawnBat(engine::Vector3 pos);
  void ResetPosMove();

 private:
  engine::Coroutine MoveBoss();
  void SetBox(bool on);
};
