#pragma once
// The cake boss: it stays where it stands and, from the meeting on, runs one fixed pattern of
// 22.4 s over and over: three turtles, a cake, a mimic, two more cakes, then its cakes are cleared.
// A cake rises to the ceiling point and drops from there above where the hero was at the top.
#include <string>

#include "bosses/BossBase.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneData.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class BossCake final : public BossBase {
 public:
  // The cake's way up to the ceiling point.
  static constexpr float kRiseSeconds = 2.0f;
  // After a throw the boss goes back to its idle clip.
  static constexpr float kThrowClipSeconds = 0.5f;

  std::string attackBullet, attackOpen, attackClose;
  engine::TemplateRef turtle;
  engine::TemplateRef mimic;
  engine::TemplateRef bulletCake;
  engine::Handle<engine::Transform> posSpawn;
  engine::Handle<engine::Transform> posBullet;
  engine::Handle<engine::Transform> posHighest;
  engine::Vector3 brumo;
  bool meet = false;

  void Move() override;
  void Die() override;

  void SpawnEnemy(const engine::TemplateRef& templ);
  void SpawnBullet();
  void FallBullet(engine::GameObject* cake);
  void ClearBullet();
  void SetAnim(const std::string& clip, bool loop);

  void Fields(engine::FieldVisitor& f) override;

 private:
  engine::Coroutine Attack1();
};
