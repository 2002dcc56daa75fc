#include "hero/Bullet.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"

void Bullet::OnEnable() { flown_ = 0.0f; }

void Bullet::Update() {
  flown_ += engine::Time::deltaTime();
  engine::Camera* view = engine::Camera::main();
  // The first frame is spared: the throw places the bomb after its activation.
  const bool outOfView = view && flown_ > 0.05f && !view->IsVisible(transform()->position());
  if (flown_ >= lifeTime || outOfView) gameObject()->SetActive(false);
}
