#pragma once
// The player's level as an analytics user property.
class UserProperties final {
 public:
  UserProperties() = delete;

  // Sets "level" to `level` in decimal when it is at least the unlocked normal level; otherwise
  // nothing. Goes through the analytics queue like every other user property.
  static void SetLevelUnlock(int level);
};
