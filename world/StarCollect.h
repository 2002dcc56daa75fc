#pragma once
// One of a level's star collectibles: taking it counts a star for the attempt, and a star taken
// before a death stays taken after the revive.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

namespace engine {
class Animator;
class BoxCollider2D;
class Collider2D;
class GameObject;
}  // namespace engine

class StarCollect final : public engine::Component {
 public:
  int id = 0;
  engine::Handle<engine::GameObject> starImg;
  engine::Handle<engine::Animator> anim;

  static std::string Key(int id) { return "star_collected_ingame" + std::to_string(id); }

  void Fields(engine::FieldVisitor& f) override;
  void Awake() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  engine::Handle<engine::BoxCollider2D> box;
  bool taken_ = false;
};
