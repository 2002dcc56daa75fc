#pragma once
// A platform of three behaviours: up and down (carries the hero as its child), falling a moment
// after the hero touches it, and back and forth to a set x.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "world/PlatformRider.h"

namespace engine {
class Rigidbody2D;
}

class MovingPlatform final : public engine::Component {
 public:
  enum class TypePlaform { platform_vertical = 0, platform_gravity = 1, platform_horizontal = 2 };

  // The horizontal platform's step per frame at time scale 1.
  static constexpr float kHorizontalStep = 0.025f;

  TypePlaform typePlaform = TypePlaform::platform_vertical;
  bool isFalling = false;
  float posX = 0.0f;
  float speed = 0.5f;

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;
  void OnCollisionExit2D(engine::Collision2D& collision) override;

  bool isMoveUp() const { return isMoveUp_; }

 private:
  void MoveVertical();
  void MoveHorizontal(engine::Transform& hero);

  engine::Vector3 vCurrentPos;
  engine::Vector3 desPosY;
  bool isMoveUp_ = true;
  std::vector<engine::Vector3> lstPosLeft;
  int indexL = 0;
  engine::Handle<engine::Rigidbody2D> rig;
  bool isStay = false;
  float timeCountDown = 0.0f;
  bool dropped_ = false;
  PlatformRider rider_{"vertical"};
};
