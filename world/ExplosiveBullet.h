#pragma once
// A shot that lives on its launcher: each time it is switched on it flies out of the launcher's
// origin along its own up direction, and goes back there, switched off, on the view's edge or a
// trap. The launcher's own cycle switches it on again.
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class ExplosiveBullet final : public engine::Component {
 public:
  float speed = 3.0f;
  engine::Handle<engine::Transform> posStart;
  engine::Vector3 posRot;
  // Frame times summed over the enablings; past 3 s an enabling ends at once and starts the sum again.
  float timer = 0.0f;

  void Fields(engine::FieldVisitor& f) override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  void BackToLauncher();
};
