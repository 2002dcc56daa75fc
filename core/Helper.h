#pragma once
// Delayed actions and small helpers. A StartAction routine does nothing until the caller starts it
// on one of its own components, which then owns it:
//
//   StartCoroutine(Helper::StartAction(std::bind(&UIGameController::ShowPanelRevive, ui), 1.0f));
//
// The routine is dropped without running when that component's object is deactivated or
// destroyed first; switching the component off does not stop it.
#include <functional>
#include <vector>

#include "platform/engine/Coroutine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

class Helper final {
 public:
  Helper() = delete;

  // Waits `timeDelay` seconds of scaled game time, then calls `action` once. Frozen at time scale
  // 0; a delay of 0 or less ends at the next frame, never inside the starting call.
  static engine::Coroutine StartAction(std::function<void()> action, float timeDelay);
  // Calls `action` once at the end of the current frame, after drawing.
  static engine::Coroutine StartActionAtEndOfFrame(std::function<void()> action);
  // Checks `condition` once a frame from the next frame on and calls `action` in the first frame
  // in which it holds.
  static engine::Coroutine StartAction(std::function<void()> action, std::function<bool()> condition);

  // Turns `objLookAt` a step toward the 2D direction `diretion` (z ignored): toward atan2 + 90
  // degrees about z, by the frame time x `speedLockAt` of the way. Meant for every frame.
  static void LookAtToDirection(engine::Vector3 diretion, engine::GameObject* objLookAt, float speedLockAt);

  class IListExtensions final {
   public:
    IListExtensions() = delete;
    // Shuffles in place with the engine's random source.
    static void Shuffle(std::vector<int>& ts);
  };
};
