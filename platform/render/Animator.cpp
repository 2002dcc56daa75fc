/*
 * Runs a clip state machine on one object. Each animation step goes through Advance, which applies
 * a waiting Play, takes at most one transition and lets PlayOn move the clip time, write the pose
 * and fire events. The values in `values_` run parallel to the controller's parameter list, and
 * `state_` is an index into its states, so both are rebuilt whenever the controller changes. Event
 * handlers may call back into the animator or end it, so events come last in a step. Without a
 * controller nothing plays and parameter writes are dropped silently.
 */
#include "platform/render/Animator.h"

#include <cmath>
#include <set>

#include "platform/engine/Debug.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/render/AnimationEvents.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace engine {

namespace {
// Slack for rounding, used on seconds in FireEvents and on fractions of a clip in Holds.
constexpr double kEpsilon = 1e-6;
// Several passes of a tiny looping clip in one long frame: only so many are replayed.
constexpr int kMaxPassesPerStep = 64;

// The set lives as long as the program and is shared by all animators. The key decides what counts
// as a repeat, not the message, so animators whose controllers have the same name share one
// warning for a missing parameter.
void WarnOnce(const std::string& key, std::string_view message) {
  static std::set<std::string> said;
  if (said.insert(key).second) Debug::LogWarning(message);
}
}  // namespace

void Animator::Fields(FieldVisitor& f) {
  f("controller", controller);
  f("speed", speed);
  f("unscaledTime", unscaledTime);
  f("keepStateOnDisable", keepStateOnDisable);
}

// A controller given through SetController beforehand wins over the resource name. ResetMachine
// already enters the default state here; a state asked for by Play before this point replaces it
// on the first Advance.
void Animator::Awake() {
  if (!controller_ && !controller.empty()) controller_ = AnimatorController::Load(controller);
  ResetMachine();
  if (!pendingName_.empty() && controller_) {
    pendingState_ = controller_->FindState(pendingName_);
    if (pendingState_ < 0)
      Debug::LogWarning(fmt::format("animator '{}': no state '{}'", gameObject()->name, pendingName_));
  }
  pendingName_.clear();
}

// The first enable skips the reset because Awake has just done it. A pending Play survives the
// reset, since ResetMachine leaves `pendingState_` alone.
void Animator::OnEnable() {
  if (wasDisabled_ && !keepStateOnDisable) ResetMachine();
  wasDisabled_ = false;
  AnimationSystem::Get().Add(this, this);
}

void Animator::OnDisable() {
  wasDisabled_ = true;
  if (Engine* e = Engine::Current()) e->Service<AnimationSystem>().Remove(this);
}

// The system keeps a plain Animated pointer, so the entry must not outlast this object. The engine
// pointer is tested because it can be null.
void Animator::OnDestroy() {
  if (Engine* e = Engine::Current()) e->Service<AnimationSystem>().Remove(this);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
  controller_ = std::move(c);
  ResetMachine();
}

// Clearing `lastFrame_` makes the next pose write its sprite again even if the name is the same as
// before.
void Animator::ResetMachine() {
  values_.clear();
  state_ = -1;
  time_ = 0.0;
  entered_ = false;
  lastFrame_.clear();
  if (!controller_) return;
  for (const AnimatorParameter& p : controller_->parameters) {
    Value v;
    // Numbers are kept in both forms so that either getter works: an Int default of 3 also gives
    // 3.0, a Float default of 2.7 also gives 2. Triggers start unset.
    v.f = p.type == AnimatorParameter::Type::Int ? static_cast<float>(p.defaultInt) : p.defaultFloat;
    v.i = p.type == AnimatorParameter::Type::Float ? static_cast<int>(p.defaultFloat) : p.defaultInt;
    v.b = p.type == AnimatorParameter::Type::Bool && p.defaultBool;
    values_.push_back(v);
  }
  if (!controller_->states.empty()) Enter(controller_->defaultState, 0.0f);
}

// ---------------------------------------------------------------- parameters

Animator::Value* Animator::Param(std::string_view parameter, AnimatorParameter::Type type, const char* what) {
  if (!controller_) return nullptr;
  for (std::size_t i = 0; i < controller_->parameters.size() && i < values_.size(); ++i) {
    const AnimatorParameter& p = controller_->parameters[i];
    if (p.name != parameter) continue;
    // A type mismatch only warns; the value is still returned and the setter writes to it.
    if (p.type != type) {
      WarnOnce(controller_->name + "/" + p.name + "/" + what,
               fmt::format("animator '{}': {} on parameter '{}' of another type", gameObject()->name, what, p.name));
    }
    return &values_[i];
  }
  WarnOnce(controller_->name + "/" + std::string(parameter),
           fmt::format("animator '{}': parameter '{}' does not exist", gameObject()->name, parameter));
  return nullptr;
}

// Silent lookup for the getters and Holds: an unknown name gives null, which the getters turn into
// 0 or false.
const Animator::Value* Animator::Param(std::string_view parameter) const {
  if (!controller_) return nullptr;
  for (std::size_t i = 0; i < controller_->parameters.size() && i < values_.size(); ++i) {
    if (controller_->parameters[i].name == parameter) return &values_[i];
  }
  return nullptr;
}

void Animator::SetFloat(std::string_view parameter, float value) {
  if (Value* v = Param(parameter, AnimatorParameter::Type::Float, "SetFloat")) {
    v->f = value;
    // The whole-number copy is cut toward zero, so 2.9 is stored as 2. Equals and NotEqual
    // conditions read this copy.
    v->i = static_cast<int>(value);
  }
}
void Animator::SetInteger(std::string_view parameter, int value) {
  if (Value* v = Param(parameter, AnimatorParameter::Type::Int, "SetInteger")) {
    v->i = value;
    v->f = static_cast<float>(value);
  }
}
void Animator::SetBool(std::string_view parameter, bool value) {
  if (Value* v = Param(parameter, AnimatorParameter::Type::Bool, "SetBool")) v->b = value;
}
void Animator::SetTrigger(std::string_view parameter) {
  // Stays set until a transition testing it is taken, ResetTrigger is called or the machine is
  // reset.
  if (Value* v = Param(parameter, AnimatorParameter::Type::Trigger, "SetTrigger")) v->b = true;
}
void Animator::ResetTrigger(std::string_view parameter) {
  if (Value* v = Param(parameter, AnimatorParameter::Type::Trigger, "ResetTrigger")) v->b = false;
}
float Animator::GetFloat(std::string_view parameter) const {
  const Value* v = Param(parameter);
  return v ? v->f : 0.0f;
}
int Animator::GetInteger(std::string_view parameter) const {
  const Value* v = Param(parameter);
  return v ? v->i : 0;
}
bool Animator::GetBool(std::string_view parameter) const {
  const Value* v = Param(parameter);
  return v && v->b;
}
bool Animator::HasParameter(std::string_view parameter) const {
  return controller_ && controller_->FindParameter(parameter);
}

// ---------------------------------------------------------------- states

void Animator::Play(std::string_view stateName, float normalizedTime) {
  if (!controller_) {
    // Not awake yet: the request waits for the controller.
    pendingName_ = std::string(stateName);
    pendingTime_ = std::max(0.0f, normalizedTime);
    return;
  }
  const int s = controller_->FindState(stateName);
  if (s < 0) {
    WarnOnce(controller_->name + "/state/" + std::string(stateName),
             fmt::format("animator '{}': no state '{}'", gameObject()->name, stateName));
    return;
  }
  // A negative time leaves a state that is already current running. With another request waiting
  // that shortcut is off, because the waiting one would otherwise win on the next Advance.
  if (normalizedTime < 0.0f && s == state_ && pendingState_ < 0) return;
  // On a running animator the state and its pose change at once, while its events wait for the
  // next Advance. Otherwise the request is stored, and a later one overwrites it.
  if (isActiveAndEnabled() && !wasDisabled_) {
    pendingState_ = -1;
    Enter(s, std::max(0.0f, normalizedTime));
  } else {
    pendingState_ = s;
    pendingTime_ = std::max(0.0f, normalizedTime);
  }
}

// The index must be valid, as it is not checked here. Entering the same state again also raises
// `generation_`, which is how FireEvents notices a restart that comparing `state_` would miss.
void Animator::Enter(int state, float normalizedTime) {
  state_ = state;
  const AnimationClipData& clip = controller_->states[static_cast<std::size_t>(state)].clip;
  time_ = static_cast<double>(normalizedTime) * clip.duration;
  entered_ = true;
  ++generation_;
  ApplyPose();
}

const std::string& Animator::CurrentStateName() const {
  // Static, so the returned reference stays valid after the call. The other return refers into the
  // controller and lasts only as long as that does.
  static const std::string kNone;
  if (!controller_ || state_ < 0) return kNone;
  return controller_->states[static_cast<std::size_t>(state_)].name;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
  AnimatorStateInfo info;
  if (!controller_ || state_ < 0) return info;
  const AnimatorStateData& s = controller_->states[static_cast<std::size_t>(state_)];
  info.name = s.name;
  info.length = s.clip.duration;
  info.loop = s.clip.loop;
  // Five seconds into a looping clip of 2 seconds gives 2.5.
  info.normalizedTime = s.clip.duration > 0.0f ? static_cast<float>(time_ / s.clip.duration) : 1.0f;
  return info;
}

// All conditions must hold together, along with the exit time if there is one. With an exit time
// and no conditions, the time alone decides.
bool Animator::Holds(const AnimatorTransition& t) const {
  if (t.hasExitTime) {
    const AnimationClipData& clip = controller_->states[static_cast<std::size_t>(state_)].clip;
    // Counts passes, since `time_` is not wrapped: exit time 1.5 on a looping clip of 2 seconds
    // holds from 3 seconds on.
    const double played = clip.duration > 0.0f ? time_ / clip.duration : 1.0;
    if (played < t.exitTime - kEpsilon) return false;
  }
  for (const AnimatorCondition& c : t.conditions) {
    const AnimatorParameter* p = controller_->FindParameter(c.parameter);
    const Value* v = Param(c.parameter);
    if (!p || !v) return false;
    using M = AnimatorCondition::Mode;
    using T = AnimatorParameter::Type;
    const float number = p->type == T::Int ? static_cast<float>(v->i) : v->f;
    bool ok = false;
    switch (c.mode) {
      case M::If:
        ok = v->b;
        break;
      case M::IfNot:
        ok = !v->b;
        break;
      case M::Greater:
        ok = number > c.threshold;
        break;
      case M::Less:
        ok = number < c.threshold;
        break;
      case M::Equals:
        ok = v->i == static_cast<int>(c.threshold);
        break;
      case M::NotEqual:
        ok = v->i != static_cast<int>(c.threshold);
        break;
    }
    if (!ok) return false;
  }
  return true;
}

void Animator::TakeTransitions() {
  if (state_ < 0) return;
  const AnimatorTransition* taken = nullptr;
  // Pass 0 looks at transitions from any state, pass 1 at those from the current state, so the
  // former win wherever they stand in the list. Within a pass the first that holds wins.
  for (int pass = 0; pass < 2 && !taken; ++pass) {
    for (const AnimatorTransition& t : controller_->transitions) {
      if ((pass == 0) != (t.from < 0)) continue;
      if (pass == 1 && t.from != state_) continue;
      // Without this, an any-state transition whose condition stays true would restart its target
      // on every step.
      if (t.from < 0 && t.to == state_ && !t.canTransitionToSelf) continue;
      if (Holds(t)) {
        taken = &t;
        break;
      }
    }
  }
  if (!taken) return;
  // Only the triggers tested by the taken transition are used up; others stay set for a later
  // step. The pointer comparison finds the index shared by `parameters` and `values_`.
  for (const AnimatorCondition& c : taken->conditions) {
    const AnimatorParameter* p = controller_->FindParameter(c.parameter);
    if (p && p->type == AnimatorParameter::Type::Trigger) {
      for (std::size_t i = 0; i < controller_->parameters.size(); ++i) {
        if (&controller_->parameters[i] == p) values_[i].b = false;
      }
    }
  }
  Enter(taken->to, 0.0f);
}

// ---------------------------------------------------------------- playing

void Animator::AnimationStep() { Advance(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

// The order matters: a transition may leave a state that Play has just entered, and the speed is
// read after that choice, so the whole frame time goes to the new state. With dt 0.02, `speed` 2
// and state speed 0.5 the clip moves 0.02 seconds.
void Animator::Advance(float dt) {
  if (!controller_) return;
  if (pendingState_ >= 0) {
    const int s = pendingState_;
    pendingState_ = -1;
    Enter(s, pendingTime_);
  }
  TakeTransitions();
  if (state_ < 0) return;
  PlayOn(dt * speed * controller_->states[static_cast<std::size_t>(state_)].speed);
}

void Animator::PlayOn(float dt) {
  const AnimationClipData& clip = controller_->states[static_cast<std::size_t>(state_)].clip;
  const double from = time_;
  // A negative product counts as 0, so a negative speed holds the clip still instead of running it
  // backwards.
  double to = time_ + std::max(0.0f, dt);
  if (!clip.loop) to = std::min(to, static_cast<double>(clip.duration));
  time_ = to;
  const bool inclusive = entered_;
  // Cleared before any handler runs: a handler that calls Play sets it again for the new state,
  // and clearing it later would lose that state's events at its start.
  entered_ = false;
  ApplyPose();
  // Must stay the last step, as a handler may have destroyed this object.
  FireEvents(from, to, inclusive);
}

void Animator::FireEvents(double from, double to, bool inclusiveFrom) {
  const AnimationClipData& clip = controller_->states[static_cast<std::size_t>(state_)].clip;
  if (clip.events.empty()) return;
  const double d = clip.duration;
  // Finds which repeats of the clip the step touches. With a duration of 1, going from 0.9 to 1.2
  // covers passes 0 and 1, so an event at 0.1 is skipped at 0.1 and fires at 1.1.
  const int firstPass = clip.loop ? static_cast<int>(std::floor(from / d)) : 0;
  int lastPass = clip.loop ? static_cast<int>(std::floor(to / d)) : 0;
  lastPass = std::min(lastPass, firstPass + kMaxPassesPerStep);
  // An event may switch the state or end the animator: stop at once then.
  const std::uint64_t generation = generation_;
  // The handle and the copies below outlive a handler that replaces the controller, which could
  // free the clip being read.
  Handle<Component> self(this);
  const std::string clipName = clip.name;
  const std::vector<AnimationEventData> events = clip.events;
  for (int pass = firstPass; pass <= lastPass; ++pass) {
    for (const AnimationEventData& e : events) {
      const double at = pass * d + e.time;
      // The window leaves out `from` and includes `to`, so an event exactly on a step's end is not
      // repeated by the next step. On the first step after entering, `from` counts too, even when
      // dt is 0.
      const bool after = at > from + kEpsilon || (inclusiveFrom && at >= from - kEpsilon);
      if (!after || at > to + kEpsilon) continue;
      AnimationEvent event;
      event.functionName = e.function;
      event.floatParameter = e.floatParameter;
      event.intParameter = e.intParameter;
      event.stringParameter = e.stringParameter;
      event.time = e.time;
      event.clipName = clipName;
      GameObject* go = gameObject();
      const std::uint64_t goId = go->GetInstanceID();
      if (AnimationEvents::Dispatch(go, event) == 0) {
        WarnOnce(std::to_string(goId) + "/event/" + e.function,
                 fmt::format("animation event '{}' of '{}' has no receiver on '{}'", e.function, clipName, go->name));
      }
      // The handle is tested first because `generation_` is a member and may be read only while
      // the animator exists.
      if (!self || generation != generation_) return;
    }
  }
}

void Animator::ApplyPose() {
  if (!controller_ || state_ < 0) return;
  const AnimationClipData& clip = controller_->states[static_cast<std::size_t>(state_)].clip;
  float t = static_cast<float>(time_);
  // Wraps looping time: 2.25 in a clip of 1 second samples 0.25. A clip that doesn't loop keeps
  // its end time and so holds its last pose.
  if (clip.loop && clip.duration > 0.0f) t = static_cast<float>(std::fmod(time_, static_cast<double>(clip.duration)));
  // The sprite is written only when the clip's frame changes, so a sprite set by game code stays
  // until then. Curves, in contrast, are written on each call.
  if (const std::string* frame = clip.FrameAt(t); frame && *frame != lastFrame_) {
    lastFrame_ = *frame;
    if (auto* sr = GetComponent<SpriteRenderer>()) {
      sr->sprite = *frame;
    } else if (auto* image = GetComponent<Image>()) {
      image->sprite = *frame;
    }
  }
  for (const AnimationCurveData& curve : clip.curves) {
    Transform* target = curve.path.empty() ? transform() : transform()->Find(curve.path);
    if (!target) continue;
    // Sample fills only as many values as the property has, so the rest stay 0.
    float v[4] = {0, 0, 0, 0};
    curve.Sample(t, v);
    using P = AnimationCurveData::Property;
    switch (curve.property) {
      case P::LocalPosition:
        target->localPosition = {v[0], v[1], v[2]};
        break;
      case P::LocalScale:
        target->localScale = {v[0], v[1], v[2]};
        break;
      case P::Rotation: {
        // Only z is animated; x and y are read back and kept.
        Vector3 e = target->localEulerAngles();
        target->SetLocalEulerAngles({e.x, e.y, v[0]});
        break;
      }
      case P::Color:
      case P::Alpha: {
        GameObject* go = target->gameObject();
        Color* color = nullptr;
        if (auto* sr = go->GetComponent<SpriteRenderer>()) {
          color = &sr->color;
        } else if (auto* g = go->GetComponent<Graphic>()) {
          color = &g->color;
        }
        if (!color) break;
        // Alpha leaves the other channels as they are, so game code can tint the object while a
        // clip fades it.
        if (curve.property == P::Alpha) {
          color->a = v[0];
        } else {
          *color = {v[0], v[1], v[2], v[3]};
        }
        break;
      }
    }
  }
}

}  // namespace engine
