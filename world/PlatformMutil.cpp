/*
 * Slides a whole column of platforms at a steady speed while the hero is within 15 units in x.
 * Start derives the direction and the return point from the type and the placed platforms, and
 * ReturnPosition later hands that point out.
 */
#include "world/PlatformMutil.h"

#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/BoxCollider2D.h"
#include "world/PlatformRider.h"

void PlatformMutil::Fields(engine::FieldVisitor& f) {
  f("posPlatform", posPlatform);
  f("typeMove", type);  // "type" names the component in data
  f("speedMove", speedMove);
  f("box", box);
}

void PlatformMutil::Start() {
  if (posPlatform.size() < 2 || !posPlatform.front() || !posPlatform.back()) {
    engine::Debug::LogError("lift '" + gameObject()->name + "' needs at least two platform positions");
    return;
  }
  const engine::Vector3 top = posPlatform.front()->position();
  const engine::Vector3 bottom = posPlatform.back()->position();
  // Only the first two platforms are measured, so the return point suits evenly spaced ones.
  dis = std::fabs(posPlatform[1]->position().y - top.y);
  if (type == TypeMove::up) {
    vtForward = {0.0f, 1.0f};
    maxDownUp = {bottom.x, bottom.y};
    tempPos = {bottom.x, bottom.y - dis + 1.0f};
  } else {
    vtForward = {0.0f, -1.0f};
    maxDownUp = {top.x, top.y};
    // With the top platform at y 12 and a spacing of 3, one returns at 14, a unit short of a full
    // spacing. The upward lift mirrors this below its bottom platform.
    tempPos = {top.x, top.y + dis - 1.0f};
    if (box) {
      // Only the downward lift places its end box, one unit under the bottom platform, keeping the
      // box's own x.
      engine::Transform* end = box->transform();
      end->SetPosition({end->position().x, bottom.y - 1.0f, 0.0f});
    }
  }
}

void PlatformMutil::FixedUpdate() {
  engine::Transform* hero = PlatformRider::Hero();
  if (!hero || !(std::fabs(transform()->position().x - hero->position().x) < 15.0f)) return;
  const float step = speedMove * engine::Time::deltaTime();
  transform()->Translate({vtForward.x * step, vtForward.y * step, 0.0f});
}
