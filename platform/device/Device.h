#pragma once
// Reaching outside the game from the device: opening an address in the desktop's browser (or
// store) and quitting. In headless mode nothing is opened; the address is only logged, without
// its query, since a query may carry ids.
//
// Headless until the window build says otherwise, so a test or a tool never starts a browser.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Device final {
 public:
  Device() = delete;
  using UrlLauncher = std::function<bool(const std::string& url)>;

  // http, https and market addresses only; anything else is refused and logged. True when the
  // address was handed to the desktop (or to the launcher a test set).
  static bool OpenURL(std::string_view url);
  // Ends the game loop after this frame (the app then quits cleanly).
  static void Quit();

  static bool IsHeadless();
  static void SetHeadless(bool headless);

  // nullptr: start `xdg-open <url>` (an argument list, no shell) and do not wait for it.
  static void SetUrlLauncher(UrlLauncher launcher);
  // Headless again, the default launcher.
  static void Reset();

  // The address as the log shows it: scheme, host and path, no query or fragment.
  static std::string Redacted(std::string_view url);
  // True for the schemes OpenURL accepts, in any letter case, with a non-empty rest and no
  // blanks or control characters.
  static bool IsOpenable(std::string_view url);
};

}  // namespace engine
