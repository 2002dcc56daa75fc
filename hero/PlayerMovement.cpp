/*
 * Shows `sprUp` on press and `sprDown` on release by changing the sprite of the renderer on the
 * same object.
 */
#include "hero/PlayerMovement.h"

#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"

void PlayerMovement::Fields(engine::FieldVisitor& f) {
  f("moveDir", moveDir);
  f("sprUp", sprUp);
  f("sprDown", sprDown);
}

void PlayerMovement::Show(const std::string& sprite) {
  if (auto* renderer = GetComponent<engine::SpriteRenderer>()) renderer->sprite = sprite;
}

void PlayerMovement::OnPointerDown(engine::PointerEventData&) {
  // An UP pad keeps its picture when pressed.
  if (moveDir != MOVE_DIR::UP) Show(sprUp);
}

void PlayerMovement::OnPointerUp(engine::PointerEventData&) { Show(sprDown); }
