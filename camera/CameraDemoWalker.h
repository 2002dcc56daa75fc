#pragma once
// Drives the hero stand-in of the camera demo scene until the hero walks on his own: the left and
// right buttons (or a walk on its own for the first seconds) move him, passing the arena trigger
// frames the arena as the hero's contact would, and "down" drops him into the secret area.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

class CameraDemoWalker final : public engine::Component {
 public:
  float speed = 3.0f;
  // Walks right by itself this long after the start (0: only the buttons).
  float autoWalkSeconds = 0.0f;
  engine::Handle<engine::Transform> arenaTrigger;
  engine::Handle<engine::Transform> secretAreaDrop;

  void Fields(engine::FieldVisitor& f) override;
  void Update() override;

 private:
  float walked_ = 0.0f;
  bool arenaMet_ = false;
  bool inSecretArea_ = false;
  engine::Vector3 returnPos_;
};
