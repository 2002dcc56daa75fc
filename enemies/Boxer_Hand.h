#pragma once
// A boxer's fist: while it is out (the boxer is crazy) it hurts the hero it touches.
#include "platform/engine/Component.h"

class EBoxer;

class Boxer_Hand final : public engine::Component {
 public:
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  engine::Handle<EBoxer> boxer;
};
