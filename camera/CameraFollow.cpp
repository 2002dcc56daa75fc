#include "camera/CameraFollow.h"

#include "core/GameData.h"
#include "platform/engine/GameObject.h"

void CameraFollow::Fields(engine::FieldVisitor& f) { f("hidden", hidden); }

// Following, borders, the boss arena and the hero observer come with the camera itself.
void CameraFollow::Awake() { Instance = this; }

void CameraFollow::SetCameraHiddenMap() {
  engine::Vector3 p = transform()->position();
  if (hidden) {
    engine::GameObject* centre = engine::GameObject::FindWithTag("posCenterHiddenMap");
    if (!centre) return;
    p.x = centre->transform()->position().x;
  } else {
    p.x = GameData::fallDownPos.x + 4.0f;
  }
  transform()->SetPosition(p);
}
