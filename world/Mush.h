#pragma once
// The mushroom: rises out of its block, walks along the ground, turns at walls and makes the hero
// big when he touches it.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Math.h"
#include "platform/physics/Physics2D.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
class Transform;
}  // namespace engine

class Mush final : public engine::Component {
 public:
  engine::LayerMask layerMap;
  engine::Vector3 vCurrentPos;
  engine::RaycastHit2D hitDown;
  float flip = 1.0f;
  // Walk sign: the walk velocity is -x * 1.5, so -1 walks right.
  int x = -1;
  engine::Vector3 vDes;
  bool isBeginMove = false;
  bool isOutOfBlock = false;

  void Flip(float flip_, int x_);
  void MushTurnBack();
  void HideMush();

  void Fields(engine::FieldVisitor& f) override;
  void OnEnable() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;
  void OnDisable() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

 private:
  void SetSolid(bool solid);
  engine::Handle<engine::Rigidbody2D> rig;
  engine::Handle<engine::Transform> mushground;
};
