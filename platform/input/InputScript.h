#pragma once
// A timed script of button presses and clicks for headless runs and tests, one event a line:
//   <frame> press|release|tap <button>
//   <frame> click <x> <y>
// Frame 1 is the first frame. '#' starts a comment; blank lines are skipped. Lines need not be in
// frame order: events are sorted by frame, keeping the file's order within a frame.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class InputAction { Press, Release, Tap, Click };

struct InputEvent {
  std::uint64_t frame = 1;
  InputAction action = InputAction::Press;
  std::string button;  // empty for clicks
  float x = 0.0f;      // screen pixels, for clicks
  float y = 0.0f;
  int line = 0;  // where it came from, for messages
};

class InputScript final {
 public:
  InputScript() = default;
  explicit InputScript(std::vector<InputEvent> events);

  // nullopt on the first malformed line; `error` then names the line number and its text.
  static std::optional<InputScript> Parse(std::string_view text, std::string* error = nullptr);
  // As Parse; the error also names the file, or says that it could not be read.
  static std::optional<InputScript> LoadFile(const std::filesystem::path& file, std::string* error = nullptr);

  // Sorted by frame, stable.
  const std::vector<InputEvent>& Events() const { return events_; }
  bool Empty() const { return events_.empty(); }

 private:
  std::vector<InputEvent> events_;
};

}  // namespace engine
