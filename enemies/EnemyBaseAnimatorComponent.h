#pragma once
// The three moments of an enemy's look that its logic asks for (it comes into view, it idles, it
// dies), without knowing how the enemy is drawn.
#include "platform/engine/Component.h"

class EnemyBaseAnimatorComponent : public engine::Component {
 public:
  virtual void PlayAppear() {}
  virtual void PlayDie() {}
  // True: idle after the clip now playing; false: idle at once.
  virtual void PlayIdle(bool /*addelseset*/) {}
};
