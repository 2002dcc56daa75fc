/*
 * Routes log lines to one stderr logger and to a list of listeners, on whichever thread logs. Log
 * and LogWarning first check the switch; Emit then applies the console level to stderr alone and
 * calls the listeners in the order they were added. The switches are relaxed atomics, while the
 * listener list is an immutable snapshot that changes replace under the mutex, so a listener may
 * add or remove listeners while it is being called.
 */
#include "platform/engine/Debug.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct Entry final {
  int id = 0;
  Debug::Listener listener;
};
using ListenerList = std::vector<Entry>;

struct LogState final {
  std::atomic<bool> enabled{true};
  std::atomic<int> consoleLevel{static_cast<int>(LogLevel::Info)};
  // Mirrors whether the list is non-empty, so that InfoWanted can answer without the mutex.
  // Whatever changes the list must update it.
  std::atomic<bool> hasListeners{false};
  std::mutex mutex;
  int nextId = 1;
  // Replaced on every change, so emitting only copies a pointer under the lock.
  std::shared_ptr<const ListenerList> listeners = std::make_shared<const ListenerList>();
};

LogState& State() {
  static LogState state;
  return state;
}

std::shared_ptr<spdlog::logger> CreateLogger() {
  // A logger already registered under this name is used as it is, pattern and level included.
  if (auto existing = spdlog::get("brumo")) return existing;
  auto logger = std::make_shared<spdlog::logger>("brumo", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
  logger->set_pattern("[%l] %v");
  // Lets every level through, because Emit has already filtered by level when it calls the logger.
  logger->set_level(spdlog::level::trace);
  logger->flush_on(spdlog::level::err);  // errors must survive a crash right after them
  try {
    spdlog::register_logger(logger);
  } catch (const spdlog::spdlog_ex&) {
    // Someone registered the name first; use theirs.
    if (auto existing = spdlog::get("brumo")) return existing;
  }
  return logger;
}

spdlog::logger& Logger() {
  static const std::shared_ptr<spdlog::logger> logger = CreateLogger();
  return *logger;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
  }
  return spdlog::level::err;
}

void Emit(LogLevel level, std::string_view message) {
  // Info is 0, Warning 1 and Error 2, so at a console level of Warning an Info line skips stderr
  // but still reaches the listeners below.
  if (static_cast<int>(level) >= State().consoleLevel.load(std::memory_order_relaxed)) Logger().log(ToSpdlog(level), spdlog::string_view_t(message.data(), message.size()));
  std::shared_ptr<const ListenerList> listeners;
  {
    std::lock_guard lock(State().mutex);
    listeners = State().listeners;
  }
  // Called outside the lock so that a listener may log or remove itself.
  for (const Entry& entry : *listeners) {
    try {
      entry.listener(level, message);
    } catch (...) {
      // Not through Emit: a listener that always throws would recurse.
      Logger().log(spdlog::level::err, "a log listener threw");
    }
  }
}

}  // namespace

void Debug::Log(std::string_view message) {
  if (InfoWanted()) Emit(LogLevel::Info, message);
}

void Debug::LogWarning(std::string_view message) {
  if (IsEnabled()) Emit(LogLevel::Warning, message);
}

void Debug::LogError(std::string_view message) { Emit(LogLevel::Error, message); }

void Debug::SetEnabled(bool on) { State().enabled.store(on, std::memory_order_relaxed); }

bool Debug::IsEnabled() { return State().enabled.load(std::memory_order_relaxed); }

void Debug::SetConsoleLevel(LogLevel level) {
  State().consoleLevel.store(static_cast<int>(level), std::memory_order_relaxed);
}

LogLevel Debug::ConsoleLevel() { return static_cast<LogLevel>(State().consoleLevel.load(std::memory_order_relaxed)); }

bool Debug::InfoWanted() {
  const LogState& state = State();
  return state.enabled.load(std::memory_order_relaxed) &&
         (state.consoleLevel.load(std::memory_order_relaxed) <= static_cast<int>(LogLevel::Info) ||
          state.hasListeners.load(std::memory_order_relaxed));
}

int Debug::AddListener(Listener listener) {
  LogState& state = State();
  // Declared before the lock so that it is released after the unlock: destroying the old list
  // destroys its listeners' captures, and those may log, which needs this mutex.
  std::shared_ptr<const ListenerList> old;
  std::lock_guard lock(state.mutex);
  auto next = std::make_shared<ListenerList>(*state.listeners);
  const int id = state.nextId++;
  // An empty function uses up an id but is not stored, since calling it would throw.
  if (listener) next->push_back(Entry{id, std::move(listener)});
  state.hasListeners.store(!next->empty(), std::memory_order_relaxed);
  old = std::exchange(state.listeners, std::move(next));
  return id;
}

void Debug::RemoveListener(int id) {
  LogState& state = State();
  std::shared_ptr<const ListenerList> old;  // released after the unlock: a listener's captures may log
  std::lock_guard lock(state.mutex);
  auto next = std::make_shared<ListenerList>(*state.listeners);
  // Ids are not handed out twice, so removing an unknown or already removed id changes nothing.
  std::erase_if(*next, [id](const Entry& entry) { return entry.id == id; });
  state.hasListeners.store(!next->empty(), std::memory_order_relaxed);
  old = std::exchange(state.listeners, std::move(next));
}

}  // namespace engine
