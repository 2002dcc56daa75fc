#pragma once
// Shows two objects by turns, each for `switchTime` seconds of game time.
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Object.h"

class SwitchActiveObject final : public engine::Component {
 public:
  float switchTime = 0.0f;
  engine::Handle<engine::GameObject> firstObject;
  engine::Handle<engine::GameObject> secondObject;

  void Fields(engine::FieldVisitor& f) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Coroutine Switch();
  engine::CoroutineHandle routine_;
};
