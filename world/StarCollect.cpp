/*
 * Keeps each star's taken mark in PlayerPrefs under a key built from its id. Awake reads the mark
 * after a revival and clears it otherwise; the trigger writes it, raises the controller's count
 * and sends the picture flying before the object goes off.
 */
#include "world/StarCollect.h"

#include "core/SoundBase.h"
#include "core/GameData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Trace.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Animator.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tween/Tweens.h"
#include "screens/UIStar.h"
#include "world/GameController.h"

void StarCollect::Fields(engine::FieldVisitor& f) {
  f("id", id);
  f("starImg", starImg);
  f("anim", anim);
}

void StarCollect::Awake() {
  GameController* gc = GameController::Instance.Get();
  if (gc) gc->SetStarLevel();
  // Only after a revival does the stored mark count. In other cases every star clears its own mark
  // and sets the shared count to zero.
  if (GameData::hasUseRevival) {
    if (engine::PlayerPrefs::GetInt(Key(id), 0) == 1) gameObject()->SetActive(false);
  } else {
    engine::PlayerPrefs::SetInt(Key(id), 0);
    if (gc) gc->starsTaken = 0;
  }
  box = GetComponent<engine::BoxCollider2D>();
}

void StarCollect::OnTriggerEnter2D(engine::Collider2D* other) {
  // The object stays active during the flight, so taken_ keeps a second contact from counting the
  // star again.
  if (taken_ || !other || !other->gameObject()->CompareTag("bodyPlayer")) return;
  taken_ = true;
  engine::PlayerPrefs::SetInt(Key(id), 1);
  if (SoundBase* s = SoundBase::Instance.Get()) s->PlaySound(s->acEatDiamond);
  GameController* gc = GameController::Instance.Get();
  // The count grows only from 2 or less, so it stops at 3; a further star leaves the meter
  // untouched.
  if (gc && gc->starsTaken <= 2) {
    gc->starsTaken += 1;
    // The meter shows the better of the score's rating and the stars taken.
    if (UIStar* meter = UIStar::instance.Get()) meter->SetStar(std::max(gc->curStar, gc->starsTaken));
  }
  engine::Trace::Event("level_star_taken", {{"id", id}, {"stars", gc ? gc->starsTaken : 0}, {"stored", true}});
  if (engine::BoxCollider2D* b = box.Get()) b->SetEnabled(false);
  if (engine::Animator* a = anim.Get()) a->SetEnabled(false);
  engine::GameObject* img = starImg.Get();
  // Without a picture there is no flight to wait for, so the object goes off at once.
  if (!img) {
    gameObject()->SetActive(false);
    return;
  }
  const engine::Vector3 p = transform()->position();
  engine::Handle<engine::GameObject> self = gameObject();
  engine::Tweens::Move(img->transform(), {p.x - 1.0f, p.y + 2.0f, p.z}, 0.5f)
      .SetEase(engine::Ease::InBack)
      .OnComplete([self] {
        if (engine::GameObject* go = self.Get()) go->SetActive(false);
      });
}
