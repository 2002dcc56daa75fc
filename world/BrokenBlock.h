#pragma once
// One piece of a broken brick: shows its variant's sprite and flies off on a short arc.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

class BrokenBlock final : public engine::Component {
 public:
  int dir = 1;
  bool isUp = false;
  int index = 0;
  std::vector<std::string> spr;
  bool hopping = false;
  float hopHeight = 1.55f;

  // The arc's height and length for this piece.
  float ArcHeight() const { return isUp ? 1.55f : 1.0f; }
  float ArcSeconds() const { return isUp ? 0.95f : 1.05f; }

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void Update() override;

 private:
  engine::Coroutine Hop(engine::Vector3 target, float seconds, float height);
  bool removalAsked_ = false;
};
