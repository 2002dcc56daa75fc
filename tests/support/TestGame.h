#pragma once
// A headless game for tests: an engine at a fixed 1/60 s per frame, an in-memory store, a seeded
// random source, the input system, and the trace and log captured in memory. Use TestGame on its
// own or GameTest as a GoogleTest fixture. Every instance starts from the same process state and
// puts it back when it goes.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/store/KeyValueStore.h"

namespace support {

class TestGame {
 public:
  static constexpr std::uint32_t kSeed = 20240601;
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  TestGame();
  ~TestGame();
  TestGame(const TestGame&) = delete;
  TestGame& operator=(const TestGame&) = delete;

  // Game code with process-wide run state registers its reset here (once, e.g. from a static
  // initialiser in its test file); every TestGame runs all of them when it starts and ends.
  static bool AddResetHook(std::function<void()> reset);

  void Step(int frames = 1);
  // Seconds at 60 frames a second, rounded to whole frames.
  void StepSeconds(float seconds);
  std::uint64_t Frame() const { return engine.time().frameCount; }

  // Take effect in the next Step, as key presses between frames do.
  void Press(std::string_view button);
  void Release(std::string_view button);
  void Tap(std::string_view button);
  void Click(float x, float y);
  // Plays a timed script through the harness' input system from the next frame on.
  void PlayScript(engine::InputScript script) { input_.SetScript(std::move(script)); }

  engine::GameObject* MakeObject(std::string name, engine::Transform* parent = nullptr);
  template <class T>
  T* Add(engine::GameObject* go) {
    return go->AddComponent<T>();
  }

  // Loads a scene the test registered (engine.RegisterScene or RegisterSceneFile) and steps the
  // frame at whose end it becomes active. False when it is not the active scene afterwards.
  bool LoadScene(const std::string& name);
  // A copy of the template at that resource path ("Prefabs/Enemies/Walker"); nullptr and a
  // logged error when there is none.
  engine::GameObject* Instantiate(std::string_view templatePath);

  std::vector<std::string> TraceLines() const;
  // The traced lines with that "event", parsed.
  std::vector<nlohmann::json> TraceEvents(std::string_view event) const;
  std::vector<std::string> Logged(engine::LogLevel level) const;
  void ClearCaptured();

  engine::KeyValueStore& Store() { return *store_; }
  // A directory of this instance's own, removed at the end; also the run's data directory.
  const std::filesystem::path& DataDir() const { return dataDir_; }

 private:
  // Installs the process-wide state before the engine exists and takes it down after it is gone.
  struct ProcessState final {
    explicit ProcessState(TestGame& game);
    ~ProcessState();
    ProcessState(const ProcessState&) = delete;
    ProcessState& operator=(const ProcessState&) = delete;
    std::filesystem::path dataDir;
    int listenerId = 0;
  };

  struct Captured final {
    mutable std::mutex mutex;
    std::vector<std::string> trace;
    std::vector<std::pair<engine::LogLevel, std::string>> log;
  };

  static std::vector<std::function<void()>>& ResetHooks();
  static void RunResetHooks();

  std::shared_ptr<Captured> captured_ = std::make_shared<Captured>();
  std::filesystem::path dataDir_;
  std::unique_ptr<engine::KeyValueStore> store_;
  ProcessState processState_;
  engine::InputSystem input_;

 public:
  // Declared last so that it goes first: components may still use the store as they are destroyed.
  engine::Engine engine;
};

// The fixture form: TEST_F(GameTest, ...) or a fixture derived from it.
class GameTest : public ::testing::Test, public TestGame {};

}  // namespace support
