#pragma once
// The in-level interface of the play scene.
#include "platform/engine/Component.h"

class UIGameController final : public engine::Component {
 public:
  static inline engine::Handle<UIGameController> instance;

  // Redraws the score of the attempt (GameData::scores).
  void ShowScore();

  void Awake() override;
};
