/*
 * Scrolls a backdrop layer with the camera. Update places the layer from the camera's x and
 * startPos, which shifts by lengthBG once the camera is more than a tile from the layer's origin.
 * When a new picture changes the width, InitBacgroundImage must run before ResetBgPosition, which
 * spaces the tiles by lengthBG.
 */
#include "camera/ParallaxBg.h"

#include "platform/render/SpriteRenderer.h"

using engine::Vector3;

void ParallaxBg::Fields(engine::FieldVisitor& f) {
  f("lengthBG", lengthBG);
  f("startPos", startPos);
  f("cam", cam);
  f("parrallaxEffect", parrallaxEffect);
  f("childBg", childBg);
  f("pause", pause);
  f("FollowVertical", FollowVertical);
}

void ParallaxBg::InitBacgroundImage(const std::string& image) {
  bool first = true;
  for (const auto& tile : childBg) {
    engine::Transform* t = tile.Get();
    if (!t) continue;
    engine::SpriteRenderer* renderer = t->gameObject()->GetComponent<engine::SpriteRenderer>();
    if (!renderer) continue;
    renderer->sprite = image;
    if (first) {
      lengthBG = renderer->bounds().size().x;
      first = false;
    }
  }
}

void ParallaxBg::ResetBgPosition() {
  engine::Transform* own = transform();
  own->localPosition.SetX(0.0f);
  for (std::size_t k = 0; k < childBg.size(); ++k) {
    // With lengthBG 20, tiles 0, 1 and 2 land at -20, 0 and 20.
    if (engine::Transform* t = childBg[k].Get()) t->localPosition.SetX((static_cast<float>(k) - 1.0f) * lengthBG);
  }
  if (engine::GameObject* c = cam.Get()) {
    cachedPosition = c->transform()->position();
    startPos = cachedPosition.x;
  }
}

void ParallaxBg::Update() {
  if (pause) return;
  engine::GameObject* c = cam.Get();
  if (!c) return;
  const Vector3 camPos = c->transform()->position();
  // The layer sits at camPos.x * parrallaxEffect + startPos, so t - startPos is the camera's
  // horizontal distance from the layer's origin.
  const float t = camPos.x * (1.0f - parrallaxEffect);
  // One tile per frame at most, so a layer reset far away walks back into place.
  if (t > startPos + lengthBG) {
    startPos += lengthBG;
  } else if (t < startPos - lengthBG) {
    startPos -= lengthBG;
  }
  if (FollowVertical) cachedPosition.y = camPos.y;
  cachedPosition.x = camPos.x * parrallaxEffect + startPos;
  transform()->SetPosition(cachedPosition);
}

void ParallaxBg::hideBg() {
  pause = true;
  gameObject()->SetActive(false);
}

void ParallaxBg::showBg() {
  gameObject()->SetActive(true);
  ResetBgPosition();
  pause = false;
}
