#pragma once
// One platform of an endless lift: wraps round at the end trigger; a downward lift holds the
// hero as its child and lightens his fall while he rides.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "world/PlatformRider.h"

namespace engine {
class Rigidbody2D;
}
class PlatformMutil;

class PlatformMultiple final : public engine::Component {
 public:
  enum class DirectVector { down = 0, up = 1 };

  engine::Handle<PlatformMutil> platform;
  float speed = 0.0f;
  DirectVector direct = DirectVector::down;

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void OnDisable() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;
  void OnCollisionExit2D(engine::Collision2D& collision) override;

 private:
  bool Downward() const;
  void GiveGravityBack();

  engine::Handle<engine::Rigidbody2D> rig2D;
  PlatformRider rider_{"lift"};
  float heroGravity_ = 3.0f;
};
