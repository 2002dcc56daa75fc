/*
 * Holds back an item's colliders through a coroutine begun in Start, then enables the circle
 * collider and, unless the name contains "Mush", the box on the first child.
 */
#include "world/Diamond.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"

void Diamond::Start() { StartCoroutine(EnableLater()); }

engine::Coroutine Diamond::EnableLater() {
  co_await engine::WaitForSeconds(0.5f);
  auto* circle = GetComponent<engine::CircleCollider2D>();
  if (gameObject()->name.find("Mush") != std::string::npos) {
    // This circle becomes a trigger, and the early return leaves the child's box as it is.
    if (circle) {
      circle->SetEnabled(true);
      circle->isTrigger = true;
    }
    co_return;
  }
  if (circle) circle->SetEnabled(true);
  if (transform()->childCount() > 0) {
    if (auto* box = transform()->GetChild(0)->gameObject()->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(true);
  }
}
