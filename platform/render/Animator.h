#pragma once
// A state machine of clips on an object (see AnimatorController.h for the data). Parameters set
// by game code pick the transitions; a state's clip shows its sprite frames on the object's
// sprite renderer (or interface image), moves its curves and calls its animation events on the
// object's components (AnimationEvents.h).
//
// Each frame, in the animation pass: a pending Play is applied, then the first transition that
// holds is taken (at once, no blending), then the current state plays on by the frame time times
// `speed` and the state's speed. Events fire when the clip's time passes theirs (an event at 0 as
// the state begins; a looping clip's events once per pass). Scaled time by default, frozen at
// time scale 0; `unscaledTime` plays on real frame time (for menus shown while paused).
//
// Switched off (the component or its object), the animator stands still; switched on again it
// starts over from the default state with default parameters unless keepStateOnDisable is set.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/render/AnimationSystem.h"
#include "platform/render/AnimatorController.h"

namespace engine {

struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0.0f;  // passes played, so above 1 after the first pass
  float length = 0.0f;          // the clip's seconds
  bool loop = false;
  bool IsName(std::string_view n) const { return name == n; }
};

class Animator final : public Component, public Animated {
 public:
  // The controller's resource name: "Hero" or "Animators/Hero".
  std::string controller;
  float speed = 1.0f;
  bool unscaledTime = false;
  bool keepStateOnDisable = false;

  void SetFloat(std::string_view parameter, float value);
  void SetInteger(std::string_view parameter, int value);
  void SetBool(std::string_view parameter, bool value);
  void SetTrigger(std::string_view parameter);
  void ResetTrigger(std::string_view parameter);
  float GetFloat(std::string_view parameter) const;
  int GetInteger(std::string_view parameter) const;
  bool GetBool(std::string_view parameter) const;
  bool HasParameter(std::string_view parameter) const;

  // Switches to the state in this frame's animation pass. A negative time starts it from the
  // beginning unless it is already the current state; otherwise at that fraction of its clip.
  void Play(std::string_view stateName, float normalizedTime = -1.0f);
  const std::string& CurrentStateName() const;
  bool IsInState(std::string_view stateName) const { return CurrentStateName() == stateName; }
  // One layer only: the argument is there for code written against layered machines.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;

  const AnimatorController* runtimeController() const { return controller_.get(); }
  // Replaces the controller (tests and code-built machines); restarts at its default state.
  void SetController(std::shared_ptr<const AnimatorController> c);

  // Moves the machine on by `dt` seconds (before `speed`); the animation pass calls it.
  void Advance(float dt);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void AnimationStep() override;
  void Fields(FieldVisitor& f) override;

 private:
  struct Value {
    float f = 0.0f;
    int i = 0;
    bool b = false;
  };
  Value* Param(std::string_view parameter, AnimatorParameter::Type type, const char* what);
  const Value* Param(std::string_view parameter) const;
  void ResetMachine();
  void Enter(int state, float normalizedTime);
  bool Holds(const AnimatorTransition& t) const;
  void TakeTransitions();
  void PlayOn(float dt);
  void ApplyPose();
  void FireEvents(double from, double to, bool inclusiveFrom);

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<Value> values_;
  int state_ = -1;
  double time_ = 0.0;     // seconds into the current state (not wrapped)
  bool entered_ = false;  // events at the state's time 0 still to fire
  int pendingState_ = -1;
  float pendingTime_ = 0.0f;
  std::string pendingName_;
  std::uint64_t generation_ = 0;  // counts state entries, so events can tell a switch happened
  bool wasDisabled_ = false;
  std::string lastFrame_;
};

}  // namespace engine
