#pragma once
// The shortcuts that make tweens, by what they change. Every tween starts from the value its
// target has when the tween starts (the frame after it was made, or when its sequence reaches it)
// and lands exactly on the value given. Durations are seconds; a negative one counts as 0.
//
// Targets: transforms (world and local position, one axis of either, rotation as Euler degrees,
// local scale, paths), sprite renderers, UI graphics (images, texts) and skeletons (colour or
// alpha), a label's text (typing), a camera's orthographic size, and any value through a getter
// and a setter.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenPath.h"

namespace engine {

class SpriteRenderer;
class Graphic;
class Text;
class Camera;
class SkeletonAnimation;

// How a rotation tween gets to its angles: the short way round on each axis, or by the full
// difference (so 0 to 720 turns twice).
enum class RotateMode { Fast, FastBeyond360 };

class Tweens final {
 public:
  // --- transforms ---
  static Tween Move(Transform* t, Vector3 to, float duration);
  static Tween MoveX(Transform* t, float to, float duration);
  static Tween MoveY(Transform* t, float to, float duration);
  static Tween MoveZ(Transform* t, float to, float duration);
  static Tween LocalMove(Transform* t, Vector3 to, float duration);
  static Tween LocalMoveX(Transform* t, float to, float duration);
  static Tween LocalMoveY(Transform* t, float to, float duration);
  static Tween LocalMoveZ(Transform* t, float to, float duration);
  static Tween Rotate(Transform* t, Vector3 eulerTo, float duration, RotateMode mode = RotateMode::Fast);
  static Tween LocalRotate(Transform* t, Vector3 eulerTo, float duration, RotateMode mode = RotateMode::Fast);
  static Tween Scale(Transform* t, Vector3 to, float duration);
  static Tween Scale(Transform* t, float uniform, float duration);
  static Tween ScaleX(Transform* t, float to, float duration);
  static Tween ScaleY(Transform* t, float to, float duration);
  // From where the transform stands through `points` in order (world or local positions).
  // `resolution` is how finely a curve is measured.
  static Tween Path(Transform* t, std::vector<Vector3> points, float duration, PathType type = PathType::Linear,
                    int resolution = 10);
  static Tween LocalPath(Transform* t, std::vector<Vector3> points, float duration, PathType type = PathType::Linear,
                         int resolution = 10);

  // --- colours ---
  static Tween Color(SpriteRenderer* sprite, engine::Color to, float duration);
  static Tween Fade(SpriteRenderer* sprite, float alpha, float duration);
  static Tween Color(Graphic* graphic, engine::Color to, float duration);
  static Tween Fade(Graphic* graphic, float alpha, float duration);
  static Tween Color(SkeletonAnimation* skeleton, engine::Color to, float duration);
  static Tween Fade(SkeletonAnimation* skeleton, float alpha, float duration);

  // --- text and camera ---
  // Types `text` into the label over `duration`: characters appear one by one from an empty
  // label. With `richText` the markup tags (<color=#ff0>, <b>...) count as no time and are
  // never cut. Complete() shows the whole text at once; Pause() stops the typing where it is.
  // The ease shapes the pace like any tween's (the default ease unless set; Linear types evenly).
  static Tween Type(Text* label, std::string text, float duration, bool richText = true);
  static Tween OrthoSize(Camera* camera, float to, float duration);

  // --- any value ---
  // `target` ties the tween to an object that the getter and setter use.
  static Tween ToFloat(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
                       const Object* target = nullptr);
  static Tween ToVector3(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to,
                         float duration, const Object* target = nullptr);
  static Tween ToColor(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter,
                       engine::Color to, float duration, const Object* target = nullptr);
  // Calls `callback` after `delay` seconds of (scaled) time.
  static Tween DelayedCall(float delay, std::function<void()> callback, const Object* target = nullptr);
  static Sequence NewSequence(const Object* target = nullptr);

  // --- by target ---
  // Stops the tweens of `target` (a GameObject: also those of its transform and components);
  // with `complete` each first jumps to its end and calls its completion. Returns how many.
  static int Kill(const Object* target, bool complete = false);
  static int KillAll(bool complete = false);
  static bool IsTweening(const Object* target);
};

}  // namespace engine
