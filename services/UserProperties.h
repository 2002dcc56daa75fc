#pragma once
// The player's level as an analytics user property.
class UserProperties final {
 public:
  UserProperties() = delete;

  // Sets "level" to `level` in decimal when it is at least the unlocked normal level; otherwise
  // nothing. Sent to the service at once, without the queue.
  static void SetLevelUnlock(int level);
};
