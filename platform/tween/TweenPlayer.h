#pragma once
// A tween set up in scene data, for motion that needs no code: it starts at the object's first
// frame (or when Play is called) on the object's own transform, sprite, graphic, skeleton,
// label or camera.
//
//   {"type": "TweenPlayer", "kind": "LocalMoveY", "value": 0.5, "duration": 0.8,
//    "ease": "InOutSine", "loops": -1, "loopType": "Yoyo"}
//
// Kinds and what they read: Move, LocalMove, Scale, Rotate (`to`); MoveX, MoveY, LocalMoveX,
// LocalMoveY, Fade, OrthoSize (`value`); Color (`color`); Path, LocalPath (`points`, `pathType`,
// `resolution`); Type (`text`, or the label's own text when empty).
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenPath.h"

namespace engine {

class TweenPlayer final : public Component {
 public:
  enum class Kind {
    Move,
    LocalMove,
    MoveX,
    MoveY,
    LocalMoveX,
    LocalMoveY,
    Scale,
    Rotate,
    Fade,
    Color,
    Path,
    LocalPath,
    Type,
    OrthoSize,
  };

  Kind kind = Kind::LocalMove;
  Vector3 to;
  float value = 0.0f;
  engine::Color color = engine::Color::white();
  std::vector<Vector3> points;
  PathType pathType = PathType::Linear;
  int resolution = 10;
  std::string text;
  float duration = 1.0f;
  float delay = 0.0f;
  Ease ease = Ease::Unset;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool relative = false;
  bool unscaledTime = false;
  bool playOnStart = true;
  bool deactivateOnComplete = false;

  // Starts the tween (again, from where the target stands); the one running is killed first.
  void Play();
  void Stop(bool complete = false);
  const Tween& tween() const { return tween_; }

  void Start() override;
  void OnDestroy() override;
  void Fields(FieldVisitor& f) override;

 private:
  Tween Make();
  Tween tween_;
};

template <>
struct EnumNames<TweenPlayer::Kind> {
  static const std::vector<std::pair<std::string_view, TweenPlayer::Kind>>& Table();
};
template <>
struct EnumNames<LoopType> {
  static const std::vector<std::pair<std::string_view, LoopType>>& Table();
};
template <>
struct EnumNames<PathType> {
  static const std::vector<std::pair<std::string_view, PathType>>& Table();
};

}  // namespace engine
