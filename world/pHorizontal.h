/*
 * Reach, speed and first direction are exposed through Fields, and Start turns them and the
 * current position into the private state that Update works from.
 */
#pragma once
// A platform swinging left and right around its start; carries the hero as its child.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"
#include "world/PlatformRider.h"

class pHorizontal final : public engine::Component {
 public:
  // Values index the kind table in Start, so keep them contiguous from zero.
  enum class TypeMove { left = 0, right = 1, none = 2 };

  float posX = 0.0f;
  float speedMove = 0.0f;
  TypeMove typeMove = TypeMove::left;

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;
  void OnCollisionStay2D(engine::Collision2D& collision) override;
  void OnCollisionExit2D(engine::Collision2D& collision) override;

 private:
  // Set once in Start, so the bounds don't drift as the platform moves.
  engine::Vector3 vCurrentPos;
  engine::Vector2 direct;
  float issRound = 1.0f;
  float startRound = 1.0f;
  PlatformRider rider_{"swing"};
};
