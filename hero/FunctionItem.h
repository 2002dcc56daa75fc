#pragma once
// Switches the hero between small and big.
#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

namespace engine {
class BoxCollider2D;
}
class BrumoPlayerController;

class FunctionItem final : public engine::Component {
 public:
  engine::Handle<BrumoPlayerController> brumoController;
  engine::Handle<engine::BoxCollider2D> box;
  engine::Handle<engine::BoxCollider2D> boxCollison;
  engine::Vector3 firstScale{2.0f, 2.0f, 1.0f};
  engine::Vector3 vScale{2.0f, 2.0f, 1.0f};
  engine::Vector2 start;
  engine::Vector2 startColl;
  engine::Vector2 sizeStart;
  // Pause between the steps of the grow flicker, in seconds.
  float wDoEatMush1 = 0.1f;

  // Starts the grow routine on this component.
  void SetPlayerHasMush();
  // The grow routine; callers set the power flags first.
  engine::Coroutine DoEatMush();
  // Small at once, big and fire power cleared.
  void SetPlayerNormal();

  // A grow routine is flickering right now.
  bool isGrowing() const { return growing_; }

  void Fields(engine::FieldVisitor& f) override;
  void Awake() override;

 private:
  BrumoPlayerController* Hero();
  void SetBodyScale(float x, float y);

  bool growing_ = false;
  // Bumped by a shrink: a flicker that was running stops touching the hero.
  int growGeneration_ = 0;
};
