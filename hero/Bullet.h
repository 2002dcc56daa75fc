#pragma once
// The hero's fire bomb: flies and bounces under physics, and goes out when it leaves the view or
// has flown long enough. Its hits on enemies come with the enemies.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

class Bullet final : public engine::Component {
 public:
  // Seconds a bomb flies before it goes out.
  float lifeTime = 3.0f;

  void Fields(engine::FieldVisitor& f) override { f("lifeTime", lifeTime); }
  void OnEnable() override;
  void Update() override;

 private:
  float flown_ = 0.0f;
};
