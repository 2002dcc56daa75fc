#pragma once
// Demo-only stand-ins for two hero contacts the camera demo scene needs before the hero's own
// contact code has them: the boss-arena trigger and a pipe into or out of the secret area. The
// hero moves by his own controls; these only do what his contacts will do. Keep them small.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace engine {
class Collider2D;
}

// On the arena's trigger: the hero entering it frames the arena at the trigger's position.
class CameraDemoArena final : public engine::Component {
 public:
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  bool met_ = false;
};

// On a marked spot: the hero sitting down ("down") over it travels to `exitTo`, and the hero's
// observers hear him enter and leave the pipe. `exitTo` must lie outside every other spot.
class CameraDemoPipe final : public engine::Component {
 public:
  engine::Handle<engine::Transform> exitTo;
  // Half the width and height of the spot around the object's position.
  engine::Vector2 halfSize{0.6f, 1.0f};
  // Whether the journey leads into the secret area or back out of it.
  bool intoSecretArea = true;

  void Fields(engine::FieldVisitor& f) override;
  void LateUpdate() override;

 private:
  bool wasSitting_ = false;
};
