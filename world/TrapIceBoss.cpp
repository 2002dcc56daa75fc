/*
 * Takes one icicle from hanging to landing and back, with the body's kinematic flag as its state:
 * kinematic hangs, dynamic falls. Update releases it on the boss's fall flag, the ground trigger
 * puts it back at posStart and switches it off, and OnEnable readies it again.
 */
#include "world/TrapIceBoss.h"

#include <string_view>

#include "bosses/SnowKing.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneData.h"
#include "platform/engine/Trace.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/TileColliders.h"
#include "platform/render/SpriteRenderer.h"

void TrapIceBoss::Fields(engine::FieldVisitor& f) {
  f("snowMan", snowMan);
  f("id", id);
  f("snowKing", snowKing);
}

void TrapIceBoss::Start() {
  const engine::Vector3 at = transform()->position();
  posStart = {at.x, at.y};
  sprite = GetComponent<engine::SpriteRenderer>();
  rb = GetComponent<engine::Rigidbody2D>();
}

void TrapIceBoss::OnEnable() {
  // Looked up here as well as in Start, so showing the sprite does not rely on Start having run.
  sprite = GetComponent<engine::SpriteRenderer>();
  if (engine::SpriteRenderer* s = sprite.Get()) s->SetEnabled(true);
  spawn = false;
}

void TrapIceBoss::Update() {
  SnowKing* boss = snowKing.Get();
  engine::Rigidbody2D* body = rb.Get();
  if (boss && boss->fall && body && body->isKinematic()) body->SetKinematic(false);
}

void TrapIceBoss::OnTriggerEnter2D(engine::Collider2D* other) {
  engine::GameObject* go = other ? other->gameObject() : nullptr;
  // spawn makes a landing count once even if several tiles are touched; the tag need only contain
  // kTag.
  if (!go || spawn || std::string_view(go->tag).find(engine::TileColliders::kTag) == std::string_view::npos) return;
  if (SnowKing* boss = snowKing.Get()) boss->fall = false;
  const engine::Vector3 at = transform()->position();
  bool made = false;
  if (id == 1 && !snowMan.empty()) {
    made = engine::Instantiate(snowMan, at, engine::Quaternion::identity()) != nullptr;
  }
  engine::Trace::Event("icicle_landed", {{"x", at.x}, {"y", at.y}, {"snowman", made}});
  if (engine::SpriteRenderer* s = sprite.Get()) s->SetEnabled(false);
  transform()->SetPosition({posStart.x, posStart.y, 0.0f});
  spawn = true;
  if (engine::Rigidbody2D* body = rb.Get()) {
    // Clears the landing speed, so it is not carried into the next fall.
    body->velocity = {0.0f, 0.0f};
    body->SetKinematic(true);
  }
  gameObject()->SetActive(false);
}
