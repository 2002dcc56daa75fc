#pragma once
// Inside of the tween engine, shared by its source files. Game code uses Tween.h and Tweens.h.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace engine {

namespace tweendetail {

class SequenceCore;

// One tween's timeline: delay, then `loops` passes of the loop duration. Subclasses say what a
// point of one pass looks like (ApplyAt) and what they read when they start (Capture).
class TweenCore : public std::enable_shared_from_this<TweenCore> {
 public:
  TweenCore();
  virtual ~TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  // --- settings ---
  float delay = 0.0f;
  float duration = 0.0f;
  int loops = 1;  // -1: for ever
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::Unset;
  bool unscaled = false;
  bool relative = false;
  const Object* target = nullptr;
  std::shared_ptr<ObjectLife> targetLife;  // set with the target; the tween dies with it

  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

  // --- state ---
  std::uint64_t createdFrame = 0;
  bool active = true;  // not killed
  bool paused = false;
  bool started = false;  // start values read
  bool complete = false;
  SequenceCore* parent = nullptr;
  double delayElapsed = 0.0;
  double elapsed = 0.0;  // time after the delay, across loops
  int currentLoop = 0;

  void SetTarget(const Object* object);
  bool TargetGone() const { return targetLife && !targetLife->object; }
  virtual float LoopDuration() const { return duration; }
  bool Infinite() const { return loops < 0; }
  int LoopCount() const { return loops == 0 ? 1 : loops; }
  // Delay not included; infinite loops count as one pass.
  double FullDuration() const;

  // A frame's worth of time, for a tween run by the runner.
  void Advance(double dt);
  // Puts the tween at `time` after its delay (clamped to its end), starting it when needed.
  void GotoElapsed(double time);
  // Jumps to the end (calling the completion) and kills, or kills where it stands.
  void Kill(bool complete);
  // Marks killed without any callback or value (the target is gone).
  void Drop();

 protected:
  virtual void Capture() {}
  // `loopTime` runs 0..LoopDuration(); `forward` is false on the way back of a yoyo.
  virtual void ApplyAt(float loopTime, bool forward) = 0;
  // A pass ended; sequences rearm their callbacks.
  virtual void OnLoopBoundary() {}
  // The tween was killed, completed or dropped.
  virtual void OnEnded() {}

 private:
  friend class SequenceCore;
  void FinishNow();
};

// A tween that maps its eased fraction onto a value through `apply`; `capture` reads the start.
class Tweener final : public TweenCore {
 public:
  std::function<void()> capture;
  std::function<void(float eased)> apply;

 protected:
  void Capture() override;
  void ApplyAt(float loopTime, bool forward) override;
};

class SequenceCore final : public TweenCore {
 public:
  SequenceCore() { ease = Ease::Linear; }
  struct Item {
    double at = 0.0;
    std::shared_ptr<TweenCore> tween;  // or a callback
    std::function<void()> callback;
    bool fired = false;  // callback ran, or the child's end was passed, in this pass
  };
  std::vector<Item> items;
  double end = 0.0;        // the timeline's length
  double lastStart = 0.0;  // where the last appended item began (for Join)

  float LoopDuration() const override { return static_cast<float>(end); }
  void Add(double at, std::shared_ptr<TweenCore> tween);
  void AddCallback(double at, std::function<void()> callback);

 protected:
  void ApplyAt(float loopTime, bool forward) override;
  void OnLoopBoundary() override;
  void OnEnded() override;
};

inline TweenRunner& Runner() { return Engine::Get().Service<TweenRunner>(); }

// Exact at both ends; back and elastic eases go past them in between.
inline float LerpValue(float a, float b, float e) { return e == 1.0f ? b : (e == 0.0f ? a : a + (b - a) * e); }
inline Vector3 LerpValue(Vector3 a, Vector3 b, float e) {
  return {LerpValue(a.x, b.x, e), LerpValue(a.y, b.y, e), LerpValue(a.z, b.z, e)};
}
inline engine::Color LerpValue(engine::Color a, engine::Color b, float e) {
  return {LerpValue(a.r, b.r, e), LerpValue(a.g, b.g, e), LerpValue(a.b, b.b, e), LerpValue(a.a, b.a, e)};
}
inline engine::Color AddValue(engine::Color a, engine::Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline float AddValue(float a, float b) { return a + b; }
inline Vector3 AddValue(Vector3 a, Vector3 b) { return a + b; }

// A tween from what `get` reads at the start to `end`, written through `set`.
template <class V, class Get, class Set>
Tween ValueTween(const Object* target, Get get, Set set, V end, float duration) {
  auto core = std::make_shared<Tweener>();
  core->duration = std::max(0.0f, duration);
  core->SetTarget(target);
  struct Span {
    V start{};
    V end{};
  };
  auto span = std::make_shared<Span>();
  span->end = end;
  Tweener* self = core.get();  // the tween owns these functions, so it outlives them
  core->capture = [span, get, self] {
    span->start = get();
    if (self->relative) span->end = AddValue(span->start, span->end);
  };
  core->apply = [span, set](float e) { set(LerpValue(span->start, span->end, e)); };
  Runner().Add(core);
  return Tween(core);
}

}  // namespace tweendetail
}  // namespace engine
