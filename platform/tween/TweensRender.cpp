// The tween shortcuts for what is drawn: sprites, interface graphics, skeletons, labels, cameras.
#include <memory>

#include "platform/render/Camera.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TextTyping.h"
#include "platform/tween/TweenCore.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace engine {

using tweendetail::ValueTween;

// The colour is read through the getter, not captured here, so a tween queued behind others starts
// from the colour the sprite has by then. A null sprite gives an empty Tween and schedules
// nothing.
Tween Tweens::Color(SpriteRenderer* sprite, engine::Color to, float duration) {
  if (!sprite) return {};
  return ValueTween(
      sprite, [sprite] { return sprite->color; }, [sprite](engine::Color c) { sprite->color = c; }, to, duration);
}

// Reads and writes only the alpha, so it can run beside something else that changes red, green or
// blue.
Tween Tweens::Fade(SpriteRenderer* sprite, float alpha, float duration) {
  if (!sprite) return {};
  return ValueTween(
      sprite, [sprite] { return sprite->color.a; }, [sprite](float a) { sprite->color.a = a; }, alpha, duration);
}

Tween Tweens::Color(Graphic* graphic, engine::Color to, float duration) {
  if (!graphic) return {};
  return ValueTween(
      graphic, [graphic] { return graphic->color; }, [graphic](engine::Color c) { graphic->color = c; }, to, duration);
}

Tween Tweens::Fade(Graphic* graphic, float alpha, float duration) {
  if (!graphic) return {};
  return ValueTween(
      graphic, [graphic] { return graphic->color.a; }, [graphic](float a) { graphic->color.a = a; }, alpha, duration);
}

// skeleton() is called again on each read and write, so no reference into the component is held
// between frames.
Tween Tweens::Color(SkeletonAnimation* skeleton, engine::Color to, float duration) {
  if (!skeleton) return {};
  return ValueTween(
      skeleton, [skeleton] { return skeleton->skeleton().color; },
      [skeleton](engine::Color c) { skeleton->skeleton().color = c; }, to, duration);
}

Tween Tweens::Fade(SkeletonAnimation* skeleton, float alpha, float duration) {
  if (!skeleton) return {};
  return ValueTween(
      skeleton, [skeleton] { return skeleton->skeleton().color.a; },
      [skeleton](float a) { skeleton->skeleton().color.a = a; }, alpha, duration);
}

// Builds its Tweener by hand, since typing has no starting value to read: the progress alone
// decides how much text shows. The lambda shares ownership of `typing`, which keeps it alive as
// long as the tween can apply it.
Tween Tweens::Type(Text* label, std::string text, float duration, bool richText) {
  if (!label) return {};
  auto core = std::make_shared<tweendetail::Tweener>();
  core->duration = std::max(0.0f, duration);
  core->SetTarget(label);
  auto typing = std::make_shared<TextTyping>(std::move(text), richText);
  core->apply = [label, typing](float e) {
    std::string shown = typing->At(e);
    // Several frames can fall between two characters, so the label is written only when the
    // visible text differs.
    if (label->text != shown) label->text = std::move(shown);
  };
  tweendetail::Runner().Add(core);
  return Tween(core);
}

Tween Tweens::OrthoSize(Camera* camera, float to, float duration) {
  if (!camera) return {};
  return ValueTween(
      camera, [camera] { return camera->orthographicSize; }, [camera](float v) { camera->orthographicSize = v; }, to,
      duration);
}

}  // namespace engine
