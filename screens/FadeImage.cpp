/*
 * A coroutine waits kSeconds, then deactivates the object it runs on.
 */
#include "screens/FadeImage.h"

#include "platform/engine/GameObject.h"

engine::Coroutine FadeImage::HideLater() {
  co_await engine::WaitForSeconds(kSeconds);
  gameObject()->SetActive(false);
}
