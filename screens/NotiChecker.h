#pragma once
// Hides the social buttons once used, and the settings dot once both are.
#include "platform/engine/Component.h"

class NotiChecker final : public engine::Component {
 public:
  void OnEnable() override;
};
