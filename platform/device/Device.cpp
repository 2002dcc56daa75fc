/*
 * Opens web and store addresses outside the game and passes quit requests to the engine. OpenURL
 * checks the address, then headless mode, then hands it to the launcher that was set or else to
 * xdg-open. What it logs goes through Redacted first. The launcher is guarded by a mutex, the
 * headless switch is atomic.
 */
#include "platform/device/Device.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

extern char** environ;

namespace engine {
namespace {

struct State {
  std::mutex mutex;
  Device::UrlLauncher launcher;
};

State& S() {
  static State state;
  return state;
}

// Starts as true, so no address is opened until SetHeadless(false) is called.
std::atomic<bool> g_headless{true};

std::string Lower(std::string_view text) {
  std::string out(text);
  // tolower is undefined for negative values, hence the unsigned char.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool XdgOpen(const std::string& url) {
  // argv takes pointers to writable characters, so the name is a local string and not a literal.
  std::string program = "xdg-open";
  std::vector<char*> argv{program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns the error number instead of setting errno. The address is passed as one
  // argument, with no shell to interpret it.
  const int failed = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
  if (failed != 0) {
    Debug::LogError("could not start xdg-open: {}", std::strerror(failed));
    return false;
  }
  // Reap it in the background; the browser it starts lives on by itself.
  std::thread([pid] {
    int status = 0;
    ::waitpid(pid, &status, 0);
  }).detach();
  // True means that xdg-open was started, not that a page came up.
  return true;
}

}  // namespace

bool Device::IsOpenable(std::string_view url) {
  const std::size_t colon = url.find(':');
  if (colon == std::string_view::npos) return false;
  const std::string scheme = Lower(url.substr(0, colon));
  if (scheme != "http" && scheme != "https" && scheme != "market") return false;
  const std::string_view rest = url.substr(colon + 1);
  // At least one character must follow the two slashes, so a bare scheme with "//" is refused.
  if (rest.size() < 3 || rest.substr(0, 2) != "//") return false;
  // Refuses spaces, control characters and DEL. Bytes from 0x80 up pass, because the comparison is
  // unsigned.
  return std::none_of(rest.begin(), rest.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; });
}

std::string Device::Redacted(std::string_view url) {
  const std::size_t cut = url.find_first_of("?#");
  std::string shown(url.substr(0, cut));
  // A user name and password before the host stay out of the log.
  if (const std::size_t scheme = shown.find("://"); scheme != std::string::npos) {
    const std::size_t host = scheme + 3;
    const std::size_t authorityEnd = std::min(shown.find('/', host), shown.size());
    // Searches backwards from the end of the host part, so an @ in the path is ignored and one
    // inside a password is covered too: u:p@h is shown as ...@h.
    const std::size_t at = shown.rfind('@', authorityEnd == 0 ? 0 : authorityEnd - 1);
    if (at != std::string::npos && at >= host) shown.replace(host, at + 1 - host, "...@");
  }
  // Marks that something was cut; a fragment after # is shown the same way.
  if (cut != std::string_view::npos) shown += "?...";
  return shown;
}

bool Device::OpenURL(std::string_view url) {
  if (!IsOpenable(url)) {
    Debug::LogWarning("not opening an address that is not http, https or market: {}", Redacted(url));
    return false;
  }
  if (IsHeadless()) {
    Debug::Log("headless: would open {}", Redacted(url));
    return false;
  }
  UrlLauncher launcher;
  {
    State& s = S();
    std::lock_guard lock(s.mutex);
    // Copied out so that the launcher runs without the lock and may itself call SetUrlLauncher.
    launcher = s.launcher;
  }
  Debug::Log("opening {}", Redacted(url));
  const std::string text(url);
  return launcher ? launcher(text) : XdgOpen(text);
}

void Device::Quit() {
  if (Engine* engine = Engine::Current()) engine->RequestQuit();
}

bool Device::IsHeadless() { return g_headless.load(); }

void Device::SetHeadless(bool headless) { g_headless.store(headless); }

void Device::SetUrlLauncher(UrlLauncher launcher) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.launcher = std::move(launcher);
}

void Device::Reset() {
  SetHeadless(true);
  // An empty launcher sends OpenURL back to xdg-open once headless mode is off.
  SetUrlLauncher(nullptr);
}

}  // namespace engine
