#pragma once
// The level's balloon: a balloon block sends it up to the block; grabbed by the hero, it carries
// him upward.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

class Balloon final : public engine::Component {
 public:
  bool isMoveStart = false;
  bool isMoveUp = false;
  engine::Vector3 vCurPos;

  // What a balloon block does with the level's balloon: switches it on and, unless it is already
  // carrying the hero, sends it to the block at blockPos. True when it was sent.
  static bool Launch(engine::GameObject* balloon, engine::Vector3 blockPos);

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;
};
