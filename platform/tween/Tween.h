#pragma once
// Tweens: values moved over time from where they stand to a target, with an ease, delay, loops and
// callbacks. Made by the shortcuts of Tweens.h; a Tween is a handle that stays safe to use after
// the tween has ended (it then reads as inactive and ignores calls).
//
//   Tweens::MoveX(transform(), 4.0f, 1.5f).SetEase(Ease::Linear).OnComplete([this] { Burst(); });
//   co_await Tweens::LocalMoveY(flag, 0.66f, 1.0f);      // a routine waits for the end
//
// Timing rules:
// - Tweens advance in the frame's tween pass (after the routines, before LateUpdate). A tween made
//   in a frame starts counting in the next one, as waits do; it reads its start values then, so
//   a tween appended to a sequence starts where the one before it ended.
// - Scaled time by default (frozen at time scale 0); SetUnscaledTime() runs on real frame time.
// - A tween lands exactly on its target at its end; OnUpdate runs after each change, OnComplete
//   once at the end, then the tween is killed. Tweens ending in the same frame complete in the
//   order they were made.
// - A tween belongs to its target (the transform, sprite, label... it changes, or what
//   SetTarget names): it is killed without completing, and without any callback, when that
//   object is destroyed. It goes on while the target's object is inactive. Tweens
//   with no target at all are killed when the scene is unloaded, since their callbacks
//   usually reach into the scene.
// - Kill(complete) stops a tween; with true it first jumps to the end and calls OnComplete.
#include <functional>
#include <memory>

#include "platform/engine/Coroutine.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Ease.h"

namespace engine {

namespace tweendetail {
class TweenCore;
class SequenceCore;
}  // namespace tweendetail

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<tweendetail::TweenCore> core) : core_(std::move(core)) {}

  // --- settings (before the tween starts; chainable) ---
  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // -1 loops for ever; a yoyo pass runs back to the start.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetUnscaledTime(bool unscaled = true);
  // The target value is added to the start value.
  Tween& SetRelative(bool relative = true);
  // Ties the tween (and its callbacks) to an object: destroying it kills the tween.
  Tween& SetTarget(const Object* target);
  Tween& OnStart(std::function<void()> callback);
  Tween& OnUpdate(std::function<void()> callback);
  Tween& OnStepComplete(std::function<void()> callback);  // after each loop pass
  Tween& OnComplete(std::function<void()> callback);
  Tween& OnKill(std::function<void()> callback);  // however it ended

  // --- control ---
  void Pause();
  void Play();
  void Kill(bool complete = false);
  // Jumps to the end, calls OnComplete and kills (an endless loop ends on its current pass).
  void Complete();

  // --- state ---
  bool IsValid() const { return static_cast<bool>(core_); }
  explicit operator bool() const { return IsActive(); }
  // Not yet killed (a finished tween is killed at once).
  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  // One pass, or every pass with `includeLoops` (an endless tween counts one); delay excluded.
  float Duration(bool includeLoops = true) const;
  float Elapsed() const;
  const Object* Target() const;

  // A routine can wait for the tween: `co_await tween;` resumes in the first frame after the
  // tween ended (completed or killed); at once when it already has.
  bool await_ready() const { return !IsActive(); }
  void await_suspend(Coroutine::HandleType h) const;
  void await_resume() const noexcept {}

  const std::shared_ptr<tweendetail::TweenCore>& Core() const { return core_; }
  friend bool operator==(const Tween& a, const Tween& b) { return a.core_ == b.core_; }

 protected:
  std::shared_ptr<tweendetail::TweenCore> core_;
};

// Waits for a tween's end in a routine: `co_await WaitForCompletion(tween);`.
struct WaitForCompletion {
  Tween tween;
  explicit WaitForCompletion(Tween t) : tween(std::move(t)) {}
  bool await_ready() const { return tween.await_ready(); }
  void await_suspend(Coroutine::HandleType h) const { tween.await_suspend(h); }
  void await_resume() const noexcept {}
};

// Tweens and callbacks on one timeline. The tweens put in a sequence are run by it (no longer on
// their own), keep their own eases and delays, and read their start values when the sequence
// reaches them. The sequence's own timeline is linear unless SetEase says otherwise.
class Sequence final : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<tweendetail::TweenCore> core) : Tween(std::move(core)) {}

  // At the end of what is there so far.
  Sequence& Append(const Tween& tween);
  // Together with the last appended (or joined) item.
  Sequence& Join(const Tween& tween);
  // At `time` seconds from the sequence's start.
  Sequence& Insert(float time, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  // Moves everything there so far later by `seconds`.
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float time, std::function<void()> callback);
};

// The engine's tween runner; reach it as Engine::Get().Service<TweenRunner>() (the shortcuts do).
class TweenRunner final : public EngineSystem {
 public:
  void OnTweens() override;
  void OnSceneUnloading(int sceneId) override;

  // Registers a new tween; it starts counting in the next frame.
  void Add(std::shared_ptr<tweendetail::TweenCore> tween);
  // Tweens whose target is `target` (for a GameObject also those on its components and
  // transform). Returns how many were killed.
  int Kill(const Object* target, bool complete = false);
  int KillAll(bool complete = false);
  bool IsTweening(const Object* target) const;
  // Running tweens (not in a sequence, not yet killed).
  int ActiveCount() const;

 private:
  bool Matches(const tweendetail::TweenCore& tween, const Object* target) const;
  void Compact();
  std::vector<std::shared_ptr<tweendetail::TweenCore>> tweens_;
};

}  // namespace engine
