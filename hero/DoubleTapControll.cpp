/*
 * Keeps the latest click count and logs counts 1 and 2 through LogError; higher counts are stored
 * without a log line.
 */
#include "hero/DoubleTapControll.h"

#include "platform/engine/Debug.h"

void DoubleTapControll::OnPointerClick(engine::PointerEventData& eventData) {
  tap = eventData.clickCount;
  if (tap == 1) engine::Debug::LogError("Single Tap");
  if (tap == 2) engine::Debug::LogError("Double Tap");
}
