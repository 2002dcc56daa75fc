#pragma once
// Configures the local notifications: first after 8 hours, 8 hours after the last opening, then
// every 24 hours. A button or event of the scene calls it.
#include "platform/engine/Component.h"

class PushNotication final : public engine::Component {
 public:
  static constexpr long long kEightHoursMs = 28'800'000;
  static constexpr long long kDayMs = 86'400'000;

  void PushNoticationGame();
};
