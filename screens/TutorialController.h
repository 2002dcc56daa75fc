#pragma once
// A hint shown while the hero stands in its zone.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

class TutorialController final : public engine::Component {
 public:
  engine::Handle<engine::GameObject> tut1;

  void Fields(engine::FieldVisitor& f) override { f("tut1", tut1); }
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;
};
