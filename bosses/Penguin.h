#pragma once
// The yeti's penguin minion; a fire bomb marks it before hurting it.
#include "enemies/EnemyBase.h"

class Penguin final : public EnemyBase {
 public:
  bool dieBullet = false;
};
