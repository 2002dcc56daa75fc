/*
 * Each physics step with the camera less than 10 units away in x turns the object by kStepDegrees,
 * then sets the gondolas back to no rotation. The flag tells whether the latest step turned it.
 */
#include "world/RotateMotor.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "world/PlatformRider.h"

void RotateMotor::Fields(engine::FieldVisitor& f) {
  f("motor1", motor1);
  f("motor2", motor2);
  f("motor3", motor3);
  f("motor4", motor4);
  f("speed", speed);
  f("z", z);
}

void RotateMotor::Start() { cam = PlatformRider::Camera(); }

void RotateMotor::FixedUpdate() {
  engine::Transform* view = cam.Get();
  // Written as a negated test, so a NaN distance also counts as far.
  if (!view || !(std::fabs(transform()->position().x - view->position().x) < 10.0f)) {
    checkRotTrot_ = false;
    return;
  }
  transform()->Rotate({0.0f, 0.0f, kStepDegrees});
  for (engine::Transform* gondola : {motor1.Get(), motor2.Get(), motor3.Get(), motor4.Get()}) {
    if (gondola) gondola->SetRotation(engine::Quaternion::identity());
  }
  checkRotTrot_ = true;
}
