/*
 * Builds a tween from a component's fields and keeps the handle to the one it started. Start calls
 * Play when asked to; Play kills the running tween, lets Make pick the shortcut for the kind, then
 * puts the shared settings on the result. Those settings still count because a new tween reads its
 * start values in a later frame. Make answers with an empty handle when the component it needs is
 * absent, and Play then stops there.
 */
#include "platform/tween/TweenPlayer.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/SkeletonAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace engine {

// A kind added to the enum needs a row here and a case in Make, which otherwise returns an empty
// tween.
const std::vector<std::pair<std::string_view, TweenPlayer::Kind>>& EnumNames<TweenPlayer::Kind>::Table() {
  using K = TweenPlayer::Kind;
  static const std::vector<std::pair<std::string_view, K>> table{
      {"Move", K::Move},
      {"LocalMove", K::LocalMove},
      {"MoveX", K::MoveX},
      {"MoveY", K::MoveY},
      {"LocalMoveX", K::LocalMoveX},
      {"LocalMoveY", K::LocalMoveY},
      {"Scale", K::Scale},
      {"Rotate", K::Rotate},
      {"Fade", K::Fade},
      {"Color", K::Color},
      {"Path", K::Path},
      {"LocalPath", K::LocalPath},
      {"Type", K::Type},
      {"OrthoSize", K::OrthoSize},
  };
  return table;
}

const std::vector<std::pair<std::string_view, LoopType>>& EnumNames<LoopType>::Table() {
  static const std::vector<std::pair<std::string_view, LoopType>> table{{"Restart", LoopType::Restart},
                                                                        {"Yoyo", LoopType::Yoyo}};
  return table;
}

const std::vector<std::pair<std::string_view, PathType>>& EnumNames<PathType>::Table() {
  static const std::vector<std::pair<std::string_view, PathType>> table{{"Linear", PathType::Linear},
                                                                        {"CatmullRom", PathType::CatmullRom}};
  return table;
}

// The strings are the keys written in scene data, so renaming one cuts off the scenes that already
// use it.
void TweenPlayer::Fields(FieldVisitor& f) {
  f("kind", kind);
  f("to", to);
  f("value", value);
  f("color", color);
  f("points", points);
  f("pathType", pathType);
  f("resolution", resolution);
  f("text", text);
  f("duration", duration);
  f("delay", delay);
  f("ease", ease);
  f("loops", loops);
  f("loopType", loopType);
  f("relative", relative);
  f("unscaledTime", unscaledTime);
  f("playOnStart", playOnStart);
  f("deactivateOnComplete", deactivateOnComplete);
}

void TweenPlayer::Start() {
  if (playOnStart) Play();
}

void TweenPlayer::OnDestroy() {
  // Killed where it stands, so a player destroyed halfway neither jumps to its end value nor
  // deactivates its object.
  if (Engine::Current()) tween_.Kill();
}

Tween TweenPlayer::Make() {
  Transform* t = transform();
  // The first component found wins: on an object with both a sprite and a graphic, the sprite
  // alone is coloured. Fade takes `value` as its target, Color takes `color`.
  auto colourTween = [this](bool fade) -> Tween {
    if (auto* sr = GetComponent<SpriteRenderer>())
      return fade ? Tweens::Fade(sr, value, duration) : Tweens::Color(sr, color, duration);
    if (auto* g = GetComponent<Graphic>())
      return fade ? Tweens::Fade(g, value, duration) : Tweens::Color(g, color, duration);
    if (auto* s = GetComponent<SkeletonAnimation>())
      return fade ? Tweens::Fade(s, value, duration) : Tweens::Color(s, color, duration);
    Debug::LogWarning(fmt::format("tween player on '{}' has nothing to colour", gameObject()->name));
    return {};
  };
  switch (kind) {
    case Kind::Move:
      return Tweens::Move(t, to, duration);
    case Kind::LocalMove:
      return Tweens::LocalMove(t, to, duration);
    case Kind::MoveX:
      return Tweens::MoveX(t, value, duration);
    case Kind::MoveY:
      return Tweens::MoveY(t, value, duration);
    case Kind::LocalMoveX:
      return Tweens::LocalMoveX(t, value, duration);
    case Kind::LocalMoveY:
      return Tweens::LocalMoveY(t, value, duration);
    case Kind::Scale:
      return Tweens::Scale(t, to, duration);
    case Kind::Rotate:
      return Tweens::Rotate(t, to, duration);
    case Kind::Fade:
      return colourTween(true);
    case Kind::Color:
      return colourTween(false);
    case Kind::Path:
      return Tweens::Path(t, points, duration, pathType, resolution);
    case Kind::LocalPath:
      return Tweens::LocalPath(t, points, duration, pathType, resolution);
    case Kind::Type: {
      auto* label = GetComponent<Text>();
      if (!label) {
        Debug::LogWarning(fmt::format("tween player on '{}' has no label to type", gameObject()->name));
        return {};
      }
      // The label's own text is read now, when Play runs, not when the delay is over.
      return Tweens::Type(label, text.empty() ? label->text : text, duration, label->supportRichText);
    }
    case Kind::OrthoSize: {
      auto* camera = GetComponent<Camera>();
      if (!camera) {
        Debug::LogWarning(fmt::format("tween player on '{}' has no camera", gameObject()->name));
        return {};
      }
      return Tweens::OrthoSize(camera, value, duration);
    }
  }
  // Reached when `kind` holds a number outside the enum, since each case above returns.
  return {};
}

void TweenPlayer::Play() {
  // Killed first so that two tweens never write the same property. The old one stops without
  // completing, and the new one starts from the value it left.
  tween_.Kill();
  tween_ = Make();
  if (!tween_.IsValid()) return;
  tween_.SetDelay(delay).SetEase(ease).SetLoops(loops, loopType).SetRelative(relative).SetUnscaledTime(unscaledTime);
  if (deactivateOnComplete) {
    GameObject* go = gameObject();
    // The tween dies without callbacks when its target on this object is destroyed, so `go` still
    // exists when this runs. An endless tween gets here only when it is completed by hand, as with
    // Stop(true).
    tween_.OnComplete([go] { go->SetActive(false); });
  }
}

// With true the end value is applied and OnComplete runs, so deactivateOnComplete takes effect
// too.
void TweenPlayer::Stop(bool complete) { tween_.Kill(complete); }

}  // namespace engine
