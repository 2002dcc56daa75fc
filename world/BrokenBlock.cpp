/*
 * Plays one debris piece: Start picks the sprite and launches the Hop coroutine, while the first
 * Update books the removal. index, dir and isUp must be set before Start, which reads them once.
 */
#include "world/BrokenBlock.h"

#include <numbers>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/render/SpriteRenderer.h"

void BrokenBlock::Fields(engine::FieldVisitor& f) {
  f("dir", dir);
  f("isUp", isUp);
  f("index", index);
  f("spr", spr);
  f("hopHeight", hopHeight);
}

void BrokenBlock::Start() {
  if (index >= 0 && index < static_cast<int>(spr.size())) {
    if (auto* view = GetComponent<engine::SpriteRenderer>()) view->sprite = spr[static_cast<std::size_t>(index)];
  }
  const engine::Vector3 p = transform()->position();
  // With dir 1 a piece at x 5 aims for 5.8, with dir -1 for 4.2.
  if (!hopping) StartCoroutine(Hop({p.x + static_cast<float>(dir) * 0.8f, p.y, p.z}, ArcSeconds(), ArcHeight()));
}

void BrokenBlock::Update() {
  // A piece is gone 1.5 s after its first frame at the latest; the first request wins.
  if (removalAsked_) return;
  removalAsked_ = true;
  Destroy(gameObject(), 1.5f);
}

// Moves in a straight line and adds half a sine wave as lift, so the peak of height comes at t
// 0.5. The longest flight, 1.05 s plus the 0.4 s wait, ends before the 1.5 s removal.
engine::Coroutine BrokenBlock::Hop(engine::Vector3 target, float seconds, float height) {
  hopping = true;
  const engine::Vector3 start = transform()->position();
  float t = 0.0f;
  while (t <= 1.0f) {
    const float lift = std::sin(std::numbers::pi_v<float> * t) * height;
    transform()->SetPosition(start + (target - start) * t + engine::Vector3{0.0f, lift, 0.0f});
    t += engine::Time::deltaTime() / seconds;
    co_await engine::NextFrame{};
  }
  co_await engine::WaitForSeconds(0.4f);
  hopping = false;
}
