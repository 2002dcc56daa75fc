/*
 * Builds and takes down the process-wide state around one engine, and steps that engine by hand.
 * Construction runs the reset hooks, seeds the random source and installs the store, the data
 * directory and the trace and log listeners; destruction undoes this once the engine is gone.
 * Captured lines sit in a shared buffer behind a mutex, and the reading methods return copies.
 * Game time moves on when Step ticks the engine, so a test acts first and then steps.
 */
#include "tests/support/TestGame.h"

#include <atomic>
#include <cmath>
#include <system_error>
#include <unistd.h>

#include "app/RunOptions.h"
#include "platform/device/DataDir.h"
#include "platform/device/MainThreadDispatcher.h"
#include "platform/device/Settings.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneData.h"
#include "platform/engine/Trace.h"
#include "platform/input/Input.h"
#include "platform/store/PlayerPrefs.h"

namespace support {
namespace {

// Process id and counter keep parallel test processes and successive games apart, as in
// brumo-test-4242-0 and then brumo-test-4242-1. The directory is named here, not created.
std::filesystem::path FreshDataDir() {
  static std::atomic<int> counter{0};
  std::error_code ec;
  std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  if (ec) base = "/tmp";
  return base / ("brumo-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
}

// Everything process-wide back to how a fresh process has it.
void ResetProcessState() {
  engine::Input::Reset();
  engine::MainThreadDispatcher::Instance().Clear();
  engine::Settings::SetCurrent(engine::Settings{});
  app::RunOptions::SetCurrent(app::RunOptions{});
  engine::Debug::SetEnabled(true);
}

}  // namespace

// Reads the game while it is still being built: captured_, dataDir_ and store_ must stay declared
// before processState_.
TestGame::ProcessState::ProcessState(TestGame& game) : dataDir(game.dataDir_) {
  RunResetHooks();
  ResetProcessState();
  engine::Random::InitState(kSeed);
  engine::Resources::SetRoot(BRUMO_ASSETS_DIR);  // also empties the caches of the last test
  engine::PlayerPrefs::Use(game.store_.get());
  engine::DataDir::Set(game.dataDir_);
  // The callbacks hold a weak pointer, so one that outlives the game drops its line instead of
  // writing to a freed buffer.
  std::weak_ptr<Captured> weak = game.captured_;
  engine::Trace::SetSink([weak](const std::string& line) {
    if (auto c = weak.lock()) {
      std::lock_guard lock(c->mutex);
      c->trace.push_back(line);
    }
  });
  listenerId = engine::Debug::AddListener([weak](engine::LogLevel level, std::string_view text) {
    if (auto c = weak.lock()) {
      std::lock_guard lock(c->mutex);
      c->log.emplace_back(level, std::string(text));
    }
  });
}

// The listener and the sink go first, so what the resets log or trace is not captured.
TestGame::ProcessState::~ProcessState() {
  engine::Debug::RemoveListener(listenerId);
  engine::Trace::SetSink({});
  engine::PlayerPrefs::Use(nullptr);
  RunResetHooks();
  ResetProcessState();
  engine::DataDir::Reset();
  std::error_code ec;
  std::filesystem::remove_all(dataDir, ec);
}

TestGame::TestGame()
    : dataDir_(FreshDataDir()), store_(engine::KeyValueStore::OpenMemory()), processState_(*this) {
  engine.AddSystem(&input_);
}

TestGame::~TestGame() { engine.RemoveSystem(&input_); }

std::vector<std::function<void()>>& TestGame::ResetHooks() {
  // A local static exists from its first use, so static initialisers in test files can add hooks
  // whatever order the files are initialised in.
  static std::vector<std::function<void()>> hooks;
  return hooks;
}

bool TestGame::AddResetHook(std::function<void()> reset) {
  // An empty function is skipped, as calling it in RunResetHooks would throw.
  if (reset) ResetHooks().push_back(std::move(reset));
  return true;
}

void TestGame::RunResetHooks() {
  for (const auto& reset : ResetHooks()) reset();
}

void TestGame::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine.Tick(kFrameSeconds);
}

void TestGame::StepSeconds(float seconds) {
  // Rounding matters: 0.7f is slightly under 0.7 and comes to about 41.9999993 frames, which
  // truncation would make 41 instead of 42.
  Step(static_cast<int>(std::lround(static_cast<double>(seconds) / kFrameSeconds)));
}

void TestGame::Press(std::string_view button) { engine::Input::Press(button); }
void TestGame::Release(std::string_view button) { engine::Input::Release(button); }
void TestGame::Tap(std::string_view button) { engine::Input::Tap(button); }
void TestGame::Click(float x, float y) { engine::Input::Click(x, y); }

engine::GameObject* TestGame::MakeObject(std::string name, engine::Transform* parent) {
  return engine.CreateGameObject(std::move(name), parent);
}

bool TestGame::LoadScene(const std::string& name) {
  if (!engine.HasScene(name)) {
    ADD_FAILURE() << "scene '" << name << "' is not registered";
    return false;
  }
  engine.LoadScene(name);
  // Activation happens at the end of the frame; a load already pending goes first.
  for (int i = 0; i < 8 && engine.IsLoadingScene(); ++i) Step();
  // False if the eight frames were not enough or another scene ended up active.
  return engine.ActiveSceneName() == name;
}

engine::GameObject* TestGame::Instantiate(std::string_view templatePath) {
  return engine::Instantiate(engine::Resources::LoadTemplate(templatePath));
}

std::vector<std::string> TestGame::TraceLines() const {
  std::lock_guard lock(captured_->mutex);
  return captured_->trace;
}

std::vector<nlohmann::json> TestGame::TraceEvents(std::string_view event) const {
  std::vector<nlohmann::json> out;
  for (const std::string& line : TraceLines()) {
    // With exceptions off, a malformed line parses to a discarded value, which is no object and is
    // passed over.
    nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_object() && j.value("event", std::string()) == event) out.push_back(std::move(j));
  }
  return out;
}

std::vector<std::string> TestGame::Logged(engine::LogLevel level) const {
  std::lock_guard lock(captured_->mutex);
  std::vector<std::string> out;
  for (const auto& [l, text] : captured_->log) {
    if (l == level) out.push_back(text);
  }
  return out;
}

void TestGame::ClearCaptured() {
  std::lock_guard lock(captured_->mutex);
  captured_->trace.clear();
  captured_->log.clear();
}

}  // namespace support
