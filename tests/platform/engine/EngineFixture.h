#pragma once
// A bare engine with a call log, for the engine's own rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/MainThreadDispatcher.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace enginetest {

inline std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// Records every life-cycle call as "<object>.<hook>".
class Recorder : public engine::Component {
 public:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    ++updates;
    if (logUpdates) Note("Update");
  }
  void LateUpdate() override {
    if (logUpdates) Note("LateUpdate");
  }
  void FixedUpdate() override {
    ++fixedUpdates;
    if (logUpdates) Note("FixedUpdate");
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationQuit() override { Note("OnApplicationQuit"); }
  void Note(const char* hook) { Calls().push_back(gameObject()->name + "." + label + hook); }

  std::string label;
  bool logUpdates = false;
  int updates = 0;
  int fixedUpdates = 0;
};

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    Calls().clear();
    engine::MainThreadDispatcher::Instance().Clear();
  }
  ~EngineTest() override { Calls().clear(); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) e.Tick(1.0 / 60.0);
  }
  engine::GameObject* Make(const std::string& name, engine::Transform* parent = nullptr) {
    return e.CreateGameObject(name, parent);
  }
  template <class T = Recorder>
  T* Add(engine::GameObject* go) {
    return go->AddComponent<T>();
  }
  // The error lines logged while `fn` runs.
  template <class F>
  static std::vector<std::string> ErrorsWhile(F&& fn) {
    std::vector<std::string> errors;
    int id = engine::Debug::AddListener([&errors](engine::LogLevel l, std::string_view m) {
      if (l == engine::LogLevel::Error) errors.emplace_back(m);
    });
    fn();
    engine::Debug::RemoveListener(id);
    return errors;
  }
  static std::vector<std::string> TakeCalls() {
    std::vector<std::string> out = Calls();
    Calls().clear();
    return out;
  }

  engine::Engine e;
};

}  // namespace enginetest
