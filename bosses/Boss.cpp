#include "bosses/Boss.h"

#include "core/GameData.h"
#include "hero/BrumoPlayerController.h"
#include "hero/TestControllEditor.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Animator.h"

void Boss::Fields(engine::FieldVisitor& f) {
  f("totalHit", totalHit);
  f("score", score);
  f("anim", anim);
}

void Boss::Awake() {
  if (!anim) anim = GetComponent<engine::Animator>();
  box = GetComponent<engine::BoxCollider2D>();
}

void Boss::BossHurt() {
  if (bossState == BossState::DIE) return;
  isBlink = true;
  totalHit -= 1;
  if (totalHit > 0) {
    StartCoroutine(Blink());
    return;
  }
  bossState = BossState::DIE;
  if (engine::Animator* a = anim.Get(); a && a->HasParameter("isDie")) a->SetBool("isDie", true);
  if (engine::BoxCollider2D* b = box.Get()) b->SetEnabled(false);
  StartCoroutine(DieLater());
}

engine::Coroutine Boss::Blink() {
  co_await engine::WaitForSeconds(kBlinkSeconds);
  isBlink = false;
}

engine::Coroutine Boss::DieLater() {
  co_await engine::WaitForSeconds(1.0f);
  Die();
}

void Boss::Die() {
  BrumoPlayerController* hero = BrumoPlayerController::Instance.Get();
  if (hero) {
    if (TestControllEditor* control = hero->testControll.Get()) control->MoveCancel();
  }
  gameObject()->layer = 23;
  gameObject()->tag = "Untagged";
  for (engine::Transform* child : transform()->Children()) {
    child->gameObject()->layer = 23;
    child->gameObject()->tag = "Untagged";
  }
  GameData::scores += static_cast<float>(score);
  if (hero) hero->isMoveToCastle = true;
  if (engine::BoxCollider2D* b = box.Get()) b->SetEnabled(false);
  StartCoroutine(WinLater());
}

engine::Coroutine Boss::WinLater() {
  co_await engine::WaitForSeconds(3.0f);
  // The level-end dialogs come with the level controller's own work.
  GameData::isCheckPoint = false;
}
