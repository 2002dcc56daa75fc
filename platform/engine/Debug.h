#pragma once
// The engine's log: one stderr logger plus listeners that see every emitted line.
#include <fmt/format.h>

#include <functional>
#include <string_view>
#include <utility>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Debug final {
public:
  using Listener = std::function<void(LogLevel, std::string_view)>;

  // The text goes out as it is; braces in it are not format fields.
  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);

  // Formatted forms. They need at least one argument so that Log("x") picks the plain form.
  template <class... Args>
    requires(sizeof...(Args) > 0)
  static void Log(fmt::format_string<Args...> format, Args&&... args) {
    if (!InfoWanted()) return;  // skip the formatting work when nobody reads it
    Log(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
  }
  template <class... Args>
    requires(sizeof...(Args) > 0)
  static void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    if (!IsEnabled()) return;
    LogWarning(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
  }
  template <class... Args>
    requires(sizeof...(Args) > 0)
  static void LogError(fmt::format_string<Args...> format, Args&&... args) {
    LogError(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
  }

  // Off drops Log and LogWarning (stderr and listeners alike); errors always go out.
  static void SetEnabled(bool on);
  static bool IsEnabled();
  // The least level that reaches stderr (Info until set); listeners still hear every level.
  static void SetConsoleLevel(LogLevel level);
  static LogLevel ConsoleLevel();
  // Someone reads informational lines: enabled, and stderr or a listener takes them.
  static bool InfoWanted();

  // Any thread. A listener may be called from any thread that logs, and once more by a line that
  // was already on its way when RemoveListener ran on another thread.
  static int AddListener(Listener listener);
  static void RemoveListener(int id);
};

}  // namespace engine
