#pragma once
// State machines for the Animator, as data: assets/Animators/<name>.json.
//
//   {"parameters": [{"name": "speed", "type": "float", "default": 0},
//                   {"name": "hasjump", "type": "bool"}, {"name": "jump", "type": "trigger"},
//                   {"name": "kind", "type": "int", "default": 2}],
//    "clips": {"run": {"duration": 0.4, "loop": true, "frames": ["hero_run1", "hero_run2"]}},
//    "defaultState": "Idle",
//    "states": [{"name": "Idle", "clip": {"duration": 1, "loop": true}},
//               {"name": "Run", "clip": "run", "speed": 1.5},
//               {"name": "Bounce", "clip": {"duration": 0.5,
//                                           "events": [{"time": 0.25, "function": "PlayerJumpHeight"}],
//                                           "curves": [{"property": "localScale",
//                                                       "keys": [[0, 1, 1, 1], [0.25, 1, 0.6, 1], [0.5, 1, 1, 1]]}]}}],
//    "transitions": [{"from": "Idle", "to": "Run", "conditions": [{"parameter": "speed", "mode": "greater",
//    "threshold": 0.1}]},
//                    {"from": "Bounce", "to": "Idle", "exitTime": 1.0},
//                    {"from": "Any", "to": "Bounce", "conditions": [{"parameter": "jump", "mode": "if"}]}]}
//
// A clip: "duration" seconds (> 0; 1 when missing), "loop" (false), "frames" (sprite names shown
// at even steps over the duration), "events" (at "time" seconds, calling "function" with optional
// "floatParameter", "intParameter", "stringParameter"), "curves" (keyed values, linear between
// keys, of "localPosition", "localScale" (x, y, z), "rotation" (z degrees), "color" (r, g, b, a)
// or "alpha" of the object's sprite or interface graphic, optionally on a child by "path").
// A state's "speed" multiplies the animator's. The first state is the default when
// "defaultState" is missing.
//
// Conditions: "if" / "ifNot" (bool, trigger), "greater" / "less" (float, int), "equals" /
// "notEqual" (int). A transition goes when all its conditions hold and, with "exitTime" (a
// fraction of the clip, may exceed 1), once the state has played that far. "from": "Any" starts
// from every state ("canTransitionToSelf": true lets it restart the state it leads to).
// Transitions from Any are checked first, then the state's own, each in file order; the first
// that holds is taken and consumes the triggers it tests. Blending is not modelled: a
// transition switches at once.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

struct AnimationEventData {
  float time = 0.0f;
  std::string function;
  float floatParameter = 0.0f;
  int intParameter = 0;
  std::string stringParameter;
};

struct AnimationCurveData {
  enum class Property { LocalPosition, LocalScale, Rotation, Color, Alpha };
  Property property = Property::LocalPosition;
  std::string path;  // a child of the animated object ("" for the object itself)
  struct Key {
    float time = 0.0f;
    float values[4] = {0, 0, 0, 0};
  };
  std::vector<Key> keys;  // by time
  int Width() const;      // values per key
  // The value at `time`, holding the first and last keys beyond them.
  void Sample(float time, float* out) const;
};

struct AnimationClipData {
  std::string name;
  float duration = 1.0f;
  bool loop = false;
  std::vector<std::string> frames;
  std::vector<AnimationEventData> events;  // by time
  std::vector<AnimationCurveData> curves;

  // The frame shown at `time` seconds into the clip; nullptr without frames.
  const std::string* FrameAt(float time) const;
};

struct AnimatorParameter {
  enum class Type { Float, Int, Bool, Trigger };
  std::string name;
  Type type = Type::Float;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
};

struct AnimatorCondition {
  enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
  std::string parameter;
  Mode mode = Mode::If;
  float threshold = 0.0f;
};

struct AnimatorTransition {
  int from = -1;  // -1: any state
  int to = 0;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;
  bool canTransitionToSelf = false;
};

struct AnimatorStateData {
  std::string name;
  AnimationClipData clip;
  float speed = 1.0f;
};

class AnimatorController final {
 public:
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorStateData> states;
  std::vector<AnimatorTransition> transitions;
  int defaultState = 0;

  int FindState(std::string_view stateName) const;
  const AnimatorParameter* FindParameter(std::string_view parameterName) const;

  // By resource name ("Hero" or "Animators/Hero"); cached while the file's data is. nullptr
  // (and a logged error) when missing or unusable.
  static std::shared_ptr<const AnimatorController> Load(std::string_view resourceName);
  // From data; mistakes are logged with `label` and skipped.
  static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& data, std::string_view label);
};

// Shared with the skeleton clips: reads one clip object; problems are logged with `label`.
AnimationClipData ReadClipData(const nlohmann::json& data, std::string name, std::string_view label);

}  // namespace engine
