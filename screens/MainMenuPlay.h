#pragma once
// The main menu's play button until the menu itself comes: it starts level 1.
#include "platform/engine/Component.h"

class MainMenuPlay final : public engine::Component {
 public:
  static constexpr int kFirstLevel = 1;

  void Play();
};
