#include "platform/sdk/SdkOutput.h"

#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>

#include "platform/device/DataDir.h"
#include "platform/device/DeviceClock.h"
#include "platform/device/MainThreadDispatcher.h"
#include "platform/engine/Debug.h"
#include "platform/sdk/TaskWorker.h"

namespace sdk {
namespace {

struct State {
  std::mutex mutex;
  std::optional<std::filesystem::path> directory;
  // Shared by both failure cases in Append, so only the first is logged until SetDirectory clears
  // it.
  bool warned = false;
};

State& S() {
  static State state;
  return state;
}

std::string UtcText(engine::TimePoint moment) {
  const engine::LocalTime t = engine::CivilCalendar::ToFields(moment, std::chrono::seconds(0));
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", t.year, t.month, t.day, t.hour, t.minute, t.second,
                     t.millisecond);
}

}  // namespace

std::filesystem::path SdkOutput::Directory() {
  {
    State& s = S();
    std::lock_guard lock(s.mutex);
    if (s.directory) return *s.directory;
  }
  return engine::DataDir::Current();
}

void SdkOutput::SetDirectory(std::filesystem::path directory) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  if (directory.empty()) {
    s.directory.reset();
  } else {
    s.directory = std::move(directory);
  }
  s.warned = false;
}

void SdkOutput::Append(std::string_view fileName, nlohmann::ordered_json line) {
  // Asked for before locking, since Directory takes the same non-recursive mutex.
  const std::filesystem::path dir = Directory();
  nlohmann::ordered_json out{{"time", UtcText(engine::DeviceClock::UtcNow())}};
  // A "time" key in the given line replaces the clock's value but keeps its first place.
  for (auto& [key, value] : line.items()) out[key] = std::move(value);
  State& s = S();
  std::lock_guard lock(s.mutex);
  if (dir.empty()) {
    if (!s.warned) engine::Debug::LogWarning("no data directory: stand-in records are not written");
    s.warned = true;
    return;
  }
  // The error code keeps a failed creation from throwing; opening the file then fails and is
  // reported below.
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  std::ofstream file(dir / std::string(fileName), std::ios::app | std::ios::binary);
  if (!file) {
    if (!s.warned) engine::Debug::LogWarning("could not write {}", (dir / std::string(fileName)).string());
    s.warned = true;
    return;
  }
  // Invalid UTF-8 is replaced instead of throwing. Without indentation, and with line breaks in
  // texts escaped, each record fills exactly one line, as Read expects.
  file << out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

std::vector<nlohmann::json> SdkOutput::Read(std::string_view fileName) {
  std::vector<nlohmann::json> lines;
  const std::filesystem::path dir = Directory();
  if (dir.empty()) return lines;
  State& s = S();
  std::lock_guard lock(s.mutex);
  std::ifstream file(dir / std::string(fileName), std::ios::binary);
  std::string text;
  // A file that cannot be opened ends the loop at once and gives an empty list.
  while (std::getline(file, text)) {
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_discarded()) lines.push_back(std::move(parsed));
  }
  return lines;
}

void Delivery::OnMain(std::function<void()> action, double delaySeconds) {
  if (!action) return;
  if (delaySeconds > 0.0) {
    engine::MainThreadDispatcher::Instance().EnqueueDelayed(std::move(action), delaySeconds);
  } else {
    engine::MainThreadDispatcher::Instance().Enqueue(std::move(action));
  }
}

void Delivery::OnWorker(std::function<void()> action, double delaySeconds) {
  if (!action) return;
  TaskWorker& worker = TaskWorker::Shared();
  if (delaySeconds <= 0.0) {
    worker.Post(std::move(action));
    return;
  }
  // The delay is counted by the main thread's dispatcher, which then posts to the worker, so the
  // worker never sleeps for it. The capture refers to the shared worker itself, not to the local
  // name.
  OnMain([&worker, a = std::move(action)]() mutable { worker.Post(std::move(a)); }, delaySeconds);
}

}  // namespace sdk
