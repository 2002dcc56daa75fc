#pragma once
// Keeps a freshly released item untouchable for its first half second.
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"

class Diamond final : public engine::Component {
 public:
  void Start() override;

 private:
  engine::Coroutine EnableLater();
};
