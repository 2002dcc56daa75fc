#pragma once
// The level's check point: passing it remembers the place and the score for a restart.
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"

class CheckPoint final : public engine::Component {
 public:
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  engine::Coroutine ClearEnterLater();
  bool hasEnter = false;
};
