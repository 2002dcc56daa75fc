#pragma once
// A rolling bone or snowball, or a dropping egg. Rollers spin along at 3.5 units a second and
// fade out 2.2 s after they start (a snowball only once it is left of the level controller);
// the hero's fire bombs knock any of them down. Touching one hurts the hero.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Object.h"

namespace engine {
class Rigidbody2D;
}

class DestroyableObject final : public engine::Component {
 public:
  bool isEgg = false;
  bool isBone = false;
  float vDir = 1.0f;
  bool isFallDown = false;
  engine::Handle<engine::Rigidbody2D> rig2D;

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

  // The fade that ends it has begun.
  bool Fading() const { return fading_; }

 private:
  void KnockDown(engine::GameObject* bomb);
  void HurtHeroOnTouch(engine::GameObject* go);
  bool fading_ = false;
  bool snowball_ = false;  // by its name, read once
};
