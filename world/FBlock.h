#pragma once
// A falling block: hangs still until the hero comes near in x, then drops; landing on the hero it
// crushes him by its own form of the hurt rule, landing on the ground it becomes ground.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Object.h"

namespace engine {
class Rigidbody2D;
}
class BrumoPlayerController;

class FBlock final : public engine::Component {
 public:
  static constexpr int kFallingLayer = 26;
  static constexpr int kGroundLayer = 9;

  engine::LayerMask lmPlayer = 1 << 8;
  engine::LayerMask lmGround = 1 << 9;

  bool isFallDone = false;
  bool isTouchPlayer = false;

  // The crush: what a block landing on the hero does to him.
  static void CheckdiePlayer(BrumoPlayerController& mpc);

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;

 private:
  bool HeroNear(float& heroX) const;
  void Settle(bool touchingHero);

  engine::Handle<engine::Rigidbody2D> rig;
  engine::Handle<BrumoPlayerController> mpc;
  bool isMid = false, isMidR = false, isR = false, isMidL = false, isL = false;
  bool check1 = false, check2 = false, check3 = false;
  bool fallTraced_ = false;
};
