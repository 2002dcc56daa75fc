#pragma once
// Hides its own object 1.8 s (game time) after its first frame.
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"

class FadeImage final : public engine::Component {
 public:
  static constexpr float kSeconds = 1.8f;
  void Start() override { StartCoroutine(HideLater()); }

 private:
  engine::Coroutine HideLater();
};
