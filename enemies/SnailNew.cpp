#include "enemies/SnailNew.h"

#include "core/GameData.h"
#include "core/SoundBase.h"
#include "hero/ScoreObject.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

void SnailNew::Fields(engine::FieldVisitor& f) {
  f("childsTransform", childsTransform);
  f("rig", rig);
}

void SnailNew::Awake() {
  if (!rig) rig = GetComponent<engine::Rigidbody2D>();
}

void SnailNew::Start() {
  if (const ScoreObject* s = GetComponent<ScoreObject>()) score = s->score;
}

void SnailNew::FixedUpdate() {
  if (transform()->position().y < -9.0f) gameObject()->SetActive(false);
}

void SnailNew::DieByBullet() {
  if (snailState == STATE::DIE) return;
  engine::Debug::Log("die turtle");
  snailState = STATE::DIE;
  engine::Rigidbody2D* body = rig.Get();
  if (body) body->AddForce({0.0f, 10.0f});
  if (SoundBase* sound = SoundBase::Instance.Get()) sound->PlaySoundEffect(sound->killed_by_bullet);
  transform()->SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
  if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
  if (transform()->childCount() > 0) {
    if (auto* circle = transform()->GetChild(0)->gameObject()->GetComponent<engine::CircleCollider2D>()) {
      circle->SetEnabled(false);
    }
  }
  for (const auto& t : childsTransform) {
    if (engine::Transform* tr = t.Get()) tr->gameObject()->SetActive(false);
  }
  if (body) {
    body->constraints = engine::RigidbodyConstraints2D::FreezePositionX;
    body->mass = 0.1f;
    body->gravityScale = 5.0f;
  }
  GameData::scores += static_cast<float>(score);
}
