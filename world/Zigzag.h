#pragma once
// A platform that climbs a zigzag of three rises and comes back down it; carries the hero as its
// child.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"
#include "world/PlatformRider.h"

class Zigzag final : public engine::Component {
 public:
  bool isLeft = false;
  float speed = 3.5f;

  void Fields(engine::FieldVisitor& f) override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnCollisionEnter2D(engine::Collision2D& collision) override;
  void OnCollisionExit2D(engine::Collision2D& collision) override;

 private:
  engine::Vector3 curPos;
  std::vector<engine::Vector3> lstPosLeft;
  int indexL = 1;
  PlatformRider rider_{"zigzag"};
};
