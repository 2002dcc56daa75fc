#pragma once
// A level object that swallows the hero's fire bombs (a pit's catcher): a bomb entering its
// trigger goes back to the pool.
#include "platform/engine/Component.h"

class DestroyBullet final : public engine::Component {
 public:
  void OnTriggerEnter2D(engine::Collider2D* other) override;
};
