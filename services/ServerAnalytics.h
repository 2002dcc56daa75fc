#pragma once
// The maker's own analytics channel. Only its flag has a writer (the player registration sets it
// on success); nothing in this build sends through it.
#include "core/SingletonObject.h"

class ServerAnalytics final : public SingletonObject<ServerAnalytics> {
 public:
  ServerAnalytics() = default;

  // Events waiting before a send, and the larger batch; nothing sends yet.
  static constexpr int MIN_EVENTS_TO_SEND = 5;
  static constexpr int MAX_EVENTS_TO_SEND = 8;

  bool isGameServicesInitialized = false;
};
