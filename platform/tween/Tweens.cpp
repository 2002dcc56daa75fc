/*
 * Makes the tweens behind the shortcuts and hands them to the runner. Most go through ValueTween
 * with one function that reads the property and one that writes it; rotations, paths and delayed
 * calls fill in a Tweener themselves. The reading function runs when the tween starts, not when
 * the shortcut is called, so settings chained afterwards and moves made in between still count.
 * The functions hold plain pointers to the transform, which is also the tween's target, so its
 * destruction ends the tween. A null transform, getter or setter gives an empty handle and
 * registers nothing.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/tween/TweenCore.h"

namespace engine {

using tweendetail::Runner;
using tweendetail::ValueTween;

namespace {

enum class Axis { X, Y, Z };

float Component3(Vector3 v, Axis a) { return a == Axis::X ? v.x : (a == Axis::Y ? v.y : v.z); }
// `v` is a copy, so the caller's vector stays as it was; the conditional picks which member of the
// copy to overwrite.
Vector3 WithComponent(Vector3 v, Axis a, float value) {
  (a == Axis::X ? v.x : (a == Axis::Y ? v.y : v.z)) = value;
  return v;
}

// Each write reads the whole position again and replaces one axis, so tweens on X and Y of the
// same transform can run together. Writing x = 4 at (1, 2, 0) gives (4, 2, 0), whatever moved y
// meanwhile.
Tween MoveAxis(Transform* t, Axis axis, float to, float duration, bool local) {
  if (!t) return {};
  if (local) {
    return ValueTween(
        t, [t, axis] { return Component3(t->localPosition, axis); },
        [t, axis](float v) { t->localPosition = WithComponent(t->localPosition, axis, v); }, to, duration);
  }
  return ValueTween(
      t, [t, axis] { return Component3(t->position(), axis); },
      [t, axis](float v) { t->SetPosition(WithComponent(t->position(), axis, v)); }, to, duration);
}

// Brings an angle difference to the shortest turn, -180 to 180. fmod keeps the sign and stays
// within one turn, so a single correction is enough: 350 becomes -10, -270 becomes 90, and 180
// stays 180.
float WrapDelta(float d) {
  d = std::fmod(d, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return d;
}

// Moves the three Euler angles separately from the start by a delta fixed at capture, so the
// turn's direction and size are settled once, when the tween starts.
Tween RotateTween(Transform* t, Vector3 eulerTo, float duration, RotateMode mode, bool local) {
  if (!t) return {};
  auto core = std::make_shared<tweendetail::Tweener>();
  core->duration = std::max(0.0f, duration);
  core->SetTarget(t);
  struct Span {
    Vector3 start;
    Vector3 delta;
    Vector3 to;
  };
  // Shared because capture and apply are separate functions, each with its own copy of what it
  // holds; by value, apply would not see the start that capture reads.
  auto span = std::make_shared<Span>();
  span->to = eulerTo;
  // A plain pointer, because a shared one inside functions the core owns would keep the core alive
  // for ever.
  tweendetail::Tweener* self = core.get();
  core->capture = [span, t, mode, local, self] {
    span->start = local ? t->localEulerAngles() : t->eulerAngles();
    // The flag is read here because SetRelative is called after the shortcut has returned. A
    // relative turn is not wrapped, so 720 makes two full turns.
    if (self->relative) {
      span->delta = span->to;
    } else if (mode == RotateMode::Fast) {
      // From 350 to 10 the plain difference is -340; wrapped it is 20, the short way round. The
      // other branch keeps -340.
      span->delta = {WrapDelta(span->to.x - span->start.x), WrapDelta(span->to.y - span->start.y),
                     WrapDelta(span->to.z - span->start.z)};
    } else {
      span->delta = span->to - span->start;
    }
  };
  core->apply = [span, t, local, self](float e) {
    Vector3 euler = span->start + span->delta * e;
    // At e = 1 the angle written is the target as it was given: 10 in the example above, not 350 +
    // 20 = 370.
    if (e >= 1.0f) euler = self->relative ? span->start + span->delta : span->to;
    if (local) {
      t->SetLocalEulerAngles(euler);
    } else {
      t->SetEulerAngles(euler);
    }
  };
  Runner().Add(core);
  return Tween(core);
}

Tween PathTween(Transform* t, std::vector<Vector3> points, float duration, PathType type, int resolution, bool local) {
  if (!t) return {};
  auto core = std::make_shared<tweendetail::Tweener>();
  core->duration = std::max(0.0f, duration);
  core->SetTarget(t);
  auto path = std::make_shared<TweenPath>();
  // The waypoints wait here until the tween starts, because the path begins at the transform's
  // position at that moment.
  auto waypoints = std::make_shared<std::vector<Vector3>>(std::move(points));
  core->capture = [path, waypoints, t, type, resolution, local] {
    std::vector<Vector3> all;
    all.reserve(waypoints->size() + 1);
    // The current position becomes the first point, so a single waypoint already makes a path with
    // one segment. If the transform stands on the first waypoint, TweenPath drops the repeat.
    all.push_back(local ? t->localPosition : t->position());
    all.insert(all.end(), waypoints->begin(), waypoints->end());
    *path = TweenPath(std::move(all), type, resolution);
  };
  core->apply = [path, t, local](float e) {
    // PointAt holds at the path's ends, so an ease that goes past 0 or 1 does not leave the path.
    const Vector3 p = path->PointAt(e);
    if (local) {
      t->localPosition = p;
    } else {
      t->SetPosition(p);
    }
  };
  Runner().Add(core);
  return Tween(core);
}

}  // namespace

Tween Tweens::Move(Transform* t, Vector3 to, float duration) {
  if (!t) return {};
  return ValueTween(
      t, [t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, to, duration);
}
Tween Tweens::MoveX(Transform* t, float to, float duration) { return MoveAxis(t, Axis::X, to, duration, false); }
Tween Tweens::MoveY(Transform* t, float to, float duration) { return MoveAxis(t, Axis::Y, to, duration, false); }
Tween Tweens::MoveZ(Transform* t, float to, float duration) { return MoveAxis(t, Axis::Z, to, duration, false); }

Tween Tweens::LocalMove(Transform* t, Vector3 to, float duration) {
  if (!t) return {};
  return ValueTween(
      t, [t] { return t->localPosition; }, [t](Vector3 v) { t->localPosition = v; }, to, duration);
}
Tween Tweens::LocalMoveX(Transform* t, float to, float duration) { return MoveAxis(t, Axis::X, to, duration, true); }
Tween Tweens::LocalMoveY(Transform* t, float to, float duration) { return MoveAxis(t, Axis::Y, to, duration, true); }
Tween Tweens::LocalMoveZ(Transform* t, float to, float duration) { return MoveAxis(t, Axis::Z, to, duration, true); }

Tween Tweens::Rotate(Transform* t, Vector3 eulerTo, float duration, RotateMode mode) {
  return RotateTween(t, eulerTo, duration, mode, false);
}
Tween Tweens::LocalRotate(Transform* t, Vector3 eulerTo, float duration, RotateMode mode) {
  return RotateTween(t, eulerTo, duration, mode, true);
}

Tween Tweens::Scale(Transform* t, Vector3 to, float duration) {
  if (!t) return {};
  return ValueTween(
      t, [t] { return t->localScale; }, [t](Vector3 v) { t->localScale = v; }, to, duration);
}
Tween Tweens::Scale(Transform* t, float uniform, float duration) {
  return Scale(t, Vector3{uniform, uniform, uniform}, duration);
}
Tween Tweens::ScaleX(Transform* t, float to, float duration) {
  if (!t) return {};
  // Changes x on the live scale, leaving y and z to other tweens.
  return ValueTween(
      t, [t] { return t->localScale.x; }, [t](float v) { t->localScale.SetX(v); }, to, duration);
}
Tween Tweens::ScaleY(Transform* t, float to, float duration) {
  if (!t) return {};
  return ValueTween(
      t, [t] { return t->localScale.y; }, [t](float v) { t->localScale.SetY(v); }, to, duration);
}

Tween Tweens::Path(Transform* t, std::vector<Vector3> points, float duration, PathType type, int resolution) {
  return PathTween(t, std::move(points), duration, type, resolution, false);
}
Tween Tweens::LocalPath(Transform* t, std::vector<Vector3> points, float duration, PathType type, int resolution) {
  return PathTween(t, std::move(points), duration, type, resolution, true);
}

Tween Tweens::ToFloat(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
                      const Object* target) {
  // Calling an empty std::function throws, and that would happen later in the tween pass, far from
  // the caller who passed it.
  if (!getter || !setter) return {};
  return ValueTween(target, std::move(getter), std::move(setter), to, duration);
}

Tween Tweens::ToVector3(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to,
                        float duration, const Object* target) {
  if (!getter || !setter) return {};
  return ValueTween(target, std::move(getter), std::move(setter), to, duration);
}

Tween Tweens::ToColor(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter,
                      engine::Color to, float duration, const Object* target) {
  if (!getter || !setter) return {};
  return ValueTween(target, std::move(getter), std::move(setter), to, duration);
}

// The whole wait is the delay: duration stays 0 and there is nothing to capture or apply, so the
// tween completes once the delay has passed and the callback runs as its completion. Killing it
// first cancels the call, while Kill(true) makes the call at once. A negative delay counts as 0.
Tween Tweens::DelayedCall(float delay, std::function<void()> callback, const Object* target) {
  auto core = std::make_shared<tweendetail::Tweener>();
  core->SetTarget(target);
  core->delay = std::max(0.0f, delay);
  core->ease = Ease::Linear;
  core->onComplete = std::move(callback);
  Runner().Add(core);
  return Tween(core);
}

// Registered while still empty; it starts counting in the next frame, which leaves the caller the
// rest of this one to add items. No duration is set, since the length comes from the items.
Sequence Tweens::NewSequence(const Object* target) {
  auto core = std::make_shared<tweendetail::SequenceCore>();
  core->SetTarget(target);
  Runner().Add(core);
  return Sequence(core);
}

int Tweens::Kill(const Object* target, bool complete) { return Runner().Kill(target, complete); }
int Tweens::KillAll(bool complete) { return Runner().KillAll(complete); }
bool Tweens::IsTweening(const Object* target) { return Runner().IsTweening(target); }

}  // namespace engine
