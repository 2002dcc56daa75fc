#pragma once
// Tints an enemy's skeleton once when it starts (the ghostly look of some enemy kinds).
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

namespace engine {
class SkeletonAnimation;
}

class SkeletonEnemyChangeColor final : public engine::Component {
 public:
  // First choice, then the second; the skeleton renderer serves both.
  engine::Handle<engine::SkeletonAnimation> skeletonAnimation;
  engine::Handle<engine::SkeletonAnimation> skeletonTrackAnimation;
  engine::Color ghostColor = engine::Color::clear();

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
};
