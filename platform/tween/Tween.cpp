/*
 * Runs tweens and sequences frame by frame. TweenRunner::OnTweens advances each top-level core;
 * Advance spends the delay and moves the clock, GotoElapsed turns that time into a pass and a
 * position within it, and ApplyAt sets the value or, in a sequence, positions the children.
 * Children have a parent, so the runner skips them and only their sequence moves them. Tween and
 * Sequence are handles on a shared core, and their calls do nothing when it is empty. Callbacks
 * may kill the tween that runs them, which is why `active` is tested again after them.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TweenCore.h"

namespace engine {
namespace tweendetail {

namespace {
// Float frame times summed up fall a hair short of round durations.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

// The creation frame lets OnTweens leave the tween alone until the next frame.
TweenCore::TweenCore() {
  if (Engine* e = Engine::Current()) createdFrame = e->time().frameCount;
}

// A null object also clears targetLife, which makes the tween ownerless: OnSceneUnloading drops
// it.
void TweenCore::SetTarget(const Object* object) {
  target = object;
  targetLife = object ? object->Life() : nullptr;
}

// Leaves out the delay. Three passes of 0.5 s give 1.5; an endless tween reports a single pass.
double TweenCore::FullDuration() const {
  const double pass = LoopDuration();
  return Infinite() ? pass : pass * LoopCount();
}

void TweenCore::Advance(double dt) {
  if (!active || paused) return;
  if (TargetGone()) {
    Drop();
    return;
  }
  // The part of the frame left after the delay goes to the tween: with a delay of 0.5, 0.48
  // already waited and dt 0.05, it moves by 0.03. Pinning delayElapsed to the delay keeps this
  // branch from running again.
  if (delayElapsed < delay) {
    delayElapsed += dt;
    if (delayElapsed < delay - kTimeEpsilon) return;
    dt = std::max(0.0, delayElapsed - delay);
    delayElapsed = delay;
  }
  elapsed += dt;
  const double full = FullDuration();
  const bool done = !Infinite() && elapsed >= full - kTimeEpsilon;
  // Pinned so that a long last frame does not carry the clock past the end.
  if (done) elapsed = full;
  GotoElapsed(elapsed);
  if (!active) return;  // a callback killed it
  if (onUpdate) onUpdate();
  if (done && active) FinishNow();
}

// Example with a pass of 1 s, three Yoyo loops and time 1.25: loop is 1 and local 0.25, and since
// odd passes run backward the value is applied at 0.75.
void TweenCore::GotoElapsed(double time) {
  if (TargetGone()) return;
  // Start values are captured on the first move, after any delay, not at creation. The flag is set
  // first so that a nested call from onStart does not capture again.
  if (!started) {
    started = true;
    Capture();
    if (onStart) onStart();
    if (!active) return;
  }
  const double pass = LoopDuration();
  const double full = FullDuration();
  int loop = 0;
  double local = 0.0;
  // A pass without length cannot be divided by; a finite tween goes straight to its last pass.
  if (pass <= 0.0) {
    loop = Infinite() ? 0 : LoopCount() - 1;
    local = 0.0;
  } else if (!Infinite() && time >= full - kTimeEpsilon) {
    // At the very end the division would name a pass that does not exist: two passes of 1 s at
    // time 2 must give loop 1 at local 1, not loop 2 at local 0.
    loop = LoopCount() - 1;
    local = pass;
  } else {
    time = std::max(0.0, time);
    // The epsilon moves a time just short of a boundary into the next pass: 0.999995 of a 1 s pass
    // counts as loop 1, and the max below turns the slightly negative remainder into 0.
    loop = static_cast<int>(std::floor(time / pass + kTimeEpsilon));
    local = std::max(0.0, time - loop * pass);
    if (local >= pass) local = pass;
  }
  // One long frame can cross several passes. With a 0.1 s pass in an endless tween, a first step
  // of 0.35 s closes passes 0, 1 and 2 before landing in pass 3.
  while (currentLoop < loop && active) {
    // Close the pass being left so its end values and callbacks are not skipped.
    const bool wasBackward = loopType == LoopType::Yoyo && currentLoop % 2 == 1;
    ApplyAt(static_cast<float>(wasBackward ? 0.0 : pass), !wasBackward);
    ++currentLoop;
    OnLoopBoundary();
    if (onStepComplete) onStepComplete();
  }
  if (!active) return;
  const bool backward = loopType == LoopType::Yoyo && loop % 2 == 1;
  ApplyAt(static_cast<float>(backward ? pass - local : local), !backward);
}

// Callbacks run in the order onStepComplete, onComplete, onKill. The step callback belongs to the
// last pass, which the loop in GotoElapsed never closes. Setting `complete` first makes a
// Kill(true) from a callback a plain kill instead of a second completion.
void TweenCore::FinishNow() {
  if (complete || !active) return;
  complete = true;
  if (onStepComplete) onStepComplete();
  if (onComplete && active) onComplete();
  if (active) {
    active = false;
    OnEnded();
    if (onKill) onKill();
  }
}

// Without completion the values stay where they are. With it the tween jumps to its end, skipping
// any delay; one that has not started yet still captures and runs onStart on the way.
void TweenCore::Kill(bool withComplete) {
  if (!active) return;
  if (withComplete && !complete && !TargetGone()) {
    if (Infinite()) loops = currentLoop + 1;  // an endless tween ends on the pass it is in
    elapsed = FullDuration();
    GotoElapsed(elapsed);
    if (active && onUpdate) onUpdate();
    if (active) FinishNow();
    return;
  }
  active = false;
  OnEnded();
  if (onKill) onKill();
}

void TweenCore::Drop() {
  if (!active) return;
  active = false;
  // Its target is gone, and with it most likely what the callbacks reach: none of them runs.
  onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
  OnEnded();
}

void Tweener::Capture() {
  if (capture) capture();
}

void Tweener::ApplyAt(float loopTime, bool /*forward*/) {
  if (TargetGone() || !apply) return;
  // A zero duration lands on the end value at once. Otherwise 0.5 s into 2 s gives p = 0.25, which
  // OutQuad turns into 0.4375.
  const float p = duration > 0.0f ? std::clamp(loopTime / duration, 0.0f, 1.0f) : 1.0f;
  apply(EaseValue(ease, p));
}

void SequenceCore::Add(double at, std::shared_ptr<TweenCore> tween) {
  if (!tween || tween.get() == this) return;
  if (tween->parent || tween->started) {
    Debug::LogWarning("a tween already started or in a sequence can't be added to a sequence");
    return;
  }
  if (tween->Infinite()) {
    Debug::LogWarning("an endless tween in a sequence runs one pass");
    tween->loops = 1;
  }
  // From here on the runner ignores the tween and Compact removes it from the runner's list; the
  // item's pointer keeps it alive.
  tween->parent = this;
  Item item;
  item.at = std::max(0.0, at);
  item.tween = std::move(tween);
  // Start, delay and length all count: at 1 with delay 0.5 and length 2 gives an end of at least
  // 3.5. This is worked out once, so set a child's delay and loops before adding it.
  end = std::max(end, item.at + item.tween->delay + item.tween->FullDuration());
  items.push_back(std::move(item));
}

void SequenceCore::AddCallback(double at, std::function<void()> callback) {
  Item item;
  item.at = std::max(0.0, at);
  item.callback = std::move(callback);
  end = std::max(end, item.at);
  items.push_back(std::move(item));
}

void SequenceCore::ApplyAt(float loopTime, bool forward) {
  if (TargetGone()) return;
  double t = loopTime;
  // The ease bends the whole timeline, not each child. Back and elastic curves can push t outside
  // 0..end; the children's times are clamped below.
  if (end > 0.0) t = EaseValue(ease, static_cast<float>(loopTime / end)) * end;
  // Iterate by index: callbacks may append to the sequence.
  for (std::size_t i = 0; i < items.size() && active; ++i) {
    Item& item = items[i];
    if (item.callback) {
      if (forward && !item.fired && t >= item.at - kTimeEpsilon) {
        item.fired = true;
        // Copied because the callback may append items, and a reallocation would destroy the
        // function while it runs. `fired` is set beforehand, while the reference is still valid.
        auto cb = item.callback;
        cb();
      }
      continue;
    }
    std::shared_ptr<TweenCore> child = item.tween;
    if (!child->active && !child->complete) continue;  // killed on its own
    if (child->TargetGone()) continue;
    const double local = t - item.at - child->delay;
    // A child not reached yet stays unstarted, so it captures its start values only after earlier
    // items have acted. One already started goes on and is clamped to its beginning, which rewinds
    // it on a backward pass.
    if (local < -kTimeEpsilon && !child->started) continue;
    if (forward && item.fired) continue;  // already at its end in this pass
    const double childFull = child->FullDuration();
    const double clamped = std::clamp(local, 0.0, childFull);
    child->elapsed = clamped;
    // Called directly, not through Advance, so the child's own pause flag has no effect and its
    // delay is already taken off in `local`.
    child->GotoElapsed(clamped);
    if (child->onUpdate) child->onUpdate();
    if (forward && !item.fired && local >= childFull - kTimeEpsilon) {
      // The child stays active after its completion callbacks so that later passes can move it
      // again; OnEnded retires it with the sequence.
      item.fired = true;
      if (child->onStepComplete) child->onStepComplete();
      if (child->onComplete) child->onComplete();
    }
  }
}

void SequenceCore::OnEnded() {
  for (Item& item : items) {
    if (!item.tween || !item.tween->active) continue;
    item.tween->complete = complete;
    item.tween->active = false;
  }
}

void SequenceCore::OnLoopBoundary() {
  for (Item& item : items) {
    item.fired = false;
    // GotoElapsed only counts currentLoop upward, so a looping child needs it back at 0 to close
    // its passes again in the next round.
    if (item.tween) item.tween->currentLoop = 0;
  }
}

}  // namespace tweendetail

using tweendetail::SequenceCore;
using tweendetail::TweenCore;

// ---------------------------------------------------------------- Tween

Tween& Tween::SetEase(Ease ease) {
  if (core_) core_->ease = ease;
  return *this;
}
Tween& Tween::SetDelay(float seconds) {
  if (core_) core_->delay = std::max(0.0f, seconds);
  return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
  if (core_) {
    // Any negative count means endless and is stored as -1; 0 becomes 1.
    core_->loops = loops < 0 ? -1 : std::max(1, loops);
    core_->loopType = type;
  }
  return *this;
}
Tween& Tween::SetUnscaledTime(bool unscaled) {
  if (core_) core_->unscaled = unscaled;
  return *this;
}
Tween& Tween::SetRelative(bool relative) {
  if (core_) core_->relative = relative;
  return *this;
}
Tween& Tween::SetTarget(const Object* target) {
  if (core_) core_->SetTarget(target);
  return *this;
}
Tween& Tween::OnStart(std::function<void()> callback) {
  if (core_) core_->onStart = std::move(callback);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (core_) core_->onUpdate = std::move(callback);
  return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> callback) {
  if (core_) core_->onStepComplete = std::move(callback);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
  if (core_) core_->onComplete = std::move(callback);
  return *this;
}
Tween& Tween::OnKill(std::function<void()> callback) {
  if (core_) core_->onKill = std::move(callback);
  return *this;
}

void Tween::Pause() {
  if (core_) core_->paused = true;
}
void Tween::Play() {
  if (core_) core_->paused = false;
}
void Tween::Kill(bool complete) {
  if (core_) core_->Kill(complete);
}
void Tween::Complete() {
  if (core_) core_->Kill(true);
}

bool Tween::IsActive() const { return core_ && core_->active && !core_->TargetGone(); }
bool Tween::IsPlaying() const { return IsActive() && !core_->paused; }
bool Tween::IsComplete() const { return core_ && core_->complete; }
float Tween::Duration(bool includeLoops) const {
  if (!core_) return 0.0f;
  return static_cast<float>(includeLoops ? core_->FullDuration() : core_->LoopDuration());
}
float Tween::Elapsed() const { return core_ ? static_cast<float>(core_->elapsed) : 0.0f; }
const Object* Tween::Target() const { return core_ && !core_->TargetGone() ? core_->target : nullptr; }

void Tween::await_suspend(Coroutine::HandleType h) const {
  detail::SetWait(h, WaitKind::Until);
  std::shared_ptr<TweenCore> core = core_;
  // The captured pointer keeps the core alive while the coroutine waits. A kill or a lost target
  // ends the wait just as completion does; a pause does not.
  h.promise().wait.condition = [core] { return !core || !core->active || core->TargetGone(); };
}

// ---------------------------------------------------------------- Sequence

namespace {
// Null for an empty handle or a core that is not a sequence, which turns the building calls below
// into no-ops.
SequenceCore* AsSequence(const std::shared_ptr<TweenCore>& core) { return dynamic_cast<SequenceCore*>(core.get()); }
}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
  if (SequenceCore* s = AsSequence(core_)) {
    const double at = s->end;
    // Remembered for Join. Appending 1 s and then 2 s puts the second at 1, a Join then also
    // starts at 1, and the end is 3.
    s->lastStart = at;
    s->Add(at, tween.Core());
  }
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  if (SequenceCore* s = AsSequence(core_)) s->Add(s->lastStart, tween.Core());
  return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
  if (SequenceCore* s = AsSequence(core_)) s->Add(time, tween.Core());
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  // Moves only the end, so the next Append starts after the gap while a Join still goes with the
  // last appended tween.
  if (SequenceCore* s = AsSequence(core_)) s->end += std::max(0.0f, seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (SequenceCore* s = AsSequence(core_)) {
    const double d = std::max(0.0f, seconds);
    for (auto& item : s->items) item.at += d;
    s->end += d;
    s->lastStart += d;
  }
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (SequenceCore* s = AsSequence(core_)) s->AddCallback(s->end, std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
  if (SequenceCore* s = AsSequence(core_)) s->AddCallback(time, std::move(callback));
  return *this;
}

// ---------------------------------------------------------------- runner

void TweenRunner::Add(std::shared_ptr<TweenCore> tween) {
  if (tween) tweens_.push_back(std::move(tween));
}

void TweenRunner::OnTweens() {
  Engine& e = Engine::Get();
  const TimeState& t = e.time();
  const std::uint64_t frame = t.frameCount;
  // Fixed before the loop, so tweens that callbacks add are not visited in this round.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count && i < tweens_.size(); ++i) {
    // A copy of the pointer, since a callback may grow the vector and move its elements.
    std::shared_ptr<TweenCore> tween = tweens_[i];
    if (!tween->active || tween->parent) continue;
    if (tween->createdFrame >= frame) continue;
    tween->Advance(tween->unscaled ? t.unscaledDeltaTime : t.deltaTime);
  }
  Compact();
}

// Runs for any scene. Tweens with a target are left to end when that target goes.
void TweenRunner::OnSceneUnloading(int /*sceneId*/) {
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    std::shared_ptr<TweenCore> tween = tweens_[i];
    if (tween->active && !tween->parent && !tween->targetLife) tween->Drop();
  }
  Compact();
}

void TweenRunner::Compact() {
  tweens_.erase(std::remove_if(
                    tweens_.begin(), tweens_.end(),
                    [](const std::shared_ptr<TweenCore>& tw) { return !tw->active || tw->parent || tw->TargetGone(); }),
                tweens_.end());
}

bool TweenRunner::Matches(const TweenCore& tween, const Object* target) const {
  if (!target || !tween.active || tween.parent || tween.TargetGone() || !tween.target) return false;
  if (tween.target == target) return true;
  // A GameObject also matches tweens on its components; a component matches only its own.
  if (const auto* go = dynamic_cast<const GameObject*>(target)) {
    if (const auto* c = dynamic_cast<const Component*>(tween.target)) return c->gameObject() == go;
  }
  return false;
}

int TweenRunner::Kill(const Object* target, bool complete) {
  int killed = 0;
  // Completions may start or kill other tweens: work on a copy.
  std::vector<std::shared_ptr<TweenCore>> snapshot = tweens_;
  for (auto& tween : snapshot) {
    // Tested per tween at its turn, because an earlier completion may already have ended this one.
    if (!Matches(*tween, target)) continue;
    tween->Kill(complete);
    ++killed;
  }
  return killed;
}

int TweenRunner::KillAll(bool complete) {
  int killed = 0;
  std::vector<std::shared_ptr<TweenCore>> snapshot = tweens_;
  for (auto& tween : snapshot) {
    if (!tween->active || tween->parent) continue;
    // Dropped without callbacks and not counted.
    if (tween->TargetGone()) {
      tween->Drop();
      continue;
    }
    tween->Kill(complete);
    ++killed;
  }
  return killed;
}

bool TweenRunner::IsTweening(const Object* target) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [this, target](const std::shared_ptr<TweenCore>& tw) { return Matches(*tw, target); });
}

// Filters instead of taking the size, since ended tweens stay in the list until Compact.
int TweenRunner::ActiveCount() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const std::shared_ptr<TweenCore>& tw) {
    return tw->active && !tw->parent && !tw->TargetGone();
  }));
}

}  // namespace engine
