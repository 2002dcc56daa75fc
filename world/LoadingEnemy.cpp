/*
 * Walks a figure between its starting local position and posX. Start builds the two-point list,
 * and Update steps along it and reverses it at the end.
 */
#include "world/LoadingEnemy.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

void LoadingEnemy::Fields(engine::FieldVisitor& f) {
  f("posX", posX);
  f("curPosX", curPosX);
}

void LoadingEnemy::Start() {
  vCurrentPos = transform()->localPosition;
  lstPosLeft = {vCurrentPos, {posX, vCurrentPos.y, transform()->position().z}};
}

void LoadingEnemy::Update() {
  if (lstPosLeft.empty()) return;
  engine::Transform* t = transform();
  const engine::Vector3 target = lstPosLeft[static_cast<std::size_t>(indexL)];
  t->localPosition = engine::Vector3::MoveTowards(t->localPosition, target, kSpeed * engine::Time::deltaTime());
  if (!(t->localPosition == target)) return;
  if (indexL + 1 < static_cast<int>(lstPosLeft.size())) {
    // The first point of the list is where the figure already stands, at the start and after each
    // reversal. Reaching it flips the figure once per leg, just before it sets off; the far end
    // only reverses the list.
    t->localScale.SetX(-t->localScale.x);
    ++indexL;
  } else {
    indexL = 0;
    std::reverse(lstPosLeft.begin(), lstPosLeft.end());
  }
}
