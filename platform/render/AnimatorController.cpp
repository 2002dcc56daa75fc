/*
 * Turns controller JSON into the data an Animator plays, and samples that data during play. Load
 * finds the resource and keeps one parsed controller per loaded file; FromJson reads parameters,
 * shared clips, states and transitions in that order, because later parts refer to earlier ones by
 * name. Faulty entries are mostly logged and dropped or given a fallback, so that the rest still
 * loads. Sampling relies on what the reader sets up: keys and events sorted by time, and clip
 * durations above 0.
 */
#include "platform/render/AnimatorController.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"

namespace engine {

using nlohmann::json;

namespace {

// Only logs; each caller decides whether to use a fallback, skip the entry or give up.
void Problem(std::string_view label, std::string_view message) {
  Debug::LogError(fmt::format("{}: {}", label, message));
}

// A missing key and an explicit null both give the fallback quietly; a value of the wrong type
// gives it too, but is reported. BoolOr and TextOr follow the same rule.
float NumberOr(const json& j, const char* key, float fallback, std::string_view label) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return fallback;
  if (!it->is_number()) {
    Problem(label, fmt::format("'{}' should be a number", key));
    return fallback;
  }
  return it->get<float>();
}

bool BoolOr(const json& j, const char* key, bool fallback, std::string_view label) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return fallback;
  if (!it->is_boolean()) {
    Problem(label, fmt::format("'{}' should be true or false", key));
    return fallback;
  }
  return it->get<bool>();
}

std::string TextOr(const json& j, const char* key, std::string fallback, std::string_view label) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return fallback;
  if (!it->is_string()) {
    Problem(label, fmt::format("'{}' should be a text", key));
    return fallback;
  }
  return it->get<std::string>();
}

// On false the curve may be half filled, so the caller must drop it.
bool ReadCurve(const json& j, AnimationCurveData& curve, std::string_view label) {
  if (!j.is_object()) {
    Problem(label, "a curve should be an object");
    return false;
  }
  const std::string property = TextOr(j, "property", "", label);
  using P = AnimationCurveData::Property;
  static const std::map<std::string, P, std::less<>> kProperties{{"localPosition", P::LocalPosition},
                                                                 {"localScale", P::LocalScale},
                                                                 {"rotation", P::Rotation},
                                                                 {"color", P::Color},
                                                                 {"alpha", P::Alpha}};
  auto p = kProperties.find(property);
  if (p == kProperties.end()) {
    Problem(label, fmt::format("unknown curve property '{}'", property));
    return false;
  }
  curve.property = p->second;
  curve.path = TextOr(j, "path", "", label);
  // Depends on `property`, which therefore has to be set first.
  const int width = curve.Width();
  auto keys = j.find("keys");
  if (keys == j.end() || !keys->is_array() || keys->empty()) {
    Problem(label, fmt::format("curve '{}' needs keys", property));
    return false;
  }
  for (const json& k : *keys) {
    // A key is its time followed by the values: [0.5, 90] for a rotation, [0.5, 1, 2, 0] for a
    // position. One bad key rejects the whole curve.
    if (!k.is_array() || static_cast<int>(k.size()) != width + 1 ||
        !std::all_of(k.begin(), k.end(), [](const json& v) { return v.is_number(); })) {
      Problem(label, fmt::format("curve '{}': a key is [time, {} values]", property, width));
      return false;
    }
    AnimationCurveData::Key key;
    key.time = k[0].get<float>();
    for (int i = 0; i < width; ++i) key.values[i] = k[static_cast<std::size_t>(i + 1)].get<float>();
    curve.keys.push_back(key);
  }
  // Sample searches by time and needs this order. Being stable, the sort keeps keys of equal time
  // in file order, so two keys at 1.0 make a jump: the first ends the approach and the second
  // starts what follows.
  std::stable_sort(curve.keys.begin(), curve.keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  return true;
}

}  // namespace

// Number of values per key. ReadCurve checks keys against it and Sample copies that many, so a new
// property needs its width here as well as a case in Animator::ApplyPose.
int AnimationCurveData::Width() const {
  switch (property) {
    case Property::LocalPosition:
    case Property::LocalScale:
      return 3;
    case Property::Rotation:
    case Property::Alpha:
      return 1;
    case Property::Color:
      return 4;
  }
  return 1;
}

// `out` needs room for Width() values, at most 4. Without keys it is left untouched.
void AnimationCurveData::Sample(float time, float* out) const {
  const int width = Width();
  if (keys.empty()) return;
  // Times outside the keys hold the nearest end value. These two early returns also guarantee that
  // the search below finds a key with another one before it.
  if (time <= keys.front().time) {
    std::copy_n(keys.front().values, width, out);
    return;
  }
  if (time >= keys.back().time) {
    std::copy_n(keys.back().values, width, out);
    return;
  }
  // First key strictly later than `time`, so `a` is the last key at or before it.
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
  const Key& b = *next;
  const Key& a = *(next - 1);
  const float span = b.time - a.time;
  const float f = span > 0.0f ? (time - a.time) / span : 1.0f;
  // Keys 0 -> 10 and 2 -> 20 at time 0.5 give f = 0.25 and the value 12.5. Rotations are blended
  // as plain numbers too: halfway from 350 to 10 is 180, not 0.
  for (int i = 0; i < width; ++i) out[i] = a.values[i] + (b.values[i] - a.values[i]) * f;
}

// The pointer refers into `frames` and is valid as long as the clip is. Null means the clip shows
// no sprites.
const std::string* AnimationClipData::FrameAt(float time) const {
  if (frames.empty()) return nullptr;
  const int count = static_cast<int>(frames.size());
  // Frames share the duration evenly: with 4 frames in 1 second, time 0.3 gives 1.2 and so index
  // 1. At time 1.0 the result is 4, which the clamp brings back to the last frame, 3.
  int index = duration > 0.0f ? static_cast<int>(time / duration * static_cast<float>(count)) : count - 1;
  index = std::clamp(index, 0, count - 1);
  return &frames[static_cast<std::size_t>(index)];
}

AnimationClipData ReadClipData(const json& data, std::string name, std::string_view label) {
  AnimationClipData clip;
  clip.name = std::move(name);
  if (!data.is_object()) {
    Problem(label, fmt::format("clip '{}' should be an object", clip.name));
    return clip;
  }
  clip.duration = NumberOr(data, "duration", 1.0f, label);
  // Written as a negated test so that NaN fails as well. Looping playback divides by the duration,
  // so 0 must not get through.
  if (!(clip.duration > 0.0f)) {
    Problem(label, fmt::format("clip '{}' needs a duration above 0", clip.name));
    clip.duration = 1.0f;
  }
  clip.loop = BoolOr(data, "loop", false, label);
  if (auto frames = data.find("frames"); frames != data.end()) {
    // All or nothing: a single entry that isn't text rejects the whole list, since leaving one out
    // would shift the timing of the others.
    if (frames->is_array() &&
        std::all_of(frames->begin(), frames->end(), [](const json& f) { return f.is_string(); })) {
      for (const json& f : *frames) clip.frames.push_back(f.get<std::string>());
    } else {
      Problem(label, fmt::format("clip '{}': frames are sprite names", clip.name));
    }
  }
  if (auto events = data.find("events"); events != data.end()) {
    if (!events->is_array()) {
      Problem(label, fmt::format("clip '{}': events should be an array", clip.name));
    } else {
      for (const json& e : *events) {
        if (!e.is_object()) {
          Problem(label, fmt::format("clip '{}': an event should be an object", clip.name));
          continue;
        }
        AnimationEventData ev;
        // Uses the duration settled above, so that must be read first. In a clip of 1 second an
        // event at 1.5 moves to 1.0 and fires at the end instead of being out of reach.
        ev.time = std::clamp(NumberOr(e, "time", 0.0f, label), 0.0f, clip.duration);
        // `function` wins over `name`, which serves as its fallback.
        ev.function = TextOr(e, "function", TextOr(e, "name", "", label), label);
        ev.floatParameter = NumberOr(e, "floatParameter", 0.0f, label);
        ev.intParameter = static_cast<int>(NumberOr(e, "intParameter", 0.0f, label));
        ev.stringParameter = TextOr(e, "stringParameter", "", label);
        if (ev.function.empty()) {
          Problem(label, fmt::format("clip '{}': an event needs a function", clip.name));
          continue;
        }
        clip.events.push_back(std::move(ev));
      }
      // Animator fires events in list order, so they have to be in time order; events at the same
      // time keep their order from the file.
      std::stable_sort(clip.events.begin(), clip.events.end(),
                       [](const auto& a, const auto& b) { return a.time < b.time; });
    }
  }
  if (auto curves = data.find("curves"); curves != data.end()) {
    if (!curves->is_array()) {
      Problem(label, fmt::format("clip '{}': curves should be an array", clip.name));
    } else {
      for (const json& c : *curves) {
        AnimationCurveData curve;
        if (ReadCurve(c, curve, label)) clip.curves.push_back(std::move(curve));
      }
    }
  }
  return clip;
}

// The index is what transitions and Animator store, so `states` must not be reordered once it is
// in use. -1 means not found.
int AnimatorController::FindState(std::string_view stateName) const {
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == stateName) return static_cast<int>(i);
  }
  return -1;
}

// Points into `parameters`, so adding a parameter can invalidate the result.
const AnimatorParameter* AnimatorController::FindParameter(std::string_view parameterName) const {
  for (const auto& p : parameters) {
    if (p.name == parameterName) return &p;
  }
  return nullptr;
}

// Never returns null. Callers tell a failed read by an empty `states`.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(const json& data, std::string_view label) {
  auto c = std::make_shared<AnimatorController>();
  if (!data.is_object()) {
    Problem(label, "an animator controller should be an object");
    return c;
  }
  // The label stands in for a missing name, which Animator uses in its warning keys.
  c->name = TextOr(data, "name", std::string(label), label);

  if (auto params = data.find("parameters"); params != data.end() && params->is_array()) {
    for (const json& p : *params) {
      if (!p.is_object()) continue;
      AnimatorParameter param;
      param.name = TextOr(p, "name", "", label);
      const std::string type = TextOr(p, "type", "float", label);
      if (type == "float") {
        param.type = AnimatorParameter::Type::Float;
        param.defaultFloat = NumberOr(p, "default", 0.0f, label);
      } else if (type == "int") {
        param.type = AnimatorParameter::Type::Int;
        param.defaultInt = static_cast<int>(NumberOr(p, "default", 0.0f, label));
      } else if (type == "bool") {
        param.type = AnimatorParameter::Type::Bool;
        param.defaultBool = BoolOr(p, "default", false, label);
      } else if (type == "trigger") {
        param.type = AnimatorParameter::Type::Trigger;
      } else {
        Problem(label, fmt::format("parameter '{}' has an unknown type '{}'", param.name, type));
        continue;
      }
      // The first of two parameters with the same name is kept. Empty names are refused, which the
      // check for conditions further down relies on.
      if (param.name.empty() || c->FindParameter(param.name)) {
        Problem(label, "parameters need distinct names");
        continue;
      }
      c->parameters.push_back(std::move(param));
    }
  }

  // Shared clips are gathered before the states that name them, so their place in the file doesn't
  // matter.
  std::map<std::string, AnimationClipData, std::less<>> clips;
  if (auto shared = data.find("clips"); shared != data.end() && shared->is_object()) {
    for (auto it = shared->begin(); it != shared->end(); ++it)
      clips[it.key()] = ReadClipData(it.value(), it.key(), label);
  }

  if (auto states = data.find("states"); states != data.end() && states->is_array()) {
    for (const json& s : *states) {
      if (!s.is_object()) continue;
      AnimatorStateData state;
      state.name = TextOr(s, "name", "", label);
      if (state.name.empty() || c->FindState(state.name) >= 0) {
        Problem(label, "states need distinct names");
        continue;
      }
      state.speed = NumberOr(s, "speed", 1.0f, label);
      auto clip = s.find("clip");
      // A state without a clip is allowed: it has no frames, curves or events and just carries the
      // state's name.
      if (clip == s.end() || clip->is_null()) {
        state.clip.name = state.name;
      } else if (clip->is_string()) {
        auto found = clips.find(clip->get<std::string>());
        if (found == clips.end()) {
          Problem(label, fmt::format("state '{}' names an unknown clip '{}'", state.name, clip->get<std::string>()));
          state.clip.name = clip->get<std::string>();
        } else {
          // Each state gets its own copy, so `clips` can go away when this function returns.
          state.clip = found->second;
        }
      } else {
        state.clip = ReadClipData(*clip, state.name, label);
      }
      c->states.push_back(std::move(state));
    }
  }
  if (c->states.empty()) Problem(label, "an animator controller needs at least one state");

  const std::string defaultName = TextOr(data, "defaultState", "", label);
  if (!defaultName.empty()) {
    // An unknown default falls back to the first state, because Animator uses the index without
    // checking it.
    c->defaultState = c->FindState(defaultName);
    if (c->defaultState < 0) {
      Problem(label, fmt::format("unknown default state '{}'", defaultName));
      c->defaultState = 0;
    }
  }

  if (auto transitions = data.find("transitions"); transitions != data.end() && transitions->is_array()) {
    for (const json& t : *transitions) {
      if (!t.is_object()) continue;
      AnimatorTransition tr;
      const std::string from = TextOr(t, "from", "Any", label);
      const std::string to = TextOr(t, "to", "", label);
      // -1 stands for any state, and a missing `from` means the same. FindState also gives -1 for
      // an unknown name, so the check below has to look at the text again to tell the two apart.
      tr.from = from == "Any" || from == "AnyState" ? -1 : c->FindState(from);
      tr.to = c->FindState(to);
      if ((tr.from < 0 && from != "Any" && from != "AnyState") || tr.to < 0) {
        Problem(label, fmt::format("transition {} -> {} names an unknown state", from, to));
        continue;
      }
      // Null counts as no exit time. A value that isn't a number is reported and becomes 1, the
      // end of the first pass.
      if (t.contains("exitTime") && !t["exitTime"].is_null()) {
        tr.hasExitTime = true;
        tr.exitTime = NumberOr(t, "exitTime", 1.0f, label);
      }
      tr.canTransitionToSelf = BoolOr(t, "canTransitionToSelf", false, label);
      bool ok = true;
      if (auto conds = t.find("conditions"); conds != t.end() && conds->is_array()) {
        for (const json& cj : *conds) {
          AnimatorCondition cond;
          // An entry that isn't an object gets an empty name, which no stored parameter has, so it
          // is turned down by the lookup below before `cj` is read as an object.
          cond.parameter = cj.is_object() ? TextOr(cj, "parameter", "", label) : "";
          const AnimatorParameter* param = c->FindParameter(cond.parameter);
          if (!param) {
            Problem(label,
                    fmt::format("transition {} -> {} tests an unknown parameter '{}'", from, to, cond.parameter));
            // One bad condition drops the whole transition; keeping the others alone would let it
            // be taken more easily than the file asks for.
            ok = false;
            break;
          }
          const std::string mode = TextOr(cj, "mode", "if", label);
          using M = AnimatorCondition::Mode;
          static const std::map<std::string, M, std::less<>> kModes{{"if", M::If},           {"ifNot", M::IfNot},
                                                                    {"greater", M::Greater}, {"less", M::Less},
                                                                    {"equals", M::Equals},   {"notEqual", M::NotEqual}};
          auto m = kModes.find(mode);
          if (m == kModes.end()) {
            Problem(label, fmt::format("unknown condition mode '{}'", mode));
            ok = false;
            break;
          }
          cond.mode = m->second;
          cond.threshold = NumberOr(cj, "threshold", 0.0f, label);
          tr.conditions.push_back(std::move(cond));
        }
      }
      if (!ok) continue;
      // With neither, Holds would be true on every step and the state would be left at once.
      if (tr.conditions.empty() && !tr.hasExitTime) {
        Problem(label, fmt::format("transition {} -> {} needs a condition or an exit time", from, to));
        continue;
      }
      c->transitions.push_back(std::move(tr));
    }
  }
  return c;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view resourceName) {
  std::string path(resourceName);
  // "Hero" and "Animators/Hero" become the same path and so share one cache slot.
  if (path.rfind("Animators/", 0) != 0) path = "Animators/" + path;
  std::string label;
  std::shared_ptr<const json> data = Resources::LoadJsonShared(path, &label);
  if (!data) return nullptr;
  // Parsed once per loaded file: the same data object means the same controller.
  static std::mutex mutex;
  static std::map<std::string, std::pair<std::weak_ptr<const json>, std::shared_ptr<const AnimatorController>>> cache;
  // Held during parsing too, so two threads asking for the same file don't both parse it.
  std::lock_guard lock(mutex);
  auto& slot = cache[path];
  // The JSON is held weakly, so the cache doesn't keep it alive. Once it has been freed or loaded
  // anew the pointers differ and the file is parsed again; animators still holding the old
  // controller keep it.
  if (slot.second && slot.first.lock() == data) return slot.second;
  std::shared_ptr<AnimatorController> parsed = FromJson(*data, label);
  // Nothing is cached here, so another request for a controller without states parses it and
  // reports its problems again.
  if (parsed->states.empty()) return nullptr;
  slot = {data, parsed};
  return parsed;
}

}  // namespace engine
