#pragma once
// An icicle over the path: hidden until the hero passes under it, then it shows and drops one
// second later, also when he has moved on. It lies where it lands, and goes for good when it
// touches something tagged "Trap".
#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Object.h"

namespace engine {
class SpriteRenderer;
class BoxCollider2D;
class Rigidbody2D;
}  // namespace engine

class TrapIce final : public engine::Component {
 public:
  bool fall = false;
  engine::AudioClip sound;

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

  bool Falling() const;

 private:
  engine::Handle<engine::SpriteRenderer> sprite_;
  engine::Handle<engine::BoxCollider2D> box_;
  engine::Handle<engine::Rigidbody2D> rb_;
};
