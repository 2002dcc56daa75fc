/*
 * Provides coroutines that wait and then call an action if one is set, plus a gradual 2D turn and
 * a list shuffle.
 */
#include "core/Helper.h"

#include <cmath>
#include <utility>

#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

using namespace engine;

Coroutine Helper::StartAction(std::function<void()> action, float timeDelay) {
  co_await WaitForSeconds(timeDelay);
  if (action) action();
}

Coroutine Helper::StartActionAtEndOfFrame(std::function<void()> action) {
  co_await WaitForEndOfFrame{};
  if (action) action();
}

Coroutine Helper::StartAction(std::function<void()> action, std::function<bool()> condition) {
  co_await WaitUntil(std::move(condition));
  if (action) action();
}

void Helper::LookAtToDirection(Vector3 diretion, GameObject* objLookAt, float speedLockAt) {
  if (!objLookAt) return;
  // Converts radians to degrees. With the added 90, direction (0, -1) gives angle 0, so the
  // object's local down side ends up facing the direction.
  const float angle = std::atan2(diretion.y, diretion.x) * 57.29578f + 90.0f;
  const Quaternion target = Quaternion::AngleAxis(angle, Vector3::forward());
  Transform* t = objLookAt->transform();
  t->SetRotation(Quaternion::Slerp(t->rotation(), target, Time::deltaTime() * speedLockAt));
}

void Helper::IListExtensions::Shuffle(std::vector<int>& ts) {
  const int n = static_cast<int>(ts.size());
  // Each slot swaps with itself or a later one, so placed values stay put; lists of 0 or 1 items
  // skip the loop.
  for (int i = 0; i < n - 1; ++i) {
    const int j = Random::Range(i, n);
    std::swap(ts[static_cast<std::size_t>(i)], ts[static_cast<std::size_t>(j)]);
  }
}
