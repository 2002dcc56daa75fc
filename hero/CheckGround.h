#pragma once
// The foot trigger on a child of the hero: stomps classic enemies and handles their shells, and
// hurts the old animator boss from above.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

namespace engine {
class Collider2D;
}
class BrumoPlayerController;
class Enemy;

class CheckGround final : public engine::Component {
 public:
  static constexpr int kEnemyLayer = 12;

  engine::Handle<BrumoPlayerController> mpc;
  // After a stomp the foot rests this long, so one landing is one stomp even when the enemy's
  // colliders touch it several times; then it is ready for the next enemy.
  float rearmSeconds = 0.25f;

  // The shell step of a stomp on a shell with armour HAVE (the enemy's own stomp table).
  void JumpUpSnail(Enemy* _en);
  // The foot is resting after a stomp.
  bool resting() const;

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  float restUntil_ = -1.0f;
};
