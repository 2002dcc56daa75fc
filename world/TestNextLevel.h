#pragma once
// A developers' button that unlocks the next Christmas level. No shipped scene holds it.
#include "platform/engine/Component.h"

class TestNextLevel final : public engine::Component {
 public:
  void SetTestNextLevel();
};
