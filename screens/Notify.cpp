/*
 * Start sets both reminder dots from PlayerPrefs, and Update then polls the same two keys to put a
 * dot out once its value has changed.
 */
#include "screens/Notify.h"

#include "platform/store/PlayerPrefs.h"

void Notify::Fields(engine::FieldVisitor& f) {
  f("objNotiDaily", objNotiDaily);
  f("objNotiFreeGift", objNotiFreeGift);
}

void Notify::Start() {
  instance = this;
  if (engine::GameObject* d = objNotiDaily.Get()) d->SetActive(engine::PlayerPrefs::GetInt("day_recive_now", 0) == 0);
  if (engine::GameObject* g = objNotiFreeGift.Get()) {
    // The limit is inclusive: a stored 5 still shows the dot, 6 hides it.
    g->SetActive(engine::PlayerPrefs::GetInt("free_gift_out", 0) <= kFreeGifts);
  }
}

void Notify::Update() {
  // Two stored reads a frame for a single menu object; the dots only ever go out.
  engine::GameObject* d = objNotiDaily.Get();
  // Testing activeSelf first spares a hidden dot the stored read.
  if (d && d->activeSelf() && engine::PlayerPrefs::GetInt("day_recive_now", 0) == 1) d->SetActive(false);
  engine::GameObject* g = objNotiFreeGift.Get();
  if (g && g->activeSelf() && engine::PlayerPrefs::GetInt("free_gift_out", 0) > kFreeGifts) g->SetActive(false);
}
