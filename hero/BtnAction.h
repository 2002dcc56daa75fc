#pragma once
// A press button of the on-screen controls: jump, or throw a fire bomb. Without fire power a
// throw spends a stored fire bomb or, when none is left, coins.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

class BrumoPlayerController;

class BtnAction final : public engine::Component {
 public:
  bool isShoot = false;
  bool isJump = false;
  engine::Handle<engine::GameObject> btnRenderer;
  engine::Vector3 firstScale{1.0f, 1.0f, 1.0f};
  // Coins per shot without fire power and without stored fire bombs ("shoot_price").
  int coinsPrice = 0;

  // Bound to the button's press, stay and release events.
  void OnTouchDown();
  void OnTouchStay();
  void OnTouchUp();

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;

 private:
  void ShootDown(BrumoPlayerController* hero);
  void StartThrow(BrumoPlayerController* hero);
  void ScaleRender(float factor);
};
