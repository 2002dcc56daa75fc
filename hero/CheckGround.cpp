#include "hero/CheckGround.h"

#include "hero/BrumoPlayerController.h"
#include "platform/engine/GameObject.h"

void CheckGround::Start() {
  if (engine::Transform* parent = transform()->parent()) mpc = parent->gameObject()->GetComponent<BrumoPlayerController>();
}

void CheckGround::OnTriggerEnter2D(engine::Collider2D*) {}
